#include "core/speedtest/key_presses.h"

#include <string_view>

namespace zav {
namespace {

struct PressGroup {
    std::string_view characters;  // Windows-1252
    int presses;
};

// The Spanish (Spain) keyboard, as its keys are engraved.
constexpr PressGroup kSpanishGroups[] = {
    // Shift and a key.
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ\xD1\xC7\xAA!\"\xB7$%&/()=?\xBF*>;:_", 2},
    // AltGr and a key; the euro sign is 0x80.
    {"\\|@#~\xAC\x80[]{}", 2},
    // The acute or grave dead key, then a vowel or the space bar.
    {"\xE1\xE9\xED\xF3\xFA\xFD\xE0\xE8\xEC\xF2\xF9\xB4`", 2},
    // The same dead keys, then a capital (Shift and the vowel); Shift and the circumflex or
    // diaeresis dead key, then a vowel or the space bar.
    {"\xC1\xC9\xCD\xD3\xDA\xDD\xC0\xC8\xCC\xD2\xD9\xE2\xEA\xEE\xF4\xFB\xE4\xEB\xEF\xF6\xFC\xFF^"
     "\xA8",
     3},
    // Shift and the circumflex or diaeresis dead key, then Shift and the vowel.
    {"\xC2\xCA\xCE\xD4\xDB\xC4\xCB\xCF\xD6\xDC\x9F", 4},
};

}  // namespace

int SpanishKeyPresses(unsigned char code) {
    for (const PressGroup& group : kSpanishGroups)
        if (group.characters.find(static_cast<char>(code)) != std::string_view::npos)
            return group.presses;
    return 1;
}

int KeyPresses(unsigned char code, const CKeyboardMap* map) {
    if (!map || map->Sequence(code).empty()) return SpanishKeyPresses(code);
    int presses = 0;
    for (const KeyStroke& stroke : map->Sequence(code))
        presses += 1 + (stroke.shift ? 1 : 0) + (stroke.altGr ? 1 : 0);
    return presses;
}

int KeyPresses(const CKeyTimes& keys, const CKeyboardMap* map) {
    int presses = 0;
    for (int code = 0; code < 256; ++code) {
        const int correct = keys[static_cast<unsigned char>(code)].correct;
        if (correct > 0) presses += correct * KeyPresses(static_cast<unsigned char>(code), map);
    }
    return presses;
}

}  // namespace zav
