// What the learner types: generated lines and word drills, from the fixture list, seed fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/train/line_generator.h"
#include "core/train/word_drill.h"
#include "tests/train/word_fixture.h"

namespace zav {
namespace {

// Counts a word as holding a key when any single byte of `keys` occurs in it; an empty `keys`
// never matches, so a case with no weak keys counts no weak words.
bool HoldsAny(const std::string& word, const std::string& keys) {
    return word.find_first_of(keys) != std::string::npos;
}

// Each case gives the unlocked keys and the weak ones, with lower bounds on two shares measured
// over all words of 40 generated lines.
TEST(LineGeneratorTest, LinesFitTheLearner) {
    const auto list = test::FixtureWords();
    struct Case {
        const char* learner;
        std::string keys;
        std::string weak;
        double minReal;  // share of real words
        double minWeak;  // share of words holding a weak key
        // Set only for the case whose keys include capitals and marks; it turns off the check that
        // real words appear verbatim in the list.
        bool marked = false;
    } cases[] = {
        // No word of the list is written with f j d k: pseudo-words only.
        {"beginner", "fjdk", "k", 0.0, 0.75},
        {"home row", "fjdksla\xf1gh", "g", 1.0, 0.75},
        {"home and top rows",
         "fjdksla\xf1gheiru"
         "tywoqp",
         "eu", 0.9, 0.75},
        {"accents, capitals and marks",
         "fjdksla\xf1gheiru"
         "tywoqpvmnbcxzFJDKSLA\xd1GHEIRUTYWOQPVMNBCXZ\xe1\xe9\xed\xf3\xfa\xfc,.\xbf?",
         "\xe1"
         "E?",
         0.9, 0.75, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.learner);
        // Seed 42 is fixed so the lines, and so the counted shares, come out the same on every
        // run.
        CLineGenerator generator(*list, c.keys, c.weak, 42);
        int words = 0, real = 0, weak = 0;
        for (int i = 0; i < 40; ++i) {
            const CTrainLine line = generator.Next();
            const std::string text = line.Text();
            // The keys used here are one byte each, so the byte count of a line is also its count
            // of typed characters, which must fall between 50 and 60.
            EXPECT_GE(text.size(), 50u) << text;
            EXPECT_LE(text.size(), 60u) << text;
            // Every byte must be an unlocked key or a blank: no line asks for a key the learner
            // has not reached.
            EXPECT_EQ(text.find_first_not_of(c.keys + " "), std::string::npos) << text;
            for (const auto& word : line.words) {
                ASSERT_FALSE(word.text.empty());
                ++words;
                real += word.pseudo ? 0 : 1;
                weak += HoldsAny(word.text, c.weak) ? 1 : 0;
                // Without capitals and marks: a real word is in the list, a pseudo-word not.
                if (!c.marked) {
                    EXPECT_NE(list->Contains(word.text), word.pseudo) << word.text;
                }
            }
        }
        // The bounds apply to the totals over all 40 lines, not to each line; with 400 words and
        // 0.9, at least 360 must be real.
        EXPECT_GE(real, c.minReal * words);
        // A bound of 1.0 is restated as an exact count so that a single pseudo-word fails with its
        // own message.
        if (c.minReal == 1.0) {
            EXPECT_EQ(real, words) << "pseudo-words where real ones fit";
        }
        EXPECT_GE(weak, c.minWeak * words);
    }
}

TEST(LineGeneratorTest, CommonWordsComeMoreOften) {
    const auto list = test::FixtureWords();
    CLineGenerator generator(*list, "fjdksla\xf1gh", "", 7);
    int common = 0, rare = 0;  // "la", 15 times in the corpus; "falda", never
    for (int i = 0; i < 100; ++i) {
        for (const auto& word : generator.Next().words) {
            common += word.text == "la" ? 1 : 0;
            rare += word.text == "falda" ? 1 : 0;
        }
    }
    // With no weak keys, corpus frequency drives the choice; if "falda" never comes up, "la" must
    // still appear more than 10 times, and each "falda" raises the bar by 10.
    EXPECT_GT(common, 10 * rare + 10);
}

TEST(LineGeneratorTest, TheSameSeedGivesTheSameLines) {
    const auto list = test::FixtureWords();
    // Each call builds a fresh generator, so equal seeds start from the same state; comparing two
    // lines checks more than the first draw.
    auto lines = [&](std::uint32_t seed) {
        CLineGenerator generator(*list, "fjdksla\xf1gheiru", "r", seed);
        return generator.Next().Text() + "\n" + generator.Next().Text();
    };
    EXPECT_EQ(lines(1), lines(1));
    // Seeds 1 and 2 must already differ within two lines with this fixture list.
    EXPECT_NE(lines(1), lines(2));
    // Without a word list there is nothing to give, and nothing breaks.
    const auto none = CWordList::FromText("", {});
    // An empty list yields a line with no words instead of failing.
    EXPECT_TRUE(CLineGenerator(*none, "fjdk", "k", 1).Next().words.empty());
}

TEST(WordDrillTest, RealWordsWhereTheListHasThemGroupsElse) {
    const auto list = test::FixtureWords();
    struct Case {
        const char* letters;
        bool words;  // whole words of the list; else groups of three
    } cases[] = {{"g", true}, {"E", true}, {"\xe1h", true}, {"k,", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letters);
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            // Five seeds per case, so a drill that fits the rules by chance on one seed is not
            // enough.
            const std::string drill = WordDrill(*list, c.letters, seed);
            EXPECT_GE(drill.size(), 45u) << drill;
            EXPECT_LE(drill.size(), 55u) << drill;
            // Together with the length bounds: a drill of 45 to 55 bytes with no trailing blank.
            EXPECT_NE(drill.back(), ' ');
            std::size_t start = 0;
            while (start < drill.size()) {
                // The last piece has no blank after it; find then returns npos, which min clamps
                // to the drill's length.
                const auto end = std::min(drill.find(' ', start), drill.size());
                const std::string piece = drill.substr(start, end - start);
                EXPECT_TRUE(HoldsAny(piece, c.letters)) << piece;
                if (c.words) {
                    std::string lower = piece;
                    // Only the first byte is lowered before the lookup, since a drill word may
                    // begin with a capital, as in the "E" case, while the list is looked up in
                    // lower case.
                    lower[0] =
                        static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
                    EXPECT_TRUE(list->Contains(lower)) << piece;
                } else {
                    EXPECT_EQ(piece.size(), 3u) << piece;
                }
                start = end + 1;
            }
        }
    }
}

TEST(WordDrillTest, OnlyLettersThatReallyAreSlowOrMissed) {
    // Eight letters sit at 200 ms with 40 samples each; only 'a' varies, so any letter reported
    // must be 'a'.
    auto keys = [](double aMs, double accuracy, int errors) {
        KeyFigureTable table{};
        for (char c : std::string("sdfghjkl")) {
            table[static_cast<unsigned char>(c)].msPerKey = 200;
            table[static_cast<unsigned char>(c)].samples = 40;
        }
        CKeyFigures& a = table['a'];
        a.msPerKey = aMs;
        a.samples = 40;
        a.accuracy = accuracy;
        a.errors = errors;
        return table;
    };
    struct Case {
        const char* name;
        KeyFigureTable table;
        const char* slow;
    } cases[] = {
        {"all alike", keys(200, 1, 0), ""},
        {"a fifth slower: within the usual spread", keys(240, 1, 0), ""},
        {"a third slower", keys(270, 1, 0), "a"},
        {"missed often", keys(200, 0.9, 4), "a"},
        {"one slip", keys(200, 0.9, 1), ""},
    };
    // Read from the cases: 270 ms against 200 is slow enough and 240 is not; at 0.9 accuracy, four
    // errors count but one does not.
    for (const auto& c : cases) EXPECT_EQ(ReallySlowLetters(c.table), c.slow) << c.name;
}

}  // namespace
}  // namespace zav
