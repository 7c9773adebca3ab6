/*
 * Computes in pixels what the graph window paints, from the document's history and per-letter
 * tables, and keeps no state between calls. The history table formats stored rows against fixed
 * tab stops, which can be widened for a wider font. The speed chart scales every turn's letters
 * per minute against a top value rounded up to a multiple of 4. The precision scale places each
 * letter with errors in one of 25 columns by its ratio of errors to correct presses.
 */
#include "core/stats/graph_model.h"

#include <algorithm>
#include <climits>

#include "core/base/number_format.h"
#include "core/base/strings.h"
#include "core/stats/measures.h"

namespace zav {
namespace {

constexpr int kRowTop = 20;
constexpr int kRowStep = 12;
constexpr int kRowLimit = 140;

constexpr int kAxisBottom = kSpeedAxisY;
constexpr int kAxisStep = 25;
constexpr int kDotSpread = 200;

constexpr int kLabelStep = 62;
constexpr int kFirstLetterY = 50;
constexpr int kLetterStep = 15;
constexpr int kColumnWidth = 10;

// A figure truncated to int as the chart shows it; a damaged file's turns may give any speed,
// so values beyond int stop at its ends instead of being undefined.
int TruncatedInt(double value) {
    return static_cast<int>(std::clamp(value, double{INT_MIN}, double{INT_MAX}));
}

}  // namespace

// The stop must be strictly greater than x: 45 gives 60, and 230 gives 230 because no stop lies
// beyond it.
int NextTabStop(int x) {
    for (int stop : kHistoryTabStops) {
        if (stop > x) return stop;
    }
    return x;
}

std::array<int, kHistoryTabStops.size()> FitHistoryTabStops(const std::vector<int>& widths,
                                                            int gap) {
    std::array<int, kHistoryTabStops.size()> stops = kHistoryTabStops;
    int start = 0;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // Missing or negative widths count as 0, so every stop still moves at least `gap` past the
        // one before it. With widths {40} and gap 4, stop 0 becomes 44 and stop 1 stays at 60.
        const int width = i < widths.size() ? std::max(widths[i], 0) : 0;
        stops[i] = std::max(stops[i], start + width + gap);
        start = stops[i];
    }
    return stops;
}

std::vector<GraphText> HistoryTable(const CProgressStats& stats) {
    std::vector<GraphText> table{{0, 0, text::kHistoryHeader}};
    const int count = HistoryEntries(stats);
    // Both limits apply: the y bound caps the table at ten rows even when there are more entries.
    for (int i = 0, y = kRowTop; y < kRowLimit && i < count; ++i, y += kRowStep) {
        table.push_back({0, y, FormatRow(stats.history[i], RowText, 0)});
    }
    return table;
}

int SpeedScaleTop(float largestLettersPerMinute) {
    // Truncated like the integer it was cast to; a huge value from a damaged file stays bounded.
    const float clamped = std::clamp(largestLettersPerMinute, 0.0f, 1.0e9f);
    const int m = static_cast<int>(clamped);
    // m is never negative, so m % 4 lies in 0..3 and the result is the next multiple of 4 strictly
    // above m. The 1e9 bound keeps the + 4 from overflowing.
    return m - m % 4 + 4;
}

SpeedChart BuildSpeedChart(const CProgressStats& stats) {
    const int count = HistoryEntries(stats);
    float largest = 0.0f;
    double letters = 0.0, duration = 0.0;
    for (int i = 0; i < count; ++i) {
        const float lpm = static_cast<float>(LettersPerMinute(stats.history[i]));
        if (lpm > largest) largest = lpm;
        letters += stats.history[i].letters;
        duration += stats.history[i].duration;
    }

    SpeedChart chart;
    chart.scaleTop = SpeedScaleTop(largest);
    // Turns are weighted by their time rather than averaged. 100 letters over 3000 and 50 over
    // 1000 give 150 × 6000 / 4000 = 225.
    chart.lettersPerMinute = duration > 0 ? TruncatedInt(letters * 6000.0 / duration) : 0;
    chart.caption = {
        0, 137, std::string(text::kSpeedCaption) + std::to_string(chart.lettersPerMinute) + " lpm"};
    chart.unit = {4, 2, "lpm"};
    for (int k = 0; k < 5; ++k) {
        // The value at tick k is kS/4. With S = 40 the labels read 0, 10, 20, 30 and 40, starting
        // at y = 114, 89, 64, 39 and 14.
        chart.labels[k] = {
            10, kAxisBottom - kAxisStep * k - kSpeedLabelRise,
            FormatFixed(static_cast<double>(kAxisStep * k) * chart.scaleTop * 0.01, 3, 0)};
    }
    chart.timeLabels = {GraphText{kSpeedAxisX + 2, kAxisBottom + 3, text::kSpeedOlder},
                        GraphText{kSpeedNewestX - 12, kAxisBottom + 3, text::kSpeedNewest}};
    for (int i = 0; i < count; ++i) {
        // With four turns the dots fall at x = 250, 200, 150 and 100, so the oldest always stays
        // right of x = 50.
        const int x = kSpeedNewestX - kDotSpread * i / count;
        const double lpm = LettersPerMinute(stats.history[i]);
        // A negative count from a damaged file puts the dot below the area, not out of range.
        const int y = TruncatedInt(
            std::min(kAxisBottom - lpm * 100.0 / chart.scaleTop, double{kGraphHeight}));
        chart.dots.push_back({x, y});
    }
    return chart;
}

PrecisionScale BuildPrecisionScale(const CProgressStats& stats) {
    auto ratio = [&](int k) {
        return static_cast<double>(stats.letterErrors[k]) / stats.letterCorrect[k];
    };
    // When no letter qualifies, largest stays 0 and smallest stays 1000, so the test below leaves
    // the scale undrawn.
    double smallest = 1000.0;
    double largest = 0.0;
    for (int k = 0; k < 256; ++k) {
        if (k == ' ' || stats.letterCorrect[k] <= 0) continue;
        smallest = std::min(smallest, ratio(k));
        largest = std::max(largest, ratio(k));
    }

    PrecisionScale scale;
    if (!(largest > smallest)) return scale;
    scale.drawn = true;
    scale.top = largest + 0.05;
    for (int n = 0; n < 5; ++n) {
        const int x = kLabelStep * n;
        // Pixel x stands for a ratio of x × top / 250. With top 0.25, x = 62 reads 6.20%.
        scale.labels[n] = {x, 35, FormatFixed(x * scale.top * 0.004 * 100, 3, 2) + '%'};
    }

    std::array<int, kPrecisionColumns> nextY;
    nextY.fill(kFirstLetterY);
    for (int k = 0; k < 256; ++k) {
        if (k == ' ' || stats.letterCorrect[k] <= 0 || stats.letterErrors[k] <= 0) continue;
        // r < H keeps the column below 25; the clamp guards counts from a damaged file.
        const int column = std::clamp(static_cast<int>(ratio(k) * kPrecisionColumns / scale.top), 0,
                                      kPrecisionColumns - 1);
        scale.letters.push_back(
            {kColumnWidth * column, nextY[column], std::string(1, static_cast<char>(k))});
        // Letters in the same column stack downwards in code order from y = 50.
        nextY[column] += kLetterStep;
    }
    return scale;
}

}  // namespace zav
