#include "core/guide/keys_intro.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/base/text_encoding.h"
#include "core/course/course.h"
#include "core/course/course_keys.h"
#include "core/guide/guide_strings.h"
#include "core/train/train_strings.h"
#include "core/words/letters.h"

namespace zav {
namespace {

// More fingers than this are not named in one line.
constexpr std::size_t kFingersNamed = 3;

bool IsCapital(unsigned char c) {
    return IsLetterCp1252(c) && LowerCp1252(c) != c;
}

// "d, k"; the comma key shows as «,» in a list of its own.
std::string KeyList(const std::string& keys) {
    std::string list;
    for (char c : keys) {
        if (!list.empty()) list += ", ";
        list += c == ',' ? std::string("\xc2\xab,\xc2\xbb") : Utf8FromCp1252(std::string(1, c));
    }
    return list;
}

bool PlainPress(const CKeyFingers& f) {
    return f.deadKey.finger < 0 && f.key.shiftFinger < 0 && !f.key.altGr && f.key.finger >= 0 &&
           f.key.finger < kThumb;
}

// Keys of the same fingers of both hands, without Shift or accents, as the course brings them
// in: "dedos corazón", "dedos anulares y dedos meñiques". Empty for any other set.
std::string PairNames(const std::vector<CKeyFingers>& fingers, const Translate& translate) {
    constexpr int kLast = kThumb - 1;
    std::array<bool, kThumb> used{};
    for (const auto& f : fingers) {
        if (!PlainPress(f)) return {};
        used[f.key.finger] = true;
    }
    std::vector<int> pairs;
    for (const auto& f : fingers) {
        const int finger = f.key.finger;
        if (!used[kLast - finger]) return {};
        const int pair = std::min(finger, kLast - finger);
        if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
    }
    if (pairs.size() == 1) return Translated(text::kFingerPairNames[pairs[0]], translate);
    if (pairs.size() == 2)
        return Filled(Translated(text::kTwoFingerPairs, translate),
                      Translated(text::kFingerPairNames[pairs[0]], translate),
                      Translated(text::kFingerPairNames[pairs[1]], translate));
    return {};
}

// The new keys that are not capitals, in words.
std::string KeysText(const std::string& keys, const CFingerLayout& layout,
                     const Translate& translate) {
    std::vector<CKeyFingers> fingers;
    for (unsigned char c : keys) fingers.push_back(FingersOfCharacter(layout, c));
    // Accented letters of one dead key: the dead key's finger once, then the vowel.
    bool oneAccent = keys.size() > 1 && fingers.front().deadKey.finger >= 0;
    for (const auto& f : fingers) oneAccent = oneAccent && f.deadKey == fingers.front().deadKey;
    if (oneAccent)
        return Filled(Translated(text::kNewAccents, translate), KeyList(keys),
                      PressName(fingers.front().deadKey, translate));
    std::string names = PairNames(fingers, translate);
    if (names.empty()) {
        std::vector<std::string> each;
        for (const auto& f : fingers) {
            const std::string name = KeyFingersName(f, translate);
            if (each.empty() || each.back() != name) each.push_back(name);
        }
        // More than a few fingers are not named in one line: the keyboard shows them.
        if (each.size() > kFingersNamed)
            return Filled(Translated(text::kNewKeysShown, translate), KeyList(keys));
        for (const auto& name : each) names += (names.empty() ? "" : ", ") + name;
    }
    return Filled(Translated(keys.size() == 1 ? text::kNewKey : text::kNewKeys, translate),
                  KeyList(keys), names);
}

}  // namespace

std::optional<CKeysIntro> KeysIntroAt(const CCourse& course, int exercise,
                                      const CFingerLayout& layout, const Translate& translate) {
    if (exercise < 0 || exercise >= course.ExerciseCount()) return std::nullopt;
    const int section = course.SectionOfExercise(exercise);
    if (course.SectionStart(section) != exercise) return std::nullopt;
    const std::vector<std::string> sections = SectionNewKeys(course);
    bool capitalsKnown = false;
    for (int s = 0; s < section; ++s)
        for (unsigned char c : sections[s]) capitalsKnown = capitalsKnown || IsCapital(c);

    CKeysIntro intro;
    for (unsigned char c : sections[section]) {
        if (IsCapital(c))
            intro.shift = !capitalsKnown;
        else
            intro.keys += static_cast<char>(c);
    }
    const std::string capitals = Translated(text::kNewCapitals, translate);
    if (!intro.keys.empty()) intro.text = KeysText(intro.keys, layout, translate);
    if (intro.shift)
        intro.text = intro.text.empty()
                         ? capitals
                         : Filled(Translated(text::kAndThen, translate), intro.text, capitals);
    if (intro.text.empty()) return std::nullopt;
    return intro;
}

}  // namespace zav
