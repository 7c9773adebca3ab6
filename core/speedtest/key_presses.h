#pragma once
// How many key presses a character takes, the unit of "pulsaciones por minuto": every key
// pressed counts, Shift and AltGr included, and a dead key counts as a press of its own. So a
// capital takes two presses, "á" two (the accent's dead key, then the vowel), "Á" three.
#include "core/keyboard/keyboard_map.h"
#include "core/typing/key_times.h"

namespace zav {

// The presses of `code` (Windows-1252) on the learner's keyboard: each keystroke of the map's
// sequence counts 1, plus 1 with Shift and 1 with AltGr. Without a map, or for a character the
// map cannot type, the Spanish keyboard's count.
int KeyPresses(unsigned char code, const CKeyboardMap* map);

// The presses of `code` on the Spanish (Spain) keyboard, for a desktop whose layout is unknown:
// capitals, Ñ, Ç and the Shift symbols (¿ ? ! " ª ...) 2; AltGr symbols (@ # € [ ] { } \ | ~ ¬)
// 2; á é í ó ú ý and à è ì ò ù 2 (dead key + vowel), their capitals 3; â ê î ô û and ä ë ï ö ü ÿ
// 3 (the dead key needs Shift), their capitals 4; a spacing accent (´ ` ^ ¨) is its dead key and
// the space bar. Every other character, ñ, ç, ¡, º and the digits among them, 1.
int SpanishKeyPresses(unsigned char code);

// The presses of the characters typed correctly in an exercise turn, for its keystrokes a minute.
int KeyPresses(const CKeyTimes& keys, const CKeyboardMap* map);

}  // namespace zav
