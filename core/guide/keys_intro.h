#pragma once
// The announcement of the keys a section brings in, made once as the learner arrives at the
// section's first exercise: "Teclas nuevas: d, k — dedos corazón", with the keys to light on the
// keyboard.
#include <optional>
#include <string>

#include "core/train/finger_names.h"

namespace zav {

class CCourse;
struct CFingerLayout;

struct CKeysIntro {
    std::string text;    // UTF-8, in the interface language
    std::string keys;    // Windows-1252: the characters whose keys to light
    bool shift = false;  // the section brings in capitals: light both Shift keys
    bool operator==(const CKeysIntro&) const = default;
};

// The announcement at `exercise` of `course`: only at the first exercise of a section that
// brings in keys. Capitals are announced once, with the first section that brings in any.
std::optional<CKeysIntro> KeysIntroAt(const CCourse& course, int exercise,
                                      const CFingerLayout& layout, const Translate& translate = {});

}  // namespace zav
