/*
 * Derives the figures of one typed turn (speeds, error percentage, shown number, grade) from a
 * CTurnRecord, and totals over a CProgressStats history, with durations counted in hundredths of a
 * second throughout. FormatRow puts one turn's figures into a tab-separated or HTML row. Every
 * loop over the history goes through HistoryEntries, so a stored count outside 0..kHistorySize
 * never reads past the array. SummarizeHistory gathers the total time, three speed windows and the
 * grade counts in one call.
 */
#include "core/stats/measures.h"

#include <algorithm>

#include "core/base/number_format.h"
#include "core/base/strings.h"

namespace zav {
namespace {

constexpr double kPerMinute = 6000.0;  // hundredths of a second in a minute

}  // namespace

// Words over duration, scaled to a minute: 50 words in 3000 hundredths (30 s) give 50 × 6000 /
// 3000 = 100. A zero or negative duration gives 0 instead of a division.
double WordsPerMinute(const CTurnRecord& turn) {
    if (turn.duration <= 0) return 0.0;
    return static_cast<double>(turn.words) * kPerMinute / turn.duration;
}

double LettersPerMinute(const CTurnRecord& turn) {
    if (turn.duration <= 0) return 0.0;
    return static_cast<double>(turn.letters) * kPerMinute / turn.duration;
}

// Integer division truncates: 3 errors in 40 letters give 300 / 40 = 7, not 7.5.
int ErrorPercent(const CTurnRecord& turn) {
    if (turn.letters <= 0) return 0;
    // 64 bits: errors × 100 must not overflow for counts read from a damaged file.
    return static_cast<int>(static_cast<long long>(turn.errors) * 100 / turn.letters);
}

// A course exercise shows its index counted from 1, so exercise 0 shows 1; every other kind shows
// as its kind negated, so kind 3 shows -3.
int DisplayNumber(const CTurnRecord& turn) {
    // In 32-bit wrap-around: a damaged file's extreme values show as they always did, without
    // the overflow of plain int arithmetic.
    const auto kind = static_cast<std::uint32_t>(turn.kind);
    const auto exercise = static_cast<std::uint32_t>(turn.exercise);
    return static_cast<int>(turn.kind == CourseExercise ? exercise + 1u : 0u - kind);
}

// With okThreshold 3: 0 errors are Bien, 1 to 3 Regular, 4 or more Mal, and a negative count gets
// no grade.
Grade TurnGrade(int errors, int okThreshold) {
    if (errors < 0) return Grade::None;
    if (errors == 0) return Grade::Bien;
    if (errors <= okThreshold) return Grade::Regular;
    return Grade::Mal;
}

// Grade::None, or any value outside the enum, falls out of the switch and gives an empty string.
const char* GradeName(Grade grade) {
    switch (grade) {
        case Grade::Bien:
            return text::kGradeBien;
        case Grade::Regular:
            return text::kGradeRegular;
        case Grade::Mal:
            return text::kGradeMal;
        case Grade::None:
            break;
    }
    return "";
}

// None gives an empty colour, which FormatRow still writes into the bgcolor attribute.
const char* GradeColour(Grade grade) {
    switch (grade) {
        case Grade::Bien:
            return "#ddffdd";
        case Grade::Regular:
            return "#ffffbb";
        case Grade::Mal:
            return "#ffdddd";
        case Grade::None:
            break;
    }
    return "";
}

// The figures come in a fixed order: number, errors, duration, error percent, then words and
// letters per minute with no decimals. The text form ends each figure with a tab, while the HTML
// form colours only the errors cell by grade. errorLetters go in verbatim, so an HTML caller
// escapes them first.
std::string FormatRow(const CTurnRecord& turn, std::uint8_t style, int okThreshold) {
    if (style != RowText && style != RowHtml) return text::kRowError;
    const std::string figures[] = {
        std::to_string(DisplayNumber(turn)),     std::to_string(turn.errors),
        std::to_string(turn.duration),           std::to_string(ErrorPercent(turn)) + '%',
        FormatFixed(WordsPerMinute(turn), 3, 0), FormatFixed(LettersPerMinute(turn), 3, 0)};
    if (style == RowText) {
        std::string row;
        for (const std::string& figure : figures) row += figure + '\t';
        return row + turn.errorLetters;
    }
    const char* colour = GradeColour(TurnGrade(turn.errors, okThreshold));
    std::string row = "<tr><td>" + figures[0] + "</td><td bgcolor=\"" + colour + "\">";
    // The other figures, each closing its cell and opening the next; the error letters last.
    for (std::size_t i = 1; i < std::size(figures); ++i) row += figures[i] + "</td><td>";
    return row + turn.errorLetters + "</td></tr>";
}

// Errors are taken relative to correct presses, not to all presses: 2 errors against 40 correct
// give 5.0. A letter never typed correctly gives 0.
double LetterErrorPercent(const CProgressStats& stats, unsigned char code) {
    if (stats.letterCorrect[code] <= 0) return 0.0;
    return stats.letterErrors[code] * 100.0 / stats.letterCorrect[code];
}

int HistoryEntries(const CProgressStats& stats) {
    return std::clamp(stats.historyCount, 0, CProgressStats::kHistorySize);
}

// The durations are summed in 64 bits and split: 372550 hundredths are 1 h (÷ 360000), 2 min
// (12550 ÷ 6000) and 5.5 s (550 × 0.01).
DurationSplit TotalDuration(const CProgressStats& stats) {
    long long sum = 0;
    for (int i = 0; i < HistoryEntries(stats); ++i) sum += stats.history[i].duration;
    DurationSplit split;
    split.hours = static_cast<int>(sum / 360000);
    split.minutes = static_cast<int>(sum % 360000 / 6000);
    split.seconds = static_cast<double>(sum % 6000) * 0.01;
    return split;
}

std::string FormatDuration(const DurationSplit& split) {
    return std::to_string(split.hours) + "h " + std::to_string(split.minutes) + "m " +
           FormatFixed(split.seconds, 2, 2) + 's';
}

// Speed over the first `window` history entries, with the window clamped to 0..HistoryEntries.
// Summed words are divided by summed time, so a long turn weighs more than a short one.
double WordsPerMinuteOver(const CProgressStats& stats, int window) {
    const int count = std::min(std::max(window, 0), HistoryEntries(stats));
    long long words = 0;
    long long duration = 0;
    for (int i = 0; i < count; ++i) {
        words += stats.history[i].words;
        duration += stats.history[i].duration;
    }
    // An empty window has no speed; 0.0 rather than a division by zero.
    if (duration <= 0) return 0.0;
    return static_cast<double>(words) * kPerMinute / static_cast<double>(duration);
}

GradeCounts CountGrades(const CProgressStats& stats, int okThreshold) {
    GradeCounts counts;
    for (int i = 0; i < HistoryEntries(stats); ++i) {
        switch (TurnGrade(stats.history[i].errors, okThreshold)) {
            case Grade::Bien:
                ++counts.bien;
                break;
            case Grade::Regular:
                ++counts.regular;
                break;
            case Grade::Mal:
                ++counts.mal;
                break;
            case Grade::None:
                break;  // only from a damaged file: a negative error count
        }
    }
    return counts;
}

HistorySummary SummarizeHistory(const CProgressStats& stats, int okThreshold) {
    HistorySummary summary;
    summary.total = TotalDuration(stats);
    summary.wpm20 = WordsPerMinuteOver(stats, kWindowLast20);
    summary.wpm100 = WordsPerMinuteOver(stats, kWindowLast100);
    summary.wpmAll = WordsPerMinuteOver(stats, kWindowAll);
    summary.grades = CountGrades(stats, okThreshold);
    return summary;
}

}  // namespace zav
