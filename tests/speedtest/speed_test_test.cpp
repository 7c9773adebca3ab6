#include "core/speedtest/speed_test.h"

#include <gtest/gtest.h>

#include <string>

namespace zav {
namespace {

using Outcome = CSpeedTest::KeyOutcome;

// Types `keys` one every `stepMs` from `fromMs`; the outcome of the last key.
Outcome TypeKeys(CSpeedTest& test, const std::string& keys, std::int64_t fromMs, int stepMs) {
    Outcome last = Outcome::Ignored;
    for (char key : keys) {
        last = test.Key(static_cast<unsigned char>(key), fromMs);
        fromMs += stepMs;
    }
    return last;
}

TEST(SpeedTest, TimedTestEndsAtItsLimitFromTheFirstKey) {
    CSpeedTest test({LengthUnit::Seconds, 60}, "el gato come pescado");
    // Nothing runs before the first key; a space pressed to begin is no mistake.
    EXPECT_FALSE(test.Tick(500000));
    EXPECT_EQ(test.Key(' ', 1000), Outcome::Ignored);
    EXPECT_FALSE(test.Started());
    EXPECT_EQ(TypeKeys(test, "el gatx", 10000, 1000), Outcome::Wrong);
    EXPECT_TRUE(test.PendingError());
    EXPECT_EQ(test.RemainingMs(40000), 30000);
    EXPECT_FALSE(test.Tick(69999));
    EXPECT_TRUE(test.Tick(70000));
    EXPECT_TRUE(test.Finished());
    EXPECT_EQ(test.Key('o', 70001), Outcome::Ignored);

    const TestFigures f = test.Figures(999999);
    EXPECT_EQ(f.durationMs, 60000);
    EXPECT_EQ(f.characters, 6);
    EXPECT_EQ(f.errors, 1);
    EXPECT_EQ(test.WordsTyped(), 1);

    // A key that comes after the limit ends the test and is not counted.
    CSpeedTest late({LengthUnit::Seconds, 60}, "abc");
    late.Key('a', 0);
    EXPECT_EQ(late.Key('b', 60000), Outcome::Finished);
    EXPECT_EQ(late.Figures(60000).characters, 1);
}

TEST(SpeedTest, WordTestEndsWithItsLastWord) {
    CSpeedTest test({LengthUnit::Words, 3}, "  uno\tdos\n tres cuatro ");
    EXPECT_EQ(test.Passage(), "uno dos tres");
    EXPECT_EQ(OneLine("50\xA0%,\r\n sin\xAD"
                      "fin"),
              "50 %, sinfin");
    EXPECT_EQ(TypeKeys(test, "uno dos tre", 5000, 100), Outcome::Correct);
    EXPECT_EQ(test.WordsTyped(), 2);
    EXPECT_EQ(test.Key('s', 6100), Outcome::Finished);
    EXPECT_EQ(test.WordsTyped(), 3);
    // No time limit: the test lasted from the first key to the last.
    EXPECT_EQ(test.ElapsedMs(999999), 1100);
    EXPECT_EQ(test.Figures(999999).characters, 12);
}

TEST(SpeedTest, ShortPassageGetsMoreTextOrStartsOver) {
    // Without more text, a timed test starts the passage over.
    CSpeedTest wrapped({LengthUnit::Seconds, 60}, "ab\ncd");
    EXPECT_EQ(wrapped.Passage().substr(0, 18), "ab cd ab cd ab cd ");
    EXPECT_GE(wrapped.Passage().size(), CSpeedTest::kLookahead);

    // With a source, the passage goes on with its text, asked for as the typist advances.
    int asked = 0;
    CSpeedTest fed({LengthUnit::Seconds, 60}, "inicio", [&asked] {
        ++asked;
        return std::string(99, 'x');
    });
    EXPECT_EQ(fed.Passage().substr(0, 10), "inicio xxx");
    const int before = asked;
    TypeKeys(fed, "inicio " + std::string(99, 'x') + " xxxx", 0, 100);
    EXPECT_GT(asked, before);
    EXPECT_GE(fed.Passage().size() - fed.Position(), CSpeedTest::kLookahead);

    // A test of words takes what it lacks from the source, or repeats the passage.
    CSpeedTest words({LengthUnit::Words, 5}, "sol luna", [] { return "mar"; });
    EXPECT_EQ(words.Passage(), "sol luna mar mar mar");
    CSpeedTest repeated({LengthUnit::Words, 3}, "sol luna");
    EXPECT_EQ(repeated.Passage(), "sol luna sol");

    // Nothing to type: the test never starts.
    CSpeedTest empty({LengthUnit::Seconds, 60}, " \n ");
    EXPECT_EQ(empty.Key('a', 0), Outcome::Ignored);
    EXPECT_FALSE(empty.Started());
}

}  // namespace
}  // namespace zav
