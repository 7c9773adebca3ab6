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

// A typed name as the learner is called everywhere: LearnerName, then as their file gives it
// back ("1º/B" is "1º-B"), so that a learner's name, file and journal rows always agree.
std::string CanonicalLearnerName(std::string_view typed);

// Why a name cannot be a new learner's: nothing left of it, or a learner of that name exists
// (the case of ASCII letters aside, so that "ana" is not a second "Ana").
enum class NewLearnerProblem { kNone, kEmpty, kTaken };
NewLearnerProblem CheckNewLearner(const std::string& name, const std::vector<std::string>& names);

// The learner a start without a file resumes: the one remembered, else the first by name;
// empty on the first start of all.
std::string LearnerToResume(const std::string& remembered, const std::vector<std::string>& names);

// The learner whose own progress file `file` is; empty for any other file.
std::string LearnerOfFile(const std::filesystem::path& file,
                          const std::filesystem::path& folder = LearnersFolder());

// The last learner at work, one line of UTF-8 in UserDataFolder()/"ultimo-alumno": it lives
// with the learners' files, so that a data folder copied to another computer resumes too.
std::string LastLearner();
bool RememberLearner(const std::string& name);

// Moves a learner's file that cannot be read out of the way ("Ana.zav.dañado", numbered when
// that exists), so that their new start does not save over what may still be read of it. The
// new path; empty when it could not be moved.
std::filesystem::path SetAsideLearnerFile(const std::filesystem::path& file);

}  // namespace zav
