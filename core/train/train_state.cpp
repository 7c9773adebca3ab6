#include "core/train/train_state.h"

#include <cerrno>
#include <charconv>
#include <optional>

#include "core/base/text_encoding.h"
#include "core/base/textfile.h"

namespace zav {
namespace {

// A state file is a few lines; anything larger is not one.
constexpr std::size_t kStateFileLimit = 64 * 1024;

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::optional<int> Number(std::string_view text, int low, int high) {
    int value = 0;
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
        if (keys.find(c) == std::string::npos) keys += c;
    }
    return keys;
}

}  // namespace

CTrainStateLoad ParseTrainState(std::string_view bytes) {
    CTrainStateLoad load;
    CTrainState& state = load.state;
    bool understood = true;
    if (bytes.find('\0') != std::string_view::npos) {
        load.status = TrainStateStatus::kMalformed;
        return load;
    }
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        const std::string_view line = Trimmed(bytes.substr(0, end));
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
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
            if (keys) state.keys = *keys;
            continue;
        }
        int* field = name == "target_kpm"        ? &state.targets.keysPerMinute
                     : name == "target_accuracy" ? &state.targets.accuracyPercent
                     : name == "min_samples"     ? &state.targets.minSamples
                                                 : nullptr;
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
    if (!understood) load.status = TrainStateStatus::kMalformed;
    return load;
}

std::string TrainStateText(const CTrainState& state) {
    return "# ZAVType: entrenamiento\nkeys: " + Utf8FromCp1252(state.keys) +
           "\ntarget_kpm: " + std::to_string(state.targets.keysPerMinute) +
           "\ntarget_accuracy: " + std::to_string(state.targets.accuracyPercent) +
           "\nmin_samples: " + std::to_string(state.targets.minSamples) + "\n";
}

CTrainStateLoad LoadTrainState(const std::filesystem::path& file) {
    const FileBytes bytes = ReadFileBytes(file, kStateFileLimit);
    if (bytes.error == FileError::CannotOpen && bytes.systemError == ENOENT)
        return {CTrainState{}, TrainStateStatus::kMissing};
    if (!bytes.Ok()) return {CTrainState{}, TrainStateStatus::kMalformed};
    return ParseTrainState(bytes.bytes);
}

SaveOutcome SaveTrainState(const std::filesystem::path& file, const CTrainState& state) {
    const std::string text = TrainStateText(state);
    return SaveFile(file, [&](CByteSink& sink) { return sink.Write(text); });
}

}  // namespace zav
