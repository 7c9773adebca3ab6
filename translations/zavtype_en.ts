<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About ZAVTHelp</source>
        <translation type="vanished">About ZAVTHelp</translation>
    </message>
    <message>
        <source>ZAVTHelp Version 1.0</source>
        <translation type="vanished">ZAVTHelp Version 1.0</translation>
    </message>
    <message>
        <source>Programa libre con licencia GNU GPL, versión 3 o posterior, sin garantía alguna.</source>
        <translation>Free software under the GNU GPL, version 3 or later, without any warranty.</translation>
    </message>
    <message>
        <source>Acerca de ZAVType</source>
        <translation type="vanished">About ZAVType</translation>
    </message>
    <message>
        <source>ZAVType Version 1.40-es</source>
        <translation type="vanished">ZAVType Version 1.40-es</translation>
    </message>
    <message>
        <source>Para recibir instrucciones y consejos, seleccione &quot;Ayuda&quot;</source>
        <translation type="vanished">For instructions and tips, choose &quot;Help&quot;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CAddOnMissingDlg</name>
    <message>
        <source>ZAV Drill Plus</source>
        <translation>ZAV Drill Plus</translation>
    </message>
    <message>
        <source>ZAV Drill Plus failed to load. In order to load ZAV Drill Plus from this program it must be in the following location:</source>
        <translation>ZAV Drill Plus failed to load. In order to load ZAV Drill Plus from this program it must be in the following location:</translation>
    </message>
    <message>
        <source>ZAV Drill Plus is an add-on to this program, which provides longer texts, speed and accuracy analysis and generates exercises to correct specific problems detected. For more information and to download see </source>
        <translation>ZAV Drill Plus is an add-on to this program, which provides longer texts, speed and accuracy analysis and generates exercises to correct specific problems detected. For more information and to download see </translation>
    </message>
    <message>
        <source>ZAVType project page</source>
        <translation>ZAVType project page</translation>
    </message>
</context>
<context>
    <name>CAdvanceConfirmDlg</name>
    <message>
        <source>ZAVType Avance Automático</source>
        <translation>ZAVType Auto Advance</translation>
    </message>
    <message>
        <source>¿Quiere avanzar al ejercicio siguiente?</source>
        <translation>Do you want to go on to the next exercise?</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CAutoAdvanceDlg</name>
    <message>
        <source>Avance automático</source>
        <translation>Auto advance</translation>
    </message>
    <message>
        <source>Detalles</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Avance cada</source>
        <translation>Advance every</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Turnos</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>Turnos OK</source>
        <translation>OK turns</translation>
    </message>
    <message>
        <source>Turnos perfectos</source>
        <translation>Perfect turns</translation>
    </message>
    <message>
        <source>Confirmar</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CExerciseBar</name>
    <message>
        <source>Duración</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Letras</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>Palabras</source>
        <translation>Words</translation>
    </message>
    <message>
        <source>Errores</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>% error</source>
        <translation>% error</translation>
    </message>
    <message>
        <source>lpm</source>
        <translation>cpm</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation type="vanished">wpm</translation>
    </message>
    <message>
        <source>Intentos</source>
        <translation>Attempts</translation>
    </message>
    <message>
        <source>pal/min</source>
        <translation>words/min</translation>
    </message>
    <message>
        <source>puls/min</source>
        <translation>keys/min</translation>
    </message>
</context>
<context>
    <name>CFingerDlg</name>
    <message>
        <source>Posición de los dedos</source>
        <translation>Finger positions</translation>
    </message>
</context>
<context>
    <name>CFirstStepsDlg</name>
    <message>
        <source>Primeros pasos</source>
        <translation>First steps</translation>
    </message>
    <message>
        <source>¡Bienvenido a ZAVType!</source>
        <translation>Welcome to ZAVType!</translation>
    </message>
    <message>
        <source>Antes del primer ejercicio, un minuto para aprender a escribir sin mirar el teclado.</source>
        <translation>Before the first exercise, one minute to learn to type without looking at the keyboard.</translation>
    </message>
    <message>
        <source>1. Siéntese bien</source>
        <translation>1. Sit well</translation>
    </message>
    <message>
        <source>Espalda recta, pies en el suelo y la pantalla enfrente, a la altura de los ojos. Los codos junto al cuerpo y las muñecas rectas, sin apoyarlas. Mire la pantalla, no las manos: el teclado de abajo le enseña cada tecla.</source>
        <translation>Back straight, feet on the floor and the screen in front of you, at eye level. Elbows by your sides and wrists straight, without resting them. Look at the screen, not at your hands: the keyboard below shows you every key.</translation>
    </message>
    <message>
        <source>2. Cada dedo en su sitio</source>
        <translation>2. Every finger in its place</translation>
    </message>
    <message>
        <source>3. Cómo cuenta el tutor</source>
        <translation>3. How the tutor counts</translation>
    </message>
    <message>
        <source>Escriba la línea de arriba en el recuadro blanco. Una tecla equivocada suena y cuenta un error, como mucho uno por letra: no hace falta borrar, pulse la tecla buena y siga. El tiempo corre desde la primera tecla acertada y se para si deja de escribir cinco segundos.</source>
        <translation>Type the line above in the white box. A wrong key sounds and counts an error, at most one per letter: there is no need to delete, press the right key and go on. The time runs from the first right key and stops if you stop typing for five seconds.</translation>
    </message>
    <message>
        <source>Puede volver a verlo en «Ayuda», «Primeros pasos».</source>
        <translation>You can see this again in “Help”, “First steps”.</translation>
    </message>
    <message>
        <source>¡A escribir!</source>
        <translation>Let&apos;s type!</translation>
    </message>
</context>
<context>
    <name>CFontDlg</name>
    <message>
        <source>Fuente del ejercicio</source>
        <translation>Exercise font</translation>
    </message>
    <message>
        <source>&amp;Fuente</source>
        <translation>&amp;Font</translation>
    </message>
    <message>
        <source>&amp;Estilo</source>
        <translation>&amp;Style</translation>
    </message>
    <message>
        <source>&amp;Tamaño</source>
        <translation>Si&amp;ze</translation>
    </message>
    <message>
        <source>Muestra</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>AaBbYyZz Ññ ¿áéíóú? 0123</source>
        <translation>AaBbYyZz Ññ ¿áéíóú? 0123</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CGoalDlg</name>
    <message>
        <source>Meta</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Lo que quiere alcanzar en cada tecla y en cada vuelta</source>
        <translation>What you want to reach on every key and in every turn</translation>
    </message>
    <message>
        <source>&amp;Velocidad:</source>
        <translation>&amp;Speed:</translation>
    </message>
    <message>
        <source> lpm</source>
        <translation> cpm</translation>
    </message>
    <message>
        <source>&amp;Precisión:</source>
        <translation>&amp;Accuracy:</translation>
    </message>
    <message>
        <source> % de aciertos</source>
        <translation> % right</translation>
    </message>
    <message>
        <source>El &amp;avance automático del curso exige también la meta</source>
        <translation>The course&apos;s auto &amp;advance also requires the goal</translation>
    </message>
    <message>
        <source>El entrenamiento añade una tecla cuando todas las aprendidas alcanzan la meta.</source>
        <translation>Training adds a key when every key learnt reaches the goal.</translation>
    </message>
    <message>
        <source>Valores &amp;iniciales</source>
        <translation>&amp;Defaults</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CJumpDlg</name>
    <message>
        <source>Salta a ejercicio</source>
        <translation>Jump to exercise</translation>
    </message>
    <message>
        <source>Ejercicio número</source>
        <translation>Exercise number</translation>
    </message>
    <message>
        <source>Sección</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Saltar</source>
        <translation>Jump</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CKeyboardWidget</name>
    <message>
        <source>Bloq Mayús</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Intro ↵</source>
        <translation>Enter ↵</translation>
    </message>
    <message>
        <source>⇧ Mayús</source>
        <translation>⇧ Shift</translation>
    </message>
    <message>
        <source>Menú</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>CLearnerNameDlg</name>
    <message>
        <source>Bienvenido a ZAVType</source>
        <translation>Welcome to ZAVType</translation>
    </message>
    <message>
        <source>¿Cómo se llama? ZAVType guarda su progreso con su nombre y, cada vez que vuelva, sigue donde lo dejó.</source>
        <translation>What is your name? ZAVType keeps your progress under your name and, every time you come back, goes on where you stopped.</translation>
    </message>
    <message>
        <source>Sin nombre, el progreso se guarda como «%1». Más alumnos pueden añadirse luego en «Archivo».</source>
        <translation>Without a name, progress is kept as “%1”. More learners can be added later in “File”.</translation>
    </message>
    <message>
        <source>Empezar</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Saltar</source>
        <translation>Skip</translation>
    </message>
</context>
<context>
    <name>CLearnerSwitchDlg</name>
    <message>
        <source>Cambiar de alumno</source>
        <translation>Change learner</translation>
    </message>
    <message>
        <source>¿Quién va a escribir? Cada alumno sigue donde lo dejó.</source>
        <translation>Who is going to type? Every learner goes on where they stopped.</translation>
    </message>
    <message>
        <source>Nuevo alumno...</source>
        <translation>New learner...</translation>
    </message>
    <message>
        <source>Cambiar</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CLettersBar</name>
    <message>
        <source>Letras:</source>
        <translation>Letters:</translation>
    </message>
    <message>
        <source>Bien</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Mal</source>
        <translation>Bad</translation>
    </message>
</context>
<context>
    <name>CPracticeDlg</name>
    <message>
        <source>Practicar letras</source>
        <translation>Practise letters</translation>
    </message>
    <message>
        <source>Practicar letras problemáticas</source>
        <translation>Practise problem letters</translation>
    </message>
    <message>
        <source>Practicar estas letras en cualquier orden</source>
        <translation>Practise these letters in any order</translation>
    </message>
    <message>
        <source>Practicar estas letras en este orden</source>
        <translation>Practise these letters in this order</translation>
    </message>
    <message>
        <source>Letras lentas</source>
        <translation>Slow letters</translation>
    </message>
    <message>
        <source>Las 8 letras más lentas de los últimos 30 días, según el diario de progreso</source>
        <translation type="vanished">The 8 slowest letters of the last 30 days, from the progress journal</translation>
    </message>
    <message>
        <source>Incluir letras extras</source>
        <translation>Include extra letters</translation>
    </message>
    <message>
        <source>Comienza</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Las letras claramente más lentas que las demás o que se fallan a menudo en los últimos 30 días, según el diario de progreso, en palabras reales</source>
        <translation>The letters clearly slower than the others or often missed in the last 30 days, from the progress journal, in real words</translation>
    </message>
</context>
<context>
    <name>CSettingsDlg</name>
    <message>
        <source>Configuración</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Fuente :</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Cambiar</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Tipo de teclado:</source>
        <translation>Keyboard type:</translation>
    </message>
    <message>
        <source>Qwerty - jkl;@</source>
        <translation>Qwerty - jkl;@</translation>
    </message>
    <message>
        <source>Qwerty - jkl;&quot;</source>
        <translation>Qwerty - jkl;&quot;</translation>
    </message>
    <message>
        <source>Qwerty - jkln</source>
        <translation>Qwerty - jkln</translation>
    </message>
    <message>
        <source>Teclado en pantalla: el que usa el escritorio</source>
        <translation>On-screen keyboard: the one the desktop uses</translation>
    </message>
    <message>
        <source>Dibuja la distribución de teclado activa en el escritorio en lugar de la elegida arriba</source>
        <translation>Draws the keyboard layout active on the desktop instead of the one chosen above</translation>
    </message>
    <message>
        <source>Límites (errores por mil)</source>
        <translation>Limits (errors per thousand)</translation>
    </message>
    <message>
        <source>Mal: peor que</source>
        <translation>Bad: worse than</translation>
    </message>
    <message>
        <source>Bien: mejor que</source>
        <translation>Good: better than</translation>
    </message>
    <message>
        <source>Máximo número de errores para ejercicio Regular</source>
        <translation>Most errors for a Fair exercise</translation>
    </message>
    <message>
        <source>Marcar la letra siguiente</source>
        <translation>Mark the next letter</translation>
    </message>
    <message>
        <source>Colorear los errores</source>
        <translation>Colour the errors</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CSpeedTestDlg</name>
    <message>
        <source>Prueba de velocidad</source>
        <translation>Speed test</translation>
    </message>
    <message>
        <source>Escriba un texto que no ha practicado durante el tiempo elegido. El reloj arranca con la primera tecla y la prueba termina sola.</source>
        <translation>Type a text you have not practised for the time chosen. The clock starts with the first key and the test ends by itself.</translation>
    </message>
    <message>
        <source>Duración</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>1 minuto</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>3 minutos</source>
        <translation>3 minutes</translation>
    </message>
    <message>
        <source>5 minutos</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10 minutos</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>Palabras:</source>
        <translation>Words:</translation>
    </message>
    <message>
        <source>La prueba termina al escribir la última de estas palabras, sin límite de tiempo.</source>
        <translation>The test ends when the last of these words is typed, with no time limit.</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Prosa: frases de autores, con mayúsculas, tildes y signos</source>
        <translation>Prose: authors&apos; sentences, with capitals, accents and punctuation</translation>
    </message>
    <message>
        <source>Palabras frecuentes: las 300 palabras más usadas, en minúscula</source>
        <translation>Common words: the 300 most used words, in lower case</translation>
    </message>
    <message>
        <source>Empezar</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>El tiempo que queda</source>
        <translation>The time left</translation>
    </message>
    <message>
        <source>Abandonar</source>
        <translation>Give up</translation>
    </message>
    <message>
        <source>Certificado...</source>
        <translation>Certificate...</translation>
    </message>
    <message>
        <source>Guarda un certificado de esta prueba (una página HTML) para imprimirlo</source>
        <translation>Saves a certificate of this test (an HTML page) to print</translation>
    </message>
    <message>
        <source>Otra prueba</source>
        <translation>Another test</translation>
    </message>
</context>
<context>
    <name>CStatsDlg</name>
    <message>
        <source>Estadística</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>&amp;Errores</source>
        <translation>&amp;Errors</translation>
    </message>
    <message>
        <source>&amp;Velocidad (últimos 30 días)</source>
        <translation>&amp;Speed (last 30 days)</translation>
    </message>
</context>
<context>
    <name>CTestHistoryView</name>
    <message>
        <source>Mostrar:</source>
        <translation>Show:</translation>
    </message>
    <message>
        <source>Mejores marcas por duración</source>
        <translation>Best results by duration</translation>
    </message>
    <message>
        <source>Todas las pruebas, la última arriba</source>
        <translation>All tests, the latest on top</translation>
    </message>
    <message>
        <source>Certificado...</source>
        <translation>Certificate...</translation>
    </message>
    <message>
        <source>Guarda un certificado de la prueba elegida (una página HTML) para imprimirlo</source>
        <translation>Saves a certificate of the chosen test (an HTML page) to print</translation>
    </message>
</context>
<context>
    <name>ZAVTHelp</name>
    <message>
        <source>Sin título</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Ir</source>
        <translation>&amp;Go</translation>
    </message>
    <message>
        <source>&amp;Acerca de ZAVType Help</source>
        <translation>&amp;About ZAVType Help</translation>
    </message>
    <message>
        <source>&amp;Anterior</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>&amp;Siguiente</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>&amp;Ayuda de este ejercicio</source>
        <translation>&amp;Help for this exercise</translation>
    </message>
    <message>
        <source>ZAVType no puede acceder a la información de este ejercicio</source>
        <translation>ZAVType cannot reach the information for this exercise</translation>
    </message>
    <message>
        <source>Uso: ZAVTHelp [--trace ARCHIVO]
Muestra las páginas de ayuda de ZAVType (carpeta &quot;help&quot; junto al programa).
ZAVType lo abre y le indica el ejercicio en pantalla.

  --trace ARCHIVO  anota en ARCHIVO cada página mostrada y cada mensaje, en lugar de
                   mostrar los mensajes (para pruebas)
  --help           muestra esta ayuda
  --version        muestra la versión
</source>
        <translation>Usage: ZAVTHelp [--trace FILE]
Shows the help pages of ZAVType (the &quot;help&quot; folder beside the program).
ZAVType opens it and tells it the exercise on screen.

  --trace FILE  writes each page shown and each message to FILE instead of
                showing the messages (for tests)
  --help        shows this help
  --version     shows the version
</translation>
    </message>
    <message>
        <source>La tabla de páginas %1 no se puede leer: en la línea %2, el carácter %3 no existe en Windows-1252.</source>
        <translation>The page table %1 cannot be read: on line %2, the character %3 does not exist in Windows-1252.</translation>
    </message>
</context>
<context>
    <name>ZAVType</name>
    <message>
        <source>Sin título</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>¿Guardar cambios a %1?</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <source>Archivos ZAVTyp (*.zav)</source>
        <translation>ZAVTyp files (*.zav)</translation>
    </message>
    <message>
        <source>Abrir otro curso</source>
        <translation>Open another course</translation>
    </message>
    <message>
        <source>No se puede abrir el archivo de curso %1. El curso y su progreso siguen como estaban.</source>
        <translation>Cannot open the course file %1. The course and its progress stay as they were.</translation>
    </message>
    <message>
        <source>Uso: ZAVType [ARCHIVO.zav]
Tutor de mecanografía. Con un archivo de progreso lo abre; sin él empieza un
documento nuevo con el curso &quot;Default&quot;.

  -h, --help     muestra esta ayuda y termina
  -v, --version  muestra la versión y termina</source>
        <translation type="vanished">Usage: ZAVType [FILE.zav]
Touch-typing tutor. Opens the progress file given; without one it starts a
new document with the course &quot;Default&quot;.

  -h, --help     shows this help and exits
  -v, --version  shows the version and exits</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Abrir..</source>
        <translation>&amp;Open..</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Guardar c&amp;omo</source>
        <translation>Save &amp;As</translation>
    </message>
    <message>
        <source>&amp;Cargar curso</source>
        <translation>&amp;Load course</translation>
    </message>
    <message>
        <source>&amp;Informe de evaluación</source>
        <translation>Evaluation &amp;report</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Barra de &amp;herramientas</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>Barra de &amp;estado</source>
        <translation>Status &amp;Bar</translation>
    </message>
    <message>
        <source>&amp;Configuración</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Dedos..</source>
        <translation>&amp;Fingers..</translation>
    </message>
    <message>
        <source>Es&amp;tadística</source>
        <translation>Stat&amp;istics</translation>
    </message>
    <message>
        <source>&amp;Ejercicio</source>
        <translation>&amp;Exercise</translation>
    </message>
    <message>
        <source>&amp;Anterior</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>&amp;Siguiente</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>&amp;Reempezar</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <source>&amp;Saltar a...</source>
        <translation>&amp;Jump to...</translation>
    </message>
    <message>
        <source>&amp;Practicar...</source>
        <translation>Practi&amp;se...</translation>
    </message>
    <message>
        <source>&amp;Avance automático</source>
        <translation>&amp;Auto advance</translation>
    </message>
    <message>
        <source>&amp;Mejorar</source>
        <translation>&amp;Improve</translation>
    </message>
    <message>
        <source>Acerca de ZAV Drill &amp;Plus</source>
        <translation>About ZAV Drill &amp;Plus</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Barra de herramientas</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Barra del ejercicio</source>
        <translation>Exercise bar</translation>
    </message>
    <message>
        <source>Barra de letras</source>
        <translation>Letters bar</translation>
    </message>
    <message>
        <source>&amp;Mostrar consejos</source>
        <translation>Show &amp;tips</translation>
    </message>
    <message>
        <source>&amp;Acerca de</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Sitio &amp;Internet de ZAV Type</source>
        <translation>ZAV Type &amp;Web Site</translation>
    </message>
    <message>
        <source>Crea un nuevo documento
Nuevo</source>
        <translation>Creates a new document
New</translation>
    </message>
    <message>
        <source>Abre un documento ya existente
Abrir</source>
        <translation>Opens an existing document
Open</translation>
    </message>
    <message>
        <source>Guarda el documento activo
Guardar</source>
        <translation>Saves the active document
Save</translation>
    </message>
    <message>
        <source>Crea un informe de evaluación</source>
        <translation>Creates an evaluation report</translation>
    </message>
    <message>
        <source>Cambia la configuración de la aplicación
Configuración</source>
        <translation>Changes the application settings
Settings</translation>
    </message>
    <message>
        <source>Muestra el dedo que pulsa la siguiente letra</source>
        <translation>Shows the finger that types the next letter</translation>
    </message>
    <message>
        <source>Abre el diálogo de estadística
Estadística</source>
        <translation>Opens the statistics dialog
Statistics</translation>
    </message>
    <message>
        <source>Retrocede al ejercicio anterior
Ejercicio anterior</source>
        <translation>Goes back to the previous exercise
Previous exercise</translation>
    </message>
    <message>
        <source>Avanza al siguiente ejercicio
Siguiente ejercicio</source>
        <translation>Goes on to the next exercise
Next exercise</translation>
    </message>
    <message>
        <source>Empieza este ejercicio otra vez
Reempezar</source>
        <translation>Starts this exercise again
Restart</translation>
    </message>
    <message>
        <source>Salta a otro ejercicio
Saltar</source>
        <translation>Jumps to another exercise
Jump</translation>
    </message>
    <message>
        <source>Practica mi combinación de letras
Practicar</source>
        <translation>Practises my own letters
Practise</translation>
    </message>
    <message>
        <source>Controla el avance automático entre ejercicios
Avance automático</source>
        <translation>Controls the automatic advance between exercises
Auto advance</translation>
    </message>
    <message>
        <source>Apaga / Enciende sonidos</source>
        <translation>Sounds off / on</translation>
    </message>
    <message>
        <source>Abre la ayuda
Ayuda</source>
        <translation>Opens the help
Help</translation>
    </message>
    <message>
        <source>Drill Plus
Launch ZAV Drill Plus</source>
        <translation>Drill Plus
Launch ZAV Drill Plus</translation>
    </message>
    <message>
        <source>¡Escriba la línea de arriba en el recuadro blanco!</source>
        <translation>Type the line above in the white box!</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>MAY</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>Archivos HTML (*.htm *.html)</source>
        <translation>HTML files (*.htm *.html)</translation>
    </message>
    <message>
        <source>informe</source>
        <translation>report</translation>
    </message>
    <message>
        <source>No se puede escribir el informe %1.</source>
        <translation>Cannot write the report %1.</translation>
    </message>
    <message>
        <source>Muestra consejos para este ejercicio</source>
        <translation>Shows tips for this exercise</translation>
    </message>
    <message>
        <source>El archivo %1 ha cambiado en el disco desde que se abrió o se guardó por última vez.
¿Sobrescribirlo?</source>
        <translation>The file %1 has changed on disk since it was last opened or saved.
Overwrite it?</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>Esta es dónde el nombre del ejercicio corriente es Mostrado</source>
        <translation>This is where the name of the current exercise is shown</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Precisión</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>¡No hay letras para practicar!
Escriba algunas letras.</source>
        <translation>There are no letters to practise!
Type some letters.</translation>
    </message>
    <message>
        <source>El carácter «%1» no se puede practicar: no existe en el juego de caracteres de los cursos.</source>
        <translation>The character “%1” cannot be practised: the courses&apos; character set lacks it.</translation>
    </message>
    <message>
        <source>Todavía no hay letras lentas: cada letra necesita al menos 20 pulsaciones en los últimos 30 días.</source>
        <translation type="vanished">No slow letters yet: each letter needs at least 20 keystrokes in the last 30 days.</translation>
    </message>
    <message>
        <source>No se puede iniciar el programa %1.</source>
        <translation>Cannot start the program %1.</translation>
    </message>
    <message>
        <source>El programa de ayuda terminó antes de responder.</source>
        <translation>The help program ended before it answered.</translation>
    </message>
    <message>
        <source>El programa de ayuda no responde; deja de seguir los ejercicios.</source>
        <translation>The help program does not answer; it no longer follows the exercises.</translation>
    </message>
    <message>
        <source>La ayuda no puede seguir los ejercicios: el tutor no pudo abrir su puerto de mensajes (%1).</source>
        <translation>The help cannot follow the exercises: the tutor could not open its message port (%1).</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Guardar como</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>&amp;Sí</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>El curso y su progreso siguen como estaban.</source>
        <translation>The course and its progress stay as they were.</translation>
    </message>
    <message>
        <source>Acerca de ZAVType</source>
        <translation>About ZAVType</translation>
    </message>
    <message>
        <source>Para recibir instrucciones y consejos, seleccione &quot;Ayuda&quot;</source>
        <translation>For instructions and tips, choose &quot;Help&quot;</translation>
    </message>
    <message>
        <source>No se puede escribir el diario de progreso %1.</source>
        <translation>The progress journal %1 cannot be written.</translation>
    </message>
    <message>
        <source>El disco está lleno: no se puede escribir el diario de progreso %1.</source>
        <translation>The disk is full: the progress journal %1 cannot be written.</translation>
    </message>
    <message>
        <source>Otro programa tiene bloqueado el diario de progreso %1.</source>
        <translation>Another program has locked the progress journal %1.</translation>
    </message>
    <message>
        <source>El diario de progreso %1 es de una versión más reciente de ZAVType y no se modifica.</source>
        <translation>The progress journal %1 is from a newer version of ZAVType and is left unchanged.</translation>
    </message>
    <message>
        <source>No se puede usar el diario de progreso %1.</source>
        <translation>The progress journal %1 cannot be used.</translation>
    </message>
    <message>
        <source>ZAVType sigue sin diario; su progreso se guarda como siempre.</source>
        <translation>ZAVType goes on without a journal; your progress is saved as always.</translation>
    </message>
    <message>
        <source>meñique izquierdo</source>
        <translation>left little finger</translation>
    </message>
    <message>
        <source>anular izquierdo</source>
        <translation>left ring finger</translation>
    </message>
    <message>
        <source>corazón izquierdo</source>
        <translation>left middle finger</translation>
    </message>
    <message>
        <source>índice izquierdo</source>
        <translation>left index finger</translation>
    </message>
    <message>
        <source>índice derecho</source>
        <translation>right index finger</translation>
    </message>
    <message>
        <source>corazón derecho</source>
        <translation>right middle finger</translation>
    </message>
    <message>
        <source>anular derecho</source>
        <translation>right ring finger</translation>
    </message>
    <message>
        <source>meñique derecho</source>
        <translation>right little finger</translation>
    </message>
    <message>
        <source>pulgar</source>
        <translation>thumb</translation>
    </message>
    <message>
        <source>dedos meñiques</source>
        <translation>little fingers</translation>
    </message>
    <message>
        <source>dedos anulares</source>
        <translation>ring fingers</translation>
    </message>
    <message>
        <source>dedos corazón</source>
        <translation>middle fingers</translation>
    </message>
    <message>
        <source>dedos índice</source>
        <translation>index fingers</translation>
    </message>
    <message>
        <source>%1 + Mayús izquierda</source>
        <translation>%1 + left Shift</translation>
    </message>
    <message>
        <source>%1 + Mayús derecha</source>
        <translation>%1 + right Shift</translation>
    </message>
    <message>
        <source>acento con %1, luego %2</source>
        <translation>accent with %1, then %2</translation>
    </message>
    <message>
        <source>Tecla nueva: %1 — %2</source>
        <translation>New key: %1 — %2</translation>
    </message>
    <message>
        <source>Teclas nuevas: %1 — %2</source>
        <translation>New keys: %1 — %2</translation>
    </message>
    <message>
        <source>Mayúsculas nuevas: Mayús con el meñique de la otra mano</source>
        <translation>New capitals: Shift with the little finger of the other hand</translation>
    </message>
    <message>
        <source>El diario de progreso %1 estaba dañado: se ha guardado aparte como %2 y se empieza uno nuevo con las %3 vueltas que se han podido leer.</source>
        <translation>The progress journal %1 was damaged: it has been set aside as %2 and a new one is started with the %3 turns that could be read.</translation>
    </message>
    <message>
        <source>Las vueltas esperan y se escribirán en cuanto se pueda; su progreso se guarda como siempre.</source>
        <translation>Turns are kept and will be written as soon as possible; your progress is saved as always.</translation>
    </message>
    <message>
        <source>El diario de progreso %1 vuelve a escribirse: se han guardado %2 vueltas.</source>
        <translation>The progress journal %1 can be written again: %2 turns have been saved.</translation>
    </message>
    <message>
        <source>Uso: ZAVType [ARCHIVO.zav]
Tutor de mecanografía. Con un archivo de progreso lo abre; sin él sigue con el
último alumno donde lo dejó y guarda su progreso solo (la primera vez pregunta
su nombre).

  -h, --help     muestra esta ayuda y termina
  -v, --version  muestra la versión y termina</source>
        <translation>Usage: ZAVType [FILE.zav]
Touch-typing tutor. With a progress file it opens it; without one it goes on with
the last learner where they stopped and saves their progress by itself (the first
time it asks their name).

  -h, --help     shows this help and ends
  -v, --version  shows the version and ends</translation>
    </message>
    <message>
        <source>Nuevo a&amp;lumno...</source>
        <translation>Ne&amp;w learner...</translation>
    </message>
    <message>
        <source>Cam&amp;biar de alumno...</source>
        <translation>C&amp;hange learner...</translation>
    </message>
    <message>
        <source>Alumno</source>
        <translation>Learner</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Nuevo alumno</source>
        <translation>New learner</translation>
    </message>
    <message>
        <source>Nombre del nuevo alumno. Su progreso se guardará aparte, con su nombre.</source>
        <translation>Name of the new learner. Their progress will be kept apart, under their name.</translation>
    </message>
    <message>
        <source>Escriba el nombre del nuevo alumno.</source>
        <translation>Type the name of the new learner.</translation>
    </message>
    <message>
        <source>Ya hay un alumno llamado %1. Elíjalo en &quot;Cambiar de alumno...&quot; o use otro nombre.</source>
        <translation>There is already a learner called %1. Choose them in &quot;Change learner...&quot; or use another name.</translation>
    </message>
    <message>
        <source>El progreso no se ha podido guardar: %1 %2</source>
        <translation>The progress could not be saved: %1 %2</translation>
    </message>
    <message>
        <source>El disco de %1 está lleno.</source>
        <translation>The disk of %1 is full.</translation>
    </message>
    <message>
        <source>Puede seguir escribiendo: se volverá a intentar al acabar cada línea y al salir.</source>
        <translation>You can go on typing: it will be tried again at the end of every line and on leaving.</translation>
    </message>
    <message>
        <source>Para no perderlo, guárdelo en otro sitio con &quot;Guardar como&quot;.</source>
        <translation>So as not to lose it, save it elsewhere with &quot;Save As&quot;.</translation>
    </message>
    <message>
        <source>No se puede abrir el curso %1. El progreso se conserva y se sigue con el curso &quot;Default&quot;.</source>
        <translation>The course %1 cannot be opened. The progress is kept and the course &quot;Default&quot; is used.</translation>
    </message>
    <message>
        <source>El archivo de progreso %1 no se puede leer: se ha guardado aparte como %2 y el alumno empieza de nuevo.</source>
        <translation>The progress file %1 cannot be read: it has been set aside as %2 and the learner starts again.</translation>
    </message>
    <message>
        <source>Pulsaciones por minuto</source>
        <translation>Keystrokes per minute</translation>
    </message>
    <message>
        <source>pulsaciones/min</source>
        <translation>keystrokes/min</translation>
    </message>
    <message>
        <source>Teclas pulsadas en un minuto para los caracteres acertados: una mayúscula cuenta 2 (Mayús y letra), una vocal con tilde 2 (acento y vocal).</source>
        <translation>Keys pressed in a minute for the characters typed right: a capital counts 2 (Shift and letter), an accented vowel 2 (accent and vowel).</translation>
    </message>
    <message>
        <source>Palabras por minuto (5 caracteres)</source>
        <translation>Words per minute (5 characters)</translation>
    </message>
    <message>
        <source>palabras/min</source>
        <translation>words/min</translation>
    </message>
    <message>
        <source>Caracteres acertados en un minuto, espacios incluidos, divididos entre 5: cada 5 caracteres cuentan una palabra.</source>
        <translation>Characters typed right in a minute, spaces included, divided by 5: every 5 characters count as a word.</translation>
    </message>
    <message>
        <source>Velocidad neta</source>
        <translation>Net speed</translation>
    </message>
    <message>
        <source>Palabras por minuto menos los errores por minuto; un error es cada letra en que se pulsó una tecla equivocada.</source>
        <translation>Words per minute less errors per minute; an error is every letter at which a wrong key was pressed.</translation>
    </message>
    <message>
        <source>Caracteres acertados entre todos los caracteres tecleados.</source>
        <translation>Characters typed right out of all characters typed.</translation>
    </message>
    <message>
        <source>Regularidad</source>
        <translation>Consistency</translation>
    </message>
    <message>
        <source>Cuán pareja fue la velocidad: 100 % menos su variación entre tramos de 5 segundos.</source>
        <translation>How even the speed was: 100 % less its variation between 5-second spans.</translation>
    </message>
    <message>
        <source>Palabras por minuto (espacios)</source>
        <translation>Words per minute (spaces)</translation>
    </message>
    <message>
        <source>Palabras por minuto: los espacios tecleados bien en un minuto, pues cada espacio cierra una palabra.</source>
        <translation>Words per minute: the spaces typed right in a minute, since every space ends a word.</translation>
    </message>
    <message>
        <source>Letras por minuto</source>
        <translation>Characters per minute</translation>
    </message>
    <message>
        <source>Letras por minuto: los caracteres tecleados bien en un minuto, espacios incluidos.</source>
        <translation>Characters per minute: the characters typed right in a minute, spaces included.</translation>
    </message>
    <message>
        <source>1 minuto</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>%1 minutos</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 segundos</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>1 palabra</source>
        <translation>1 word</translation>
    </message>
    <message>
        <source>%1 palabras</source>
        <translation>%1 words</translation>
    </message>
    <message>
        <source>Prosa</source>
        <translation>Prose</translation>
    </message>
    <message>
        <source>Palabras frecuentes</source>
        <translation>Common words</translation>
    </message>
    <message>
        <source>&amp;Primeros pasos</source>
        <translation>&amp;First steps</translation>
    </message>
    <message>
        <source>Muestra cómo sentarse, dónde van los dedos y cómo cuenta el tutor</source>
        <translation>Shows how to sit, where the fingers go and how the tutor counts</translation>
    </message>
    <message>
        <source>Meñique</source>
        <translation>Little finger</translation>
    </message>
    <message>
        <source>Anular</source>
        <translation>Ring finger</translation>
    </message>
    <message>
        <source>Corazón</source>
        <translation>Middle finger</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Index finger</translation>
    </message>
    <message>
        <source>Pulgares</source>
        <translation>Thumbs</translation>
    </message>
    <message>
        <source>Apoye los dedos en la fila guía, la del medio: la mano izquierda en %1 y la derecha en %2. Los pulgares, sobre la barra espaciadora. Las teclas %3 y %4 tienen un pequeño relieve: búsquelas con los índices sin mirar. Cada dedo pulsa las teclas de su color y vuelve a su sitio.</source>
        <translation>Rest your fingers on the home row, the middle one: the left hand on %1 and the right on %2. The thumbs on the space bar. The keys %3 and %4 have a small bump: find them with your index fingers without looking. Every finger presses the keys of its colour and goes back to its place.</translation>
    </message>
    <message>
        <source>Apoye los dedos en la fila guía, la del medio, con los índices sobre las dos teclas que tienen un pequeño relieve; los pulgares, sobre la barra espaciadora. Cada dedo pulsa las teclas de su color y vuelve a su sitio.</source>
        <translation>Rest your fingers on the home row, the middle one, with the index fingers on the two keys that have a small bump; the thumbs on the space bar. Every finger presses the keys of its colour and goes back to its place.</translation>
    </message>
    <message>
        <source>%1 + Alt Gr</source>
        <translation>%1 + Alt Gr</translation>
    </message>
    <message>
        <source>Prueba de &amp;velocidad...</source>
        <translation>Spee&amp;d test...</translation>
    </message>
    <message>
        <source>Prueba de %1 · %2</source>
        <translation>%1 test · %2</translation>
    </message>
    <message>
        <source>Empiece a escribir: el reloj arranca con la primera tecla.</source>
        <translation>Start typing: the clock starts with the first key.</translation>
    </message>
    <message>
        <source>%1 de %2 palabras</source>
        <translation>%1 of %2 words</translation>
    </message>
    <message>
        <source>errores: %1</source>
        <translation>errors: %1</translation>
    </message>
    <message>
        <source>Esta prueba</source>
        <translation>This test</translation>
    </message>
    <message>
        <source>Su mejor marca (%1)</source>
        <translation>Your best (%1)</translation>
    </message>
    <message>
        <source>¡Es su mejor marca en pruebas de %1!</source>
        <translation>It is your best in %1 tests!</translation>
    </message>
    <message>
        <source>%1 caracteres bien de %2 tecleados · %3 errores · %4 segundos</source>
        <translation>%1 characters right of %2 typed · %3 errors · %4 seconds</translation>
    </message>
    <message>
        <source>Preparando los textos...</source>
        <translation>Preparing the texts...</translation>
    </message>
    <message>
        <source>No se encuentra la prosa de las pruebas: instale el paquete fortunes-es.</source>
        <translation>The prose for the tests cannot be found: install the package fortunes-es.</translation>
    </message>
    <message>
        <source>No se encuentran las palabras frecuentes: instale los paquetes wspanish y fortunes-es.</source>
        <translation>The common words cannot be found: install the packages wspanish and fortunes-es.</translation>
    </message>
    <message>
        <source>Guardar el certificado de la prueba</source>
        <translation>Save the certificate of the test</translation>
    </message>
    <message>
        <source>certificado</source>
        <translation>certificate</translation>
    </message>
    <message>
        <source>El certificado se ha guardado en %1.

¿Abrirlo en el navegador para imprimirlo?</source>
        <translation>The certificate has been saved in %1.

Open it in the browser to print it?</translation>
    </message>
    <message>
        <source>No se puede escribir el certificado %1.</source>
        <translation>The certificate %1 cannot be written.</translation>
    </message>
    <message>
        <source>Pruebas</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Todas las duraciones</source>
        <translation>All durations</translation>
    </message>
    <message>
        <source>Todavía no hay pruebas. Haga una con «Prueba de velocidad» del menú Ejercicio.</source>
        <translation>No tests yet. Take one with “Speed test” in the Exercise menu.</translation>
    </message>
    <message>
        <source>palabras/min netas</source>
        <translation>net words/min</translation>
    </message>
    <message>
        <source>%1 por semana</source>
        <translation>%1 a week</translation>
    </message>
    <message>
        <source>sin tendencia todavía: hacen falta pruebas de más de un día</source>
        <translation>no trend yet: tests of more than one day are needed</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Duración</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Mejor velocidad neta</source>
        <translation>Best net speed</translation>
    </message>
    <message>
        <source>Tendencia
(palabras/min)</source>
        <translation>Trend
(words/min)</translation>
    </message>
    <message>
        <source>Cuánto sube (o baja) la velocidad neta cada semana, según las últimas 10 pruebas de esa duración.</source>
        <translation>How much the net speed rises (or falls) every week, from the last 10 tests of that duration.</translation>
    </message>
    <message>
        <source>Pulsaciones
por minuto</source>
        <translation>Keystrokes
per minute</translation>
    </message>
    <message>
        <source>Palabras
por minuto</source>
        <translation>Words
per minute</translation>
    </message>
    <message>
        <source>Neta
(palabras/min)</source>
        <translation>Net
(words/min)</translation>
    </message>
    <message>
        <source>Precisión
(%)</source>
        <translation>Accuracy
(%)</translation>
    </message>
    <message>
        <source>Regularidad
(%)</source>
        <translation>Consistency
(%)</translation>
    </message>
    <message>
        <source>Ec: el ejercicio
errs: errores
tiempo: duración del intento en centésimas de segundo
%err: errores por cada 100 letras
ppm: palabras por minuto, contadas por los espacios tecleados bien
lpm: letras por minuto, espacios incluidos
Errs: letras en que hubo error</source>
        <translation>Ec: the exercise
errs: errors
tiempo: duration of the attempt in hundredths of a second
%err: errors per 100 letters
ppm: words per minute, counted by the spaces typed right
lpm: letters per minute, spaces included
Errs: letters with an error</translation>
    </message>
    <message>
        <source>&amp;Entrenamiento</source>
        <translation>&amp;Training</translation>
    </message>
    <message>
        <source>Practica palabras reales hechas para sus teclas más débiles
Entrenamiento</source>
        <translation>Practises real words made for your weakest keys
Training</translation>
    </message>
    <message>
        <source>&amp;Meta...</source>
        <translation>&amp;Goal...</translation>
    </message>
    <message>
        <source>Fija la velocidad y la precisión que quiere alcanzar</source>
        <translation>Sets the speed and accuracy you want to reach</translation>
    </message>
    <message>
        <source>Entrenamiento: cargando la lista de palabras…</source>
        <translation>Training: loading the word list…</translation>
    </message>
    <message>
        <source>Entrenamiento: tecla siguiente en unas %1 líneas</source>
        <translation>Training: next key in about %1 lines</translation>
    </message>
    <message>
        <source>Entrenamiento: tecla siguiente tras esta línea</source>
        <translation>Training: next key after this line</translation>
    </message>
    <message>
        <source>Entrenamiento: la tecla siguiente espera a %1</source>
        <translation>Training: the next key waits for %1</translation>
    </message>
    <message>
        <source>Entrenamiento: todas las teclas desbloqueadas</source>
        <translation>Training: every key unlocked</translation>
    </message>
    <message>
        <source>No se encuentra la lista de palabras en español %1 (paquete wspanish). El entrenamiento la necesita; mientras tanto puede seguir con el curso.</source>
        <translation>The Spanish word list %1 cannot be found (package wspanish). Training needs it; meanwhile you can go on with the course.</translation>
    </message>
    <message>
        <source>No se puede guardar el estado del entrenamiento en %1.</source>
        <translation>The state of the training cannot be saved in %1.</translation>
    </message>
    <message>
        <source>No hay letras lentas: en los últimos 30 días ninguna letra es claramente más lenta que las demás ni se falla a menudo.</source>
        <translation>There are no slow letters: in the last 30 days no letter is clearly slower than the others or often missed.</translation>
    </message>
    <message>
        <source>Meta: %1 lpm (unas %2 ppm) con el %3 % de aciertos</source>
        <translation>Goal: %1 cpm (about %2 wpm) with %3 % right</translation>
    </message>
    <message>
        <source>Esta vuelta: %1 lpm con el %2 % de aciertos</source>
        <translation>This turn: %1 cpm with %2 % right</translation>
    </message>
    <message>
        <source>✓ lograda</source>
        <translation>✓ reached</translation>
    </message>
    <message>
        <source>✗ velocidad</source>
        <translation>✗ speed</translation>
    </message>
    <message>
        <source>✗ precisión</source>
        <translation>✗ accuracy</translation>
    </message>
    <message>
        <source>Meta: %1 lpm y %2 % de aciertos · en violeta, las teclas nuevas</source>
        <translation>Goal: %1 cpm and %2 % right · in violet, the new keys</translation>
    </message>
    <message>
        <source>«%1»: %2 lpm, %3 % de aciertos</source>
        <translation>“%1”: %2 cpm, %3 % right</translation>
    </message>
    <message>
        <source>«%1»: nueva, %2 de %3 pulsaciones</source>
        <translation>“%1”: new, %2 of %3 keystrokes</translation>
    </message>
    <message>
        <source>«%1»: todavía no desbloqueada</source>
        <translation>“%1”: not unlocked yet</translation>
    </message>
</context>
<context>
    <name>zav::ui::CGoalDlg</name>
    <message>
        <source>≈ %1 ppm</source>
        <translation>≈ %1 wpm</translation>
    </message>
</context>
<context>
    <name>zav::ui::CKeyHeatMap</name>
    <message>
        <source>Errores por cada 100 aciertos de las letras de la tecla</source>
        <translation>Errors per 100 hits of the key&apos;s letters</translation>
    </message>
    <message>
        <source>«%1»: %2 errores, %3 aciertos</source>
        <translation>“%1”: %2 errors, %3 hits</translation>
    </message>
    <message>
        <source>Tiempo por pulsación de las letras de la tecla (mediana)</source>
        <translation>Time per keystroke of the key&apos;s letters (median)</translation>
    </message>
    <message>
        <source>«%1»: %2 ms, %3 pulsaciones</source>
        <translation>“%1”: %2 ms, %3 keystrokes</translation>
    </message>
</context>
<context>
    <name>zav::ui::CKeyboardDock</name>
    <message>
        <source>Teclado</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Tec&amp;lado</source>
        <translation>&amp;Keyboard</translation>
    </message>
    <message>
        <source>Muestra u oculta el teclado con la tecla siguiente</source>
        <translation>Shows or hides the keyboard with the next key</translation>
    </message>
    <message>
        <source>«%1»: ninguna tecla de este teclado escribe este carácter</source>
        <translation>“%1”: no key of this keyboard types this character</translation>
    </message>
</context>
<context>
    <name>zav::ui::CProgressChart</name>
    <message>
        <source>Sin diario de progreso.</source>
        <translation>No progress journal.</translation>
    </message>
    <message>
        <source>lpm</source>
        <translation>cpm</translation>
    </message>
    <message>
        <source>% errores</source>
        <translation>% errors</translation>
    </message>
    <message>
        <source>Todavía no hay práctica en el diario.</source>
        <translation>No practice in the journal yet.</translation>
    </message>
    <message>
        <source>semanas | días</source>
        <translation>weeks | days</translation>
    </message>
    <message>
        <source>minutos al día (máx. %1)</source>
        <translation>minutes a day (max. %1)</translation>
    </message>
</context>
<context>
    <name>zav::ui::CStatsDlg</name>
    <message>
        <source>Progreso</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Teclado</source>
        <translation>Keyboard</translation>
    </message>
</context>
<context>
    <name>zavtool</name>
    <message>
        <source>uso: zavtool check CURSO [--fingers ARCHIVO] [--help CARPETA]</source>
        <translation>usage: zavtool check COURSE [--fingers FILE] [--help FOLDER]</translation>
    </message>
    <message>
        <source>no se puede leer el curso %1</source>
        <translation>cannot read the course %1</translation>
    </message>
    <message>
        <source>no se puede leer %1</source>
        <translation>cannot read %1</translation>
    </message>
    <message>
        <source>uso: zavtool config CARPETA</source>
        <translation>usage: zavtool config FOLDER</translation>
    </message>
    <message>
        <source>uso: zavtool course CURSO</source>
        <translation>usage: zavtool course COURSE</translation>
    </message>
    <message>
        <source>falta el archivo del curso</source>
        <translation>the course file is missing</translation>
    </message>
    <message>
        <source>uso: zavtool drill [--fingers ARCHIVO] [--layout N] [--extra] [--count N] LETRAS</source>
        <translation>usage: zavtool drill [--fingers FILE] [--layout N] [--extra] [--count N] LETTERS</translation>
    </message>
    <message>
        <source>no es un número: %1</source>
        <translation>not a number: %1</translation>
    </message>
    <message>
        <source>uso: zavtool import ARCHIVO.xml SALIDA</source>
        <translation>usage: zavtool import FILE.xml OUTPUT</translation>
    </message>
    <message>
        <source>no se puede escribir %1</source>
        <translation>cannot write %1</translation>
    </message>
    <message>
        <source>no hay diario en %1</source>
        <translation>no journal at %1</translation>
    </message>
    <message>
        <source>uso: zavtool new SALIDA.zav [--config CARPETA] [--course CURSO]</source>
        <translation>usage: zavtool new OUTPUT.zav [--config FOLDER] [--course COURSE]</translation>
    </message>
    <message>
        <source>uso: zavtool pages TABLA ÍNDICE...</source>
        <translation>usage: zavtool pages TABLE INDEX...</translation>
    </message>
    <message>
        <source>no es un índice de ejercicio: %1</source>
        <translation>not an exercise index: %1</translation>
    </message>
    <message>
        <source>no se puede leer la tabla de páginas %1</source>
        <translation>cannot read the page table %1</translation>
    </message>
    <message>
        <source>uso: zavtool progress ARCHIVO.zav [--config CARPETA]</source>
        <translation type="vanished">usage: zavtool progress FILE.zav [--config FOLDER]</translation>
    </message>
    <message>
        <source>uso: zavtool report ARCHIVO.zav SALIDA.html [--config CARPETA]</source>
        <translation>usage: zavtool report FILE.zav OUTPUT.html [--config FOLDER]</translation>
    </message>
    <message>
        <source>config CARPETA                 configuración efectiva de CARPETA/config.txt</source>
        <translation>config FOLDER                  effective settings of FOLDER/config.txt</translation>
    </message>
    <message>
        <source>course CURSO                   secciones y ejercicios de un curso</source>
        <translation>course COURSE                  sections and exercises of a course</translation>
    </message>
    <message>
        <source>check CURSO [--fingers ARCHIVO] [--help CARPETA]   revisa un curso</source>
        <translation>check COURSE [--fingers FILE] [--help FOLDER]   checks a course</translation>
    </message>
    <message>
        <source>import ARCHIVO.xml SALIDA       convierte un curso de KTouch</source>
        <translation>import FILE.xml OUTPUT         converts a KTouch course</translation>
    </message>
    <message>
        <source>new SALIDA.zav [--config CARPETA] [--course CURSO]   progreso de un documento nuevo</source>
        <translation>new OUTPUT.zav [--config FOLDER] [--course COURSE]   progress of a new document</translation>
    </message>
    <message>
        <source>progress ARCHIVO.zav [--config CARPETA]   un archivo de progreso y sus cifras</source>
        <translation>progress FILE.zav [--config FOLDER]   a progress file and its figures</translation>
    </message>
    <message>
        <source>drill [--fingers ARCHIVO] [--layout N] [--extra] [--count N] LETRAS   prácticas</source>
        <translation>drill [--fingers FILE] [--layout N] [--extra] [--count N] LETTERS   drills</translation>
    </message>
    <message>
        <source>report ARCHIVO.zav SALIDA.html [--config CARPETA]   informe de evaluación</source>
        <translation>report FILE.zav OUTPUT.html [--config FOLDER]   evaluation report</translation>
    </message>
    <message>
        <source>pages TABLA ÍNDICE...           página de ayuda de cada ejercicio</source>
        <translation>pages TABLE INDEX...           help page of each exercise</translation>
    </message>
    <message>
        <source>journal [ARCHIVO.zav] [--since FECHA] [--csv] [--keys] [--journal RUTA]   días o teclas</source>
        <translation>journal [FILE.zav] [--since DATE] [--csv] [--keys] [--journal PATH]   days or keys</translation>
    </message>
    <message>
        <source>uso: zavtool ORDEN [ARGUMENTOS]
ayuda de una orden: zavtool help ORDEN

órdenes:
</source>
        <translation>usage: zavtool COMMAND [ARGUMENTS]
help on a command: zavtool help COMMAND

commands:
</translation>
    </message>
    <message>
        <source>no hay ayuda de «%1» (zavtool --help lista las órdenes)</source>
        <translation>no help on &quot;%1&quot; (zavtool --help lists the commands)</translation>
    </message>
    <message>
        <source>orden desconocida «%1» (zavtool --help lista las órdenes)</source>
        <translation>unknown command &quot;%1&quot; (zavtool --help lists the commands)</translation>
    </message>
    <message>
        <source>uso: zavtool train --keys LETRAS [--weak LETRAS] [--count N] [--seed N] [--words ARCHIVO] [--corpus CARPETA]</source>
        <translation type="vanished">usage: zavtool train --keys LETTERS [--weak LETTERS] [--count N] [--seed N] [--words FILE] [--corpus FOLDER]</translation>
    </message>
    <message>
        <source>no se puede leer la lista de palabras %1 (paquete wspanish)</source>
        <translation>cannot read the word list %1 (package wspanish)</translation>
    </message>
    <message>
        <source>train --keys LETRAS [--weak LETRAS] [--count N] [--seed N]   líneas de entrenamiento</source>
        <translation>train --keys LETTERS [--weak LETTERS] [--count N] [--seed N]   adaptive practice lines</translation>
    </message>
    <message>
        <source>uso: zavtool journal [ARCHIVO.zav | --learner NOMBRE] [--since AAAA-MM-DD] [--csv] [--keys] [--journal RUTA]</source>
        <translation>usage: zavtool journal [FILE.zav | --learner NAME] [--since YYYY-MM-DD] [--csv] [--keys] [--journal PATH]</translation>
    </message>
    <message>
        <source>%1: escrito por un ZAVType más reciente</source>
        <translation>%1: written by a newer ZAVType</translation>
    </message>
    <message>
        <source>el diario %1 está dañado; ZAVType lo apartará y recuperará lo que pueda leer la próxima vez que lo use</source>
        <translation>the journal %1 is damaged; ZAVType will set it aside and recover what it can read the next time it uses it</translation>
    </message>
    <message>
        <source>no se puede leer el diario %1</source>
        <translation>cannot read the journal %1</translation>
    </message>
    <message>
        <source>%1 es demasiado grande: un curso no pasa de %2 MB</source>
        <translation>%1 is too large: a course is at most %2 MB</translation>
    </message>
    <message>
        <source>uso: zavtool progress ARCHIVO.zav | --learner NOMBRE [--config CARPETA]</source>
        <translation>usage: zavtool progress FILE.zav | --learner NAME [--config FOLDER]</translation>
    </message>
    <message>
        <source>no hay ningún alumno llamado %1 en %2</source>
        <translation>there is no learner called %1 in %2</translation>
    </message>
    <message>
        <source>uso: zavtool tests [--learner NOMBRE] [--csv] [--journal RUTA]</source>
        <translation>usage: zavtool tests [--learner NAME] [--csv] [--journal PATH]</translation>
    </message>
    <message>
        <source>tests [--learner NOMBRE] [--csv] [--journal RUTA]   pruebas de velocidad</source>
        <translation>tests [--learner NAME] [--csv] [--journal PATH]   speed tests</translation>
    </message>
    <message>
        <source>uso: zavtool train (--keys LETRAS | --learner NOMBRE) [--weak LETRAS] [--count N] [--seed N] [--words ARCHIVO] [--corpus CARPETA] [--journal RUTA]</source>
        <translation>usage: zavtool train (--keys LETTERS | --learner NAME) [--weak LETTERS] [--count N] [--seed N] [--words FILE] [--corpus FOLDER] [--journal PATH]</translation>
    </message>
</context>
</TS>
