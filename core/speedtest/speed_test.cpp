/*
 * Runs one typing test over a single line of text. The constructor flattens the passage with
 * OneLine, then either grows it for a timed test or cuts it to the word goal. Key checks each byte
 * against passage_[position_], records a Keystroke, and moves position_ on only when the key is
 * correct. Both Key and Tick end a timed test at its limit through Finish, which fixes the
 * duration that ElapsedMs and Figures report from then on.
 */
#include "core/speedtest/speed_test.h"

#include <algorithm>

namespace zav {
namespace {

// Whether the character at `i` of one-line text is the last of a word.
bool EndsWord(const std::string& line, std::size_t i) {
    // OneLine leaves no leading, trailing or doubled spaces, so each word has exactly one such
    // end; in "ab cd" the ends are at 1 and 4, giving two words.
    return line[i] != ' ' && (i + 1 == line.size() || line[i + 1] == ' ');
}

}  // namespace

std::string OneLine(const std::string& text) {
    std::string line;
    line.reserve(text.size());
    bool blank = false;
    for (char ch : text) {
        const auto code = static_cast<unsigned char>(ch);
        // A soft hyphen shows nothing to type.
        if (code == 0xAD) continue;
        // Spaces, control codes and the no-break space only set blank, so a run of them turns into
        // one space before the next character. blank stays false while line is empty, and a
        // trailing run is never flushed, so "\t a\r\nb " gives "a b".
        if (code <= ' ' || code == 0xA0) {
            blank = !line.empty();
            continue;
        }
        if (blank) line += ' ';
        blank = false;
        line += ch;
    }
    return line;
}

int WordCount(const std::string& line) {
    int words = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (EndsWord(line, i)) ++words;
    return words;
}

CSpeedTest::CSpeedTest(TestLength length, std::string passage, TextSource more)
    : length_(length), original_(OneLine(passage)), more_(std::move(more)), passage_(original_) {
    // A goal of at least 1 keeps LimitMs positive and gives CutToWords a word to stop at.
    length_.amount = std::max(length_.amount, 1);
    // An empty passage takes its first piece from more_ and keeps it as original_, so the test can
    // start over with it later.
    if (passage_.empty() && AppendText()) original_ = passage_;
    if (length_.unit == LengthUnit::Words)
        CutToWords();
    else
        FillTimedPassage();
}

bool CSpeedTest::AppendText() {
    std::string next = more_ ? OneLine(more_()) : std::string();
    // No more text: the passage starts over.
    if (next.empty()) next = original_;
    if (next.empty()) return false;
    if (!passage_.empty()) passage_ += ' ';
    passage_ += next;
    return true;
}

void CSpeedTest::FillTimedPassage() {
    // position_ never passes passage_.size(), so the subtraction cannot wrap.
    while (passage_.size() - position_ < kLookahead && AppendText()) {
    }
}

void CSpeedTest::CutToWords() {
    // If the text runs out before the goal, the loop below finds no cut and the whole passage
    // stays.
    while (WordCount(passage_) < length_.amount && AppendText()) {
    }
    int words = 0;
    for (std::size_t i = 0; i < passage_.size(); ++i) {
        // With a goal of 2, "ab cd ef" reaches the second word end at 4 and is cut to "ab cd".
        if (EndsWord(passage_, i) && ++words == length_.amount) {
            passage_.resize(i + 1);
            break;
        }
    }
}

std::int64_t CSpeedTest::LimitMs() const {
    return std::int64_t{length_.amount} * 1000;
}

CSpeedTest::KeyOutcome CSpeedTest::Key(int code, std::int64_t nowMs) {
    // position_ >= passage_.size() also covers an empty passage, so a test with no text never
    // starts.
    if (finished_ || code < 32 || code > 255 || position_ >= passage_.size())
        return KeyOutcome::Ignored;
    // The limit is checked before the key is recorded, so a key after time is up only ends the
    // test.
    if (Tick(nowMs)) return KeyOutcome::Finished;
    const auto typed = static_cast<unsigned char>(code);
    const auto expected = static_cast<unsigned char>(passage_[position_]);
    const bool correct = typed == expected;
    // Any first key except a stray space starts the clock, even a wrong one.
    if (!started_) {
        // As in the exercises, a space pressed to begin is not a mistake.
        if (!correct && typed == ' ') return KeyOutcome::Ignored;
        started_ = true;
        startMs_ = nowMs;
    }
    // Clamped at 0 so that a caller's clock running backwards still gives a usable stamp.
    const std::int64_t ms = std::max<std::int64_t>(nowMs - startMs_, 0);
    keys_.push_back({expected, typed, correct, ms});
    pendingError_ = !correct;
    if (!correct) return KeyOutcome::Wrong;

    // This has to run before position_ moves, because EndsWord looks at the character being typed.
    if (EndsWord(passage_, position_)) ++wordsTyped_;
    ++position_;
    if (length_.unit == LengthUnit::Words) {
        if (position_ < passage_.size()) return KeyOutcome::Correct;
        // A test of words lasts until its last correct key.
        Finish(ms);
        return KeyOutcome::Finished;
    }
    FillTimedPassage();
    return KeyOutcome::Correct;
}

bool CSpeedTest::Tick(std::int64_t nowMs) {
    if (!started_ || finished_ || length_.unit != LengthUnit::Seconds) return false;
    // For a 60-second test the limit is 60000, so a tick at start+61000 still records a duration
    // of exactly 60000.
    if (nowMs - startMs_ < LimitMs()) return false;
    Finish(LimitMs());
    return true;
}

void CSpeedTest::Finish(std::int64_t durationMs) {
    finished_ = true;
    pendingError_ = false;
    durationMs_ = durationMs;
}

std::int64_t CSpeedTest::ElapsedMs(std::int64_t nowMs) const {
    if (finished_) return durationMs_;
    if (!started_) return 0;
    const std::int64_t elapsed = std::max<std::int64_t>(nowMs - startMs_, 0);
    // The cap keeps RemainingMs at 0 or above once a timed test has run out but has not yet been
    // ticked.
    return length_.unit == LengthUnit::Seconds ? std::min(elapsed, LimitMs()) : elapsed;
}

std::int64_t CSpeedTest::RemainingMs(std::int64_t nowMs) const {
    return length_.unit == LengthUnit::Seconds ? LimitMs() - ElapsedMs(nowMs) : 0;
}

TestFigures CSpeedTest::Figures(std::int64_t nowMs, const CKeyboardMap* map) const {
    return ComputeFigures(keys_, ElapsedMs(nowMs), map);
}

}  // namespace zav
