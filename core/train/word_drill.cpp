/*
 * Builds word drills in two steps. PoolOf builds, once per letter, the indexes of the list's words
 * that hold it and their running sums of WordWeight. Piece then draws one word or group from a
 * pool with a seeded CWordRandom, so the same seed gives the same drill. ReallySlowLetters scores
 * each key against the learner's median time per key and against the accuracy rule, and keeps the
 * worst.
 */
#include "core/train/word_drill.h"

#include <algorithm>
#include <vector>

#include "core/train/line_generator.h"
#include "core/words/letters.h"
#include "core/words/word_list.h"
#include "core/words/word_random.h"

namespace zav {
namespace {

// Fewer words than kEnoughWords means groups instead of words. kSlack is how far the drill may
// fall short of or pass its length, and kGroup is a group's size. Once kMisfits pieces in all have
// failed to fit, the drill stops.
constexpr std::size_t kEnoughWords = 3;
constexpr int kSlack = 5;
constexpr int kGroup = 3;
constexpr int kMisfits = 24;

struct DrillLetter {
    char key = 0;
    bool capital = false;
    std::vector<std::uint32_t> words;
    // cumulative[i] is the summed weight of words[0] through words[i], so its last value is the
    // pool's total.
    std::vector<double> cumulative;
};

DrillLetter PoolOf(const CWordList& list, char key) {
    DrillLetter letter;
    letter.key = key;
    const auto code = static_cast<unsigned char>(key);
    letter.capital = IsLetterCp1252(code) && LowerCp1252(code) != code;
    const char lower = static_cast<char>(LowerCp1252(code));
    // A key the list's letter masks do not know has bit 0 and an empty pool, so it is drilled by
    // groups.
    const LetterMask bit = list.MaskOf(std::string(1, lower));
    if (bit == 0) return letter;
    for (std::uint32_t i = 0; i < list.Size(); ++i) {
        if ((list.Letters(i) & bit) == 0) continue;
        // A capital takes only words that begin with its lowercase letter, so that raising the
        // first character gives the capital.
        if (letter.capital && list.Word(i).front() != lower) continue;
        letter.words.push_back(i);
        letter.cumulative.push_back((letter.cumulative.empty() ? 0 : letter.cumulative.back()) +
                                    WordWeight(list.Count(i)));
    }
    return letter;
}

std::string Piece(const CWordList& list, const DrillLetter& letter, std::string_view all,
                  CWordRandom& random) {
    if (letter.words.size() < kEnoughWords) {
        // The key plus random characters of the drill's keys, with the key then swapped to a
        // random place among the three.
        std::string group(1, letter.key);
        while (static_cast<int>(group.size()) < kGroup)
            group += all[random.Below(static_cast<std::uint32_t>(all.size()))];
        std::swap(group[0], group[random.Below(kGroup)]);
        return group;
    }
    // A point in the total weight; upper_bound finds the first word whose running sum passes it.
    // Example: weights 2 and 1 give sums 2 and 3, so a pick of 2.5 takes the second word. The min
    // keeps the index in range when the pick is not below the last sum.
    const double pick = random.Unit() * letter.cumulative.back();
    const auto at = std::upper_bound(letter.cumulative.begin(), letter.cumulative.end(), pick);
    const auto index =
        std::min<std::size_t>(at - letter.cumulative.begin(), letter.words.size() - 1);
    std::string word(list.Word(letter.words[index]));
    if (letter.capital)
        word.front() = static_cast<char>(UpperCp1252(static_cast<unsigned char>(word.front())));
    return word;
}

}  // namespace

std::string WordDrill(const CWordList& words, std::string_view letters, std::uint32_t seed,
                      int length) {
    std::string keys;
    for (char c : letters) {
        // Blanks are dropped and repeats removed; the first appearance of each key sets its place
        // in the rotation.
        if (c != ' ' && keys.find(c) == std::string::npos) keys += c;
    }
    if (keys.empty()) return {};
    std::vector<DrillLetter> pools;
    for (char c : keys) pools.push_back(PoolOf(words, c));
    CWordRandom random(seed);
    std::string drill;
    // A random first letter, then the letters in rotation through `turn`.
    std::size_t turn = random.Below(static_cast<std::uint32_t>(pools.size()));
    int misfits = 0;
    // Stops once the drill is within kSlack of `length`: with 50, at 45 characters or more. A
    // piece that would pass 55 with its joining blank is dropped as a misfit. `turn` does not move
    // then, so the same letter tries again.
    while (static_cast<int>(drill.size()) < length - kSlack && misfits < kMisfits) {
        const std::string piece = Piece(words, pools[turn % pools.size()], keys, random);
        const int needed = static_cast<int>(piece.size()) + (drill.empty() ? 0 : 1);
        if (static_cast<int>(drill.size()) + needed > length + kSlack) {
            ++misfits;
            continue;
        }
        if (!drill.empty()) drill += ' ';
        drill += piece;
        ++turn;
    }
    return drill;
}

std::string ReallySlowLetters(const KeyFigureTable& keys, std::size_t most,
                              const CSlowLetterRule& rule) {
    std::vector<double> times;
    // Starting at '!' leaves out the blank and the control codes.
    for (int c = '!'; c < 256; ++c) {
        if (keys[c].samples >= rule.minSamples && keys[c].msPerKey > 0)
            times.push_back(keys[c].msPerKey);
    }
    double median = 0;
    if (!times.empty()) {
        // With an even count this takes the upper of the two middle times.
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        median = times[times.size() / 2];
    }
    std::vector<std::pair<double, char>> found;
    for (int c = '!'; c < 256; ++c) {
        const CKeyFigures& key = keys[c];
        double badness = 0;
        // Example: median 200 ms and slower 1.25. A key at 260 ms adds 0.3; with accuracy 0.94
        // against 97 it adds another 0.3.
        if (median > 0 && key.samples >= rule.minSamples && key.msPerKey >= median * rule.slower)
            badness += key.msPerKey / median - 1;
        if (key.errors >= rule.minErrors && key.accuracy * 100 < rule.accuracyPercent)
            badness += (rule.accuracyPercent / 100.0 - key.accuracy) * 10;
        if (badness > 0) found.emplace_back(badness, static_cast<char>(c));
    }
    // The stable sort keeps keys of equal badness in code order.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string letters;
    for (const auto& entry : found) {
        if (letters.size() >= most) break;
        letters += entry.second;
    }
    return letters;
}

}  // namespace zav
