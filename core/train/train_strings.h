#pragma once
// The texts of adaptive practice that the windows show: finger names and the announcement of
// new keys. UTF-8; marked for Qt Linguist with Qt's own spelling of the macro, so that lupdate
// finds them while the core stays free of Qt. %1, %2 take what the comments say.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace zav::text {

// The fingers as the finger table numbers them, 0 to 7 from left to right, 8 the thumbs.
inline constexpr const char* kFingerNames[] = {
    QT_TRANSLATE_NOOP("ZAVType", "meñique izquierdo"),
    QT_TRANSLATE_NOOP("ZAVType", "anular izquierdo"),
    QT_TRANSLATE_NOOP("ZAVType", "corazón izquierdo"),
    QT_TRANSLATE_NOOP("ZAVType", "índice izquierdo"),
    QT_TRANSLATE_NOOP("ZAVType", "índice derecho"),
    QT_TRANSLATE_NOOP("ZAVType", "corazón derecho"),
    QT_TRANSLATE_NOOP("ZAVType", "anular derecho"),
    QT_TRANSLATE_NOOP("ZAVType", "meñique derecho"),
    QT_TRANSLATE_NOOP("ZAVType", "pulgar"),
};
// The same finger of both hands: little, ring, middle, index.
inline constexpr const char* kFingerPairNames[] = {
    QT_TRANSLATE_NOOP("ZAVType", "dedos meñiques"),
    QT_TRANSLATE_NOOP("ZAVType", "dedos anulares"),
    QT_TRANSLATE_NOOP("ZAVType", "dedos corazón"),
    QT_TRANSLATE_NOOP("ZAVType", "dedos índice"),
};
// %1: the finger of the key.
inline constexpr char kWithLeftShift[] = QT_TRANSLATE_NOOP("ZAVType", "%1 + Mayús izquierda");
inline constexpr char kWithRightShift[] = QT_TRANSLATE_NOOP("ZAVType", "%1 + Mayús derecha");
inline constexpr char kWithAltGr[] = QT_TRANSLATE_NOOP("ZAVType", "%1 + Alt Gr");
// %1: the finger (and Shift) of the dead key, %2: the finger of the letter.
inline constexpr char kDeadKeyThen[] = QT_TRANSLATE_NOOP("ZAVType", "acento con %1, luego %2");
// %1: the keys, "d, k"; %2: their fingers.
inline constexpr char kNewKey[] = QT_TRANSLATE_NOOP("ZAVType", "Tecla nueva: %1 — %2");
inline constexpr char kNewKeys[] = QT_TRANSLATE_NOOP("ZAVType", "Teclas nuevas: %1 — %2");
inline constexpr char kNewCapitals[] =
    QT_TRANSLATE_NOOP("ZAVType", "Mayúsculas nuevas: Mayús con el meñique de la otra mano");

}  // namespace zav::text
