#include "core/app/learners.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace zav {
namespace {

constexpr char kProgressSuffix[] = ".zav";
constexpr char kTrainingSuffix[] = ".entrenamiento";

bool IsBlank(unsigned char c) {
    return c == ' ' || c == '\t';
}

// A UTF-8 character starts at every byte that is not a continuation byte.
bool StartsCharacter(unsigned char c) {
    return (c & 0xC0) != 0x80;
}

std::string FileStem(const std::string& name) {
    std::string stem = name;
    std::replace(stem.begin(), stem.end(), '/', '-');
    if (!stem.empty() && stem.front() == '.') stem.front() = '_';
    return stem;
}

}  // namespace

std::filesystem::path UserDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    std::filesystem::path folder;
    if (data && *data) {
        folder = data;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::filesystem::path(home ? home : ".") / ".local" / "share";
    }
    return folder / "zavtype";
}

std::filesystem::path LearnersFolder() {
    return UserDataFolder() / "alumnos";
}

std::string LearnerName(std::string_view typed) {
    std::string name;
    std::size_t characters = 0;
    bool blank = false;
    for (const char byte : typed) {
        const auto c = static_cast<unsigned char>(byte);
        if (c < 0x20 && !IsBlank(c)) continue;
        if (c == 0x7F) continue;
        if (IsBlank(c)) {
            blank = !name.empty();
            continue;
        }
        if (StartsCharacter(c)) {
            if (characters + (blank ? 1 : 0) >= kLearnerNameMax) break;
            if (blank) {
                name += ' ';
                ++characters;
                blank = false;
            }
            ++characters;
        }
        name += byte;
    }
    return name;
}

std::filesystem::path LearnerProgressFile(const std::string& name) {
    return LearnersFolder() / (FileStem(name) + kProgressSuffix);
}

std::filesystem::path LearnerTrainingFile(const std::string& name) {
    return LearnersFolder() / (FileStem(name) + kTrainingSuffix);
}

std::vector<std::string> LearnerNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& file = it->path();
        if (file.extension() == kProgressSuffix && it->is_regular_file(error))
            names.push_back(file.stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace zav
