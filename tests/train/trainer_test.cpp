// One learner's adaptive practice: the journal's rows as figures, a new key once every key is at
// the goal, the next line from the newest figures, the goal of a turn and what it does to the
// course's automatic advance, and where a learner's state is kept.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/app/learners.h"
#include "core/train/trainer.h"
#include "core/train/turn_goal.h"
#include "tests/train/word_fixture.h"

namespace zav {
namespace {

TEST(TrainerTest, JournalRowsAndAFinishedTurnFoldAlike) {
    CKeyTimes keys;
    keys.Correct('a', {0, 0});
    keys.Correct('s', {0, 300});
    keys.Error('d');
    keys.Correct('d', {0, 800});
    JournalTurn turn;
    turn.SetKeys(keys);
    std::vector<JournalKeyRow> rows;
    for (const auto& [code, k] : turn.keys)
        rows.push_back({77, code, k.correct, k.errors, k.timed, k.milliseconds});
    rows.push_back({77, 300, 1, 0, 1, 5});  // no character: left out

    const auto fromJournal = KeyTurnsOf(rows);
    const auto fromTurn = KeyTurnsOf(keys, 77);
    ASSERT_EQ(fromJournal.size(), 3u);
    ASSERT_EQ(fromTurn.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(fromJournal[i].code, fromTurn[i].code);
        EXPECT_EQ(fromJournal[i].errors, fromTurn[i].errors);
        EXPECT_EQ(fromJournal[i].milliseconds, fromTurn[i].milliseconds);
    }
    EXPECT_EQ(fromTurn[1].code, 'd');
    EXPECT_EQ(fromTurn[1].errors, 1);
    EXPECT_EQ(fromTurn[1].milliseconds, 500);
}

TEST(TurnGoalTest, TheCourseAdvancesOnItsRuleAndTheGoalWhenAsked) {
    const CTrainTargets targets;  // 175 keys a minute, 97 %
    // 50 letters in 1714 hundredths is 175.03 a minute; one error in 50 letters is 98 %.
    const CTurnGoal fast = JudgeTurn({0, 1714, "", 50, 1, 0, 9}, targets);
    const CTurnGoal slow = JudgeTurn({0, 2000, "", 50, 0, 0, 9}, targets);    // 150
    const CTurnGoal sloppy = JudgeTurn({0, 1000, "", 50, 2, 0, 9}, targets);  // 96.2 %
    EXPECT_TRUE(fast.Passed());
    EXPECT_FALSE(slow.fastEnough);
    EXPECT_TRUE(slow.accurateEnough);
    EXPECT_FALSE(sloppy.accurateEnough);
    EXPECT_TRUE(JudgeTurn({}, {0, 97, 20}).Passed()) << "no keys at all";
    EXPECT_EQ(WordsPerMinuteOfKeys(175), 35);
    // A key's way to the goal: its speed's share, or less for each point of accuracy short.
    CKeyFigures key;
    key.msPerKey = 60000.0 / 140;  // 140 a minute: 80 % of 175
    EXPECT_DOUBLE_EQ(GoalProgress(key, targets), 0.8);
    key.accuracy = 0.95;
    EXPECT_NEAR(GoalProgress(key, targets), 0.8, 1e-9);
    key.accuracy = 0.94;
    EXPECT_NEAR(GoalProgress(key, targets), 0.7, 1e-9);
    key.msPerKey = 100;
    key.accuracy = 1;
    EXPECT_DOUBLE_EQ(GoalProgress(key, targets), 1.0);
    EXPECT_EQ(WordsPerMinuteOfKeys(183), 37);

    using A = AdvanceAnswer;
    const struct {
        A rule;
        const CTurnGoal& goal;
        bool required;
        A advance;
    } cases[] = {
        {A::Yes, slow, false, A::Yes},        {A::Confirm, sloppy, false, A::Confirm},
        {A::No, fast, false, A::No},          {A::Yes, fast, true, A::Yes},
        {A::Confirm, fast, true, A::Confirm}, {A::Yes, slow, true, A::No},
        {A::Confirm, sloppy, true, A::No},    {A::No, fast, true, A::No},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdvanceWithGoal(c.rule, c.goal, c.required), c.advance)
            << static_cast<int>(c.rule) << c.required << c.goal.Passed();
}

// `keys` each typed `times` times at `ms` a keystroke in one turn ending at `time`.
std::vector<CKeyTurn> Typed(const std::string& keys, int times, int ms, std::int64_t time,
                            int errors = 0) {
    std::vector<CKeyTurn> turn;
    for (const char c : keys)
        turn.push_back(
            {time, static_cast<unsigned char>(c), times, errors, times, std::int64_t{times} * ms});
    return turn;
}

TEST(TrainerTest, ANewKeyComesWhenEveryKeyIsAtTheGoal) {
    const std::vector<CTrainStep> steps = {{StepKind::kLetters, "fj"},
                                           {StepKind::kLetters, "dk"},
                                           {StepKind::kLetters, "sl"},
                                           {StepKind::kAccent, "\xe1"}};
    CTrainer trainer(steps, {});
    EXPECT_EQ(trainer.Unlocked(), "fjdk");  // a new learner: the first two steps
    // 300 ms a key is 200 a minute; k at 400 ms (150) holds the next step back.
    std::vector<CKeyTurn> history = Typed("fjd", 30, 300, 100);
    const auto slowK = Typed("k", 30, 400, 100);
    history.insert(history.end(), slowK.begin(), slowK.end());
    trainer.SetHistory(history);
    EXPECT_EQ(trainer.Weakest().front(), 'k');
    EXPECT_FALSE(trainer.Unlock());
    EXPECT_FALSE(trainer.LinesUntilNextKey()) << "k is not getting faster yet";

    // Three fast lines of k: every key at the goal, "sl" comes, then nothing until it is typed.
    for (int line = 1; line <= 3; ++line) trainer.AddTurn(Typed("k", 30, 250, 100 + line));
    const auto step = trainer.Unlock();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->keys, "sl");
    EXPECT_EQ(trainer.Unlocked(), "fjdksl");
    EXPECT_FALSE(trainer.Unlock());
    EXPECT_EQ(trainer.LinesUntilNextKey(), 4);  // 20 keystrokes at the expected 5 a line
    EXPECT_EQ(trainer.Weakest().substr(0, 2), "sl");

    // A key missed in the newest line is the weakest at once, and the next line holds it.
    trainer.AddTurn(Typed("sl", 30, 250, 200));
    trainer.AddTurn(Typed("f", 10, 300, 201, 3));
    EXPECT_EQ(trainer.Weakest().front(), 'f');
    const auto words = test::FixtureWords();
    const std::string line = trainer.Line(*words, 5);
    EXPECT_NE(line.find('f'), std::string::npos) << line;
    EXPECT_EQ(line.find_first_not_of("fjdksl "), std::string::npos) << line;

    trainer.SetTargets({150, 90, 20}, true);
    EXPECT_TRUE(trainer.State().advanceWithGoal);
    EXPECT_EQ(trainer.State().targets.keysPerMinute, 150);
}

TEST(TrainerTest, OnlyTheNewestTurnsCount) {
    CTrainer trainer({{StepKind::kLetters, "fj"}}, {});
    // f was typed long ago only: behind the newest kTurns turns of j, it counts as unpractised.
    std::vector<CKeyTurn> history;
    for (int t = 0; t < CTrainer::kTurns; ++t) {
        const auto turn = Typed("j", 1, 200, 10000 - t);
        history.insert(history.end(), turn.begin(), turn.end());
    }
    const auto old = Typed("f", 30, 2000, 1);
    history.insert(history.end(), old.begin(), old.end());
    trainer.SetHistory(history);
    EXPECT_EQ(trainer.Figures()['j'].samples, 160);  // the recency window
    EXPECT_EQ(trainer.Figures()['f'].samples, 0);
    trainer.SetHistory(std::vector<CKeyTurn>(history.begin() + 1, history.end()));
    EXPECT_EQ(trainer.Figures()['f'].samples, 30);
}

TEST(TrainerTest, EveryLearnerKeyHasAStateFileOfItsOwn) {
    const std::filesystem::path data = UserDataFolder();
    EXPECT_EQ(TrainingStateFile("Ana"), LearnerTrainingFile("Ana"));
    const auto opened = TrainingStateFile("/home/ana/clase/ana.zav");
    const auto untitled = TrainingStateFile("sin-titulo:1b2c-77");
    EXPECT_EQ(opened.parent_path(), data / "entrenamiento");
    EXPECT_EQ(untitled.parent_path(), data / "entrenamiento");
    EXPECT_EQ(opened.filename().string().rfind("_home_ana_clase_ana.zav-", 0), 0u) << opened;
    EXPECT_EQ(untitled.filename().string().rfind("sin-titulo_1b2c-77-", 0), 0u) << untitled;
    // Keys that read alike in safe characters still differ.
    EXPECT_NE(TrainingStateFile("/a b.zav"), TrainingStateFile("/a_b.zav"));
    EXPECT_EQ(untitled, TrainingStateFile("sin-titulo:1b2c-77"));

    // The advance's wish is kept with the targets.
    const CTrainState state{"fj", {}, true};
    EXPECT_EQ(ParseTrainState(TrainStateText(state)).state, state);
    EXPECT_EQ(ParseTrainState("advance_with_goal: 2\n").status, TrainStateStatus::kMalformed);
}

}  // namespace
}  // namespace zav
