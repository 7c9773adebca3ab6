// Learners by name: what a typed name becomes, and the one file each name gets.
#include "core/app/learners.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/scratch_folder.h"

namespace zav {
namespace {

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
    EXPECT_EQ(LearnerName(longName).size(), kLearnerNameMax);
    std::string accents;
    for (int i = 0; i < 70; ++i) accents += "ñ";
    EXPECT_EQ(LearnerName(accents).size(), 2 * kLearnerNameMax);
}

TEST(Learners, EveryNameIsOneFileOfTheLearnersFolder) {
    EXPECT_EQ(LearnerProgressFile("Ana").filename(), "Ana.zav");
    EXPECT_EQ(LearnerTrainingFile("Ana").filename(), "Ana.entrenamiento");
    EXPECT_EQ(LearnerProgressFile("1º/B").filename(), "1º-B.zav");
    EXPECT_EQ(LearnerProgressFile("..").filename(), "_..zav");
    EXPECT_EQ(LearnerProgressFile("Ana").parent_path(), LearnersFolder());

    test::CScratchFolder folder;
    for (const char* file : {"Luis.zav", "Ana.zav", "Ana.entrenamiento", "notas.txt"})
        std::ofstream(folder / file) << "x";
    EXPECT_EQ(LearnerNames(folder.Path()), (std::vector<std::string>{"Ana", "Luis"}));
    EXPECT_TRUE(LearnerNames(folder / "missing").empty());
}

}  // namespace
}  // namespace zav
