// The typing rules of one keystroke, one turn and one exercise, against a scripted clock.
#include "core/typing/typing_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/fake_typing_window.h"

namespace zav {
namespace {

// Now returns whatever seconds and milliseconds the test last set.
class FakeClock : public IClock {
  public:
    TimeStamp Now() override { return now; }
    TimeStamp now{1000, 0};
};

class EngineTest : public ::testing::Test {
  protected:
    void Load(const std::string& courseText) {
        doc.course.Parse(courseText);
        engine.StartExercise();
    }
    void Type(const std::string& keys) {
        // The bytes are read as unsigned char, so 128–255 reach Character as such rather than as
        // negative codes.
        for (unsigned char c : keys) engine.Character(c);
    }
    int Count(Sound s) const {
        return static_cast<int>(std::count(listener.sounds.begin(), listener.sounds.end(), s));
    }

    CZAVTypeDoc doc;
    test::CFakeTypingWindow listener;
    FakeClock clock;
    CTypingEngine engine{doc, listener, clock};
};

TEST_F(EngineTest, LineTypedWithoutErrorsBecomesOneRecord) {
    Load("\tFila\nas df g\n");
    clock.now = {1000, 0};
    Type("as df ");
    EXPECT_TRUE(listener.ticking);
    EXPECT_TRUE(listener.modified);
    // The turn ends 3.25 s after the first key at 1000.000, which is the 325 hundredths of
    // duration checked below.
    clock.now = {1003, 250};
    Type("g");
    ASSERT_EQ(doc.stats.historyCount, 1);
    const CTurnRecord& r = doc.stats.history[0];
    // "as df g" has 7 characters, its two blanks included.
    EXPECT_EQ(r.letters, 7);
    EXPECT_EQ(r.errors, 0);
    EXPECT_EQ(r.words, 2);
    EXPECT_EQ(r.duration, 325);
    EXPECT_EQ(r.kind, CourseExercise);
    EXPECT_EQ(r.exercise, 0);
    EXPECT_EQ(engine.TurnNumber(), 2);
    EXPECT_EQ(engine.Position(), 0);
    EXPECT_EQ(engine.TypedText(), "");
    EXPECT_EQ(Count(Sound::Ok), 7);
    EXPECT_EQ(Count(Sound::Done), 1);
    EXPECT_EQ(listener.sounds.back(), Sound::Done);
    // The newest disc holds this turn's 0 errors; the next slot, never filled, is -1.
    EXPECT_EQ(listener.discs[0], 0);
    EXPECT_EQ(listener.discs[1], -1);
    EXPECT_FALSE(listener.ticking);
    // The bar shows the turn's final figures with the number of the turn that begins.
    EXPECT_EQ(listener.figures, r);
    EXPECT_EQ(listener.figuresTurn, 2);
    EXPECT_EQ(listener.recorded, std::vector<CTurnRecord>{r});
    // next is the first character the new turn expects.
    EXPECT_EQ(listener.next, 'a');
    EXPECT_EQ(doc.stats.letterCorrect[' '], 2);
    EXPECT_EQ(doc.stats.letterCorrect['g'], 1);
}

// The typed text stays two characters long, so each wrong key takes the place of the one before at
// position 1. However many keys miss that position, they make one error.
TEST_F(EngineTest, ThreeWrongKeysAtOnePositionCountOneError) {
    Load("\tFila\nab\n");
    Type("a");
    for (char wrong : std::string("xyz")) {
        Type(std::string(1, wrong));
        EXPECT_EQ(engine.TypedText(), std::string("a") + wrong);
    }
    EXPECT_EQ(engine.Record().errors, 1);
    EXPECT_EQ(Count(Sound::Bad), 3);
    EXPECT_EQ(engine.CurrentMarks().Count(), 1);
    EXPECT_EQ(*engine.CurrentMarks().begin(), 1);  // the position of the missed "b"
    EXPECT_EQ(engine.Record().errorLetters, "b");
    EXPECT_EQ(doc.stats.letterErrors['b'], 1);
    EXPECT_TRUE(engine.PendingError());
    // errorLevel is 1 while an error is pending. It was -1 before any key, and after the turn ends
    // it is 0.
    EXPECT_EQ(listener.errorLevel, 1);
    Type("b");
    EXPECT_EQ(doc.stats.history[0].errors, 1);
    EXPECT_EQ(doc.stats.history[0].errorLetters, "b");
    EXPECT_EQ(listener.errorLevel, 0);  // the next turn has begun
}

// A blank as the very first key only plays a sound and shows; a blank later, where 'b' is due,
// counts against 'b'.
TEST_F(EngineTest, WrongFirstSpaceIsShownButNotCounted) {
    Load("\tFila\nab\n");
    Type(" ");
    EXPECT_EQ(engine.Record().errors, 0);
    EXPECT_EQ(engine.CurrentMarks().Count(), 0);
    EXPECT_EQ(Count(Sound::Bad), 1);
    EXPECT_EQ(engine.TypedText(), " ");
    Type("a ");  // a wrong space later in the line counts
    EXPECT_EQ(engine.Record().errors, 1);
    EXPECT_EQ(doc.stats.letterErrors['b'], 1);
}

// A wrong key before any correct one is an error, but it neither starts the clock nor marks the
// document modified; the first correct key does both.
TEST_F(EngineTest, WrongKeyBeforeTheFirstCorrectOneIsCountedUntimed) {
    Load("\tFila\nab\n");
    Type("A");  // upper case where the line has lower case
    EXPECT_EQ(engine.Record().errors, 1);
    EXPECT_EQ(doc.stats.letterErrors['a'], 1);
    EXPECT_FALSE(listener.ticking);
    EXPECT_FALSE(listener.modified);
    Type("a");
    EXPECT_TRUE(listener.ticking);
    EXPECT_TRUE(listener.modified);
}

TEST_F(EngineTest, KeysOutsideTheTypeableRangeChangeNothing) {
    Load("\tFila\nab\n");
    const int redrawsBefore = listener.fullRedraws + listener.partialRedraws;
    // The codes below the blank, 256 and above, and negatives give no sound, text, error or
    // redraw.
    for (int code : {8, 9, 10, 13, 27, 31, 256, 1000, -1}) engine.Character(code);
    EXPECT_TRUE(listener.sounds.empty());
    EXPECT_EQ(engine.TypedText(), "");
    EXPECT_EQ(engine.Record().errors, 0);
    EXPECT_EQ(listener.fullRedraws + listener.partialRedraws, redrawsBefore);
    EXPECT_EQ(listener.errorLevel, -1);
}

// An 'n' where the line has the byte 0xf1 counts against 0xf1; counts are indexed by the unsigned
// code.
TEST_F(EngineTest, UpperHalfCharactersCountUnderTheirUnsignedCode) {
    Load(
        "\tFila\n\xf1"
        "a\n");
    Type("n");
    Type("\xf1");
    EXPECT_EQ(doc.stats.letterErrors[0xf1], 1);
    EXPECT_EQ(doc.stats.letterCorrect[0xf1], 1);
    EXPECT_EQ(engine.Record().errorLetters, "\xf1");
}

// Each round types a wrong 'b', then a correct 'a', one position on. The 255-letter line is not
// finished after 251 rounds, so the turn is still open: errors reach 251 while the marks stop at
// their capacity.
TEST_F(EngineTest, MarksStopAt250WhileErrorsGoOn) {
    const std::string line(260, 'a');
    Load("\tFila\n" + line.substr(0, 255) + "\n");
    for (int i = 0; i < 251; ++i) {
        Type("b");
        Type("a");
    }
    EXPECT_EQ(engine.Record().errors, 251);
    EXPECT_EQ(engine.CurrentMarks().Count(), CMarkSet::kCapacity);
    EXPECT_EQ(doc.stats.letterErrors['a'], 251);
}

TEST_F(EngineTest, SoundOffPlaysNothingAndChangesNothingElse) {
    doc.soundOn = false;
    Load("\tFila\nab\n");
    Type("xab");
    EXPECT_TRUE(listener.sounds.empty());
    EXPECT_EQ(doc.stats.historyCount, 1);
    EXPECT_EQ(doc.stats.history[0].errors, 1);
}

// The abandoned turn keeps its letter counts but adds nothing to the history.
TEST_F(EngineTest, TurnAbandonedByTheNextExerciseLeavesNoRecord) {
    Load("\tFila\nab\ncd\n");
    Type("ax");
    ++doc.exercise;
    engine.StartExercise();
    EXPECT_EQ(doc.stats.historyCount, 0);
    EXPECT_EQ(doc.stats.letterCorrect['a'], 1);
    EXPECT_EQ(doc.stats.letterErrors['b'], 1);
    EXPECT_EQ(engine.TurnNumber(), 1);
    EXPECT_FALSE(engine.PendingError());
    EXPECT_EQ(engine.SourceLine(), "cd");
    EXPECT_EQ(engine.CurrentMarks().Count(), 0);
    EXPECT_EQ(engine.PreviousMarks().Count(), 0);
    // started records the exercise index at each start.
    EXPECT_EQ(listener.started, (std::vector<int>{0, 1}));  // the help viewer follows
    EXPECT_EQ(listener.next, 'c');
}

// The second section holds exercises 9 to 16, so exercise 11 is its third of 8, shown one-based as
// "Ec 12".
TEST_F(EngineTest, CaptionsByKind) {
    std::string course = "\tUno\n";
    for (int i = 0; i < 9; ++i) course += "x\n";
    course += "\tFila \xf1\n";
    for (int i = 0; i < 8; ++i) course += "y\n";
    doc.course.Parse(course);
    doc.exercise = 11;
    engine.StartExercise();
    EXPECT_EQ(engine.StatusText(), "Ec 12: 'Fila \xf1' 3 de 8");
    doc.exercise = 0;
    engine.StartExercise();
    EXPECT_EQ(engine.StatusText(), "Ec 1: 'Uno' 1 de 9");

    const struct {
        int kind;
        const char* caption;
    } kinds[] = {{ProblemLetters, "Ejercicio con sus letras problem\xe1ticas"},
                 {LettersInOrder, "Ejercicio libre"},
                 {RandomLetters, "Ejercicio de letras aleatorias"},
                 {7, "Ejercicio de letras aleatorias"}};  // unknown kinds keep the caption
    for (const auto& k : kinds) {
        doc.kind = k.kind;
        engine.StartExercise();
        EXPECT_EQ(engine.StatusText(), k.caption) << k.kind;
    }
}

// After "axb" the mark at 1 is in the previous set. A clean turn moves it to the older set, and a
// new mark at 0 lands in the previous set while the older set keeps its 1.
TEST_F(EngineTest, MarksRollFromCurrentToPreviousToOlder) {
    Load("\tFila\nab\n");
    Type("axb");
    EXPECT_EQ(engine.CurrentMarks().Count(), 0);
    ASSERT_EQ(engine.PreviousMarks().Count(), 1);
    EXPECT_EQ(*engine.PreviousMarks().begin(), 1);
    Type("ab");
    EXPECT_EQ(engine.PreviousMarks().Count(), 0);
    ASSERT_EQ(engine.OlderMarks().Count(), 1);
    Type("x");
    Type("ab");
    EXPECT_EQ(engine.PreviousMarks().Count(), 1);
    EXPECT_EQ(engine.OlderMarks().Count(), 1);  // older marks gather, never roll out

    doc.kind = RandomLetters;  // a line that changes every turn keeps no marks
    // The line source gives the line of the RandomLetters turns.
    engine.SetLineSource([] { return std::string("ab"); });
    engine.StartExercise();
    EXPECT_EQ(listener.started.back(), -1);  // a drill has no help page
    Type("xab");
    EXPECT_EQ(engine.PreviousMarks().Count() + engine.OlderMarks().Count(), 0);
}

// With the line empty, the first key finishes the turn, stores no record and counts no letter
// error. Once advance is set, the next key finishes again and moves on to exercise 1.
TEST_F(EngineTest, EmptyLineIsFinishedByTheFirstKey) {
    Load("\tFila\n\nab\n");
    EXPECT_EQ(engine.SourceLine(), "");
    Type("q");
    EXPECT_EQ(engine.TurnNumber(), 2);
    EXPECT_EQ(doc.stats.historyCount, 0);
    EXPECT_EQ(listener.discs[0], 0);
    EXPECT_EQ(std::count(doc.stats.letterErrors.begin(), doc.stats.letterErrors.end(), 0), 256);
    listener.advance = true;
    Type(" ");
    EXPECT_EQ(doc.exercise, 1);
    EXPECT_EQ(engine.SourceLine(), "ab");
}

// After 'a', exercise 1 starts at turn 1. After 'b' on the last exercise, only the turn number
// moves on.
TEST_F(EngineTest, AutoAdvanceMovesOnButNeverPastTheLastExercise) {
    Load("\tFila\na\nb\n");
    listener.advance = true;
    Type("a");
    EXPECT_EQ(doc.exercise, 1);
    EXPECT_EQ(engine.TurnNumber(), 1);
    Type("b");
    EXPECT_EQ(doc.exercise, 1);
    EXPECT_EQ(engine.TurnNumber(), 2);
}

// The counts are set before Load, so the first start already lists 'a' as good and 'b', with an
// error, as bad.
TEST_F(EngineTest, LetterListsUseTheDocumentLimits) {
    doc.stats.letterCorrect['a'] = 10;
    doc.stats.letterCorrect['b'] = 4;
    doc.stats.letterErrors['b'] = 1;
    Load("\tFila\nab\n");
    EXPECT_EQ(listener.good, "a");
    EXPECT_EQ(listener.bad, "b");
}

// Eleven pushes into ten slots, newest first, leave 10 down to 1; the 0 has dropped out.
TEST_F(EngineTest, PushTurnHistoryShiftsTheOldestOut) {
    Load("\tFila\nab\n");
    for (int i = 0; i < 11; ++i) engine.PushTurnHistory(i);
    const ITypingListener::TurnHistory expected{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    EXPECT_EQ(engine.TurnHistory(), expected);
    EXPECT_EQ(listener.discs, expected);
}

// The result is the gap in hundredths, truncated and never below 0. 999 ms gives 99, 700 ms gives
// 70 and 10 ms gives 1.
TEST(ElapsedHundredths, SameFormulaNeverNegative) {
    const struct {
        TimeStamp start, now;
        int hundredths;
    } cases[] = {
        {{10, 0}, {10, 999}, 99},  {{10, 500}, {11, 200}, 70},
        {{10, 995}, {11, 5}, 1},   {{10, 0}, {70, 0}, 6000},
        {{10, 500}, {10, 400}, 0}, {{20, 0}, {10, 0}, 0},  // a clock that went back
    };
    for (const auto& c : cases)
        EXPECT_EQ(ElapsedHundredths(c.start, c.now), c.hundredths)
            << c.start.seconds << "." << c.start.milliseconds;
}

TEST_F(EngineTest, ClockStandsStillWhileTheViewLacksTheFocus) {
    Load("\tFila\nasdfgh\n");
    // No key has been typed, so the pause is refused and the clock is not paused.
    engine.PauseClock();  // before the first key nothing is timed: nothing to pause
    EXPECT_FALSE(engine.ClockPaused());
    // Four letters, then a menu (paused for 53 s), a dialog (paused for 34 s), two more letters.
    clock.now = {1000, 900};
    Type("asdf");
    clock.now = {1002, 0};
    engine.PauseClock();
    clock.now = {1055, 420};
    engine.Tick();
    // The timed span runs from 1000.900 to the pause at 1002.000. That is 110 hundredths, and the
    // Tick at 1055.420 adds nothing.
    EXPECT_EQ(engine.Record().duration, 110);
    engine.ResumeClock();
    clock.now = {1055, 920};
    engine.PauseClock();
    // The second pause changes nothing; the clock is already paused.
    engine.PauseClock();
    clock.now = {1090, 0};
    Type("g");  // a key goes on with the clock
    EXPECT_FALSE(engine.ClockPaused());
    clock.now = {1090, 300};
    Type("h");
    ASSERT_EQ(doc.stats.historyCount, 1);
    EXPECT_EQ(doc.stats.history[0].duration, 190);  // 1.10 + 0.50 + 0.30 s
}

// A learner who looks away for 20 seconds: the clock runs on for five, then stands until the
// next key, and the key after the gap is timed with those five seconds only.
TEST_F(EngineTest, ClockStopsAfterFiveSecondsWithoutAKey) {
    Load("\tFila\nasdf\n");
    clock.now = {1000, 0};
    Type("a");
    clock.now = {1000, 500};
    Type("s");
    clock.now = {1004, 0};
    engine.Tick();
    EXPECT_EQ(listener.figures.duration, 400);
    EXPECT_TRUE(listener.ticking);
    clock.now = {1006, 0};
    engine.Tick();
    EXPECT_EQ(listener.figures.duration, 550);  // stopped at the last key + 5 s
    EXPECT_TRUE(engine.ClockIdle());
    EXPECT_FALSE(listener.ticking);
    clock.now = {1020, 500};
    Type("x");  // any key, a wrong one too, sets the clock going
    EXPECT_TRUE(listener.ticking);
    clock.now = {1020, 800};
    Type("d");
    clock.now = {1021, 0};
    engine.PauseClock();  // a pause while timed, then back: no idle gap is counted twice
    clock.now = {1030, 0};
    engine.ResumeClock();
    clock.now = {1030, 100};
    Type("f");
    ASSERT_EQ(doc.stats.historyCount, 1);
    // 's' adds 50 hundredths, and the idle stop adds 500 after it. The wrong 'x' restarts the
    // clock without adding time. 'd' adds 30, the pause cuts 'f''s span into 20 before it and 10
    // after, and the 9 s in between are not timed.
    EXPECT_EQ(doc.stats.history[0].duration, 0 + 50 + 500 + 30 + 20 + 10);
    // The intervals of the keys leave out the same time: they add up to the turn's.
    const CKeyTimes& keys = listener.keys;
    EXPECT_EQ(keys['s'].milliseconds, 500);
    // 'd' is timed from 's', the previous correct key: 5000 ms until the idle stop, then 300 ms
    // from 'x'.
    EXPECT_EQ(keys['d'].milliseconds, 5000 + 300);
    EXPECT_EQ(keys['f'].milliseconds, 200 + 100);
}

// Add refuses a duplicate, and once the set holds 250 it refuses every new mark. The loop
// therefore keeps 0 to 249, with 3 already present. Merge forms the union, and iteration gives 3
// before 7 although other received 7 first.
TEST(MarkSet, AddRefusesDuplicatesAndAFullSet) {
    CMarkSet set;
    EXPECT_TRUE(set.Add(3));
    EXPECT_FALSE(set.Add(3));
    for (int i = 0; i < 300; ++i) set.Add(i);
    EXPECT_EQ(set.Count(), 250);
    EXPECT_FALSE(set.Add(1000));
    CMarkSet other;
    other.Add(7);
    other.Add(3);
    CMarkSet merged;
    merged.Add(3);
    merged.Merge(other);
    EXPECT_EQ(std::vector<int>(merged.begin(), merged.end()), (std::vector<int>{3, 7}));
}

}  // namespace
}  // namespace zav
