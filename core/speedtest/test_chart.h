#pragma once
// The chart of a learner's timed tests: net words a minute over time, one series per length of
// test, time running left to right so that the newest test stands at the right, like every chart
// of the tutor. Places are fractions of the plot area (x from its left, y from its bottom); the
// window turns them into pixels.
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/speedtest/test_record.h"

namespace zav {

struct TestChartPoint {
    double x = 0;            // 0 the oldest test shown, 1 the newest
    double y = 0;            // 0 no speed, 1 the scale's top
    std::size_t record = 0;  // its index in the records given
};

struct TestChartSeries {
    TestLength length;
    std::vector<TestChartPoint> points;  // oldest first
};

struct TestChartTick {
    double at = 0;  // where along its axis, 0..1
    std::string label;
};

struct TestChart {
    double top = 10;                        // net words a minute at the top of the scale
    std::vector<TestChartTick> speedTicks;  // 0 up to the top, at round steps
    std::vector<TestChartTick> dateTicks;   // "DD/MM" of the first, middle and last day shown
    std::vector<TestChartSeries> series;    // shortest timed test first, tests of words last
};

// A round top for a scale of at least `value`: 1, 2 or 5 times a power of ten, 10 at least.
double ChartScaleTop(double value);

// The tests of `records` (any order), or only those of `only`, charted. Tests within one day of
// each other spread over a day that ends with the newest, so a first test stands at the right.
TestChart BuildTestChart(std::span<const SpeedTestRecord> records,
                         std::optional<TestLength> only = std::nullopt);

}  // namespace zav
