#pragma once
// Drills of real words for a few letters (the slow or problem ones), and which letters really
// are slow or missed. The course's shuffled-letter drills stay as they are beside these.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/train/key_figures.h"

namespace zav {

class CWordList;

// About `length` characters (within five either way) of words that hold the letters, common
// words more often, each letter in turn; a capital gets words that begin with its letter. A
// letter held by fewer than three words of the list (a mark, a digit, k) gets groups of three
// of the drill's characters instead. Whole words and groups only, joined by single blanks.
std::string WordDrill(const CWordList& words, std::string_view letters, std::uint32_t seed,
                      int length = 50);

// When a letter counts as slow or missed.
struct CSlowLetterRule {
    double slower = 1.25;      // this many times the median time per keystroke of the learner
    int minSamples = 20;       // timed keystrokes before a letter's speed is judged
    int accuracyPercent = 97;  // missed: below this accuracy...
    int minErrors = 2;         // ...with at least this many recent errors
};

// The letters (any character but blanks) that really are slow or missed, worst first, at most
// `most`: a quarter slower than the learner's own median key, or below the accuracy with
// errors to show for it. A learner who types every key alike gets none.
std::string ReallySlowLetters(const KeyFigureTable& keys, std::size_t most = 8,
                              const CSlowLetterRule& rule = {});

}  // namespace zav
