// The auto-advance rule and the previous, next and restart commands, on the core alone.
#include "core/typing/navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fake_typing_window.h"

namespace zav {
namespace {

using History = ITypingListener::TurnHistory;

// Fills the history newest first and sets every slot not given to -1. The cases below also use -1
// for a restarted turn.
History Hist(std::initializer_list<int> newest) {
    History h;
    h.fill(-1);
    int i = 0;
    for (int v : newest) h[i++] = v;
    return h;
}

// The three-exercise course has auto-advance on and no confirmation, so a case varies only the
// rule, its N and the threshold.
CZAVTypeDoc Doc(int rule, int n, int threshold = 0) {
    CZAVTypeDoc doc;
    doc.course.Parse("\tUno\naa\nbb\ncc\n");
    doc.autoAdvance = 1;
    doc.autoType = rule;
    doc.autoNum = n;
    doc.okThreshold = threshold;
    doc.confirmAdvance = false;
    return doc;
}

// In "ok, 2 0 1", N = 3 and the newest three errors 1, 0, 2 are all within 2, so the answer is
// Yes. With -1 among the newest three, the OK rule says No, while the any rule still counts a
// restart. A perfect rule with N = 2 needs two clean turns, and N = 50 looks at no more than the
// ten slots.
TEST(ShouldAutoAdvance, RulesByTable) {
    const struct {
        const char* what;
        int rule, n, threshold, turnNumber;
        History history;
        int errors;
        AdvanceAnswer expected;
    } cases[] = {
        {"perfect, first clean turn", PerfectTurns, 2, 0, 2, Hist({0}), 0, AdvanceAnswer::No},
        {"perfect, two clean turns", PerfectTurns, 2, 0, 3, Hist({0, 0}), 0, AdvanceAnswer::Yes},
        {"perfect, turn with an error", PerfectTurns, 2, 0, 3, Hist({1, 0}), 1, AdvanceAnswer::No},
        {"perfect, clean after a bad one", PerfectTurns, 2, 0, 4, Hist({0, 1, 0}), 0,
         AdvanceAnswer::No},
        {"perfect, N = 0 looks at this turn", PerfectTurns, 0, 0, 2, Hist({0}), 0,
         AdvanceAnswer::Yes},
        {"perfect, N = 0 with an error", PerfectTurns, 0, 0, 2, Hist({1}), 1, AdvanceAnswer::No},
        {"ok, 2 0 1 with threshold 2", OkTurns, 3, 2, 4, Hist({1, 0, 2}), 1, AdvanceAnswer::Yes},
        {"ok, restart among them", OkTurns, 3, 2, 5, Hist({1, -1, 0, 2}), 1, AdvanceAnswer::No},
        {"ok, above the threshold", OkTurns, 1, 2, 2, Hist({3}), 3, AdvanceAnswer::No},
        {"ok, older turn above", OkTurns, 2, 2, 3, Hist({2, 3}), 2, AdvanceAnswer::No},
        {"any, one turn of two", AnyTurns, 2, 0, 2, Hist({5}), 5, AdvanceAnswer::No},
        {"any, restart counts", AnyTurns, 2, 0, 3, Hist({4, -1}), 4, AdvanceAnswer::Yes},
        {"any, N = 0 every turn", AnyTurns, 0, 0, 2, Hist({9}), 9, AdvanceAnswer::Yes},
        {"unknown rule sets no condition", 7, 2, 0, 2, Hist({9}), 9, AdvanceAnswer::Yes},
        {"N above the history's size", PerfectTurns, 50, 0, 11,
         Hist({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 0, AdvanceAnswer::Yes},
        {"negative N looks at this turn", PerfectTurns, -3, 0, 2, Hist({0}), 0, AdvanceAnswer::Yes},
    };
    for (const auto& c : cases) {
        CZAVTypeDoc doc = Doc(c.rule, c.n, c.threshold);
        // The case's label is printed on failure.
        EXPECT_EQ(ShouldAutoAdvance(doc, c.turnNumber, c.history, c.errors), c.expected) << c.what;
    }
}

TEST(ShouldAutoAdvance, NeverOnTheLastExerciseInPracticeOrWhenOff) {
    CZAVTypeDoc doc = Doc(AnyTurns, 0);
    // With three exercises, index 2 is the last.
    doc.exercise = 2;  // the last of three
    EXPECT_EQ(ShouldAutoAdvance(doc, 2, Hist({0}), 0), AdvanceAnswer::No);
    doc.exercise = 0;
    // None of the practice kinds advance, even on exercise 0 with the any rule and N = 0.
    for (int kind : {ProblemLetters, LettersInOrder, RandomLetters}) {
        doc.kind = kind;
        EXPECT_EQ(ShouldAutoAdvance(doc, 2, Hist({0}), 0), AdvanceAnswer::No) << kind;
    }
    doc.kind = CourseExercise;
    doc.autoAdvance = 0;
    EXPECT_EQ(ShouldAutoAdvance(doc, 2, Hist({0}), 0), AdvanceAnswer::No);
    doc.autoAdvance = 1;
    doc.confirmAdvance = true;
    // With confirmation on, the same turn asks instead of answering Yes.
    EXPECT_EQ(ShouldAutoAdvance(doc, 2, Hist({0}), 0), AdvanceAnswer::Confirm);
    doc.course.Parse("");  // an empty course never advances
    EXPECT_EQ(ShouldAutoAdvance(doc, 2, Hist({0}), 0), AdvanceAnswer::No);
}

// clock, doc and listener are declared before engine, so they exist when the engine is built with
// them. The constructor body then parses the course and starts exercise 0.
class NavigationTest : public ::testing::Test {
  protected:
    NavigationTest() : engine(doc, listener, clock) {
        doc.course.Parse("\tUno\naa\nbb\ncc\n");
        engine.StartExercise();
    }
    struct : IClock {
        // The time never moves, so these tests do not depend on durations.
        TimeStamp Now() override { return {}; }
    } clock;
    CZAVTypeDoc doc;
    test::CFakeTypingWindow listener;
    CTypingEngine engine;
};

TEST_F(NavigationTest, PreviousAndNextWithinTheCourse) {
    engine.Character('a');
    engine.Character('x');
    // On exercise 0 there is nothing before it. The exercise starts again at position 0 with its
    // marks cleared, and started gets a second 0.
    PreviousExercise(doc, engine);  // first exercise: starts it again, its marks gone
    EXPECT_EQ(doc.exercise, 0);
    EXPECT_EQ(engine.Position(), 0);
    EXPECT_EQ(engine.PreviousMarks().Count(), 0);
    EXPECT_EQ(listener.started, (std::vector<int>{0, 0}));
    EXPECT_TRUE(NextExercise(doc, engine));
    EXPECT_TRUE(NextExercise(doc, engine));
    EXPECT_EQ(engine.SourceLine(), "cc");
    engine.Character('c');
    // On the last exercise, Next returns false and leaves the typed 'c' in place.
    EXPECT_FALSE(NextExercise(doc, engine));  // last: the turn goes on
    EXPECT_EQ(engine.Position(), 1);
    PreviousExercise(doc, engine);
    EXPECT_EQ(doc.exercise, 1);
    // The turn number is back at 1 for the exercise Previous started.
    EXPECT_EQ(engine.TurnNumber(), 1);
}

TEST_F(NavigationTest, PracticeReturnsToTheCourseExerciseUnchanged) {
    doc.exercise = 1;
    // The unary + turns each captureless lambda into a function pointer, so both have one type in
    // the braced list.
    for (auto step : {+[](CZAVTypeDoc&d, CTypingEngine&e) { PreviousExercise(d, e); },
                      +[](CZAVTypeDoc&d, CTypingEngine&e) { NextExercise(d, e); }}) {
        // Each step begins from a practice kind. Previous and Next both just return to the course
        // at exercise 1 rather than moving.
        doc.kind = RandomLetters;
        step(doc, engine);
        EXPECT_EQ(doc.kind, CourseExercise);
        EXPECT_EQ(doc.exercise, 1);
        EXPECT_EQ(engine.SourceLine(), "bb");
    }
}

TEST_F(NavigationTest, RestartPushesAnAbandonedTurn) {
    engine.Character('a');
    engine.Character('x');
    RestartTurn(engine);
    EXPECT_EQ(listener.discs[0], -1);  // a blank disc for the abandoned turn
    // The turn number moves on although nothing was stored in the history.
    EXPECT_EQ(engine.TurnNumber(), 2);
    EXPECT_EQ(engine.Position(), 0);
    EXPECT_EQ(doc.stats.historyCount, 0);
    // The same exercise goes on: its mark stays, as one of the turn before.
    EXPECT_EQ(engine.PreviousMarks().Count(), 1);
    // started still has only the first start, so a restart does not start the exercise again.
    EXPECT_EQ(listener.started.size(), 1u);
}

}  // namespace
}  // namespace zav
