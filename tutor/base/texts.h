#pragma once
// The tutor's own interface texts, as the user sees them in Spanish, the source language (UTF-8).
// Each is marked for Qt Linguist in the context "ZAVType" and shown through Tr(), which gives the
// translation of the interface language (translations/zavtype_en.ts). Texts that the core writes
// into files or compares stay bytes in core/base/strings.h.
#include <QCoreApplication>
#include <QString>

namespace zav::text {

inline constexpr char kUntitled[] = QT_TRANSLATE_NOOP("ZAVType", "Sin título");
inline constexpr char kSavePrompt[] = QT_TRANSLATE_NOOP("ZAVType", "¿Guardar cambios a %1?");
inline constexpr char kOpenTitle[] = QT_TRANSLATE_NOOP("ZAVType", "Abrir");
inline constexpr char kSaveAsTitle[] = QT_TRANSLATE_NOOP("ZAVType", "Guardar como");
// The answers of a yes / no / cancel question.
inline constexpr char kYes[] = QT_TRANSLATE_NOOP("ZAVType", "&Sí");
inline constexpr char kNo[] = QT_TRANSLATE_NOOP("ZAVType", "&No");
inline constexpr char kCancel[] = QT_TRANSLATE_NOOP("ZAVType", "&Cancelar");
inline constexpr char kProgressFilter[] = QT_TRANSLATE_NOOP("ZAVType", "Archivos ZAVTyp (*.zav)");
inline constexpr char kLoadCourseTitle[] = QT_TRANSLATE_NOOP("ZAVType", "Abrir otro curso");
inline constexpr char kCourseNotOpened[] = QT_TRANSLATE_NOOP(
    "ZAVType",
    "No se puede abrir el archivo de curso %1. El curso y su progreso siguen como estaban.");
inline constexpr char kCommandLineHelp[] = QT_TRANSLATE_NOOP(
    "ZAVType",
    "Uso: ZAVType [ARCHIVO.zav]\n"
    "Tutor de mecanografía. Con un archivo de progreso lo abre; sin él sigue con el\n"
    "último alumno donde lo dejó y guarda su progreso solo (la primera vez pregunta\n"
    "su nombre).\n"
    "\n"
    "  -h, --help     muestra esta ayuda y termina\n"
    "  -v, --version  muestra la versión y termina");
inline constexpr char kMenuFile[] = QT_TRANSLATE_NOOP("ZAVType", "&Archivo");
// New, Open and Save show their keys after the text; the menus set them, not the translation.
inline constexpr char kMenuNew[] = QT_TRANSLATE_NOOP("ZAVType", "&Nuevo");
inline constexpr char kMenuOpen[] = QT_TRANSLATE_NOOP("ZAVType", "&Abrir..");
inline constexpr char kMenuSave[] = QT_TRANSLATE_NOOP("ZAVType", "&Guardar");
inline constexpr char kMenuSaveAs[] = QT_TRANSLATE_NOOP("ZAVType", "Guardar c&omo");
inline constexpr char kMenuLoadCourse[] = QT_TRANSLATE_NOOP("ZAVType", "&Cargar curso");
inline constexpr char kMenuReport[] = QT_TRANSLATE_NOOP("ZAVType", "&Informe de evaluación");
inline constexpr char kMenuExit[] = QT_TRANSLATE_NOOP("ZAVType", "&Salir");
inline constexpr char kMenuView[] = QT_TRANSLATE_NOOP("ZAVType", "&Ver");
inline constexpr char kMenuToolbar[] = QT_TRANSLATE_NOOP("ZAVType", "Barra de &herramientas");
inline constexpr char kMenuStatusBar[] = QT_TRANSLATE_NOOP("ZAVType", "Barra de &estado");
inline constexpr char kMenuSettings[] = QT_TRANSLATE_NOOP("ZAVType", "&Configuración");
inline constexpr char kMenuFingers[] = QT_TRANSLATE_NOOP("ZAVType", "&Dedos..");
inline constexpr char kMenuStatistics[] = QT_TRANSLATE_NOOP("ZAVType", "Es&tadística");
inline constexpr char kMenuExercise[] = QT_TRANSLATE_NOOP("ZAVType", "&Ejercicio");
inline constexpr char kMenuPrevious[] = QT_TRANSLATE_NOOP("ZAVType", "&Anterior");
inline constexpr char kMenuNext[] = QT_TRANSLATE_NOOP("ZAVType", "&Siguiente");
inline constexpr char kMenuRestart[] = QT_TRANSLATE_NOOP("ZAVType", "&Reempezar");
inline constexpr char kMenuJump[] = QT_TRANSLATE_NOOP("ZAVType", "&Saltar a...");
inline constexpr char kMenuPractice[] = QT_TRANSLATE_NOOP("ZAVType", "&Practicar...");
inline constexpr char kMenuAutoAdvance[] = QT_TRANSLATE_NOOP("ZAVType", "&Avance automático");
inline constexpr char kMenuImprove[] = QT_TRANSLATE_NOOP("ZAVType", "&Mejorar");
inline constexpr char kMenuAboutDrillPlus[] =
    QT_TRANSLATE_NOOP("ZAVType", "Acerca de ZAV Drill &Plus");
inline constexpr char kMenuHelp[] = QT_TRANSLATE_NOOP("ZAVType", "&Ayuda");
inline constexpr char kMenuHelpPage[] = QT_TRANSLATE_NOOP("ZAVType", "&Ayuda");
inline constexpr char kToolBarTitle[] = QT_TRANSLATE_NOOP("ZAVType", "Barra de herramientas");
inline constexpr char kExerciseBarTitle[] = QT_TRANSLATE_NOOP("ZAVType", "Barra del ejercicio");
inline constexpr char kLettersBarTitle[] = QT_TRANSLATE_NOOP("ZAVType", "Barra de letras");
inline constexpr char kMenuTips[] = QT_TRANSLATE_NOOP("ZAVType", "&Mostrar consejos");
inline constexpr char kMenuAbout[] = QT_TRANSLATE_NOOP("ZAVType", "&Acerca de");
inline constexpr char kAboutTitle[] = QT_TRANSLATE_NOOP("ZAVType", "Acerca de ZAVType");
inline constexpr char kAboutClosing[] =
    QT_TRANSLATE_NOOP("ZAVType", "Para recibir instrucciones y consejos, seleccione \"Ayuda\"");
inline constexpr char kMenuWebSite[] = QT_TRANSLATE_NOOP("ZAVType", "Sitio &Internet de ZAV Type");
// Command prompts: the status-bar text, then after a line break the tooltip, if any.
inline constexpr char kPromptNew[] = QT_TRANSLATE_NOOP("ZAVType",
                                                       "Crea un nuevo documento\n"
                                                       "Nuevo");
inline constexpr char kPromptOpen[] = QT_TRANSLATE_NOOP("ZAVType",
                                                        "Abre un documento ya existente\n"
                                                        "Abrir");
inline constexpr char kPromptSave[] = QT_TRANSLATE_NOOP("ZAVType",
                                                        "Guarda el documento activo\n"
                                                        "Guardar");
inline constexpr char kPromptReport[] =
    QT_TRANSLATE_NOOP("ZAVType", "Crea un informe de evaluación");
inline constexpr char kPromptSettings[] =
    QT_TRANSLATE_NOOP("ZAVType",
                      "Cambia la configuración de la aplicación\n"
                      "Configuración");
inline constexpr char kPromptFingers[] =
    QT_TRANSLATE_NOOP("ZAVType", "Muestra el dedo que pulsa la siguiente letra");
inline constexpr char kPromptStatistics[] = QT_TRANSLATE_NOOP("ZAVType",
                                                              "Abre el diálogo de estadística\n"
                                                              "Estadística");
inline constexpr char kPromptPrevious[] = QT_TRANSLATE_NOOP("ZAVType",
                                                            "Retrocede al ejercicio anterior\n"
                                                            "Ejercicio anterior");
inline constexpr char kPromptNext[] = QT_TRANSLATE_NOOP("ZAVType",
                                                        "Avanza al siguiente ejercicio\n"
                                                        "Siguiente ejercicio");
inline constexpr char kPromptRestart[] = QT_TRANSLATE_NOOP("ZAVType",
                                                           "Empieza este ejercicio otra vez\n"
                                                           "Reempezar");
inline constexpr char kPromptJump[] = QT_TRANSLATE_NOOP("ZAVType",
                                                        "Salta a otro ejercicio\n"
                                                        "Saltar");
inline constexpr char kPromptPractice[] = QT_TRANSLATE_NOOP("ZAVType",
                                                            "Practica mi combinación de letras\n"
                                                            "Practicar");
inline constexpr char kPromptAutoAdvance[] =
    QT_TRANSLATE_NOOP("ZAVType",
                      "Controla el avance automático entre ejercicios\n"
                      "Avance automático");
inline constexpr char kPromptSound[] = QT_TRANSLATE_NOOP("ZAVType", "Apaga / Enciende sonidos");
inline constexpr char kPromptHelp[] = QT_TRANSLATE_NOOP("ZAVType",
                                                        "Abre la ayuda\n"
                                                        "Ayuda");
// Only the English toolbar has the add-on's button.
inline constexpr char kPromptDrillPlus[] = QT_TRANSLATE_NOOP("ZAVType",
                                                             "Drill Plus\n"
                                                             "Launch ZAV Drill Plus");
// Status bar: the idle text of the first pane and the lock-key panes.
inline constexpr char kIdlePrompt[] =
    QT_TRANSLATE_NOOP("ZAVType", "¡Escriba la línea de arriba en el recuadro blanco!");
inline constexpr char kCapsPane[] = QT_TRANSLATE_NOOP("ZAVType", "CAP");
inline constexpr char kNumPane[] = QT_TRANSLATE_NOOP("ZAVType", "MAY");
// The report's save dialog.
inline constexpr char kReportFilter[] =
    QT_TRANSLATE_NOOP("ZAVType", "Archivos HTML (*.htm *.html)");
inline constexpr char kReportDefaultName[] = QT_TRANSLATE_NOOP("ZAVType", "informe");
inline constexpr char kReportCannotWrite[] =
    QT_TRANSLATE_NOOP("ZAVType", "No se puede escribir el informe %1.");
// The letters of a drill when there are none to practise; also the prompt of "&Mostrar consejos".
inline constexpr char kPromptTips[] =
    QT_TRANSLATE_NOOP("ZAVType", "Muestra consejos para este ejercicio");
// Before saving over a progress file that another program changed since it was opened or saved.
inline constexpr char kOverwriteChanged[] = QT_TRANSLATE_NOOP(
    "ZAVType",
    "El archivo %1 ha cambiado en el disco desde que se abrió o se guardó por última vez.\n"
    "¿Sobrescribirlo?");
inline constexpr char kAutoPane[] = QT_TRANSLATE_NOOP("ZAVType", "AUTO");
inline constexpr char kExercisePaneWidth[] =
    QT_TRANSLATE_NOOP("ZAVType", "Esta es dónde el nombre del ejercicio corriente es Mostrado");
inline constexpr char kTabHistory[] = QT_TRANSLATE_NOOP("ZAVType", "Historial");
inline constexpr char kTabSpeed[] = QT_TRANSLATE_NOOP("ZAVType", "Velocidad");
inline constexpr char kTabPrecision[] = QT_TRANSLATE_NOOP("ZAVType", "Precisión");
inline constexpr char kNothingToPractise[] = QT_TRANSLATE_NOOP("ZAVType",
                                                               "¡No hay letras para practicar!\n"
                                                               "Escriba algunas letras.");
// %1: the first character typed that the courses' character set (Windows-1252) lacks.
inline constexpr char kCharacterNotPractisable[] = QT_TRANSLATE_NOOP(
    "ZAVType",
    "El carácter «%1» no se puede practicar: no existe en el juego de caracteres de los cursos.");
inline constexpr char kCreateProcessFailed[] =
    QT_TRANSLATE_NOOP("ZAVType", "No se puede iniciar el programa %1.");
// Why a help viewer was given up; %1 is the system's reason.
inline constexpr char kHelpEnded[] =
    QT_TRANSLATE_NOOP("ZAVType", "El programa de ayuda terminó antes de responder.");
inline constexpr char kHelpUnreachable[] = QT_TRANSLATE_NOOP(
    "ZAVType", "El programa de ayuda no responde; deja de seguir los ejercicios.");
inline constexpr char kHelpNoPort[] = QT_TRANSLATE_NOOP(
    "ZAVType",
    "La ayuda no puede seguir los ejercicios: el tutor no pudo abrir su puerto de mensajes (%1).");

// The progress journal: why it cannot be used (%1 is its file).
inline constexpr char kJournalUnwritable[] =
    QT_TRANSLATE_NOOP("ZAVType", "No se puede escribir el diario de progreso %1.");
inline constexpr char kJournalFull[] = QT_TRANSLATE_NOOP(
    "ZAVType", "El disco está lleno: no se puede escribir el diario de progreso %1.");
inline constexpr char kJournalLocked[] =
    QT_TRANSLATE_NOOP("ZAVType", "Otro programa tiene bloqueado el diario de progreso %1.");
inline constexpr char kJournalNewer[] = QT_TRANSLATE_NOOP(
    "ZAVType",
    "El diario de progreso %1 es de una versión más reciente de ZAVType y no se modifica.");
inline constexpr char kJournalUnusable[] =
    QT_TRANSLATE_NOOP("ZAVType", "No se puede usar el diario de progreso %1.");
inline constexpr char kJournalSetAside[] =
    QT_TRANSLATE_NOOP("ZAVType",
                      "El diario de progreso %1 estaba dañado: se ha guardado aparte como %2 y se "
                      "empieza uno nuevo con las %3 vueltas que se han podido leer.");
inline constexpr char kJournalGoesOn[] =
    QT_TRANSLATE_NOOP("ZAVType", "ZAVType sigue sin diario; su progreso se guarda como siempre.");
inline constexpr char kJournalKeeps[] = QT_TRANSLATE_NOOP(
    "ZAVType",
    "Las vueltas esperan y se escribirán en cuanto se pueda; su progreso se guarda como siempre.");
// %1 is the journal's file, %2 the turns written at last.
inline constexpr char kJournalBack[] = QT_TRANSLATE_NOOP(
    "ZAVType", "El diario de progreso %1 vuelve a escribirse: se han guardado %2 vueltas.");

// Learners by name: the "Archivo" commands, their dialogs and the progress that saves itself.
inline constexpr char kMenuNewLearner[] = QT_TRANSLATE_NOOP("ZAVType", "Nuevo a&lumno...");
inline constexpr char kMenuSwitchLearner[] = QT_TRANSLATE_NOOP("ZAVType", "Cam&biar de alumno...");
// The learner of a start whose name question was skipped.
inline constexpr char kDefaultLearner[] = QT_TRANSLATE_NOOP("ZAVType", "Alumno");
inline constexpr char kCreateLearner[] = QT_TRANSLATE_NOOP("ZAVType", "Crear");
inline constexpr char kNewLearnerTitle[] = QT_TRANSLATE_NOOP("ZAVType", "Nuevo alumno");
inline constexpr char kNewLearnerLabel[] = QT_TRANSLATE_NOOP(
    "ZAVType", "Nombre del nuevo alumno. Su progreso se guardará aparte, con su nombre.");
inline constexpr char kLearnerNameEmpty[] =
    QT_TRANSLATE_NOOP("ZAVType", "Escriba el nombre del nuevo alumno.");
inline constexpr char kLearnerNameTaken[] = QT_TRANSLATE_NOOP(
    "ZAVType",
    "Ya hay un alumno llamado %1. Elíjalo en \"Cambiar de alumno...\" o use otro nombre.");
// %1 is the reason (the file and why), %2 what happens now.
inline constexpr char kLearnerSaveFailed[] =
    QT_TRANSLATE_NOOP("ZAVType", "El progreso no se ha podido guardar: %1 %2");
inline constexpr char kLearnerDiskFull[] =
    QT_TRANSLATE_NOOP("ZAVType", "El disco de %1 está lleno.");
inline constexpr char kLearnerSaveGoesOn[] = QT_TRANSLATE_NOOP(
    "ZAVType", "Puede seguir escribiendo: se volverá a intentar al acabar cada línea y al salir.");
inline constexpr char kLearnerSaveElsewhere[] =
    QT_TRANSLATE_NOOP("ZAVType", "Para no perderlo, guárdelo en otro sitio con \"Guardar como\".");
// %1 is the course file.
inline constexpr char kLearnerCourseGone[] = QT_TRANSLATE_NOOP(
    "ZAVType",
    "No se puede abrir el curso %1. El progreso se conserva y se sigue con el curso "
    "\"Default\".");
// %1 is the learner's file, %2 where it went.
inline constexpr char kLearnerFileSetAside[] = QT_TRANSLATE_NOOP(
    "ZAVType",
    "El archivo de progreso %1 no se puede leer: se ha guardado aparte como %2 y el alumno "
    "empieza de nuevo.");

// --- Timed tests ("Prueba de velocidad"), their history and certificate, the figures' labels ---
inline constexpr char kMenuSpeedTest[] = QT_TRANSLATE_NOOP("ZAVType", "Prueba de &velocidad...");
// %1 the length ("1 minuto"), %2 the text ("Prosa").
inline constexpr char kTestTitle[] = QT_TRANSLATE_NOOP("ZAVType", "Prueba de %1 · %2");
inline constexpr char kTestStartHint[] =
    QT_TRANSLATE_NOOP("ZAVType", "Empiece a escribir: el reloj arranca con la primera tecla.");
// %1 words typed, %2 of how many.
inline constexpr char kTestWordsDone[] = QT_TRANSLATE_NOOP("ZAVType", "%1 de %2 palabras");
inline constexpr char kTestErrors[] = QT_TRANSLATE_NOOP("ZAVType", "errores: %1");
inline constexpr char kTestThis[] = QT_TRANSLATE_NOOP("ZAVType", "Esta prueba");
// %1 the length.
inline constexpr char kTestBest[] = QT_TRANSLATE_NOOP("ZAVType", "Su mejor marca (%1)");
inline constexpr char kTestNewBest[] =
    QT_TRANSLATE_NOOP("ZAVType", "¡Es su mejor marca en pruebas de %1!");
// %1 characters typed correctly, %2 characters typed, %3 errors, %4 seconds.
inline constexpr char kTestCounts[] =
    QT_TRANSLATE_NOOP("ZAVType", "%1 caracteres bien de %2 tecleados · %3 errores · %4 segundos");
inline constexpr char kTestLoading[] = QT_TRANSLATE_NOOP("ZAVType", "Preparando los textos...");
inline constexpr char kTestNoProse[] = QT_TRANSLATE_NOOP(
    "ZAVType", "No se encuentra la prosa de las pruebas: instale el paquete fortunes-es.");
inline constexpr char kTestNoWords[] =
    QT_TRANSLATE_NOOP("ZAVType",
                      "No se encuentran las palabras frecuentes: instale los paquetes wspanish y "
                      "fortunes-es.");
// The certificate: where to save it, and the offer to print it.
inline constexpr char kCertificateTitle[] =
    QT_TRANSLATE_NOOP("ZAVType", "Guardar el certificado de la prueba");
inline constexpr char kCertificateDefaultName[] = QT_TRANSLATE_NOOP("ZAVType", "certificado");
// %1 the file.
inline constexpr char kCertificateOpen[] = QT_TRANSLATE_NOOP(
    "ZAVType", "El certificado se ha guardado en %1.\n\n¿Abrirlo en el navegador para imprimirlo?");
inline constexpr char kCertificateCannotWrite[] =
    QT_TRANSLATE_NOOP("ZAVType", "No se puede escribir el certificado %1.");
// The statistics' tab of the tests.
inline constexpr char kTabTests[] = QT_TRANSLATE_NOOP("ZAVType", "Pruebas");
inline constexpr char kTestsAllLengths[] = QT_TRANSLATE_NOOP("ZAVType", "Todas las duraciones");
inline constexpr char kTestsNone[] = QT_TRANSLATE_NOOP(
    "ZAVType", "Todavía no hay pruebas. Haga una con «Prueba de velocidad» del menú Ejercicio.");
inline constexpr char kTestsChartUnit[] = QT_TRANSLATE_NOOP("ZAVType", "palabras/min netas");
// %1 words a minute per week, with its sign.
inline constexpr char kTestsTrend[] = QT_TRANSLATE_NOOP("ZAVType", "%1 por semana");
inline constexpr char kTestsNoTrend[] =
    QT_TRANSLATE_NOOP("ZAVType", "sin tendencia todavía: hacen falta pruebas de más de un día");
inline constexpr char kTestsDate[] = QT_TRANSLATE_NOOP("ZAVType", "Fecha");
inline constexpr char kTestsLength[] = QT_TRANSLATE_NOOP("ZAVType", "Duración");
inline constexpr char kTestsText[] = QT_TRANSLATE_NOOP("ZAVType", "Texto");
inline constexpr char kTestsBestNet[] = QT_TRANSLATE_NOOP("ZAVType", "Mejor velocidad neta");
inline constexpr char kTestsTrendHeader[] =
    QT_TRANSLATE_NOOP("ZAVType", "Tendencia\n(palabras/min)");
inline constexpr char kTestsTrendTip[] =
    QT_TRANSLATE_NOOP("ZAVType",
                      "Cuánto sube (o baja) la velocidad neta cada semana, según las últimas 10 "
                      "pruebas de esa duración.");
// The columns of the figures in the statistics' lists of tests, each with its unit.
inline constexpr char kTestsHeadKeystrokes[] =
    QT_TRANSLATE_NOOP("ZAVType", "Pulsaciones\npor minuto");
inline constexpr char kTestsHeadWords[] = QT_TRANSLATE_NOOP("ZAVType", "Palabras\npor minuto");
inline constexpr char kTestsHeadNet[] = QT_TRANSLATE_NOOP("ZAVType", "Neta\n(palabras/min)");
inline constexpr char kTestsHeadAccuracy[] = QT_TRANSLATE_NOOP("ZAVType", "Precisión\n(%)");
inline constexpr char kTestsHeadConsistency[] = QT_TRANSLATE_NOOP("ZAVType", "Regularidad\n(%)");

// The statistics' "Historial": what each column counts, in its unit, on hover.
inline constexpr char kHistoryColumnsTip[] = QT_TRANSLATE_NOOP(
    "ZAVType",
    "Ec: el ejercicio\nerrs: errores\ntiempo: duración del intento en centésimas de segundo\n"
    "%err: errores por cada 100 letras\nppm: palabras por minuto, contadas por los espacios "
    "tecleados bien\nlpm: letras por minuto, espacios incluidos\nErrs: letras en que hubo error");

// Adaptive practice ("Entrenamiento") and the learner's goal.
inline constexpr char kMenuTraining[] = QT_TRANSLATE_NOOP("ZAVType", "&Entrenamiento");
inline constexpr char kPromptTraining[] =
    QT_TRANSLATE_NOOP("ZAVType",
                      "Practica palabras reales hechas para sus teclas más débiles\n"
                      "Entrenamiento");
inline constexpr char kMenuGoal[] = QT_TRANSLATE_NOOP("ZAVType", "&Meta...");
inline constexpr char kPromptGoal[] =
    QT_TRANSLATE_NOOP("ZAVType", "Fija la velocidad y la precisión que quiere alcanzar");
// The caption of the exercise; %1 a number of lines, or the keys that hold the next one back.
inline constexpr char kTrainingLoading[] =
    QT_TRANSLATE_NOOP("ZAVType", "Entrenamiento: cargando la lista de palabras…");
inline constexpr char kTrainingLines[] =
    QT_TRANSLATE_NOOP("ZAVType", "Entrenamiento: tecla siguiente en unas %1 líneas");
inline constexpr char kTrainingOneLine[] =
    QT_TRANSLATE_NOOP("ZAVType", "Entrenamiento: tecla siguiente tras esta línea");
// %1: the keys, each in «», apart by commas.
inline constexpr char kTrainingHolding[] =
    QT_TRANSLATE_NOOP("ZAVType", "Entrenamiento: la tecla siguiente espera a %1");
inline constexpr char kTrainingAllKeys[] =
    QT_TRANSLATE_NOOP("ZAVType", "Entrenamiento: todas las teclas desbloqueadas");
// %1: the word list's file.
inline constexpr char kTrainingNoWords[] = QT_TRANSLATE_NOOP(
    "ZAVType",
    "No se encuentra la lista de palabras en español %1 (paquete wspanish). El entrenamiento "
    "la necesita; mientras tanto puede seguir con el curso.");
inline constexpr char kTrainingNotSaved[] =
    QT_TRANSLATE_NOOP("ZAVType", "No se puede guardar el estado del entrenamiento en %1.");
inline constexpr char kNoReallySlowLetters[] =
    QT_TRANSLATE_NOOP("ZAVType",
                      "No hay letras lentas: en los últimos 30 días ninguna letra es claramente "
                      "más lenta que las demás ni se falla a menudo.");
// The goal's mark in the exercise bar. %1 keys a minute, %2 words a minute, %3 per cent.
inline constexpr char kGoalTip[] =
    QT_TRANSLATE_NOOP("ZAVType", "Meta: %1 lpm (unas %2 ppm) con el %3 % de aciertos");
inline constexpr char kGoalTurn[] =
    QT_TRANSLATE_NOOP("ZAVType", "Esta vuelta: %1 lpm con el %2 % de aciertos");
inline constexpr char kGoalPassed[] = QT_TRANSLATE_NOOP("ZAVType", "✓ lograda");
inline constexpr char kGoalTooSlow[] = QT_TRANSLATE_NOOP("ZAVType", "✗ velocidad");
inline constexpr char kGoalTooManyErrors[] = QT_TRANSLATE_NOOP("ZAVType", "✗ precisión");
// The keyboard's training view. %1 a key, %2 keys a minute, %3 per cent, %4 keystrokes.
inline constexpr char kTrainingLegend[] =
    QT_TRANSLATE_NOOP("ZAVType", "Meta: %1 lpm y %2 % de aciertos · en violeta, las teclas nuevas");
inline constexpr char kTrainingKeyTip[] =
    QT_TRANSLATE_NOOP("ZAVType", "«%1»: %2 lpm, %3 % de aciertos");
inline constexpr char kTrainingNewKeyTip[] =
    QT_TRANSLATE_NOOP("ZAVType", "«%1»: nueva, %2 de %3 pulsaciones");
inline constexpr char kTrainingLockedTip[] =
    QT_TRANSLATE_NOOP("ZAVType", "«%1»: todavía no desbloqueada");

}  // namespace zav::text

namespace zav::ui {

// The text in the interface language.
inline QString Tr(const char* source) {
    return QCoreApplication::translate("ZAVType", source);
}

}  // namespace zav::ui

// A first start that teaches: the first-steps card, the fingers named on the finger guide and
// under the keyboard, and the new keys of a section.
namespace zav::text {

inline constexpr char kMenuFirstSteps[] = QT_TRANSLATE_NOOP("ZAVType", "&Primeros pasos");
inline constexpr char kPromptFirstSteps[] = QT_TRANSLATE_NOOP(
    "ZAVType", "Muestra cómo sentarse, dónde van los dedos y cómo cuenta el tutor");
// The fingers in short, under the keyboard and on the finger guide.
inline constexpr char kLittleFinger[] = QT_TRANSLATE_NOOP("ZAVType", "Meñique");
inline constexpr char kRingFinger[] = QT_TRANSLATE_NOOP("ZAVType", "Anular");
inline constexpr char kMiddleFinger[] = QT_TRANSLATE_NOOP("ZAVType", "Corazón");
inline constexpr char kIndexFinger[] = QT_TRANSLATE_NOOP("ZAVType", "Índice");
inline constexpr char kThumbs[] = QT_TRANSLATE_NOOP("ZAVType", "Pulgares");
// The first-steps card. %1 and %2: the keys of the home row of the left and the right hand,
// "A S D F" and "J K L Ñ"; %3 and %4: the keys with a bump, F and J.
inline constexpr char kHomeRow[] = QT_TRANSLATE_NOOP(
    "ZAVType",
    "Apoye los dedos en la fila guía, la del medio: la mano izquierda en %1 y la derecha en %2. "
    "Los pulgares, sobre la barra espaciadora. Las teclas %3 y %4 tienen un pequeño relieve: "
    "búsquelas con los índices sin mirar. Cada dedo pulsa las teclas de su color y vuelve a "
    "su sitio.");
inline constexpr char kHomeRowPlain[] = QT_TRANSLATE_NOOP(
    "ZAVType",
    "Apoye los dedos en la fila guía, la del medio, con los índices sobre las dos teclas que "
    "tienen un pequeño relieve; los pulgares, sobre la barra espaciadora. Cada dedo pulsa las "
    "teclas de su color y vuelve a su sitio.");

}  // namespace zav::text
