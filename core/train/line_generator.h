#pragma once
// The lines of adaptive practice: Spanish words written with the unlocked keys only, most of
// them holding one of the weakest keys, common words more often than rare ones; pseudo-words of
// the letter model where too few real words can be written.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/words/word_list.h"
#include "core/words/word_random.h"

namespace zav {

struct CGeneratedWord {
    std::string text;     // Windows-1252, with its capital and marks
    bool pseudo = false;  // made by the letter model: not a word of the list
};

struct CTrainLine {
    std::vector<CGeneratedWord> words;
    // The words joined by single blanks.
    std::string Text() const;
};

// A course line is about 50 characters; a line never grows past `maxLength`.
struct CLineOptions {
    int minLength = 50;
    int maxLength = 60;
};

// How much a word weighs in a draw from its corpus count: a quarter for a word the corpus lacks,
// about 8 for one seen once, about 100 for the commonest ("la", 5000 times). Nine words of ten
// drawn are then words of the corpus, and the logarithm keeps the few commonest from filling
// every line.
double WordWeight(std::uint32_t count);

class CLineGenerator {
  public:
    // `unlocked` and `weak` are Windows-1252 characters; `weak` keys that are not unlocked are
    // ignored. The list must outlive the generator.
    CLineGenerator(const CWordList& words, std::string_view unlocked, std::string_view weak,
                   std::uint32_t seed, CLineOptions options = {});

    CTrainLine Next();
    // Whether real words are too few for the unlocked keys, so that pseudo-words fill in.
    double PseudoShare() const { return pseudoShare_; }

  private:
    // Fitting words with their cumulative weights.
    struct Pool {
        std::vector<std::uint32_t> words;
        std::vector<double> cumulative;
        void Add(std::uint32_t word, double weight);
        std::size_t Size() const { return words.size(); }
    };
    struct WeakKey {
        unsigned char key = 0;
        unsigned char letter = 0;  // the letter a word must hold; 0 for a mark
        bool first = false;        // the letter begins the word (a capital)
        LetterMask mask = 0;       // the letter's bit
        Pool pool;
    };

    CGeneratedWord Draw();
    CGeneratedWord RealOrPseudo(const Pool& pool, unsigned char letter, bool first);
    void Capitalize(CGeneratedWord& word, bool always);
    void AddMark(CGeneratedWord& word, unsigned char mark);
    bool Unlocked(unsigned char c) const { return unlocked_[c]; }

    const CWordList& list_;
    CLineOptions options_;
    CWordRandom random_;
    std::array<bool, 256> unlocked_{};
    LetterMask allowed_ = 0;
    Pool all_;
    std::vector<WeakKey> weak_;
    std::string marks_;  // the unlocked punctuation marks
    double pseudoShare_ = 0;
    bool capitalNext_ = false;  // the last word ended a sentence
    std::string previous_;
};

}  // namespace zav
