#pragma once
// Where a learner's own things live: the user's data folder ($XDG_DATA_HOME/zavtype, else
// ~/.local/share/zavtype) holds the journal and a folder of learners by name, each with a
// progress file and the state of adaptive practice named after them. The program folder is
// never written.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zav {

// $XDG_DATA_HOME/zavtype, or ~/.local/share/zavtype when the variable is unset or empty.
std::filesystem::path UserDataFolder();
// The folder of the learners by name: UserDataFolder()/"alumnos".
std::filesystem::path LearnersFolder();

// A name as typed (UTF-8): blanks around it dropped, runs of blanks made one, control
// characters dropped, at most kLearnerNameMax characters. Empty when nothing is left.
inline constexpr std::size_t kLearnerNameMax = 60;
std::string LearnerName(std::string_view typed);

// The learner's files, named after them: "/" becomes "-" and a leading "." becomes "_", so
// that every name is one file in the learners' folder.
std::filesystem::path LearnerProgressFile(const std::string& name);  // <name>.zav
std::filesystem::path LearnerTrainingFile(const std::string& name);  // <name>.entrenamiento

// The learners who have a progress file in `folder`, by name, sorted.
std::vector<std::string> LearnerNames(const std::filesystem::path& folder = LearnersFolder());

}  // namespace zav
