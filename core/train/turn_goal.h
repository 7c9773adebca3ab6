#pragma once
// The learner's goal applied to one finished turn: fast enough (letters a minute) and accurate
// enough (keys right of all keys tried), and what it adds to the course's automatic advance when
// the learner asks the advance to wait for the goal.
#include "core/course/document.h"
#include "core/train/key_figures.h"
#include "core/typing/navigation.h"

namespace zav {

struct CTurnGoal {
    double keysPerMinute = 0;
    double accuracyPercent = 0;  // letters right of letters right and errors; 100 without any
    bool fastEnough = false;
    bool accurateEnough = false;

    bool Passed() const { return fastEnough && accurateEnough; }
};

CTurnGoal JudgeTurn(const CTurnRecord& turn, const CTrainTargets& targets);

// The advance of the course's own rule, held back when the learner wants the goal too and the
// turn just finished missed it. Without that wish the rule's answer stands unchanged.
AdvanceAnswer AdvanceWithGoal(AdvanceAnswer rule, const CTurnGoal& goal, bool goalRequired);

// Keys a minute as words a minute of five keystrokes, rounded: 175 → 35.
int WordsPerMinuteOfKeys(int keysPerMinute);

}  // namespace zav
