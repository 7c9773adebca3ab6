#pragma once
// A timed typing test: the learner types one continuous passage for a set time or a set number
// of words. The clock starts at the first key and the test ends by itself: at the time limit or
// with the last character of the last word. Keys are checked as in the exercises: a correct key
// moves on, a wrong key does not, and a position counts one error however many wrong keys it
// takes. There is no clock inside: the caller passes a time stamp with every key and tick.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/speedtest/test_figures.h"

namespace zav {

enum class LengthUnit { Seconds, Words };

// How long a test lasts: 60, 180, 300 or 600 seconds (the usual lengths), or a number of words.
// Ordered timed tests first, then shorter before longer.
struct TestLength {
    LengthUnit unit = LengthUnit::Seconds;
    int amount = 60;
    auto operator<=>(const TestLength&) const = default;
};

inline constexpr int kTestMinutes[] = {1, 3, 5, 10};

class CSpeedTest {
  public:
    // More text once the passage runs short; empty when there is none.
    using TextSource = std::function<std::string()>;
    // A timed test keeps at least this many characters ahead of the typist, for the window to
    // show the passage running on.
    static constexpr std::size_t kLookahead = 300;

    enum class KeyOutcome {
        Ignored,   // no character, a stray space before the first key, or the test is over
        Correct,   // the key was right and the test goes on
        Wrong,     // the key was wrong; the position stays
        Finished,  // the test ended at this key: its last character, or the time was up
    };

    // The passage is Windows-1252 text; every run of blanks and line breaks in it becomes one
    // space, since the typist cannot type a line break. A timed test asks `more` for text when
    // fewer than kLookahead characters are left, and starts the passage over when `more` gives
    // none. A test of N words takes the passage's first N words, with more text or repeats of
    // the passage when it holds fewer. An empty passage with no more text cannot be started.
    CSpeedTest(TestLength length, std::string passage, TextSource more = {});

    // A typed character (its Windows-1252 code; codes outside 32..255 are ignored) at `nowMs`.
    // A key after the time limit is not counted: it ends the test.
    KeyOutcome Key(int code, std::int64_t nowMs);
    // A timer tick at `nowMs`; true when it ended the test at the time limit.
    bool Tick(std::int64_t nowMs);

    const TestLength& Length() const { return length_; }
    bool Started() const { return started_; }
    bool Finished() const { return finished_; }
    // The text so far (a timed test's grows as it is typed) and the position of the next
    // character to type in it.
    const std::string& Passage() const { return passage_; }
    std::size_t Position() const { return position_; }
    // A wrong key stands at the position: the next correct key clears it.
    bool PendingError() const { return pendingError_; }
    // Words whose last character has been typed.
    int WordsTyped() const { return wordsTyped_; }
    // Since the first key: up to `nowMs` while the test runs, its duration once it is over.
    std::int64_t ElapsedMs(std::int64_t nowMs) const;
    // Of a timed test, what is left of its time; of a test of words, 0.
    std::int64_t RemainingMs(std::int64_t nowMs) const;
    const std::vector<Keystroke>& Keystrokes() const { return keys_; }
    // The figures so far, or the final ones once the test is over.
    TestFigures Figures(std::int64_t nowMs, const CKeyboardMap* map = nullptr) const;

  private:
    std::int64_t LimitMs() const;
    void Finish(std::int64_t durationMs);
    // Appends the next piece of text; false when there is none at all.
    bool AppendText();
    void FillTimedPassage();
    void CutToWords();

    TestLength length_;
    std::string original_;
    TextSource more_;
    std::string passage_;
    std::size_t position_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool pendingError_ = false;
    int wordsTyped_ = 0;
    std::int64_t startMs_ = 0;
    std::int64_t durationMs_ = 0;
    std::vector<Keystroke> keys_;
};

// The passage's text as one line, all of it typable: runs of blanks, no-break spaces, tabs,
// line breaks and other control characters become one space, none at either end; soft hyphens
// go.
std::string OneLine(const std::string& text);
// The number of words (runs of characters other than the space) in one-line text.
int WordCount(const std::string& line);

}  // namespace zav
