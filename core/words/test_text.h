#pragma once
// The text of a timed test, on text the learner has not practised: running prose from the quote
// corpus, or the commonest words of the word list. Each gives its text a piece at a time for as
// long as a test asks, the same pieces for the same seed.
#include <cstdint>
#include <string>
#include <vector>

#include "core/words/word_random.h"

namespace zav {

class CWordList;

// Sentences in a seeded shuffle: every sentence once before any comes again.
class CProseStream {
  public:
    CProseStream(std::vector<std::string> sentences, std::uint32_t seed);
    // The next `count` sentences joined by blanks; empty without sentences.
    std::string Next(std::size_t count = 4);

  private:
    std::vector<std::string> sentences_;
    std::vector<std::string> order_;
    std::size_t next_ = 0;
    std::uint32_t seed_;
};

// How many of the commonest words a test of common words draws from: the few hundred words that
// make up about half of any Spanish text.
inline constexpr std::size_t kCommonWordPool = 300;

// The `pool` words of the list with the highest counts in the corpus, commonest first (ties in
// byte order), written in small letters only: a proper name or an abbreviation is no common
// word. Empty when the list has no counts.
std::vector<std::string> CommonWords(const CWordList& list, std::size_t pool = kCommonWordPool);

// Common words drawn at random, each as likely, never one word twice in a row.
class CCommonWordStream {
  public:
    CCommonWordStream(std::vector<std::string> words, std::uint32_t seed);
    // The next `count` words joined by blanks; empty without words.
    std::string Next(std::size_t count = 30);

  private:
    std::vector<std::string> words_;
    CWordRandom random_;
    std::size_t previous_;
};

}  // namespace zav
