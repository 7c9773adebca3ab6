/*
 * Turns typed learner names into the names and file paths used under the user data folder, lists
 * learners, checks new names, remembers the last learner and moves unreadable files aside.
 * LearnerName cleans the typed text, and FileStem maps it to a file stem. CanonicalLearnerName
 * composes the two, so a typed name compares equal to the stems that LearnerNames reads back from
 * ".zav" files. LastLearner and RememberLearner share the "ultimo-alumno" file in UserDataFolder.
 */
#include "core/app/learners.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "core/base/file_save.h"
#include "core/base/textfile.h"

namespace zav {
namespace {

constexpr char kProgressSuffix[] = ".zav";
constexpr char kTrainingSuffix[] = ".entrenamiento";
constexpr char kLastLearnerFile[] = "ultimo-alumno";
constexpr char kDamagedSuffix[] = ".dañado";

char AsciiLower(char c) {
    // Only ASCII letters are folded; the bytes of UTF-8 letters pass unchanged, so "Ñ" and "ñ"
    // stay different.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringAsciiCase(const std::string& a, const std::string& b) {
    // The four-iterator form of std::equal returns false for strings of different lengths.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

bool IsBlank(unsigned char c) {
    return c == ' ' || c == '\t';
}

// A UTF-8 character starts at every byte that is not a continuation byte.
bool StartsCharacter(unsigned char c) {
    // For example, "ñ" is the bytes C3 B1, and only C3 starts a character, so it counts once.
    return (c & 0xC0) != 0x80;
}

std::string FileStem(const std::string& name) {
    std::string stem = name;
    std::replace(stem.begin(), stem.end(), '/', '-');
    // Only the first character is checked: "..x" becomes "_.x".
    if (!stem.empty() && stem.front() == '.') stem.front() = '_';
    return stem;
}

}  // namespace

std::filesystem::path UserDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    std::filesystem::path folder;
    // An empty XDG_DATA_HOME counts as unset.
    if (data && *data) {
        folder = data;
    } else {
        const char* home = std::getenv("HOME");
        // Without HOME the path is relative: "./.local/share/zavtype".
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
        // Control bytes below 0x20 are dropped, except tab, which is treated as a blank.
        if (c < 0x20 && !IsBlank(c)) continue;
        if (c == 0x7F) continue;
        if (IsBlank(c)) {
            // A blank only marks a pending space, and only once the name has started. Leading
            // blanks therefore vanish, runs become one space, and a trailing blank is never
            // written.
            blank = !name.empty();
            continue;
        }
        if (StartsCharacter(c)) {
            // The count is in characters, and a pending space counts too. With 59 characters and a
            // pending blank the loop stops, so the name never ends in a space. Continuation bytes
            // are appended without this check, so a multi-byte character is kept whole.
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
    // A folder that cannot be opened yields an empty list, and the first iteration error ends the
    // scan.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& file = it->path();
        // Only regular files ending in ".zav" count, and the stem is the name. The sort is
        // bytewise.
        if (file.extension() == kProgressSuffix && it->is_regular_file(error))
            names.push_back(file.stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string CanonicalLearnerName(std::string_view typed) {
    const std::string name = LearnerName(typed);
    return name.empty() ? name : FileStem(name);
}

NewLearnerProblem CheckNewLearner(const std::string& name, const std::vector<std::string>& names) {
    if (name.empty()) return NewLearnerProblem::kEmpty;
    // Each existing name is compared ignoring ASCII case.
    for (const std::string& other : names)
        if (SameIgnoringAsciiCase(name, other)) return NewLearnerProblem::kTaken;
    return NewLearnerProblem::kNone;
}

std::string LearnerToResume(const std::string& remembered, const std::vector<std::string>& names) {
    // The remembered name is returned even if it is not among names.
    if (!remembered.empty()) return remembered;
    return names.empty() ? std::string() : names.front();
}

std::string LearnerOfFile(const std::filesystem::path& file, const std::filesystem::path& folder) {
    if (file.extension() != kProgressSuffix || file.stem().empty()) return {};
    std::error_code error;
    // A bare file name has an empty parent, which is taken as the current folder. equivalent
    // reports an error when either path does not exist, and the result is then empty.
    const std::filesystem::path parent = file.parent_path().empty() ? "." : file.parent_path();
    if (!std::filesystem::equivalent(parent, folder, error) || error) return {};
    return file.stem().string();
}

std::string LastLearner() {
    const auto bytes = ReadBinaryFile(UserDataFolder() / kLastLearnerFile);
    // Only the first line is used, and it is canonicalised, so a hand-edited file gives the same
    // form. A missing file gives an empty name.
    return bytes ? CanonicalLearnerName(bytes->substr(0, bytes->find('\n'))) : std::string();
}

bool RememberLearner(const std::string& name) {
    // Every start names its learner: an unchanged name costs no write (and no wait on the disk).
    if (ReadBinaryFile(UserDataFolder() / kLastLearnerFile) == name + "\n") return true;
    std::error_code error;
    // This error is ignored; a folder that could not be made shows up as SaveFile failing.
    std::filesystem::create_directories(UserDataFolder(), error);
    return SaveFile(UserDataFolder() / kLastLearnerFile,
                    [&name](CByteSink& sink) { return sink.Write(name) && sink.Write("\n"); })
        .ok;
}

std::filesystem::path SetAsideLearnerFile(const std::filesystem::path& file) {
    std::error_code error;
    for (int n = 1; n < 100; ++n) {
        std::filesystem::path aside = file;
        aside += kDamagedSuffix;
        if (n > 1) aside += "-" + std::to_string(n);
        if (std::filesystem::exists(aside, error)) continue;
        std::filesystem::rename(file, aside, error);
        // If the rename fails, the file stays where it was and the empty path reports it.
        return error ? std::filesystem::path() : aside;
    }
    return {};
}

}  // namespace zav
