/*
 * Converts the journal's rows, or the key table of a just-finished turn, into CKeyTurn lists, and
 * runs CTrainer on them. CTrainer keeps its turns newest first, cuts them to the latest kTurns
 * turns and refolds them into key figures after every SetHistory or AddTurn. The unlock check, the
 * weakest keys and the next line are all read from those figures, so until one of those two calls
 * the figures are all zero.
 */
#include "core/train/trainer.h"

#include <algorithm>
#include <utility>

#include "core/train/line_generator.h"
#include "core/train/word_drill.h"

namespace zav {

std::vector<CKeyTurn> KeyTurnsOf(const std::vector<JournalKeyRow>& rows) {
    std::vector<CKeyTurn> turns;
    turns.reserve(rows.size());
    for (const JournalKeyRow& row : rows) {
        // A code outside a byte has no slot in the 256-entry key tables, so the row is skipped,
        // not truncated.
        if (row.code < 0 || row.code > 255) continue;
        turns.push_back({row.time, static_cast<unsigned char>(row.code), row.correct, row.errors,
                         row.timed, row.milliseconds});
    }
    return turns;
}

std::vector<CKeyTurn> KeyTurnsOf(const CKeyTimes& keys, std::int64_t time) {
    std::vector<CKeyTurn> turns;
    // Only keys seen in the turn give an entry. All of them carry the same `time`, so Fold counts
    // them as one turn.
    for (int code = 0; code < 256; ++code) {
        const KeyFigures& key = keys[static_cast<unsigned char>(code)];
        if (key.correct > 0 || key.errors > 0)
            turns.push_back({time, static_cast<unsigned char>(code), key.correct, key.errors,
                             key.timed, key.milliseconds});
    }
    return turns;
}

std::string ReallySlowLettersOf(const std::vector<JournalKeyRow>& rows) {
    return ReallySlowLetters(FoldKeyTurns(KeyTurnsOf(rows)));
}

double GoalProgress(const CKeyFigures& key, const CTrainTargets& targets) {
    // The speed's share of the target; the max with 1 keeps a zero target from dividing by zero.
    // Example: 140 keys a minute against 175 gives 0.8.
    const double speed = key.KeysPerMinute() / std::max(targets.keysPerMinute, 1);
    const double shortPoints = std::max(0.0, targets.accuracyPercent - key.accuracy * 100);
    // Example: target 97, accuracy 0.95, so 2 points short, giving 1 - 0.2 = 0.8. The lower of
    // this and the speed share is taken, then clamped, so beating both targets still gives 1.
    return std::clamp(std::min(speed, 1.0 - shortPoints / 10), 0.0, 1.0);
}

CTrainer::CTrainer(std::vector<CTrainStep> steps, CTrainState state)
    : steps_(std::move(steps)), state_(std::move(state)) {
    if (state_.keys.empty()) state_.keys = StartingKeys(steps_);
}

void CTrainer::SetHistory(std::vector<CKeyTurn> newestFirst) {
    rows_ = std::move(newestFirst);
    Fold();
}

void CTrainer::AddTurn(const std::vector<CKeyTurn>& keys) {
    rows_.insert(rows_.begin(), keys.begin(), keys.end());
    Fold();
}

// Folds the newest kTurns turns; the rows of older ones go.
void CTrainer::Fold() {
    int turns = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Adjacent rows with the same time belong to one turn, and a turn is counted at each
        // change of time. With kTurns 200, the first row of the 201st turn cuts the list there,
        // dropping it and everything older.
        if (i > 0 && rows_[i].time == rows_[i - 1].time) continue;
        if (++turns > kTurns) {
            rows_.resize(i);
            break;
        }
    }
    // The figures are rebuilt from the cut list each time, never added to.
    figures_ = FoldKeyTurns(rows_);
}

std::optional<CTrainStep> CTrainer::Unlock() {
    const CTrainStep* next = NextStep(steps_, state_.keys);
    // With no step left, or the check not ready, nothing changes and the keys stay as they were.
    if (!next || !CheckUnlock(figures_, state_.keys, state_.targets).ready) return std::nullopt;
    // Keys already unlocked are not added twice, so a step that repeats one still grows the string
    // only by its new keys.
    for (const char c : next->keys)
        if (state_.keys.find(c) == std::string::npos) state_.keys += c;
    return *next;
}

void CTrainer::SetTargets(const CTrainTargets& targets, bool advanceWithGoal) {
    state_.targets = targets;
    state_.advanceWithGoal = advanceWithGoal;
}

std::string CTrainer::Weakest() const {
    return WeakestKeys(figures_, state_.keys, state_.targets);
}

std::optional<int> CTrainer::LinesUntilNextKey() const {
    return zav::LinesUntilNextKey(figures_, state_.keys, state_.targets);
}

std::string CTrainer::Line(const CWordList& words, std::uint32_t seed, CLineOptions options) const {
    // The space is always there.
    CLineGenerator lines(words, " " + state_.keys, Weakest(), seed, options);
    return lines.Next().Text();
}

}  // namespace zav
