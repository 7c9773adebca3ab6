/*
 * Turns a character into finger words for the status bar. FingersOnMap looks up the map's key
 * sequence for the character, and PressOn turns each stroke into a finger, an opposite-hand Shift
 * finger and the AltGr flag. NextFingerText prefers the map's result and falls back to the finger
 * table.
 */
#include "core/guide/next_finger.h"

#include "core/fingers/finger_layout.h"
#include "core/keyboard/keyboard_map.h"

namespace zav {
namespace {

CFingerPress PressOn(const CKeyboardMap& map, const KeyStroke& stroke) {
    CFingerPress press;
    // A key index outside the map's keys leaves the press default-constructed.
    if (stroke.key < 0 || stroke.key >= static_cast<int>(map.Keys().size())) return press;
    press.finger = map.Finger(stroke.key);
    if (stroke.shift) {
        // The Shift of the other hand, as the keyboard lights it.
        const int shift = map.KeyIndex(map.Keys()[stroke.key].leftHand ? "RTSH" : "LFSH");
        // If the map has no key by that name, KeyIndex's negative result leaves shiftFinger as it
        // was.
        if (shift >= 0) press.shiftFinger = map.Finger(shift);
    }
    press.altGr = stroke.altGr;
    return press;
}

}  // namespace

CKeyFingers FingersOnMap(const CKeyboardMap& map, unsigned char code) {
    CKeyFingers fingers;
    const KeySequence& sequence = map.Sequence(code);
    if (sequence.empty()) return fingers;
    // With more than one stroke, the first is taken as the dead key and the last as the key; any
    // strokes in between are not used.
    if (sequence.size() > 1) fingers.deadKey = PressOn(map, sequence.front());
    fingers.key = PressOn(map, sequence.back());
    return fingers;
}

std::string NextFingerText(const CFingerLayout* layout, const CKeyboardMap* map, unsigned char code,
                           const Translate& translate) {
    if (code == 0) return {};
    if (map) {
        const std::string text = KeyFingersName(FingersOnMap(*map, code), translate);
        // An empty name from the map falls through to the finger table.
        if (!text.empty()) return text;
    }
    return layout ? KeyFingersName(FingersOfCharacter(*layout, code), translate) : std::string();
}

}  // namespace zav
