/*
 * Turns test figures, lengths and texts into the strings the windows show, writing numbers with a
 * locale chosen from the interface language and taking units and names from the translated texts.
 */
#include "tutor/stats/test_figure_format.h"

#include <QLocale>

#include "shared/translation.h"
#include "tutor/base/texts.h"

namespace zav::ui {

QString Number(double value, int decimals) {
    // The locale is made once, at the first call, and kept for the rest of the program.
    static const QLocale locale(EnglishInterface() ? QLocale::English : QLocale::Spanish);
    return locale.toString(value, 'f', decimals);
}

QString FigureValue(const FigureRow& row, const TestFigures& figures, bool unit) {
    const double value = figures.*row.value;
    // A negative value marks a figure the test could not give, shown as a dash.
    if (value < 0) return QStringLiteral("—");
    const QString number = Number(value, row.decimals);
    return unit ? number + QLatin1Char(' ') + Tr(row.text->unit) : number;
}

QString LengthName(const TestLength& length) {
    const QString name = Tr(LengthTemplate(length));
    if (!name.contains(QLatin1String("%1"))) return name;  // "1 minuto"
    // A length in seconds that is a whole number of minutes fills %1 with minutes, 120 seconds
    // giving 2; any other length fills it with its amount.
    const bool minutes = length.unit == LengthUnit::Seconds && length.amount % 60 == 0;
    return name.arg(minutes ? length.amount / 60 : length.amount);
}

QString TextName(TextKind text) {
    return Tr(text == TextKind::Words ? text::kCommonWordsText : text::kProseText);
}

}  // namespace zav::ui
