/*
 * Turns quotes into single-sentence lines and draws repeatable samples of them. ProseSentences
 * scans each quote for an end mark that closes the quote, or is followed by a blank and an opening
 * character. It hands each candidate to Keep, which checks its length, its first and last
 * characters and every character in between. DrawSentences then takes a seeded partial shuffle of
 * the kept list.
 */
#include "core/words/prose.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "core/words/letters.h"
#include "core/words/word_random.h"

namespace zav {
namespace {

constexpr std::size_t kShortest = 20;
constexpr std::size_t kLongest = 200;

bool IsProseCharacter(unsigned char c) {
    if (IsLetterCp1252(c) || (c >= '0' && c <= '9')) return true;
    static constexpr std::string_view kMarks = " .,;:?!'\"()-\xbf\xa1\xab\xbb";
    return kMarks.find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsEnd(char c) {
    return c == '.' || c == '!' || c == '?';
}

bool IsOpening(unsigned char c) {
    // A capital is a letter that is its own upper case and has a different lower case, so ß, which
    // has no other case here, does not open a sentence. The two other codes are the opening
    // punctuation marks.
    return (IsLetterCp1252(c) && UpperCp1252(c) == c && LowerCp1252(c) != c) || c == 0xBF ||
           c == 0xA1;
}

bool Keep(std::string_view sentence) {
    if (sentence.size() < kShortest || sentence.size() > kLongest) return false;
    if (!IsOpening(static_cast<unsigned char>(sentence.front())) || !IsEnd(sentence.back()))
        return false;
    return std::all_of(sentence.begin(), sentence.end(),
                       [](char c) { return IsProseCharacter(static_cast<unsigned char>(c)); });
}

}  // namespace

std::vector<std::string> ProseSentences(const std::vector<std::string>& quotes) {
    std::vector<std::string> sentences;
    for (const auto& quote : quotes) {
        std::size_t start = 0;
        for (std::size_t i = 0; i < quote.size(); ++i) {
            const bool last = i + 1 == quote.size();
            const bool boundary =
                IsEnd(quote[i]) && (last || (quote[i + 1] == ' ' && i + 2 < quote.size() &&
                                             IsOpening(static_cast<unsigned char>(quote[i + 2]))));
            if (!boundary) continue;
            const std::string_view sentence(quote.data() + start, i + 1 - start);
            if (Keep(sentence)) sentences.emplace_back(sentence);
            // Adding 2 skips the blank. Text after the last boundary, when a quote ends without an
            // end mark, is never emitted.
            start = i + 2;
        }
    }
    return sentences;
}

std::vector<std::string> DrawSentences(const std::vector<std::string>& sentences,
                                       std::uint32_t seed, std::size_t count) {
    // The first `count` places of a seeded shuffle: different sentences, each equally likely.
    std::vector<std::size_t> order(sentences.size());
    std::iota(order.begin(), order.end(), 0);
    CWordRandom random(seed);
    count = std::min(count, order.size());
    std::vector<std::string> drawn;
    for (std::size_t i = 0; i < count; ++i) {
        // j is never below i, so places before i stay settled and no sentence is drawn twice.
        const auto j = i + random.Below(static_cast<std::uint32_t>(order.size() - i));
        std::swap(order[i], order[j]);
        drawn.push_back(sentences[order[i]]);
    }
    return drawn;
}

}  // namespace zav
