#include "core/speedtest/test_figures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/speedtest/key_presses.h"
#include "tutor/keyboard/xkb_keyboard.h"

namespace zav {
namespace {

// The keystrokes of typing `keys` against `passage` by the tutor's rule (a wrong key does not
// move on), one key every `stepMs` from 0.
std::vector<Keystroke> Typed(const std::string& passage, const std::string& keys, int stepMs) {
    std::vector<Keystroke> out;
    std::size_t position = 0;
    for (std::size_t i = 0; i < keys.size() && position < passage.size(); ++i) {
        const auto expected = static_cast<unsigned char>(passage[position]);
        const auto typed = static_cast<unsigned char>(keys[i]);
        out.push_back({expected, typed, typed == expected, std::int64_t(i) * stepMs});
        if (typed == expected) ++position;
    }
    return out;
}

TEST(KeyPresses, ModifiersAndDeadKeysCountAsPresses) {
    // Keys as the Spanish keyboard has them: the acute dead key, A, U, 2.
    CKeyboardMap map(KeyShape::Iso, "es");
    const int dead = map.KeyIndex("AC11"), a = map.KeyIndex("AC01"), u = map.KeyIndex("AD07");
    map.SetSequence('a', {{a}});
    map.SetSequence('A', {{a, true}});
    map.SetSequence(0xE1, {{dead}, {a}});                         // á
    map.SetSequence(0xC1, {{dead}, {a, true}});                   // Á
    map.SetSequence(0xFC, {{dead, true}, {u}});                   // ü
    map.SetSequence('@', {{map.KeyIndex("AE02"), false, true}});  // AltGr+2
    struct Case {
        unsigned char code;
        int withMap, spanish;
    };
    for (const Case& c :
         {Case{'a', 1, 1}, Case{'A', 2, 2}, Case{0xE1, 2, 2}, Case{0xC1, 3, 3}, Case{0xFC, 3, 3},
          Case{'@', 2, 2}, Case{0xDC, 4, 4}, Case{0xF1, 1, 1}, Case{0xD1, 2, 2}, Case{0xBF, 2, 2},
          Case{0xA1, 1, 1}, Case{0x80, 2, 2}, Case{' ', 1, 1}, Case{'7', 1, 1}}) {
        // A character the map cannot type is counted on the Spanish keyboard.
        EXPECT_EQ(KeyPresses(c.code, &map), c.withMap) << int(c.code);
        EXPECT_EQ(KeyPresses(c.code, nullptr), c.spanish) << int(c.code);
    }
    // An exercise turn's presses: its correct keys only, errors and untimed first key alike.
    CKeyTimes turn;
    for (unsigned char code : {'a', 'a', 'A', '\xe1', ' '}) turn.Correct(code, {});
    turn.Error('b');
    EXPECT_EQ(KeyPresses(turn, &map), 1 + 1 + 2 + 2 + 1);
}

TEST(KeyPresses, SpanishCountIsTheSpanishLayouts) {
    const auto map = BuildKeyboardMap("es");
    ASSERT_TRUE(map);
    int compared = 0;
    for (int code = 32; code < 256; ++code) {
        const auto c = static_cast<unsigned char>(code);
        // What the keys do not show (AltGr combinations such as "\xAB" or "\xE6") counts 1; a
        // lone "\xA8" is Shift+dead key and the space bar, where XKB presses the dead key twice.
        if (map->Sequence(c).empty() || c == 0xA8 ||
            (SpanishKeyPresses(c) == 1 && KeyPresses(c, &*map) > 1))
            continue;
        EXPECT_EQ(SpanishKeyPresses(c), KeyPresses(c, &*map)) << "code " << code;
        ++compared;
    }
    EXPECT_GT(compared, 150);
}

TEST(TestFigures, CountsSpeedsAndAccuracy) {
    struct Case {
        const char* passage;
        const char* keys;
        int stepMs;
        std::int64_t durationMs;
        int keystrokes, characters, typed, errors;
        double kpm, wpm, net, accuracy;
    };
    const Case cases[] = {
        // A capital is Shift and the letter; an accented vowel the dead key and the vowel.
        {"Aa", "Aa", 1000, 60000, 3, 2, 2, 0, 3, 0.4, 0.4, 100},
        {"\xE1\xC1", "\xE1\xC1", 1000, 60000, 5, 2, 2, 0, 5, 0.4, 0.4, 100},
        // Three wrong keys at one position are one error; only correct characters count.
        {"casa", "cxyzasa", 1000, 30000, 4, 4, 7, 1, 8, 1.6, 0, 4 * 100.0 / 7},
        {"casa", "cxasxa", 1000, 6000, 4, 4, 6, 2, 40, 8, 0, 4 * 100.0 / 6},
        // 10 characters and 1 error in 6 s: 20 words a minute less 10 errors a minute.
        {"hola mundo", "hola mumndo", 500, 6000, 10, 10, 11, 1, 100, 20, 10, 1000.0 / 11},
        // Nothing typed, or no time: no speed and no accuracy.
        {"hola", "", 1000, 60000, 0, 0, 0, 0, 0, 0, 0, 0},
        {"hola", "hola", 0, 0, 4, 4, 4, 0, 0, 0, 0, 100},
    };
    for (const Case& c : cases) {
        const auto keys = Typed(c.passage, c.keys, c.stepMs);
        const TestFigures f = ComputeFigures(keys, c.durationMs);
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(f.keystrokes, c.keystrokes);
        EXPECT_EQ(f.characters, c.characters);
        EXPECT_EQ(f.typed, c.typed);
        EXPECT_EQ(f.errors, c.errors);
        EXPECT_DOUBLE_EQ(f.keystrokesPerMinute, c.kpm);
        EXPECT_DOUBLE_EQ(f.wordsPerMinute, c.wpm);
        EXPECT_DOUBLE_EQ(f.netWordsPerMinute, c.net);
        EXPECT_DOUBLE_EQ(f.accuracy, c.accuracy);
    }
}

// `counts[i]` correct characters spread over the i-th 5-second span.
std::vector<Keystroke> Paced(const std::vector<int>& counts) {
    std::vector<Keystroke> keys;
    for (std::size_t span = 0; span < counts.size(); ++span)
        for (int k = 0; k < counts[span]; ++k)
            keys.push_back({'a', 'a', true, std::int64_t(span) * 5000 + k * 5000 / counts[span]});
    return keys;
}

TEST(TestFigures, ConsistencyIsOneLessTheVariationOfFiveSecondSpans) {
    struct Case {
        std::vector<int> counts;
        std::int64_t durationMs;
        double consistency;
    };
    const Case cases[] = {
        {{20, 20, 20}, 15000, 100},
        // Mean 15, standard deviation 5: a variation of a third.
        {{10, 20, 10, 20}, 20000, 100 * (1 - 5.0 / 15)},
        // The tail after the last full span does not count.
        {{10, 20, 10, 20, 1}, 24000, 100 * (1 - 5.0 / 15)},
        // Variation beyond the mean gives 0, not a negative figure.
        {{0, 0, 0, 30}, 20000, 0},
        {{0, 0}, 10000, 0},
        // Under two full spans there is nothing to compare.
        {{30}, 9999, kNoFigure},
    };
    for (const Case& c : cases) {
        const auto keys = Paced(c.counts);
        EXPECT_NEAR(Consistency(keys, c.durationMs), c.consistency, 1e-9) << c.durationMs;
    }
    // Wrong keys do not count toward a span's speed.
    auto keys = Paced({20, 20});
    keys.push_back({'a', 'b', false, 100});
    EXPECT_DOUBLE_EQ(ComputeFigures(keys, 10000).consistency, 100);
}

}  // namespace
}  // namespace zav
