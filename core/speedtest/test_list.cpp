#include "core/speedtest/test_list.h"

#include <algorithm>
#include <cstdio>

#include "core/speedtest/local_time.h"

namespace zav {
namespace {

// A name on one line: control characters would break the line or the table.
std::string Printable(const std::string& text) {
    std::string out = text;
    for (char& ch : out)
        if (static_cast<unsigned char>(ch) < ' ') ch = ' ';
    return out;
}

std::string Padded(std::string text, std::size_t width) {
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

template <typename... T>
std::string Format(const char* format, T... values) {
    char text[160];
    const int length = std::snprintf(text, sizeof text, format, values...);
    return std::string(text, static_cast<std::size_t>(std::clamp(length, 0, 159)));
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char ch : Printable(text)) {
        if (ch == '"') out += '"';
        out += ch;
    }
    return out + '"';
}

}  // namespace

std::string TestsTable(std::span<const SpeedTestRecord> records) {
    std::size_t learnerWidth = 7, lengthWidth = 6;
    for (const SpeedTestRecord& record : records) {
        learnerWidth = std::max(learnerWidth, record.learner.size());
        lengthWidth = std::max(lengthWidth, LengthText(record.length).size());
    }
    std::string out = Padded("date", 16) + "  " + Padded("learner", learnerWidth) + "  " +
                      Padded("length", lengthWidth) +
                      "  text         kpm    wpm    net  accuracy  consistency\n";
    for (const SpeedTestRecord& record : records) {
        const TestFigures& f = record.figures;
        out += LocalTimeText(record.time, "%Y-%m-%d %H:%M") + "  " +
               Padded(Printable(record.learner), learnerWidth) + "  " +
               Padded(LengthText(record.length), lengthWidth) + "  " +
               Padded(TextKindName(record.text), 8) +
               Format("  %6.0f  %5.1f  %5.1f  %8.1f", f.keystrokesPerMinute, f.wordsPerMinute,
                      f.netWordsPerMinute, f.accuracy) +
               (f.consistency < 0 ? Format("  %11s\n", "-") : Format("  %11.0f\n", f.consistency));
    }
    return out;
}

std::string TestsCsv(std::span<const SpeedTestRecord> records) {
    std::string out =
        "date,learner,length,unit,text,keystrokes,characters,typed,errors,seconds,kpm,wpm,"
        "net_wpm,accuracy,consistency\n";
    for (const SpeedTestRecord& record : records) {
        const TestFigures& f = record.figures;
        const bool words = record.length.unit == LengthUnit::Words;
        out += LocalTimeText(record.time, "%Y-%m-%d %H:%M:%S") + ',' + Quoted(record.learner) +
               Format(",%d,%s,%s", record.length.amount, words ? "words" : "seconds",
                      TextKindName(record.text)) +
               Format(",%d,%d,%d,%d,%.2f", f.keystrokes, f.characters, f.typed, f.errors,
                      static_cast<double>(f.durationMs) / 1000.0) +
               Format(",%.1f,%.1f,%.1f,%.1f,", f.keystrokesPerMinute, f.wordsPerMinute,
                      f.netWordsPerMinute, f.accuracy) +
               (f.consistency < 0 ? std::string("\n") : Format("%.1f\n", f.consistency));
    }
    return out;
}

}  // namespace zav
