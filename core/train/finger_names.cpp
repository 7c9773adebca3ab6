/*
 * Works out which fingers type a character on a finger layout and turns that into translated text
 * announcing a training step's new keys. A character gets a key finger, plus the little finger of
 * the other hand when Shift is held, and an accented letter gets a dead-key press first.
 * StepAnnouncement calls FingersOfCharacter, which calls PressOf, which searches the layout's
 * eight finger strings through FingersWith. Names are built by KeyFingersName through PressName
 * and FingerName, with Filled filling %1 and %2. Fingers 0 and 7 are the little fingers, and
 * fingers below 4 take the left Shift.
 */
#include "core/train/finger_names.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/text_encoding.h"
#include "core/fingers/finger_layout.h"
#include "core/train/key_order.h"
#include "core/train/train_strings.h"
#include "core/words/letters.h"

namespace zav {
namespace {

constexpr int kFingers = 8;

// Shifted marks of a Spanish keyboard and the unshifted mark of the same key.
constexpr std::array<std::pair<char, char>, 20> kShiftedMarks = {{
    {'!', '1'},       {'"', '2'},       {'\xb7', '3'},    {'$', '4'}, {'%', '5'},
    {'&', '6'},       {'/', '7'},       {'(', '8'},       {')', '9'}, {'=', '0'},
    {'?', '\''},      {'\xbf', '\xa1'}, {'\xaa', '\xba'}, {'^', '`'}, {'*', '+'},
    {'\xa8', '\xb4'}, {';', ','},       {':', '.'},       {'_', '-'}, {'>', '<'},
}};

bool IsLittle(int finger) {
    return finger == 0 || finger == kFingers - 1;
}

// Gives the little finger of the other hand: 2 gives 7, 5 gives 0.
int OtherLittle(int finger) {
    return finger < kFingers / 2 ? kFingers - 1 : 0;
}

std::vector<int> FingersWith(const CFingerLayout& layout, char c) {
    std::vector<int> fingers;
    for (int f = 0; f < kFingers; ++f) {
        if (layout.fingers[f].find(c) != std::string::npos) fingers.push_back(f);
    }
    return fingers;
}

// The unshifted character of the same key, or 0.
unsigned char Unshifted(unsigned char c) {
    // A capital letter maps to its lowercase form. A lowercase letter is its own lowercase, so it
    // falls through to the table of marks.
    if (IsLetterCp1252(c) && LowerCp1252(c) != c) return LowerCp1252(c);
    for (auto [shifted, plain] : kShiftedMarks) {
        if (static_cast<unsigned char>(shifted) == c) return static_cast<unsigned char>(plain);
    }
    return 0;
}

// Space goes to the thumb with no Shift. A shifted character whose unshifted form sits on exactly
// one finger takes that finger, with Shift on the other hand's little finger, before any place the
// character itself is listed. A character listed once gets Shift only if it is a capital letter.
// One listed on several fingers is read as key plus Shift, preferring the first finger that is not
// a little finger.
CFingerPress PressOf(const CFingerLayout& layout, unsigned char c) {
    if (c == ' ') return {kThumb, -1};
    const std::vector<int> fingers = FingersWith(layout, static_cast<char>(c));
    const unsigned char plain = Unshifted(c);
    if (plain != 0) {
        const std::vector<int> keys = FingersWith(layout, static_cast<char>(plain));
        if (keys.size() == 1) return {keys[0], OtherLittle(keys[0])};
    }
    if (fingers.empty()) return {};
    if (fingers.size() == 1) {
        const bool capital = IsLetterCp1252(c) && LowerCp1252(c) != c;
        return {fingers[0], capital ? OtherLittle(fingers[0]) : -1};
    }
    // Listed twice: the key's finger and a little finger that holds Shift on the other hand.
    for (int f : fingers) {
        if (!IsLittle(f)) return {f, OtherLittle(f)};
    }
    // Every listed finger is a little finger, so the first two stand for the key and the Shift.
    return {fingers[0], fingers[1]};
}

}  // namespace

std::string Translated(const char* source, const Translate& translate) {
    return translate ? translate(source) : std::string(source);
}

// Only %1 and %2 are replaced, each as often as it occurs. Any other percent sign, a final one
// included, is copied.
std::string Filled(std::string_view format, std::string_view one, std::string_view two) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() &&
            (format[i + 1] == '1' || format[i + 1] == '2')) {
            out += format[i + 1] == '1' ? one : two;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

CKeyFingers FingersOfCharacter(const CFingerLayout& layout, unsigned char code) {
    CKeyFingers fingers;
    // A letter that one finger alone types has a key of its own: ñ and ç on a Spanish keyboard
    // are no tilde or cedilla. The accented vowels are listed with the accent's finger too.
    const bool ownKey = FingersWith(layout, static_cast<char>(LowerCp1252(code))).size() == 1;
    // ownKey is judged on the lowercase form, so the capital of a letter with its own key also
    // skips the dead key.
    const unsigned char dead = ownKey ? 0 : DeadKeyOfCp1252(code);
    if (dead != 0) {
        fingers.deadKey = PressOf(layout, dead);
        fingers.key = PressOf(layout, PlainLetterCp1252(code));
    } else {
        fingers.key = PressOf(layout, code);
    }
    return fingers;
}

std::string FingerName(int finger, const Translate& translate) {
    // A finger outside 0..kThumb has no name, and PressName then returns empty too.
    if (finger < 0 || finger > kThumb) return {};
    return Translated(text::kFingerNames[finger], translate);
}

std::string PressName(const CFingerPress& press, const Translate& translate) {
    std::string name = FingerName(press.finger, translate);
    if (name.empty()) return name;
    if (press.shiftFinger >= 0)
        name = Filled(Translated(press.shiftFinger < kFingers / 2 ? text::kWithLeftShift
                                                                  : text::kWithRightShift,
                                 translate),
                      name);
    // AltGr wraps the name after Shift has, so with both its text is outermost.
    if (press.altGr) name = Filled(Translated(text::kWithAltGr, translate), name);
    return name;
}

std::string KeyFingersName(const CKeyFingers& fingers, const Translate& translate) {
    const std::string key = PressName(fingers.key, translate);
    // A dead-key press with a negative finger counts as none, which leaves only the key's name.
    if (fingers.deadKey.finger < 0) return key;
    return Filled(Translated(text::kDeadKeyThen, translate), PressName(fingers.deadKey, translate),
                  key);
}

std::string StepAnnouncement(const CTrainStep& step, const CFingerLayout& layout,
                             const Translate& translate) {
    if (step.kind == StepKind::kCapitals) return Translated(text::kNewCapitals, translate);
    std::string keys, names;
    std::vector<CKeyFingers> fingers;
    for (unsigned char c : step.keys) {
        if (!keys.empty()) keys += ", ";
        keys += Utf8FromCp1252(std::string(1, static_cast<char>(c)));
        fingers.push_back(FingersOfCharacter(layout, c));
    }
    // Two keys of the same finger of both hands, as the course's pairs are: "dedos corazón".
    const bool pair = fingers.size() == 2 && fingers[0].deadKey.finger < 0 &&
                      fingers[1].deadKey.finger < 0 && fingers[0].key.shiftFinger < 0 &&
                      fingers[1].key.shiftFinger < 0 && fingers[0].key.finger >= 0 &&
                      fingers[0].key.finger < kFingers &&
                      fingers[0].key.finger + fingers[1].key.finger == kFingers - 1;
    // Mirror fingers sum to 7, as 2 and 5 do; kFingerPairNames is indexed by the lower one, 0 to
    // 3.
    if (pair) {
        const int finger = std::min(fingers[0].key.finger, fingers[1].key.finger);
        names = Translated(text::kFingerPairNames[finger], translate);
    } else {
        std::vector<std::string> each;
        for (const auto& f : fingers) {
            const std::string name = KeyFingersName(f, translate);
            // Only a name equal to the one just before it is dropped; a repeat further apart
            // stays.
            if (each.empty() || each.back() != name) each.push_back(name);
        }
        for (const auto& name : each) names += (names.empty() ? "" : ", ") + name;
    }
    // %1 receives the keys as UTF-8 joined by commas, and %2 the finger names. A single key picks
    // the singular text.
    return Filled(Translated(step.keys.size() == 1 ? text::kNewKey : text::kNewKeys, translate),
                  keys, names);
}

}  // namespace zav
