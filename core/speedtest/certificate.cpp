/*
 * Builds the certificate page as one string. It starts with a fixed head, adds the school line,
 * the heading, the learner, and a sentence with the test's length, text and date. Then come a
 * table of five figures, the counts and an issue line. The names of the learner and the school go
 * through Inserted, while the figure texts are inserted as they stand.
 */
#include "core/speedtest/certificate.h"

#include "core/base/number_format.h"
#include "core/base/text_encoding.h"
#include "core/speedtest/figure_texts.h"
#include "core/speedtest/local_time.h"
#include "core/stats/report.h"

namespace zav {
namespace {

// Opens the certificate's div, which CertificateHtml closes at the end. The style is inline so the
// page needs no other file, and break-inside: avoid keeps the certificate on one sheet.
constexpr char kHead[] = R"(<!DOCTYPE html>
<html lang="es">
<head>
<meta charset="utf-8">
<title>Certificado de mecanografía</title>
<style>
@page { size: A4 portrait; margin: 18mm; }
* { box-sizing: border-box; }
html, body { margin: 0; padding: 0; background: #fff; }
body { font-family: "DejaVu Serif", Georgia, "Times New Roman", serif; color: #1a1a1a; }
.certificate { max-width: 174mm; margin: 0 auto; padding: 14mm 16mm; text-align: center;
  border: 1.2mm double #2b4a6f; break-inside: avoid; page-break-inside: avoid; }
.school { margin: 0 0 8mm; font-size: 13pt; letter-spacing: 0.08em; text-transform: uppercase;
  color: #2b4a6f; }
h1 { margin: 0 0 2mm; font-size: 26pt; font-weight: normal; }
.subtitle { margin: 0 0 10mm; font-size: 12pt; color: #555; }
.learner { margin: 0 0 3mm; font-size: 22pt; font-style: italic; }
.test { margin: 0 0 9mm; font-size: 12pt; }
table { width: 100%; border-collapse: collapse; }
td { padding: 2.2mm 3mm; border-bottom: 0.3mm solid #c9d2dc; text-align: left;
  vertical-align: top; font-size: 12pt; }
td.value { text-align: right; white-space: nowrap; font-weight: bold; }
small { display: block; font-size: 9pt; color: #666; font-weight: normal; }
.counts { margin: 6mm 0 0; font-size: 10pt; color: #555; }
.issued { margin: 12mm 0 0; font-size: 10pt; color: #555; }
</style>
</head>
<body>
<div class="certificate">
)";

// Indexed by tm_mon, where 0 is enero.
constexpr const char* kMonths[] = {"enero",      "febrero", "marzo",     "abril",
                                   "mayo",       "junio",   "julio",     "agosto",
                                   "septiembre", "octubre", "noviembre", "diciembre"};

// A Windows-1252 text of the learner's, ready for the page.
std::string Inserted(const std::string& text) {
    // The text is converted to UTF-8 first because the page declares UTF-8. Escaping then keeps
    // characters such as < in a name from being read as markup.
    return HtmlEscape(Utf8FromCp1252(text));
}

// A figure as written in Spain: a decimal comma.
std::string Number(double value, int decimals) {
    // Every point becomes a comma, so "98.5" is shown as "98,5".
    std::string out = FormatFixed(value, 0, decimals);
    for (char& ch : out)
        if (ch == '.') ch = ',';
    return out;
}

// A figure with its unit; a dash alone for a figure the test could not give.
std::string FigureRow(const text::FigureText& figure, double value, int decimals) {
    // A negative value stands for a figure the test could not give, and the dash then appears
    // without a unit.
    const std::string shown = value < 0 ? "—" : Number(value, decimals) + ' ' + figure.unit;
    return std::string("<tr><td>") + figure.name + "<small>" + figure.tooltip +
           "</small></td><td class=\"value\">" + shown + "</td></tr>\n";
}

// Only exactly 1 takes the singular, so 0 reads "0 errores".
std::string Count(int count, const char* one, const char* many) {
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

}  // namespace

std::string CertificateHtml(const SpeedTestRecord& record, const std::string& affiliation) {
    const TestFigures& f = record.figures;
    // tm_mon % 12 keeps the index inside kMonths, and tm_year + 1900 gives the calendar year. For
    // example, tm_mday 5 with tm_mon 2 reads "5 de marzo de".
    const std::tm day = LocalParts(record.time);
    const std::string date = std::to_string(day.tm_mday) + " de " + kMonths[day.tm_mon % 12] +
                             " de " + std::to_string(day.tm_year + 1900);
    // Any text kind other than Words is called prose.
    const std::string text = record.text == TextKind::Words ? "palabras frecuentes" : "prosa";

    std::string out = kHead;
    if (!affiliation.empty()) out += "<p class=\"school\">" + Inserted(affiliation) + "</p>\n";
    out += "<h1>Certificado de mecanografía</h1>\n<p class=\"subtitle\">Prueba de velocidad</p>\n";
    out += "<p class=\"learner\">" + Inserted(record.learner) + "</p>\n";
    out += "<p class=\"test\">ha completado una prueba de " + LengthText(record.length) +
           " sobre " + text + " el " + date + ".</p>\n<table>\n";
    out += FigureRow(text::kKeystrokesFigure, f.keystrokesPerMinute, 0);
    out += FigureRow(text::kWordsFigure, f.wordsPerMinute, 0);
    out += FigureRow(text::kNetWordsFigure, f.netWordsPerMinute, 0);
    // Accuracy shows one decimal, and the other figures show whole numbers.
    out += FigureRow(text::kAccuracyFigure, f.accuracy, 1);
    out += FigureRow(text::kConsistencyFigure, f.consistency, 0);
    out += "</table>\n<p class=\"counts\">" +
           Count(f.characters, "carácter correcto", "caracteres correctos") + " · " +
           Count(f.errors, "error", "errores") + " · " +
           Number(static_cast<double>(f.durationMs) / 1000.0, 1) + " segundos</p>\n";
    // Shows the test's own time in numeric form, not the time the page is made.
    out += "<p class=\"issued\">ZAVType · " + LocalTimeText(record.time, "%d/%m/%Y") + "</p>\n";
    out += "</div>\n</body>\n</html>\n";
    return out;
}

}  // namespace zav
