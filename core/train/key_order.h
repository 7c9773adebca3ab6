#pragma once
// The order in which adaptive practice brings in keys: the letters in the order the course's
// sections introduce them, a pair at a time, home row first; then capitals, each accented vowel
// and the punctuation marks, every one a step of its own, whatever the course does. The space is
// always there.
#include <string>
#include <string_view>
#include <vector>

namespace zav {

class CCourse;

enum class StepKind {
    kLetters,   // plain lower-case letters
    kCapitals,  // the capitals of every letter: Shift with the other hand's little finger
    kAccent,    // one accented vowel: a dead key, then the vowel
    kMarks,     // punctuation marks that go together, such as ¿ and ?
};

struct CTrainStep {
    StepKind kind = StepKind::kLetters;
    std::string keys;  // Windows-1252, in the order they are announced

    bool operator==(const CTrainStep&) const = default;
};

// Every step, in order. A letter belongs to the first section that has it in its first exercise
// or in two of its exercises (a word that merely passes through does not introduce its letters),
// in the order the section first uses them. Spanish letters that the course never introduces
// follow in keyboard order, home row first.
std::vector<CTrainStep> TrainingSteps(const CCourse& course);

// The keys of a new learner: the first two steps. The space is always there and never listed.
std::string StartingKeys(const std::vector<CTrainStep>& steps);
// The first step with a key that `unlocked` lacks; null when every step is unlocked.
const CTrainStep* NextStep(const std::vector<CTrainStep>& steps, std::string_view unlocked);

// Plain lower-case letters: a letter without a mark that is not a capital (ñ and ç count).
bool IsPlainLetter(unsigned char c);

}  // namespace zav
