#pragma once
// What the figures of the tutor are called, their units and a one-line explanation for a
// tooltip, in Spanish (UTF-8). The windows show them through Qt's translation in the context
// "ZAVType"; the macro is Qt's own spelling, so that lupdate finds them while the core stays free
// of Qt. The certificate uses them as they stand.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace zav::text {

struct FigureText {
    const char* name;     // what the figure is, in full
    const char* unit;     // beside a value; also its label where room is short
    const char* tooltip;  // one line on hover
};

// The figures of a speed test.
inline constexpr FigureText kKeystrokesFigure = {
    QT_TRANSLATE_NOOP("ZAVType", "Pulsaciones por minuto"),
    QT_TRANSLATE_NOOP("ZAVType", "pulsaciones/min"),
    QT_TRANSLATE_NOOP("ZAVType",
                      "Teclas pulsadas en un minuto para los caracteres acertados: una mayúscula "
                      "cuenta 2 (Mayús y letra), una vocal con tilde 2 (acento y vocal).")};
inline constexpr FigureText kWordsFigure = {
    QT_TRANSLATE_NOOP("ZAVType", "Palabras por minuto (5 caracteres)"),
    QT_TRANSLATE_NOOP("ZAVType", "palabras/min"),
    QT_TRANSLATE_NOOP("ZAVType",
                      "Caracteres acertados en un minuto, espacios incluidos, divididos entre 5: "
                      "cada 5 caracteres cuentan una palabra.")};
inline constexpr FigureText kNetWordsFigure = {
    QT_TRANSLATE_NOOP("ZAVType", "Velocidad neta"), QT_TRANSLATE_NOOP("ZAVType", "palabras/min"),
    QT_TRANSLATE_NOOP("ZAVType",
                      "Palabras por minuto menos los errores por minuto; un error es cada letra "
                      "en que se pulsó una tecla equivocada.")};
inline constexpr FigureText kAccuracyFigure = {
    QT_TRANSLATE_NOOP("ZAVType", "Precisión"), "%",
    QT_TRANSLATE_NOOP("ZAVType", "Caracteres acertados entre todos los caracteres tecleados.")};
inline constexpr FigureText kConsistencyFigure = {
    QT_TRANSLATE_NOOP("ZAVType", "Regularidad"), "%",
    QT_TRANSLATE_NOOP("ZAVType",
                      "Cuán pareja fue la velocidad: 100 % menos su variación entre tramos de 5 "
                      "segundos.")};

// The figures of an exercise turn, as the bars and the statistics show them.
inline constexpr FigureText kSpacesFigure = {
    QT_TRANSLATE_NOOP("ZAVType", "Palabras por minuto (espacios)"), "ppm",
    QT_TRANSLATE_NOOP("ZAVType",
                      "Palabras por minuto: los espacios tecleados bien en un minuto, pues cada "
                      "espacio cierra una palabra.")};
inline constexpr FigureText kLettersFigure = {
    QT_TRANSLATE_NOOP("ZAVType", "Letras por minuto"), "lpm",
    QT_TRANSLATE_NOOP("ZAVType",
                      "Letras por minuto: los caracteres tecleados bien en un minuto, espacios "
                      "incluidos.")};

// The length of a test; %1 is the number.
inline constexpr char kLengthOneMinute[] = QT_TRANSLATE_NOOP("ZAVType", "1 minuto");
inline constexpr char kLengthMinutes[] = QT_TRANSLATE_NOOP("ZAVType", "%1 minutos");
inline constexpr char kLengthSeconds[] = QT_TRANSLATE_NOOP("ZAVType", "%1 segundos");
inline constexpr char kLengthOneWord[] = QT_TRANSLATE_NOOP("ZAVType", "1 palabra");
inline constexpr char kLengthWords[] = QT_TRANSLATE_NOOP("ZAVType", "%1 palabras");

// The text of a test.
inline constexpr char kProseText[] = QT_TRANSLATE_NOOP("ZAVType", "Prosa");
inline constexpr char kCommonWordsText[] = QT_TRANSLATE_NOOP("ZAVType", "Palabras frecuentes");

}  // namespace zav::text
