/*
 * Judges one finished turn against the targets, lets that judgment hold back the course's own
 * advance, and turns keys a minute into words.
 */
#include "core/train/turn_goal.h"

#include <algorithm>

#include "core/stats/measures.h"

namespace zav {

CTurnGoal JudgeTurn(const CTurnRecord& turn, const CTrainTargets& targets) {
    CTurnGoal goal;
    goal.keysPerMinute = LettersPerMinute(turn);
    // Negative counts are taken as zero, and a turn with nothing tried counts as fully accurate.
    const double right = std::max(turn.letters, 0);
    const double tried = right + std::max(turn.errors, 0);
    goal.accuracyPercent = tried > 0 ? 100.0 * right / tried : 100.0;
    goal.fastEnough = goal.keysPerMinute >= targets.keysPerMinute;
    goal.accurateEnough = goal.accuracyPercent >= targets.accuracyPercent;
    return goal;
}

AdvanceAnswer AdvanceWithGoal(AdvanceAnswer rule, const CTurnGoal& goal, bool goalRequired) {
    if (!goalRequired || rule == AdvanceAnswer::No) return rule;
    return goal.Passed() ? rule : AdvanceAnswer::No;
}

int WordsPerMinuteOfKeys(int keysPerMinute) {
    // The added 2 rounds to the nearest fifth: 172 gives 34, 173 gives 35.
    return (keysPerMinute + 2) / 5;
}

}  // namespace zav
