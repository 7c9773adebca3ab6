/*
 * Reads and writes a learner's adaptive practice settings as a small UTF-8 file of "name: value"
 * lines: the unlocked keys, the three targets and whether the goal advances the learner.
 * ParseTrainState starts from the defaults of CTrainState and overwrites each field it reads. It
 * skips unknown names. A line without a colon, a bad key list or a number out of range marks the
 * load malformed, but the fields already read are kept. LoadTrainState treats a missing file
 * differently from an unreadable one, and TrainingStateFile chooses the path the other two use.
 */
#include "core/train/train_state.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <system_error>

#include "core/app/learners.h"
#include "core/base/text_encoding.h"
#include "core/base/textfile.h"

namespace zav {
namespace {

// A state file is a few lines; anything larger is not one.
constexpr std::size_t kStateFileLimit = 64 * 1024;

// Removing the trailing '\r' lets files with CRLF line ends parse the same way.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::optional<int> Number(std::string_view text, int low, int high) {
    int value = 0;
    // The whole value must be digits. from_chars stops at the first character that is not part of
    // the number, so "175 kpm" fails the end check.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// The keys as the file gives them, in Windows-1252: each printable character once, no blank.
std::optional<std::string> Keys(std::string_view utf8) {
    const std::string bytes = Cp1252FromUtf8(utf8, '\0');
    std::string keys;
    for (char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        if (code <= ' ' || code == 0x7F) return std::nullopt;
        // A key that appears more than once is kept once, so "fjfj" gives "fj". A blank or control
        // byte rejects the whole list instead.
        if (keys.find(c) == std::string::npos) keys += c;
    }
    return keys;
}

// A key's characters that are safe in a file name anywhere; the rest become "_".
std::string SafeStem(std::string_view key) {
    constexpr std::size_t kLongest = 60;
    std::string stem;
    for (const char c : key) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '.';
        // Once the stem reaches 60 characters, the rest of the key is dropped.
        if (stem.size() >= kLongest) break;
        if (safe) {
            stem += c;
        } else if (stem.empty() || stem.back() != '_') {
            stem += '_';
        }
    }
    // The stem never starts with a dot.
    if (!stem.empty() && stem.front() == '.') stem.front() = '_';
    return stem;
}

// FNV-1a: two keys that read alike in safe characters still get files of their own.
std::uint64_t KeyHash(std::string_view key) {
    // These are the 64-bit FNV offset basis and prime.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

bool IsLearnerName(std::string_view key) {
    // rfind with position 0 only matches at the start, so this is a prefix test. Paths and
    // untitled keys go to hashed files instead of learner folders.
    return !key.empty() && key.front() != '/' && key.rfind("sin-titulo:", 0) != 0;
}

}  // namespace

CTrainStateLoad ParseTrainState(std::string_view bytes) {
    CTrainStateLoad load;
    CTrainState& state = load.state;
    bool understood = true;
    // A NUL byte anywhere rejects the file before any line is read, and the state stays at its
    // defaults.
    if (bytes.find('\0') != std::string_view::npos) {
        load.status = TrainStateStatus::kMalformed;
        return load;
    }
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        const std::string_view line = Trimmed(bytes.substr(0, end));
        // A last line without a newline is still read.
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        // Lines starting with '#' are skipped, including the header that TrainStateText writes.
        if (line.empty() || line.front() == '#') continue;
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) {
            understood = false;
            continue;
        }
        const std::string_view name = Trimmed(line.substr(0, colon));
        const std::string_view value = Trimmed(line.substr(colon + 1));
        std::optional<int> number;
        if (name == "keys") {
            const auto keys = Keys(value);
            understood = understood && keys.has_value();
            // If several "keys" lines appear, the last valid one wins.
            if (keys) state.keys = *keys;
            continue;
        }
        if (name == "advance_with_goal") {
            number = Number(value, 0, 1);
            understood = understood && number.has_value();
            if (number) state.advanceWithGoal = *number == 1;
            continue;
        }
        int* field = name == "target_kpm"        ? &state.targets.keysPerMinute
                     : name == "target_accuracy" ? &state.targets.accuracyPercent
                     : name == "min_samples"     ? &state.targets.minSamples
                                                 : nullptr;
        // Only the ranges are checked: target_kpm must be 10..1500, target_accuracy 50..100 and
        // min_samples 1..1000.
        if (field == &state.targets.keysPerMinute) number = Number(value, 10, 1500);
        if (field == &state.targets.accuracyPercent) number = Number(value, 50, 100);
        if (field == &state.targets.minSamples) number = Number(value, 1, 1000);
        // A name this version does not know belongs to a later one: left alone.
        if (field == nullptr) continue;
        if (number) {
            *field = *number;
        } else {
            understood = false;
        }
    }
    // A malformed load still carries every field that was read correctly.
    if (!understood) load.status = TrainStateStatus::kMalformed;
    return load;
}

std::string TrainStateText(const CTrainState& state) {
    // The field names here match the ones ParseTrainState reads, so saving and then loading gives
    // back the same state. The keys are converted from Windows-1252 to UTF-8.
    return "# ZAVType: entrenamiento\nkeys: " + Utf8FromCp1252(state.keys) +
           "\ntarget_kpm: " + std::to_string(state.targets.keysPerMinute) +
           "\ntarget_accuracy: " + std::to_string(state.targets.accuracyPercent) +
           "\nmin_samples: " + std::to_string(state.targets.minSamples) +
           "\nadvance_with_goal: " + (state.advanceWithGoal ? "1" : "0") + "\n";
}

CTrainStateLoad LoadTrainState(const std::filesystem::path& file) {
    const FileBytes bytes = ReadFileBytes(file, kStateFileLimit);
    // Only a file that is missing when opened is reported as kMissing. Any other failure that
    // ReadFileBytes reports counts as malformed.
    if (bytes.error == FileError::CannotOpen && bytes.systemError == ENOENT)
        return {CTrainState{}, TrainStateStatus::kMissing};
    if (!bytes.Ok()) return {CTrainState{}, TrainStateStatus::kMalformed};
    return ParseTrainState(bytes.bytes);
}

SaveOutcome SaveTrainState(const std::filesystem::path& file, const CTrainState& state) {
    const std::string text = TrainStateText(state);
    // The learners' folder and "entrenamiento" are made on first use; a failure shows in the save.
    std::error_code error;
    // The error_code overload keeps create_directories from throwing.
    std::filesystem::create_directories(file.parent_path(), error);
    return SaveFile(file, [&](CByteSink& sink) { return sink.Write(text); });
}

std::filesystem::path TrainingStateFile(const std::string& learner) {
    if (IsLearnerName(learner)) return LearnerTrainingFile(learner);
    // Sixteen hex digits plus the terminating NUL fill the 17 bytes.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(KeyHash(learner)));
    return UserDataFolder() / "entrenamiento" / (SafeStem(learner) + "-" + hash + ".entrenamiento");
}

}  // namespace zav
