#pragma once
// A letter model of a language, learnt from its word list: how often each letter follows each
// pair of letters (and each single letter, for the pairs never seen), word starts and ends
// included. It makes pseudo-words that read like the language, from any set of letters, for
// practice when too few real words can be written with the letters a learner knows.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/words/word_random.h"

namespace zav {

// Which letters a word uses: bit i for letter i of the model's alphabet.
using LetterMask = std::uint64_t;

class CLetterModel {
  public:
    // The alphabet holds at most this many letters; any further letter shares the last bit,
    // which no set of letters ever includes.
    static constexpr int kMaxLetters = 63;

    // Learns the model from words of Windows-1252 letters; the alphabet is every letter they
    // use, in code order.
    void Learn(const std::vector<std::string_view>& words);

    const std::string& Alphabet() const { return alphabet_; }
    LetterMask MaskOf(std::string_view text) const;
    // True when every letter of `word` is in `allowed`.
    bool Fits(std::string_view word, LetterMask allowed) const {
        return (MaskOf(word) & ~allowed) == 0;
    }

    // A pseudo-word of `minLength` to `maxLength` letters of `allowed`, holding `required`
    // (when not 0 and allowed), or beginning with it when `first` is set; at least a length
    // drawn between the two, then it ends where words of the list end. Empty when `allowed`
    // holds no letter of the alphabet.
    std::string Generate(CWordRandom& random, LetterMask allowed, unsigned char required,
                         bool first, int minLength = 2, int maxLength = 7) const;

    std::size_t HeapBytes() const;

  private:
    int Symbols() const { return static_cast<int>(alphabet_.size()) + 1; }  // letters + boundary
    int Boundary() const { return static_cast<int>(alphabet_.size()); }
    // The next symbol after the pair (a, b), among the allowed letters and, once the word is
    // long enough, its end.
    int Next(CWordRandom& random, int a, int b, LetterMask allowed, bool mayEnd) const;
    std::string Attempt(CWordRandom& random, LetterMask allowed, int firstSymbol, int minLength,
                        int maxLength) const;

    std::string alphabet_;
    std::array<std::int8_t, 256> index_{};  // letter → bit, -1 for bytes not in the alphabet
    std::vector<std::uint32_t> triples_;    // [a][b][c]
    std::vector<std::uint32_t> pairs_;      // [b][c]
};

}  // namespace zav
