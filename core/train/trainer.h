#pragma once
// Adaptive practice for one learner: the keys unlocked so far, every key's figures over the
// learner's latest turns (from the journal, then each line finished here), a new key once every
// unlocked key has reached the goal, and the next line drawn from those figures.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "core/stats/journal.h"
#include "core/train/key_figures.h"
#include "core/train/key_order.h"
#include "core/train/line_generator.h"
#include "core/train/train_state.h"

namespace zav {

class CWordList;

// The journal's rows as the figures fold them; the keys of a turn just finished, at `time`, in
// code order as the journal keeps them.
std::vector<CKeyTurn> KeyTurnsOf(const std::vector<JournalKeyRow>& rows);
std::vector<CKeyTurn> KeyTurnsOf(const CKeyTimes& keys, std::int64_t time);

// The letters that really are slow or missed in the journal's rows of a learner.
std::string ReallySlowLettersOf(const std::vector<JournalKeyRow>& rows);

// How far a key has come toward the goal, 0 to 1 (at the goal): the lower of its speed's share
// of the target and its accuracy, where each point short of the target costs a tenth.
double GoalProgress(const CKeyFigures& key, const CTrainTargets& targets);

class CTrainer {
  public:
    // The figures look back at most this many turns.
    static constexpr int kTurns = 200;

    // `steps` of the course on screen. A state without keys is a new learner's: the course's
    // first keys are theirs.
    CTrainer(std::vector<CTrainStep> steps, CTrainState state);

    // The learner's latest turns, newest first, in place of those known so far.
    void SetHistory(std::vector<CKeyTurn> newestFirst);
    // The keys of a line just finished.
    void AddTurn(const std::vector<CKeyTurn>& keys);
    // When every unlocked key is at its target and a step is left: unlocks it and returns it.
    std::optional<CTrainStep> Unlock();
    void SetTargets(const CTrainTargets& targets, bool advanceWithGoal);

    const CTrainState& State() const { return state_; }
    // The unlocked keys, without the space.
    const std::string& Unlocked() const { return state_.keys; }
    const KeyFigureTable& Figures() const { return figures_; }
    // The one to three keys that most words of the next line hold.
    std::string Weakest() const;
    // About how many lines until the next key; nothing when a key is not getting faster.
    std::optional<int> LinesUntilNextKey() const;
    bool EveryKeyUnlocked() const { return NextStep(steps_, state_.keys) == nullptr; }
    // The next line, drawn from the figures as they stand.
    std::string Line(const CWordList& words, std::uint32_t seed, CLineOptions options = {}) const;

  private:
    void Fold();

    std::vector<CTrainStep> steps_;
    CTrainState state_;
    std::vector<CKeyTurn> rows_;  // newest first
    KeyFigureTable figures_{};
};

}  // namespace zav
