/*
 * Builds the ordered list of practice steps for a course: its letter groups, each cut into steps
 * of two letters, then one capitals step, one step for each accented vowel and one for each pair
 * of marks. StartingKeys joins the keys of the first steps. NextStep walks the same list in order
 * and returns the first step that still has a key missing from `unlocked`, so a later step can
 * only come once every key of the earlier ones has been unlocked.
 */
#include "core/train/key_order.h"

#include <algorithm>
#include <array>

#include "core/course/course_keys.h"
#include "core/words/letters.h"

namespace zav {
namespace {

// A group whose size is odd ends in a step of one letter: "fjdks" gives "fj", "dk" and "s".
constexpr std::size_t kKeysPerStep = 2;
constexpr int kStartingSteps = 2;
// The Spanish letters in the order of a Spanish keyboard's rows, home row first.
constexpr std::string_view kSpanishOrder =
    "fjdksla\xf1ghei"
    "rutywoqpvmnbcxz";
// á é í ó ú ü, then the marks in pairs that belong together.
constexpr std::string_view kAccents = "\xe1\xe9\xed\xf3\xfa\xfc";
constexpr std::array<std::string_view, 4> kMarks = {",.", "\xbf?", "\xa1!", ";:"};

bool Has(std::string_view keys, char c) {
    return keys.find(c) != std::string_view::npos;
}

// The plain letters each section introduces, in order, and last the Spanish letters that no
// section introduces.
std::vector<std::string> LetterGroups(const CCourse& course) {
    std::vector<std::string> groups;
    std::string order;
    // The letters of each section stay in the order the section gives them, and a section with no
    // plain letter adds no group.
    for (const std::string& keys : SectionNewKeys(course)) {
        std::string group;
        for (char key : keys)
            if (IsPlainLetter(static_cast<unsigned char>(key))) group += key;
        order += group;
        if (!group.empty()) groups.push_back(group);
    }
    std::string rest;
    // Letters the course never introduces keep their place in kSpanishOrder, which puts them after
    // every course group.
    for (char c : kSpanishOrder) {
        if (!Has(order, c)) rest += c;
    }
    if (!rest.empty()) groups.push_back(rest);
    return groups;
}

}  // namespace

bool IsPlainLetter(unsigned char c) {
    // A letter is excluded if it is a capital or if it has a dead key, so á is left out.
    return IsLetterCp1252(c) && LowerCp1252(c) == c && DeadKeyOfCp1252(c) == 0;
}

std::vector<CTrainStep> TrainingSteps(const CCourse& course) {
    std::vector<CTrainStep> steps;
    std::string letters;
    for (const auto& group : LetterGroups(course)) {
        for (std::size_t i = 0; i < group.size(); i += kKeysPerStep)
            steps.push_back({StepKind::kLetters, group.substr(i, kKeysPerStep)});
        letters += group;
    }
    CTrainStep capitals{StepKind::kCapitals, {}};
    // Capitals follow the order of the letter steps, and a letter with no distinct upper case adds
    // nothing.
    for (unsigned char c : letters) {
        const unsigned char upper = UpperCp1252(c);
        if (upper != c) capitals.keys += static_cast<char>(upper);
    }
    steps.push_back(capitals);
    for (char c : kAccents) steps.push_back({StepKind::kAccent, std::string(1, c)});
    for (auto marks : kMarks) steps.push_back({StepKind::kMarks, std::string(marks)});
    return steps;
}

std::string StartingKeys(const std::vector<CTrainStep>& steps) {
    std::string keys;
    // With fewer than kStartingSteps steps, every step is used.
    for (int i = 0; i < kStartingSteps && i < static_cast<int>(steps.size()); ++i)
        keys += steps[i].keys;
    return keys;
}

// The pointer points into `steps` and is valid only while that vector lives. A step with no keys
// counts as unlocked, because all_of is true on an empty range.
const CTrainStep* NextStep(const std::vector<CTrainStep>& steps, std::string_view unlocked) {
    for (const auto& step : steps) {
        const bool all = std::all_of(step.keys.begin(), step.keys.end(),
                                     [&](char c) { return Has(unlocked, c); });
        if (!all) return &step;
    }
    return nullptr;
}

}  // namespace zav
