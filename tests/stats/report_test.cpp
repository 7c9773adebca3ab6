/*
 * Tests ReportText, WriteReport and HtmlEscape. Each ReportTest gets a scratch folder, writes a
 * course file into it and loads that course into a fresh document. The tests then fill the
 * document's history and letter tables and compare the HTML from ReportText with text put together
 * here from kHead, Names, Summary and the literal rows. Durations in these records are in
 * hundredths of a second: 1000 is 10 s, and 6000 in all prints as 0h 1m 0.00s.
 */
#include "core/stats/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/base/textfile.h"
#include "core/course/document.h"
#include "core/stats/bar_text.h"
#include "core/stats/graph_model.h"
#include "core/stats/measures.h"
#include "tests/support/comma_locale.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string kHead =
    "<html><head><title>ZAV Type : Informe de Evaluaci\xf3n</title></head><body "
    "bgcolor=#ffffff><h2>ZAV Type : Informe de Evaluaci\xf3n</h2>";
const std::string kTurnsHead =
    "<h2>Ejercicios</h2><table border=1><tr><td bgcolor=#eeeeee><b>Ejercicio</b></td><td "
    "bgcolor=#eeeeee><b>Errores</b></td><td bgcolor=#eeeeee><b>Duraci&oacute;n</b></td><td "
    "bgcolor=#eeeeee><b>% err</b></td><td bgcolor=#eeeeee><b>ppm</b></td><td "
    "bgcolor=#eeeeee><b>lpm</b></td><td bgcolor=#eeeeee><b>Errores</b></td></tr>";
const std::string kLettersHead =
    "<h2>Precisi&oacute;n por letras</h2><table border=1><tr><td bgcolor=#eeeeee><b>Letra</b></td>"
    "<td bgcolor=#eeeeee><b>Veces</b></td><td bgcolor=#eeeeee><b>%err</b></td></tr>";

// The name table, with the document path and the course cell already escaped by the caller. The CR
// LF after its first row is one of the three line breaks that WritesEveryPieceInOrder counts.
std::string Names(const std::string& document, const std::string& course) {
    return "<table><tr><td>Nombre:</td><td>" + document + "</td><tr>\r\n<tr><td>Nombre de " +
           "curso:</td><td>" + course + "</td></tr></table>";
}

// The total time, then the speed table followed by two CR LF, then how many listed turns were
// graded Bien, Regular and Mal.
std::string Summary(const std::string& duration, const std::string& speeds, int bien, int regular,
                    int mal) {
    return "<p>Duraci&oacute;n en total: " + duration +
           "<table><tr><td>Palabras por minuto:</td><td>" + speeds +
           "</td></tr></table></p>\r\n\r\n" +
           "<table><tr><td align=\"top\">Precis&oacute;n de ejercicios:</td><td>Bien: " +
           std::to_string(bien) + "<br>Regular: " + std::to_string(regular) +
           "<br>Mal: " + std::to_string(mal) + "</td></tr></table>";
}

// Sets only the fields the report reads and leaves the rest at CTurnRecord's defaults.
zav::CTurnRecord Turn(int kind, int exercise, int errors, int duration, int letters, int words,
                      const std::string& errorLetters) {
    zav::CTurnRecord turn;
    turn.kind = kind;
    turn.exercise = exercise;
    turn.errors = errors;
    turn.duration = duration;
    turn.letters = letters;
    turn.words = words;
    turn.errorLetters = errorLetters;
    return turn;
}

struct ReportTest : ::testing::Test {
    // The course is written in binary mode, so its bytes reach Load without newline translation.
    // EXPECT_TRUE lets a failed load be reported while the test still runs.
    ReportTest() {
        std::ofstream(coursePath, std::ios::binary) << "\tUno\nasdf\n";
        EXPECT_TRUE(doc.course.Load(coursePath.string()));
    }

    zav::test::CScratchFolder scratch;
    const fs::path dir = scratch.Path();
    // The file name holds the characters that HtmlEscape changes, so courseCell is that path
    // exactly as the report must write it.
    const fs::path coursePath = dir / "Curso <1> & \"2\"";
    const std::string courseCell =
        (dir / "Curso &lt;1&gt; &amp; &quot;2&quot;").string();  // dir itself has no such byte
    zav::CZAVTypeDoc doc;
};

TEST_F(ReportTest, WritesEveryPieceInOrder) {
    // With a threshold of 2, the turn with 0 errors is Bien (green), the one with 2 is Regular
    // (yellow) and the one with 3 is Mal (red). That gives the counts 1, 1, 1 passed to Summary.
    doc.okThreshold = 2;
    doc.stats.history[0] = Turn(0, 4, 0, 1000, 50, 9, "");
    // A kind 2 or kind 3 turn shows as -2 or -3 in the Ejercicio column, whatever its exercise; a
    // kind 0 turn shows exercise + 1. Worked rows: 2 errors over 40 letters is 5%, and 5 words in
    // 20 s is 15 wpm.
    doc.stats.history[1] = Turn(2, 4, 2, 2000, 40, 5, "a<");
    doc.stats.history[2] = Turn(3, 4, 3, 3000, 30, 3, "\"&");
    doc.stats.history[3] = Turn(0, 9, 7, 100, 1, 1, "not significant");
    // Only the first three entries are listed, so entry 3 appears nowhere in the expected text.
    doc.stats.historyCount = 3;
    auto letter = [&](unsigned char code, int correct, int errors) {
        doc.stats.letterCorrect[code] = correct;
        doc.stats.letterErrors[code] = errors;
    };
    letter('f', 8, 2);
    letter('<', 1, 0);
    letter(' ', 3, 1);
    letter(0xf1, 2, 1);
    letter(0xff, 5, 0);  // code 255 is never listed
    letter('k', 0, 3);   // never typed correctly: not listed

    // Letters appear in byte order: space, '<', 'f', 0xf1. The %err figure is errors over correct,
    // so 'f' at 2 of 8 prints 25.00. The total speed is 17 words over 60 s, printed as 17.0.
    const std::string expected =
        kHead + Names("/home/ana/progreso &lt;1&gt;.zav", courseCell) + kTurnsHead +
        "<tr><td>5</td><td bgcolor=\"#ddffdd\">0</td><td>1000</td><td>0%</td><td> 54</td>"
        "<td>300</td><td></td></tr>"
        "<tr><td>-2</td><td bgcolor=\"#ffffbb\">2</td><td>2000</td><td>5%</td><td> 15</td>"
        "<td>120</td><td>a&lt;</td></tr>"
        "<tr><td>-3</td><td bgcolor=\"#ffdddd\">3</td><td>3000</td><td>10%</td><td>  6</td>"
        "<td> 60</td><td>&quot;&amp;</td></tr>"
        "</table>" +
        Summary("0h 1m 0.00s", "\xdaltimas 20: 17.0<br>\xdaltimas 100: 17.0<br>Total: 17.0", 1, 1,
                1) +
        kLettersHead +
        "<tr><td> </td><td>3</td><td>33.33</td></tr>"
        "<tr><td>&lt;</td><td>1</td><td>0.00</td></tr>"
        "<tr><td>f</td><td>8</td><td>25.00</td></tr>"
        "<tr><td>\xf1</td><td>2</td><td>50.00</td></tr>"
        "</table></body></html>";
    const std::string report = zav::ReportText(doc, "/home/ana/progreso <1>.zav");
    EXPECT_EQ(report, expected);

    // The only line breaks: one in the name table, two after the speed table, all CR LF.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 3);
    EXPECT_EQ(std::count(report.begin(), report.end(), '\r'), 3);
    EXPECT_NE(report.find("</td><tr>\r\n<tr>"), std::string::npos);
    EXPECT_NE(report.find("</table></p>\r\n\r\n<table>"), std::string::npos);
}

TEST_F(ReportTest, NeverSavedDocumentWithNoHistory) {
    const std::string expected =
        kHead + Names("", courseCell) + kTurnsHead + "</table>" +
        Summary("0h 0m 0.00s", "\xdaltimas 20: 0.0<br>\xdaltimas 100: 0.0<br>Total: 0.0", 0, 0, 0) +
        kLettersHead + "</table></body></html>";
    EXPECT_EQ(zav::ReportText(doc, ""), expected);
}

TEST_F(ReportTest, ListsTheWholeHistoryNewestFirst) {
    // Entry i is the turn of exercise i; 1 h 6 m 27.65 s in all.
    for (int i = 0; i < 150; ++i) doc.stats.history[i] = Turn(0, i, i % 4, 2000, 100, 10, "x");
    // Makes the total 149 × 2000 + 100765 = 398765 hundredths, which is 3987.65 s, or 1h 6m
    // 27.65s.
    doc.stats.history[0].duration = 398765 - 149 * 2000;
    for (int count : {150, 151, 100000}) {
        doc.stats.historyCount = count;  // a count beyond the table lists the table only
        const std::string report = zav::ReportText(doc, "p.zav");
        std::size_t rows = 0;
        std::size_t last = 0;
        // Each row must come after the one before it, so entry 0 is written first and entry 149
        // last.
        for (int i = 0; i < 150; ++i) {
            const std::size_t at = report.find("<tr><td>" + std::to_string(i + 1) + "</td>");
            ASSERT_NE(at, std::string::npos) << i;
            EXPECT_GT(at, last) << i;
            last = at;
            ++rows;
        }
        EXPECT_EQ(rows, 150u);
        EXPECT_EQ(report.find("<tr><td>151</td>"), std::string::npos);
        EXPECT_NE(report.find("total: 1h 6m 27.65s<table>"), std::string::npos);
    }
    // A negative count lists no rows at all.
    doc.stats.historyCount = -3;
    EXPECT_EQ(zav::ReportText(doc, "").find("<tr><td>1</td>"), std::string::npos);
}

TEST_F(ReportTest, WritesTheFileOrReportsThatItCannot) {
    doc.stats.letterCorrect['a'] = 1;
    const fs::path out = dir / "report.html";
    // The file is first filled with 100000 bytes. Equality with ReportText then shows WriteReport
    // truncates the file rather than overwriting only its start.
    std::ofstream(out, std::ios::binary) << std::string(100000, 'z');
    ASSERT_TRUE(zav::WriteReport(out, doc, ""));
    EXPECT_EQ(zav::ReadBinaryFile(out), zav::ReportText(doc, ""));

    EXPECT_FALSE(zav::WriteReport(dir / "no such folder" / "report.html", doc, ""));
    EXPECT_FALSE(zav::WriteReport(dir, doc, ""));  // a folder, not a file
}

TEST_F(ReportTest, FiguresAreRoundedAsPrintfDoesWithADecimalPoint) {
    // Per-letter percentages against printf's "%0.2f", ties and repeating decimals included.
    const int cases[][2] = {{8, 2}, {3, 1}, {3, 2}, {800, 1}, {1, 0}, {7, 100}, {2000000000, 3}};
    for (const auto& c : cases) {
        doc.stats.letterCorrect = {};
        doc.stats.letterCorrect['q'] = c[0];
        doc.stats.letterErrors['q'] = c[1];
        char expected[64];
        std::snprintf(expected, sizeof expected, "<tr><td>q</td><td>%d</td><td>%0.2f</td></tr>",
                      c[0], c[1] * 100.0 / c[0]);
        EXPECT_NE(zav::ReportText(doc, "").find(expected), std::string::npos) << expected;
    }
    // Speeds of "%3.1f" and seconds of "%2.2f".
    doc.stats.history[0].words = 341;
    // 6005 hundredths is 60.05 s, which prints as 0h 1m 0.05s. The speed is 341 words over those
    // 60.05 s.
    doc.stats.history[0].duration = 6005;
    doc.stats.historyCount = 1;
    char expected[128];
    std::snprintf(expected, sizeof expected, "0h 1m %2.2fs<table>", 5 * 0.01);
    EXPECT_NE(zav::ReportText(doc, "").find(expected), std::string::npos) << expected;
    std::snprintf(expected, sizeof expected, "Total: %3.1f<", 341 * 6000.0 / 6005);
    EXPECT_NE(zav::ReportText(doc, "").find(expected), std::string::npos) << expected;
}

TEST_F(ReportTest, FiguresKeepTheirPointInADecimalCommaLocale) {
    // A program that takes the user's locale, as every Qt program does, still writes points: in
    // the report, the exercise bar, the precision scale and the total time.
    doc.stats.letterCorrect['f'] = 8;
    doc.stats.letterErrors['f'] = 2;
    doc.stats.letterCorrect['g'] = 8;
    doc.stats.history[0] = Turn(0, 0, 0, 1234, 40, 7, "");
    doc.stats.historyCount = 1;
    // The comma locale stays in force until comma is destroyed at the end of the test. Everything
    // formatted below is formatted under it.
    const zav::test::CCommaLocale comma;
    ASSERT_TRUE(comma.Active()) << "the build makes the locale";
    const std::string report = zav::ReportText(doc, "");
    EXPECT_NE(report.find("<td>25.00</td>"), std::string::npos);
    // 1234 hundredths prints as 12.34s. The speed is 7 words over 12.34 s, about 34.03, printed as
    // 34.0.
    EXPECT_NE(report.find(" 0h 0m 12.34s<"), std::string::npos);
    EXPECT_NE(report.find("Total: 34.0<"), std::string::npos);
    EXPECT_EQ(zav::FormatTurnFigures(doc.stats.history[0], 1).duration, "12.340");
    EXPECT_EQ(zav::BuildPrecisionScale(doc.stats).labels[1].text, "7.44%");
    EXPECT_EQ(zav::FormatDuration(zav::TotalDuration(doc.stats)), "0h 0m 12.34s");
}

TEST(HtmlEscape, EscapesOnlyTheFourMarkupCharacters) {
    EXPECT_EQ(zav::HtmlEscape("a&b<c>d\"e'f\xe1\t"), "a&amp;b&lt;c&gt;d&quot;e'f\xe1\t");
    // The string is built with an explicit length of 3 so the NUL byte stays in it. The check then
    // shows that the bytes after the NUL are kept.
    EXPECT_EQ(zav::HtmlEscape(std::string("a\0b", 3)), std::string("a\0b", 3));
    EXPECT_EQ(zav::HtmlEscape(""), "");
}

}  // namespace
