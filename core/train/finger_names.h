#pragma once
// Which fingers type a character, from the finger table, and their names: "índice izquierdo",
// "meñique derecho + Mayús izquierda", "acento con meñique derecho, luego meñique izquierdo".
// The finger guide's status line and the announcement of new keys both take them from here.
#include <functional>
#include <string>
#include <string_view>

namespace zav {

struct CFingerLayout;
struct CTrainStep;

inline constexpr int kThumb = 8;

// One key press: the finger of the key (0..7 left to right, kThumb, -1 unknown) and, for a
// shifted character, the little finger that holds Shift on the other hand (-1 none); `altGr` when
// AltGr is held too (the keyboard map knows it; the finger table does not).
struct CFingerPress {
    int finger = -1;
    int shiftFinger = -1;
    bool altGr = false;
    bool operator==(const CFingerPress&) const = default;
};

// How a character is typed: a dead key first for an accented letter, then its key.
struct CKeyFingers {
    CFingerPress deadKey;  // finger -1 when the character has its own key
    CFingerPress key;
    bool operator==(const CKeyFingers&) const = default;
};

// The finger table lists a shifted character under its key's finger and under the Shift
// finger. Capitals are told apart by their lower case, other shifted marks by their key's
// unshifted mark on a Spanish keyboard (? is Shift with '); accented letters by their dead key
// and plain letter.
CKeyFingers FingersOfCharacter(const CFingerLayout& layout, unsigned char code);

// Turns a Spanish source text into the interface language; without one the text stays.
using Translate = std::function<std::string(const char* source)>;

// `source` through `translate`, or as it is without one.
std::string Translated(const char* source, const Translate& translate);
// `format` with %1 and %2 replaced in one pass, so that a value holding "%2" stays as it is.
std::string Filled(std::string_view format, std::string_view one, std::string_view two = {});

// Names in UTF-8; an unknown finger gives "".
std::string FingerName(int finger, const Translate& translate = {});
std::string PressName(const CFingerPress& press, const Translate& translate = {});
std::string KeyFingersName(const CKeyFingers& fingers, const Translate& translate = {});

// "Teclas nuevas: d, k — dedos corazón": the keys a step adds and how they are typed.
std::string StepAnnouncement(const CTrainStep& step, const CFingerLayout& layout,
                             const Translate& translate = {});

}  // namespace zav
