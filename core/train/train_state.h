#pragma once
// What adaptive practice remembers of a learner: the keys unlocked so far and the targets, in a
// small UTF-8 text file of theirs, one "name: value" a line:
//
//     # ZAVType: entrenamiento
//     keys: fjdksl
//     target_kpm: 175
//     target_accuracy: 97
//     min_samples: 20
//     advance_with_goal: 0
//
// A line that cannot be read leaves its value at the default; the rest of the file still counts.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/base/file_save.h"
#include "core/train/key_figures.h"

namespace zav {

struct CTrainState {
    std::string keys;  // Windows-1252, without the space; empty before the first lesson
    CTrainTargets targets;
    // The course's automatic advance asks for the targets too, besides its own rule.
    bool advanceWithGoal = false;

    bool operator==(const CTrainState&) const = default;
};

enum class TrainStateStatus {
    kLoaded,
    kMissing,    // no file yet: a new learner
    kMalformed,  // read, but some or all of it was not understood and is at its default
};

struct CTrainStateLoad {
    CTrainState state;
    TrainStateStatus status = TrainStateStatus::kLoaded;
};

CTrainStateLoad ParseTrainState(std::string_view bytes);
std::string TrainStateText(const CTrainState& state);

CTrainStateLoad LoadTrainState(const std::filesystem::path& file);
// Where the state of the learner with the journal's key `learner` lies: a learner by name keeps
// it beside their progress file; any other key (the path of a progress file opened from
// elsewhere, an untitled document's "sin-titulo:...") gets a file of its own in the data
// folder's "entrenamiento", named after the key in safe characters and its hash.
std::filesystem::path TrainingStateFile(const std::string& learner);
// Saved whole or not at all: the old file stays until the new one is complete. The folder is
// made when missing.
SaveOutcome SaveTrainState(const std::filesystem::path& file, const CTrainState& state);

}  // namespace zav
