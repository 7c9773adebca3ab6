#pragma once
// What adaptive practice remembers of a learner: the keys unlocked so far and the targets, in a
// small UTF-8 text file of theirs, one "name: value" a line:
//
//     # ZAVType: entrenamiento
//     keys: fjdksl
//     target_kpm: 175
//     target_accuracy: 97
//     min_samples: 20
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
// Saved whole or not at all: the old file stays until the new one is complete.
SaveOutcome SaveTrainState(const std::filesystem::path& file, const CTrainState& state);

}  // namespace zav
