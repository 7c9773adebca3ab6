/*
 * Builds endless test text from two sources. CProseStream walks sentences in a seeded shuffled
 * order and reshuffles with the next seed after each full pass. CommonWords keeps the most
 * frequent all-lowercase words of a word list, and CCommonWordStream picks among them at random
 * without repeating the previous pick. Both Next methods join their items with single blanks, and
 * both keep their position across calls.
 */
#include "core/words/test_text.h"

#include <algorithm>
#include <numeric>

#include "core/words/letters.h"
#include "core/words/prose.h"
#include "core/words/word_list.h"

namespace zav {
namespace {

bool SmallLetters(std::string_view word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        // Capitalised words, digits and marks are excluded; ß counts, since LowerCp1252 leaves it
        // unchanged.
        return IsLetterCp1252(c) && LowerCp1252(c) == c;
    });
}

}  // namespace

CProseStream::CProseStream(std::vector<std::string> sentences, std::uint32_t seed)
    : sentences_(std::move(sentences)), seed_(seed) {}

std::string CProseStream::Next(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count && !sentences_.empty(); ++i) {
        // A new shuffle once every sentence has been given.
        if (next_ == order_.size()) {
            // Incrementing the seed gives each pass a new order, while the whole sequence stays
            // the same for the same starting seed.
            order_ = DrawSentences(sentences_, seed_++, sentences_.size());
            next_ = 0;
        }
        if (!text.empty()) text += ' ';
        text += order_[next_++];
    }
    return text;
}

std::vector<std::string> CommonWords(const CWordList& list, std::size_t pool) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < list.Size(); ++i)
        if (list.Count(i) > 0 && SmallLetters(list.Word(i))) found.push_back(i);
    // The list is in byte order, so a stable sort keeps ties in it.
    std::stable_sort(found.begin(), found.end(),
                     [&](std::size_t a, std::size_t b) { return list.Count(a) > list.Count(b); });
    // The list is cut to the pool size, so a pool of 0 gives no words.
    found.resize(std::min(found.size(), pool));
    std::vector<std::string> words;
    words.reserve(found.size());
    for (std::size_t i : found) words.emplace_back(list.Word(i));
    return words;
}

CCommonWordStream::CCommonWordStream(std::vector<std::string> words, std::uint32_t seed)
    : words_(std::move(words)), random_(seed), previous_(words_.size()) {}

std::string CCommonWordStream::Next(std::size_t count) {
    std::string text;
    const auto size = static_cast<std::uint32_t>(words_.size());
    for (std::size_t i = 0; i < count && size > 0; ++i) {
        std::size_t word = random_.Below(size);
        // Example: with 4 words, previous 2 and a draw of 2, offsets 1 to 3 give 3, 0 or 1, never
        // 2. With a single word, repeats cannot be avoided.
        if (word == previous_ && size > 1) word = (word + 1 + random_.Below(size - 1)) % size;
        previous_ = word;
        if (!text.empty()) text += ' ';
        text += words_[word];
    }
    return text;
}

}  // namespace zav
