#pragma once
// A finished speed test as the learner's history keeps it, and what the history says about the
// tests: the best of each length and the trend of the speed.
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/speedtest/speed_test.h"
#include "core/speedtest/test_figures.h"

namespace zav {

// What was typed: running prose, or a list of common words.
enum class TextKind { Prose, Words };

// "prosa" or "palabras": the kind as the history stores it.
const char* TextKindName(TextKind kind);
std::optional<TextKind> TextKindFromName(std::string_view name);

struct SpeedTestRecord {
    std::time_t time = 0;  // when the test ended
    std::string learner;   // Windows-1252
    TestLength length;
    TextKind text = TextKind::Prose;
    // The counts (keystrokes, characters, characters typed, errors, duration) and the figures.
    TestFigures figures;
};

// "1 minuto", "3 minutos", "90 segundos", "50 palabras" (UTF-8, Spanish).
std::string LengthText(const TestLength& length);
// The template of LengthText for `length`, for the windows to translate and fill.
const char* LengthTemplate(const TestLength& length);

// The best test of every length, shortest timed test first and tests of words last: the one with
// the highest net speed; of equal ones the more accurate, then the earlier.
std::vector<SpeedTestRecord> BestPerLength(std::span<const SpeedTestRecord> records);

// At least this long between the first and the last test of a trend: the slope of tests taken
// within an hour would be an hour's chance, not a week's progress.
inline constexpr std::time_t kTrendMinimumSpan = 24 * 60 * 60;
inline constexpr int kTrendTests = 10;

// The trend of the net speed over the newest `lastTests` tests: the least-squares slope of net
// words a minute against time, in words a minute per week. Nothing with fewer than two tests or
// when they span less than kTrendMinimumSpan. Pass the tests of one length for a fair trend.
std::optional<double> TrendPerWeek(std::span<const SpeedTestRecord> records,
                                   int lastTests = kTrendTests);

}  // namespace zav
