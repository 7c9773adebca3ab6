#pragma once
// The texts of the tutor's guidance for a new learner: the new keys of a section and the rules of
// a turn on the first-start card. UTF-8; marked for Qt Linguist with Qt's own spelling of the
// macro, so that lupdate finds them while the core stays free of Qt. %1, %2 take what the
// comments say.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace zav::text {

// %1: the accented letters, "á, é, í"; %2: the dead key's finger, "meñique derecho".
inline constexpr char kNewAccents[] =
    QT_TRANSLATE_NOOP("ZAVType", "Teclas nuevas: %1 — acento con %2, luego la vocal");
// %1: the keys, when too many fingers to name in one line.
inline constexpr char kNewKeysShown[] =
    QT_TRANSLATE_NOOP("ZAVType", "Teclas nuevas: %1 — marcadas en el teclado");
// Two pairs of fingers: "dedos anulares y dedos meñiques".
inline constexpr char kTwoFingerPairs[] = QT_TRANSLATE_NOOP("ZAVType", "%1 y %2");
// New keys and the capitals of the same section, one after the other.
inline constexpr char kAndThen[] = QT_TRANSLATE_NOOP("ZAVType", "%1 · %2");

// How a turn is graded. %1: the largest error count of a "Regular" turn.
inline constexpr char kGradesNoRegular[] =
    QT_TRANSLATE_NOOP("ZAVType", "Un turno sin errores es «Bien»; con algún error, «Mal».");
inline constexpr char kGradesOneRegular[] = QT_TRANSLATE_NOOP(
    "ZAVType", "Un turno sin errores es «Bien»; con 1 error, «Regular»; con más, «Mal».");
inline constexpr char kGradesRegular[] = QT_TRANSLATE_NOOP(
    "ZAVType", "Un turno sin errores es «Bien»; con hasta %1 errores, «Regular»; con más, «Mal».");
// When the course moves on by itself. %1: the number of turns (2 or more).
inline constexpr char kAdvanceOff[] = QT_TRANSLATE_NOOP(
    "ZAVType", "Cuando quiera pasar al ejercicio siguiente, elija «Siguiente» en «Ejercicio».");
inline constexpr char kAdvanceEveryTurn[] =
    QT_TRANSLATE_NOOP("ZAVType", "Después de cada turno, el tutor pasa al ejercicio siguiente.");
inline constexpr char kAdvanceAfterTurns[] =
    QT_TRANSLATE_NOOP("ZAVType", "Después de %1 turnos, el tutor pasa al ejercicio siguiente.");
inline constexpr char kAdvanceAfterOk[] = QT_TRANSLATE_NOOP(
    "ZAVType", "Después de un turno «Bien» o «Regular», el tutor pasa al ejercicio siguiente.");
inline constexpr char kAdvanceAfterOks[] = QT_TRANSLATE_NOOP(
    "ZAVType",
    "Después de %1 turnos seguidos «Bien» o «Regular», el tutor pasa al ejercicio siguiente.");
inline constexpr char kAdvanceAfterPerfect[] = QT_TRANSLATE_NOOP(
    "ZAVType", "Después de un turno «Bien», el tutor pasa al ejercicio siguiente.");
inline constexpr char kAdvanceAfterPerfects[] = QT_TRANSLATE_NOOP(
    "ZAVType", "Después de %1 turnos seguidos «Bien», el tutor pasa al ejercicio siguiente.");
inline constexpr char kAdvanceAsks[] =
    QT_TRANSLATE_NOOP("ZAVType", "%1 Antes le pregunta si quiere avanzar.");

}  // namespace zav::text
