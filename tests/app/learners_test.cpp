// Learners by name: what a typed name becomes, and the one file each name gets.
#include "core/app/learners.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/support/scratch_folder.h"

namespace zav {
namespace {

// Outer whitespace is dropped, runs of spaces, tabs or newlines become one space, control bytes
// vanish, and accented letters pass through unchanged.
TEST(Learners, TypedNamesBecomeCleanNames) {
    const struct {
        const char* typed;
        const char* name;
    } cases[] = {
        {"  Ana  ", "Ana"},
        {"Ana   María", "Ana María"},
        {"Ana\tMaría\n", "Ana María"},
        {"\x01\x7f", ""},
        {"   ", ""},
        {"Núñez", "Núñez"},
    };
    for (const auto& c : cases) EXPECT_EQ(LearnerName(c.typed), c.name) << c.typed;
    // Sixty characters, counted as characters, not bytes.
    const std::string longName(70, 'n');
    // Each 'n' is one byte, so 70 of them cut to kLearnerNameMax bytes.
    EXPECT_EQ(LearnerName(longName).size(), kLearnerNameMax);
    std::string accents;
    for (int i = 0; i < 70; ++i) accents += "ñ";
    // Each "ñ" is two UTF-8 bytes, so a cut at kLearnerNameMax characters leaves twice that many
    // bytes.
    EXPECT_EQ(LearnerName(accents).size(), 2 * kLearnerNameMax);
}

TEST(Learners, EveryNameIsOneFileOfTheLearnersFolder) {
    EXPECT_EQ(LearnerProgressFile("Ana").filename(), "Ana.zav");
    EXPECT_EQ(LearnerTrainingFile("Ana").filename(), "Ana.entrenamiento");
    // '/' becomes '-' and ".." gets a leading '_', so the file stays directly in the learners'
    // folder, as the next check shows.
    EXPECT_EQ(LearnerProgressFile("1º/B").filename(), "1º-B.zav");
    EXPECT_EQ(LearnerProgressFile("..").filename(), "_..zav");
    EXPECT_EQ(LearnerProgressFile("Ana").parent_path(), LearnersFolder());

    test::CScratchFolder folder;
    // Only ".zav" files name learners: "Ana.entrenamiento" and "notas.txt" add none, Ana appears
    // once, and Ana comes before Luis though Luis.zav is written first.
    for (const char* file : {"Luis.zav", "Ana.zav", "Ana.entrenamiento", "notas.txt"})
        std::ofstream(folder / file) << "x";
    EXPECT_EQ(LearnerNames(folder.Path()), (std::vector<std::string>{"Ana", "Luis"}));
    // A missing folder gives an empty list, not a failure.
    EXPECT_TRUE(LearnerNames(folder / "missing").empty());
}

// A new learner's name is the one their file gives back, never empty, never a second of a name.
TEST(Learners, NewNamesAreCanonicalAndNeverTaken) {
    // The canonical name uses the same replacements as the file names, and whitespace alone gives
    // an empty name.
    EXPECT_EQ(CanonicalLearnerName("  1º/B "), "1º-B");
    EXPECT_EQ(CanonicalLearnerName(".oculto"), "_oculto");
    EXPECT_EQ(CanonicalLearnerName(" \t"), "");
    const std::vector<std::string> names{"Ana", "Luis"};
    // "aNA" counts as taken, so the check ignores case; "An", a prefix of "Ana", is still free.
    const struct {
        const char* name;
        NewLearnerProblem problem;
    } cases[] = {
        {"", NewLearnerProblem::kEmpty},    {"Ana", NewLearnerProblem::kTaken},
        {"aNA", NewLearnerProblem::kTaken}, {"Ana María", NewLearnerProblem::kNone},
        {"An", NewLearnerProblem::kNone},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckNewLearner(c.name, names), c.problem) << c.name;

    // Without a last learner the first listed name is resumed; with no names at all, none.
    EXPECT_EQ(LearnerToResume("Luis", names), "Luis");
    EXPECT_EQ(LearnerToResume("", names), "Ana");
    EXPECT_EQ(LearnerToResume("", {}), "") << "the first start of all";
}

// The last learner is kept beside the learners' files; only a learner's own file is theirs; a
// file that cannot be read is moved aside, never overwritten.
TEST(Learners, TheLastLearnerAndTheLearnersOwnFiles) {
    test::CScratchFolder data;
    // XDG_DATA_HOME is kept and later restored, so the test writes only into its scratch folder.
    const char* before = std::getenv("XDG_DATA_HOME");
    const std::string saved = before ? before : "";
    setenv("XDG_DATA_HOME", (data / "nuevo").c_str(), 1);
    EXPECT_EQ(LastLearner(), "");
    // Remembering succeeds even though the "nuevo" folder was never created.
    ASSERT_TRUE(RememberLearner("Ana María"));
    EXPECT_EQ(LastLearner(), "Ana María");

    std::filesystem::create_directories(LearnersFolder());
    const auto ana = LearnerProgressFile("Ana");
    // The file's contents are not progress, yet LearnerOfFile answers from the path alone.
    std::ofstream(ana) << "roto";
    EXPECT_EQ(LearnerOfFile(ana), "Ana");
    // A "." step in the path does not stop the match.
    EXPECT_EQ(LearnerOfFile(LearnersFolder() / "." / "Ana.zav"), "Ana");
    EXPECT_EQ(LearnerOfFile(data / "Ana.zav"), "") << "a copy elsewhere is a file like any other";
    EXPECT_EQ(LearnerOfFile(LearnersFolder() / "Ana.entrenamiento"), "");

    // Setting aside appends ".dañado"; a second broken file gets "-2" instead of replacing the
    // first.
    const auto aside = SetAsideLearnerFile(ana);
    EXPECT_EQ(aside.filename(), "Ana.zav.dañado");
    std::ofstream(ana) << "roto otra vez";
    EXPECT_EQ(SetAsideLearnerFile(ana).filename(), "Ana.zav.dañado-2");
    EXPECT_FALSE(std::filesystem::exists(ana));
    // After both moves no ".zav" file remains, and the set-aside files are not listed.
    EXPECT_TRUE(LearnerNames().empty()) << "set-aside files are no learners";
    if (before)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace zav
