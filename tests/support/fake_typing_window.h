#pragma once
// Stands in for the window around the typing engine: it keeps what the window would show, play
// and ask, as the engine last told it, so that a test can look at it as a user would.
#include <string>
#include <vector>

#include "core/typing/typing_engine.h"

namespace zav::test {

class CFakeTypingWindow : public ITypingListener {
  public:
    void PlaySound(Sound sound) override { sounds.push_back(sound); }
    void SetTicking(bool on) override { ticking = on; }
    void Redraw(bool full) override { ++(full ? fullRedraws : partialRedraws); }
    void MarkModified() override { modified = true; }
    void ExerciseStarted(int courseExercise) override { started.push_back(courseExercise); }
    void ShowErrorLevel(int errors) override { errorLevel = errors; }
    void ShowTurnFigures(const CTurnRecord& record, int turnNumber) override {
        figures = record;
        figuresTurn = turnNumber;
    }
    void ShowTurnDiscs(const TurnHistory& history) override { discs = history; }
    void ShowLetterLists(const std::string& goodLetters, const std::string& badLetters) override {
        good = goodLetters;
        bad = badLetters;
    }
    void ShowFingerFor(char character) override { next = character; }
    void TurnRecorded(const CTurnRecord& record, const CKeyTimes& keyTimes) override {
        recorded.push_back(record);
        keys = keyTimes;
    }
    bool AskAutoAdvance() override { return advance; }

    std::vector<Sound> sounds;
    // The clock of a timed turn runs.
    bool ticking = false;
    int fullRedraws = 0, partialRedraws = 0;
    bool modified = false;
    // The exercises started: their course index, or -1 for a drill.
    std::vector<int> started;
    int errorLevel = -1;
    CTurnRecord figures;
    int figuresTurn = 0;
    TurnHistory discs{};
    std::string good = "?", bad = "?";
    char next = '?';
    std::vector<CTurnRecord> recorded;
    CKeyTimes keys;
    // The answer to "move on to the next exercise?".
    bool advance = false;
};

}  // namespace zav::test
