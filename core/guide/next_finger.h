#pragma once
// Which fingers type the next character, in words for the status bar: "índice izquierdo",
// "meñique derecho + Mayús izquierda". The keyboard map knows the layout the learner types on,
// with its Shift, AltGr and dead keys; where it cannot type the character the finger table says.
#include <string>

#include "core/train/finger_names.h"

namespace zav {

class CKeyboardMap;
struct CFingerLayout;

// The fingers of `code` on the map's keys: the finger of each key and the Shift of the other
// hand; the key's finger is -1 when the map has no keys for it.
CKeyFingers FingersOnMap(const CKeyboardMap& map, unsigned char code);

// The text for `code` from the map, else from the finger table; "" for 0 or a character that
// neither knows. Either source may be missing.
std::string NextFingerText(const CFingerLayout* layout, const CKeyboardMap* map, unsigned char code,
                           const Translate& translate = {});

}  // namespace zav
