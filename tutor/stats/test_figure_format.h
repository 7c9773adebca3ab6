#pragma once
// The figures of timed tests as the windows show them: numbers in the interface language's way
// (a decimal comma in Spanish), each with its unit, and the names of lengths and texts.
#include <QString>

#include "core/speedtest/figure_texts.h"
#include "core/speedtest/test_record.h"
#include "tutor/base/texts.h"

namespace zav::ui {

// One figure of a test and how it is shown.
struct FigureRow {
    const text::FigureText* text;
    double TestFigures::*value;
    int decimals;
    const char* column;  // the heading of its column in a list, with the unit
};
// The figures of a test in the order the windows list them.
inline constexpr FigureRow kFigureRows[] = {
    {&text::kKeystrokesFigure, &TestFigures::keystrokesPerMinute, 0, text::kTestsHeadKeystrokes},
    {&text::kWordsFigure, &TestFigures::wordsPerMinute, 0, text::kTestsHeadWords},
    {&text::kNetWordsFigure, &TestFigures::netWordsPerMinute, 0, text::kTestsHeadNet},
    {&text::kAccuracyFigure, &TestFigures::accuracy, 1, text::kTestsHeadAccuracy},
    {&text::kConsistencyFigure, &TestFigures::consistency, 0, text::kTestsHeadConsistency},
};

// `value` with `decimals`, as the interface language writes numbers.
QString Number(double value, int decimals);
// A figure with its unit ("312 pulsaciones/min", "98,5 %"), or without it for a list whose
// heading gives it; a dash for one the test could not give (a consistency under ten seconds).
QString FigureValue(const FigureRow& row, const TestFigures& figures, bool unit = true);
// "1 minuto", "50 palabras", in the interface language.
QString LengthName(const TestLength& length);
// "Prosa" or "Palabras frecuentes".
QString TextName(TextKind text);

}  // namespace zav::ui
