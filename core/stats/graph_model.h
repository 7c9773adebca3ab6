#pragma once
// What the statistics dialog's graph window draws, in pixels of its fixed 310 × 150 area: the
// history table, the speed chart and the precision scale, computed afresh from the document's
// tables for every drawing. The window only paints these texts, lines and dots.
#include <array>
#include <string>
#include <vector>

#include "core/course/document.h"

namespace zav {

inline constexpr int kGraphWidth = 310;
inline constexpr int kGraphHeight = 150;

// A text drawn with its top-left corner at (x, y).
struct GraphText {
    int x = 0;
    int y = 0;
    std::string text;

    bool operator==(const GraphText&) const = default;
};

// --- "Historial" --------------------------------------------------------------------------------

// Tab stops of the history table, measured from x = 0.
inline constexpr std::array<int, 6> kHistoryTabStops{30, 60, 100, 140, 180, 230};
// Where text that follows a tab starts when the text before it ends at `x`: the first stop
// beyond x; past the last stop the text simply continues at x.
int NextTabStop(int x);

// The stops for columns whose widest texts measure `widths` pixels (column 0 first) in the font
// drawn: each stop where the table puts it, moved right as far as the column before it needs to
// end `gap` pixels short of it. A font wider than the table's own never runs columns together.
std::array<int, kHistoryTabStops.size()> FitHistoryTabStops(const std::vector<int>& widths,
                                                            int gap);

// The header at (0, 0), then one row per turn, newest first, 12 pixels apart from y = 20; at
// most ten rows, so the last sits at y = 128. Each text holds tabs for NextTabStop.
std::vector<GraphText> HistoryTable(const CProgressStats& stats);

// --- "Velocidad" --------------------------------------------------------------------------------

struct SpeedDot {
    int x = 0;
    int y = 0;

    bool operator==(const SpeedDot&) const = default;
};

// Letters per minute of every stored turn over time: the scale of letters per minute on the
// left, the turns along the bottom with the newest on the right, as time runs in every chart of
// the tutor.
struct SpeedChart {
    int scaleTop = 4;  // S: the largest letters per minute rounded down to a multiple of 4, + 4
    int lettersPerMinute = 0;         // over the whole history, truncated; 0 for an empty history
    GraphText caption;                // what the dots are, with that figure, under the chart
    GraphText unit;                   // "lpm" over the scale
    std::array<GraphText, 5> labels;  // 0, S/4, S/2, 3S/4, S beside ticks at y = 120 − 25k
    // Under the time axis: "anteriores" at its left end, "último" under the newest turn.
    std::array<GraphText, 2> timeLabels;
    std::vector<SpeedDot> dots;  // newest turn first, at x = 250; older ones to its left
};

// The axes: the scale at x = 40 from y = 20 to 120 with ticks from x = 35; the time axis at
// y = 120 from x = 40 to 300, with a tick under the newest turn.
inline constexpr int kSpeedAxisX = 40;
inline constexpr int kSpeedAxisTop = 20;
inline constexpr int kSpeedAxisY = 120;
inline constexpr int kSpeedAxisRight = 300;
inline constexpr int kSpeedNewestX = 250;
// Texts are drawn from their top-left corner: a label of the scale starts this far above its
// tick, so that a line of the 8-point font stands level with it.
inline constexpr int kSpeedLabelRise = 6;

// S for a largest letters-per-minute value: 37.9 → 40, 40 → 44, 120 → 124, 0 → 4.
int SpeedScaleTop(float largestLettersPerMinute);
SpeedChart BuildSpeedChart(const CProgressStats& stats);

// --- "Precisión" --------------------------------------------------------------------------------

inline constexpr int kPrecisionColumns = 25;

struct PrecisionScale {
    // False when no two typed letters differ in their error ratio: only the background shows.
    bool drawn = false;
    double top = 0.0;                 // H: the largest ratio + 0.05
    std::array<GraphText, 5> labels;  // error percentages under the line, at x = 0, 62, … 248
    std::vector<GraphText> letters;   // one character each, stacked 15 pixels apart per column
};

PrecisionScale BuildPrecisionScale(const CProgressStats& stats);

}  // namespace zav
