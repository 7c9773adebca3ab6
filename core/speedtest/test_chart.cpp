/*
 * Builds the chart data from records. It keeps the chosen length, sorts by time with a stable sort
 * so equal times keep their input order, and picks a round scale top from the fastest net speed.
 * It then labels the speed and date axes and groups the points into one series per length. The map
 * keyed by TestLength puts the series in TestLength's order.
 */
#include "core/speedtest/test_chart.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/base/number_format.h"
#include "core/speedtest/local_time.h"

namespace zav {
namespace {

constexpr std::time_t kDay = 24 * 60 * 60;

}  // namespace

double ChartScaleTop(double value) {
    // The negated test also sends NaN to 10, along with everything up to 10.
    if (!(value > 10)) return 10;
    // For 37 the power is 10; steps 10 and 20 fall short and 50 is the top. For 100 the power is
    // 100 and the top is 100.
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double step : {1.0, 2.0, 5.0})
        if (step * power >= value) return step * power;
    return 10 * power;
}

TestChart BuildTestChart(std::span<const SpeedTestRecord> records, std::optional<TestLength> only) {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (!only || records[i].length == *only) shown.push_back(i);
    std::stable_sort(shown.begin(), shown.end(), [&](std::size_t a, std::size_t b) {
        return records[a].time < records[b].time;
    });

    TestChart chart;
    double fastest = 0;
    for (std::size_t i : shown) fastest = std::max(fastest, records[i].figures.netWordsPerMinute);
    chart.top = ChartScaleTop(fastest);
    // Four steps for a top of 2 × 10^k (5, 10, 15, 20), five for 1 or 5 × 10^k.
    const double leading = chart.top / std::pow(10.0, std::floor(std::log10(chart.top)));
    // A top of 20 gives 0, 5, 10, 15, 20, and a top of 50 gives six ticks 10 apart.
    const int steps = std::lround(leading) == 2 ? 4 : 5;
    for (int k = 0; k <= steps; ++k)
        chart.speedTicks.push_back({double(k) / steps, FormatFixed(chart.top * k / steps, 0, 0)});
    // With no test shown the chart has only its speed scale.
    if (shown.empty()) return chart;

    const std::time_t last = records[shown.back()].time;
    // Starting at least a day before the newest test keeps span above zero; a lone test then sits
    // at x = 1.
    const std::time_t first = std::min(records[shown.front()].time, last - kDay);
    const double span = static_cast<double>(last - first);
    for (double at : {0.0, 0.5, 1.0}) {
        const auto time = first + static_cast<std::time_t>(span * at);
        const std::string date = LocalTimeText(time, "%d/%m");
        // Tests of a day or two would name a day twice.
        if (chart.dateTicks.empty() || chart.dateTicks.back().label != date)
            chart.dateTicks.push_back({at, date});
    }
    std::map<TestLength, TestChartSeries> series;
    for (std::size_t i : shown) {
        const SpeedTestRecord& record = records[i];
        // operator[] opens a series the first time a length appears; because shown is sorted, each
        // series gets its points oldest first.
        TestChartSeries& line = series[record.length];
        line.length = record.length;
        // Clamped so that y always stays within 0..1.
        const double speed = std::clamp(record.figures.netWordsPerMinute, 0.0, chart.top);
        line.points.push_back(
            {static_cast<double>(record.time - first) / span, speed / chart.top, i});
    }
    for (auto& [length, line] : series) chart.series.push_back(std::move(line));
    return chart;
}

}  // namespace zav
