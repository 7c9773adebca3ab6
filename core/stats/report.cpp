/*
 * Builds a document's HTML progress report as one string, in this order: escaped document and
 * course paths, one table row per history turn, a paragraph with total time and speeds, the grade
 * counts, and a table of per-letter error rates. The text formats carry printf-style conversions.
 * Fill replaces them in order with ready-formatted strings and turns each LF into CR LF.
 * WriteReportBytes stores the bytes in binary mode, so those CR LF pairs reach the file unchanged.
 */
#include "core/stats/report.h"

#include <cctype>
#include <fstream>
#include <initializer_list>

#include "core/base/number_format.h"
#include "core/base/strings.h"
#include "core/course/document.h"
#include "core/stats/measures.h"

namespace zav {

namespace {

// The line break of a text file as the report stores it.
constexpr char kBreak[] = "\r\n";

// The format with `values` in the place of its conversions, in order ("%%" stays a percent
// sign), and its own line breaks stored as CR LF. Values go in whole: a byte 0 or an LF of a
// path stays as it is.
std::string Fill(const char* format, std::initializer_list<std::string> values) {
    // Values are used in order, one per conversion: conversions beyond the last value produce
    // nothing, and surplus values are dropped.
    auto next = values.begin();
    std::string out;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p == '\n') {
            out += kBreak;
        } else if (*p != '%') {
            out += *p;
        } else if (p[1] == '%') {
            out += '%';
            ++p;
        } else {
            // Flags, width and precision up to the conversion letter.
            do ++p;
            while (*p != '\0' && std::isalpha(static_cast<unsigned char>(*p)) == 0);
            // A format that ends inside a conversion stops here, and the unfinished conversion is
            // dropped.
            if (*p == '\0') break;
            // For "%0.2f" the scan passes over 0.2 and stops on f, so the value replaces all five
            // characters.
            if (next != values.end()) out += *next++;
        }
    }
    return out;
}

}  // namespace

// Escapes the four characters that could break markup or a double-quoted attribute. Every other
// byte, single quotes included, passes through.
std::string HtmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

// The course path is taken from the document's own course.
std::string ReportText(const CZAVTypeDoc& doc, const std::string& documentPath) {
    return ReportText(doc, documentPath, doc.course.Path());
}

std::string ReportText(const CZAVTypeDoc& doc, const std::string& documentPath,
                       const std::string& coursePath) {
    const CProgressStats& stats = doc.stats;
    std::string out;
    out.reserve(16384);
    out += text::kReportHead;
    out += Fill(text::kReportNames, {HtmlEscape(documentPath), HtmlEscape(coursePath)});

    out += text::kReportTurnsHead;
    const int entries = HistoryEntries(stats);
    for (int i = 0; i < entries; ++i) {
        CTurnRecord row = stats.history[i];
        // FormatRow writes the error letters verbatim, so they are escaped on a copy before it
        // builds the HTML row.
        row.errorLetters = HtmlEscape(row.errorLetters);
        out += FormatRow(row, RowHtml, doc.okThreshold);
    }
    out += text::kReportTurnsEnd;

    const HistorySummary summary = SummarizeHistory(stats, doc.okThreshold);
    out += "<p>";
    out += Fill(text::kReportTotalDuration,
                {std::to_string(summary.total.hours), std::to_string(summary.total.minutes),
                 FormatFixed(summary.total.seconds, 2, 2)});
    out += Fill(text::kReportSpeeds,
                {FormatFixed(summary.wpm20, 3, 1), FormatFixed(summary.wpm100, 3, 1),
                 FormatFixed(summary.wpmAll, 3, 1)});
    // Fill with no values only turns the LFs into CR LF.
    out += Fill("</p>\n\n", {});
    out += Fill(text::kReportGrades,
                {std::to_string(summary.grades.bien), std::to_string(summary.grades.regular),
                 std::to_string(summary.grades.mal)});

    out += text::kReportLettersHead;
    // Codes 0 to 254: code 255 is never listed.
    for (int code = 0; code < 255; ++code) {
        const int correct = stats.letterCorrect[code];
        // Only letters typed correctly at least once get a row, which also keeps
        // LetterErrorPercent out of its zero case.
        if (correct <= 0) continue;
        out +=
            Fill("<tr><td>%c</td><td>%d</td><td>%0.2f</td></tr>",
                 {HtmlEscape(std::string(1, static_cast<char>(code))), std::to_string(correct),
                  FormatFixed(LetterErrorPercent(stats, static_cast<unsigned char>(code)), 0, 2)});
    }
    out += text::kReportLettersEnd;
    out += text::kReportEnd;
    return out;
}

bool WriteReport(const std::filesystem::path& out, const CZAVTypeDoc& doc,
                 const std::string& documentPath) {
    return WriteReportBytes(out, ReportText(doc, documentPath));
}

bool WriteReportBytes(const std::filesystem::path& out, const std::string& bytes) {
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check also catches a write that fails only when the buffer is flushed.
    file.close();
    return !file.fail();
}

}  // namespace zav
