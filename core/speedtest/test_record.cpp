/*
 * Holds the helpers over stored test records. It converts text kinds to and from their stored
 * names and builds Spanish length texts from the templates in figure_texts. It picks the best test
 * of each length and fits a least-squares slope of net speed against time.
 */
#include "core/speedtest/test_record.h"

#include <algorithm>
#include <map>

#include "core/speedtest/figure_texts.h"

namespace zav {

const char* TextKindName(TextKind kind) {
    return kind == TextKind::Words ? "palabras" : "prosa";
}

std::optional<TextKind> TextKindFromName(std::string_view name) {
    if (name == "prosa") return TextKind::Prose;
    if (name == "palabras") return TextKind::Words;
    return std::nullopt;
}

const char* LengthTemplate(const TestLength& length) {
    if (length.unit == LengthUnit::Words)
        return length.amount == 1 ? text::kLengthOneWord : text::kLengthWords;
    if (length.amount == 60) return text::kLengthOneMinute;
    // Only multiples of 60 read as minutes: 180 uses the minutes template with 3, and 90 uses the
    // seconds template with 90.
    return length.amount % 60 == 0 ? text::kLengthMinutes : text::kLengthSeconds;
}

std::string LengthText(const TestLength& length) {
    std::string out = LengthTemplate(length);
    const bool minutes = length.unit == LengthUnit::Seconds && length.amount % 60 == 0;
    // Only the first "%1" is filled; a template without one is returned as it is.
    const std::size_t at = out.find("%1");
    if (at != std::string::npos)
        out.replace(at, 2, std::to_string(minutes ? length.amount / 60 : length.amount));
    return out;
}

std::vector<SpeedTestRecord> BestPerLength(std::span<const SpeedTestRecord> records) {
    const auto better = [](const SpeedTestRecord& a, const SpeedTestRecord& b) {
        if (a.figures.netWordsPerMinute != b.figures.netWordsPerMinute)
            return a.figures.netWordsPerMinute > b.figures.netWordsPerMinute;
        if (a.figures.accuracy != b.figures.accuracy)
            return a.figures.accuracy > b.figures.accuracy;
        return a.time < b.time;
    };
    // Keyed by TestLength, so the output follows its ordering: Seconds before Words, and shorter
    // before longer.
    std::map<TestLength, const SpeedTestRecord*> best;
    for (const SpeedTestRecord& record : records) {
        // A new length gets a null slot, which the next line fills with its first record.
        const SpeedTestRecord*& held = best[record.length];
        // A record tied in speed, accuracy and time does not replace the held one, so the first of
        // them in the input wins.
        if (!held || better(record, *held)) held = &record;
    }
    std::vector<SpeedTestRecord> out;
    out.reserve(best.size());
    for (const auto& [length, record] : best) out.push_back(*record);
    return out;
}

std::optional<double> TrendPerWeek(std::span<const SpeedTestRecord> records, int lastTests) {
    std::vector<const SpeedTestRecord*> newest;
    for (const SpeedTestRecord& record : records) newest.push_back(&record);
    // Newest first; the stable sort keeps the input order for equal times.
    std::stable_sort(newest.begin(), newest.end(),
                     [](const auto* a, const auto* b) { return a->time > b->time; });
    // A negative lastTests keeps no tests, so the result is nullopt.
    newest.resize(std::min<std::size_t>(newest.size(), std::max(lastTests, 0)));
    // Requiring at least a day between the newest and the oldest test means their times differ, so
    // variance below is never zero.
    if (newest.size() < 2 || newest.front()->time - newest.back()->time < kTrendMinimumSpan)
        return std::nullopt;

    // Weeks from the oldest test, so that the sums stay small.
    constexpr double kWeek = 7 * 24 * 60 * 60;
    const std::time_t origin = newest.back()->time;
    double meanX = 0, meanY = 0;
    for (const auto* record : newest) {
        meanX += static_cast<double>(record->time - origin) / kWeek;
        meanY += record->figures.netWordsPerMinute;
    }
    meanX /= static_cast<double>(newest.size());
    meanY /= static_cast<double>(newest.size());
    double covariance = 0, variance = 0;
    for (const auto* record : newest) {
        const double x = static_cast<double>(record->time - origin) / kWeek - meanX;
        covariance += x * (record->figures.netWordsPerMinute - meanY);
        variance += x * x;
    }
    // Tests one week apart at 30 and 33 net words a minute give a covariance of 1.5 over a
    // variance of 0.5, a trend of 3 a week.
    return covariance / variance;
}

}  // namespace zav
