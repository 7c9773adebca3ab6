/*
 * Formats records as a text table and as CSV, one line per record. The table's learner and length
 * columns take the width of their widest entry, and every field is padded with spaces. In the CSV
 * only the learner is quoted, and control characters in names become spaces in both outputs.
 */
#include "core/speedtest/test_list.h"

#include <algorithm>
#include <initializer_list>

#include "core/base/number_format.h"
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
    // Padded never shortens text, so a longer entry pushes the following columns to the right.
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

// The fields of a CSV line after its first, each after a comma.
std::string Fields(std::initializer_list<std::string> fields) {
    std::string out;
    for (const std::string& field : fields) out += ',' + field;
    return out;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char ch : Printable(text)) {
        // A quote inside the field is doubled, so a"b is written as "a""b".
        if (ch == '"') out += '"';
        out += ch;
    }
    return out + '"';
}

}  // namespace

std::string TestsTable(std::span<const SpeedTestRecord> records) {
    // The starting widths are the lengths of the header words "learner" and "length", so the
    // headers always fit.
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
        // "%Y-%m-%d %H:%M" is always 16 characters, the width given to the date header.
        out +=
            LocalTimeText(record.time, "%Y-%m-%d %H:%M") + "  " +
            Padded(Printable(record.learner), learnerWidth) + "  " +
            Padded(LengthText(record.length), lengthWidth) + "  " +
            Padded(TextKindName(record.text), 8) + "  " + FormatFixed(f.keystrokesPerMinute, 6, 0) +
            "  " + FormatFixed(f.wordsPerMinute, 5, 1) + "  " +
            FormatFixed(f.netWordsPerMinute, 5, 1) + "  " + FormatFixed(f.accuracy, 8, 1) + "  " +
            (f.consistency < 0 ? std::string(10, ' ') + '-' : FormatFixed(f.consistency, 11, 0)) +
            '\n';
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
        // The length's amount goes out as a bare number with its unit in the next field, and the
        // seconds field comes from durationMs ÷ 1000.
        out +=
            LocalTimeText(record.time, "%Y-%m-%d %H:%M:%S") +
            Fields({Quoted(record.learner), std::to_string(record.length.amount),
                    words ? "words" : "seconds", TextKindName(record.text),
                    std::to_string(f.keystrokes), std::to_string(f.characters),
                    std::to_string(f.typed), std::to_string(f.errors),
                    FormatFixed(static_cast<double>(f.durationMs) / 1000.0, 0, 2),
                    FormatFixed(f.keystrokesPerMinute, 0, 1), FormatFixed(f.wordsPerMinute, 0, 1),
                    FormatFixed(f.netWordsPerMinute, 0, 1), FormatFixed(f.accuracy, 0, 1),
                    f.consistency < 0 ? "" : FormatFixed(f.consistency, 0, 1)}) +
            '\n';
    }
    return out;
}

}  // namespace zav
