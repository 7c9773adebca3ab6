// The order of the keys, each key's recent figures, and the rules of unlocking taken from them.
#include <gtest/gtest.h>

#include <vector>

#include "core/course/course.h"
#include "core/train/key_figures.h"
#include "core/train/key_order.h"

namespace zav {
namespace {

std::vector<std::string> Keys(const std::vector<CTrainStep>& steps) {
    std::vector<std::string> keys;
    for (const auto& step : steps) keys.push_back(step.keys);
    return keys;
}

TEST(KeyOrderTest, FollowsTheDefaultCourseThenCapitalsAccentsAndMarks) {
    CCourse course;
    ASSERT_TRUE(course.Load(ZAV_SOURCE_DIR "/data/dist/Courses/Default"));
    const auto steps = TrainingSteps(course);
    const std::vector<std::string> letters = {"fj", "dk", "sl", "a\xf1", "gh", "ei", "ru",
                                              "ty", "wo", "qp", "vm",    "n",  "bc", "xz"};
    const auto keys = Keys(steps);
    ASSERT_GT(keys.size(), letters.size());
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 14), letters);
    const std::vector<CTrainStep> tail = {
        {StepKind::kCapitals, "FJDKSLA\xd1GHEIRUTYWOQPVMNBCXZ"},
        {StepKind::kAccent, "\xe1"},
        {StepKind::kAccent, "\xe9"},
        {StepKind::kAccent, "\xed"},
        {StepKind::kAccent, "\xf3"},
        {StepKind::kAccent, "\xfa"},
        {StepKind::kAccent, "\xfc"},
        {StepKind::kMarks, ",."},
        {StepKind::kMarks, "\xbf?"},
        {StepKind::kMarks, "\xa1!"},
        {StepKind::kMarks, ";:"},
    };
    EXPECT_EQ(std::vector<CTrainStep>(steps.begin() + 14, steps.end()), tail);
    EXPECT_EQ(StartingKeys(steps), "fjdk");
}

TEST(KeyOrderTest, ACourseWithoutLettersGetsTheKeyboardOrder) {
    CCourse course;
    course.Parse("\tN\xfameros\n123 456\n\tM\xe1s\nAAA, \xe1\xe9\n");
    const auto keys = Keys(TrainingSteps(course));
    EXPECT_EQ(keys[0], "fj");
    EXPECT_EQ(keys[3], "a\xf1");
    EXPECT_EQ(keys[13], "z");
}

TEST(KeyOrderTest, NextStepIsTheFirstNotYetUnlocked) {
    const std::vector<CTrainStep> steps = {
        {StepKind::kLetters, "fj"}, {StepKind::kLetters, "dk"}, {StepKind::kLetters, "sl"}};
    EXPECT_EQ(NextStep(steps, "fj")->keys, "dk");
    EXPECT_EQ(NextStep(steps, "fjk")->keys, "dk");  // a step counts only when whole
    EXPECT_EQ(NextStep(steps, "jf dkls"), nullptr);
}

// Rows of one key: `turns` turns, newest first, at `ms` per keystroke with `errors` each.
std::vector<CKeyTurn> Turns(unsigned char code, int turns, int keys, int ms, int errors = 0,
                            std::int64_t newest = 1000) {
    std::vector<CKeyTurn> rows;
    for (int i = 0; i < turns; ++i)
        rows.push_back({newest - i, code, keys, errors, keys, std::int64_t{keys} * ms});
    return rows;
}

TEST(KeyFiguresTest, RecentTurnsWeighMore) {
    // Newest 20 keystrokes at 300 ms, the 60 before at 500 ms: the recent figure lies near 300.
    std::vector<CKeyTurn> rows = Turns('a', 2, 10, 300, 0, 100);
    const auto old = Turns('a', 6, 10, 500, 1, 98);
    rows.insert(rows.end(), old.begin(), old.end());
    const CKeyFigures a = FoldKeyTurns(rows)['a'];
    EXPECT_GT(a.msPerKey, 300);
    EXPECT_LT(a.msPerKey, 425);  // a plain mean would give 450
    EXPECT_EQ(a.samples, 80);
    EXPECT_EQ(a.errors, 6);
    EXPECT_GT(a.accuracy, 0.93);  // the errors are old: a plain ratio would give 0.93
    // Beyond the window nothing counts: 160 keystrokes at 200 ms hide any older ones.
    rows = Turns('b', 16, 10, 200, 0, 100);
    const auto older = Turns('b', 10, 10, 2000, 5, 84);
    rows.insert(rows.end(), older.begin(), older.end());
    const CKeyFigures b = FoldKeyTurns(rows)['b'];
    EXPECT_DOUBLE_EQ(b.msPerKey, 200);
    EXPECT_EQ(b.samples, 160);
    EXPECT_DOUBLE_EQ(b.accuracy, 1);
}

TEST(KeyFiguresTest, GainPerLineFollowsTheTrend) {
    std::vector<CKeyTurn> rows;
    // Turn i back in time at 300 + 10 i ms: getting faster, line by line.
    for (int i = 0; i < 8; ++i) rows.push_back({100 - i, 'f', 5, 0, 5, 5 * (300 + 10 * i)});
    EXPECT_GT(FoldKeyTurns(rows)['f'].gainPerLine, 5);
    std::reverse(rows.begin(), rows.end());
    for (int i = 0; i < 8; ++i) rows[i].time = 100 - i;
    EXPECT_LT(FoldKeyTurns(rows)['f'].gainPerLine, -5);
}

// A key's figures as a journal would give them.
CKeyFigures Key(double kpm, double accuracy, int samples, double gain = 0) {
    CKeyFigures key;
    key.msPerKey = kpm > 0 ? 60000 / kpm : 0;
    key.accuracy = accuracy;
    key.samples = key.attempts = samples;
    key.gainPerLine = gain;
    key.perLine = 5;
    return key;
}

TEST(UnlockTest, EveryKeyAtTargetUnlocksAndAnyBelowHoldsBack) {
    const CTrainTargets targets;  // 175 keys a minute, 97 %, 20 samples
    struct Case {
        const char* name;
        CKeyFigures k;
        bool ready;
        const char* holding;
    } cases[] = {
        {"all at target", Key(180, 0.98, 40), true, ""},
        {"too slow", Key(170, 0.99, 40), false, "k"},
        {"missed too often", Key(200, 0.95, 40), false, "k"},
        {"too few keystrokes", Key(220, 1.0, 19), false, "k"},
        {"never typed", CKeyFigures{}, false, "k"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyFigureTable keys{};
        keys['f'] = keys['j'] = keys['d'] = Key(200, 0.99, 60);
        keys['k'] = c.k;
        const CUnlockCheck check = CheckUnlock(keys, "fj dk", targets);
        EXPECT_EQ(check.ready, c.ready);
        EXPECT_EQ(check.holding, c.holding);
    }
    // Adjustable targets: the same figures pass a lower goal.
    KeyFigureTable keys{};
    keys['f'] = Key(150, 0.95, 30);
    EXPECT_FALSE(CheckUnlock(keys, "f", targets).ready);
    EXPECT_TRUE(CheckUnlock(keys, "f", {140, 94, 30}).ready);
}

TEST(UnlockTest, WeakestKeysAreTheNewThenTheFurthestBelow) {
    const CTrainTargets targets;
    KeyFigureTable keys{};
    keys['f'] = Key(200, 0.99, 60);
    keys['j'] = Key(150, 0.99, 60);  // 14 % too slow
    keys['d'] = Key(190, 0.90, 60);  // 7 points of accuracy short
    keys['k'] = Key(170, 0.99, 60);  // a little slow
    EXPECT_EQ(WeakestKeys(keys, "fjdk", targets), "djk");
    EXPECT_EQ(WeakestKeys(keys, "fjdk", targets, 1), "d");
    EXPECT_EQ(WeakestKeys(keys, "fjdksl", targets), "sld");  // s and l never typed
    // Everything at target: the slowest key alone.
    keys['j'] = keys['d'] = keys['k'] = Key(190, 0.99, 60);
    keys['d'].msPerKey = 60000.0 / 180;
    EXPECT_EQ(WeakestKeys(keys, "fjdk ", targets), "d");
}

TEST(UnlockTest, LinesUntilTheNextKey) {
    const CTrainTargets targets;
    KeyFigureTable keys{};
    keys['f'] = Key(200, 0.99, 60);
    EXPECT_EQ(LinesUntilNextKey(keys, "f", targets), 0);
    keys['j'] = Key(150, 0.99, 60, 5);  // 25 keys a minute short, 5 a line
    EXPECT_EQ(LinesUntilNextKey(keys, "fj", targets), 5);
    keys['d'] = Key(0, 1, 0);  // never typed: 20 samples at 5 a line take 4 lines, j's 5 remain
    EXPECT_EQ(LinesUntilNextKey(keys, "fjd", targets), 5);
    keys['k'] = Key(160, 0.99, 60, 0);  // not getting faster: no estimate
    EXPECT_EQ(LinesUntilNextKey(keys, "fjdk", targets), std::nullopt);
}

}  // namespace
}  // namespace zav
