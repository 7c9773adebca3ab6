/*
 * Paints the timed-test chart that BuildTestChart lays out: the chart gives its points and ticks
 * as fractions of the plot, and this widget turns them into pixels within PlotArea. ShowTests
 * rebuilds the chart and the legend names together and clears the ring; Mark changes only the
 * ring, and both just ask for a repaint. paintEvent draws the scale, the time axis with its dates,
 * the legend and the series in that order, or only a message when there are no tests.
 */
#include "tutor/stats/test_chart_view.h"

#include <QPainter>
#include <QPainterPath>

#include "tutor/base/texts.h"
#include "tutor/stats/test_figure_format.h"

namespace zav::ui {
namespace {

// Room for the scale's labels on the left, the unit and the legend above, the dates below.
constexpr int kLeft = 44, kRight = 14, kTop = 26, kBottom = 24;
const QColor kSeriesColours[] = {QColor(0x1f, 0x5f, 0xbf), QColor(0xd9, 0x73, 0x0d),
                                 QColor(0x2e, 0x8b, 0x57), QColor(0x7b, 0x3f, 0xb5),
                                 QColor(0xc0, 0x39, 0x2b)};
const QColor kGrid(0xe2, 0xe6, 0xeb);

// Colours repeat after five series: series 5 takes the first colour again.
QColor SeriesColour(std::size_t index) {
    return kSeriesColours[index % std::size(kSeriesColours)];
}

}  // namespace

CTestChartView::CTestChartView(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole widget itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CTestChartView::ShowTests(const std::vector<SpeedTestRecord>& records,
                               std::optional<TestLength> only) {
    chart_ = BuildTestChart(records, only);
    lengthNames_.clear();
    for (const TestChartSeries& series : chart_.series)
        lengthNames_.push_back(LengthName(series.length));
    // empty_ follows the chart just built, so paintEvent shows the no-tests text instead of an
    // empty plot.
    empty_ = chart_.series.empty();
    // An index into the earlier records may not name the same test among the new ones, so the ring
    // is cleared.
    marked_.reset();
    update();
}

void CTestChartView::Mark(std::optional<std::size_t> record) {
    marked_ = record;
    update();
}

QRect CTestChartView::PlotArea() const {
    return QRect(kLeft, kTop, width() - kLeft - kRight, height() - kTop - kBottom);
}

QPointF CTestChartView::Place(const TestChartPoint& point) const {
    const QRect plot = PlotArea();
    // y counts up from the bottom: 0 lies on the time axis and 1 on the plot's top edge; x 0 is
    // the left edge and 1 the right.
    return QPointF(plot.left() + point.x * plot.width(), plot.bottom() - point.y * plot.height());
}

void CTestChartView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QRect plot = PlotArea();
    const QFontMetrics metrics = fontMetrics();
    p.setPen(palette().text().color());
    if (empty_) {
        p.drawText(rect().adjusted(12, 0, -12, 0), Qt::AlignCenter | Qt::TextWordWrap,
                   Tr(text::kTestsNone));
        return;
    }
    // The scale: its unit above it, a grid line and a label at each step.
    p.drawText(QPoint(4, metrics.ascent() + 2), Tr(text::kTestsChartUnit));
    for (const TestChartTick& tick : chart_.speedTicks) {
        const int y = plot.bottom() - static_cast<int>(tick.at * plot.height());
        p.setPen(kGrid);
        // The tick at 0 lies on the axis, which gets no grid line; every tick still gets a 4-pixel
        // mark and its label right-aligned in the left margin.
        if (tick.at > 0) p.drawLine(plot.left() + 1, y, plot.right(), y);
        p.setPen(palette().text().color());
        p.drawLine(plot.left() - 4, y, plot.left(), y);
        p.drawText(QRect(0, y - metrics.height() / 2, kLeft - 7, metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(tick.label));
    }
    // The time axis, oldest at the left, with the dates under it.
    p.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());
    p.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());
    for (const TestChartTick& tick : chart_.dateTicks) {
        const int x = plot.left() + static_cast<int>(tick.at * plot.width());
        p.drawLine(x, plot.bottom(), x, plot.bottom() + 4);
        const QString label = QString::fromStdString(tick.label);
        const int w = metrics.horizontalAdvance(label);
        // Each date label is centred on its tick but kept inside the widget, so the first and last
        // do not spill past its edges.
        const int left = std::clamp(x - w / 2, 0, width() - w);
        p.drawText(left, plot.bottom() + 5 + metrics.ascent(), label);
    }
    // The legend, right-aligned above the plot.
    int right = width() - kRight;
    // The legend is laid out from the right edge leftwards, last series first, each entry taking
    // its text's width plus 30 pixels for its swatch and the gap.
    for (std::size_t s = chart_.series.size(); s-- > 0;) {
        const int w = metrics.horizontalAdvance(lengthNames_[s]);
        p.setPen(palette().text().color());
        p.drawText(right - w, metrics.ascent() + 2, lengthNames_[s]);
        p.fillRect(right - w - 18, metrics.ascent() / 2, 14, 3, SeriesColour(s));
        right -= w + 30;
    }
    // One line per length, a dot per test.
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t s = 0; s < chart_.series.size(); ++s) {
        const auto& points = chart_.series[s].points;
        QPainterPath line;
        for (std::size_t i = 0; i < points.size(); ++i)
            i == 0 ? line.moveTo(Place(points[i])) : line.lineTo(Place(points[i]));
        p.setPen(QPen(SeriesColour(s), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
        p.setBrush(SeriesColour(s));
        for (const TestChartPoint& point : points) {
            p.drawEllipse(Place(point), 3.0, 3.0);
            // The marked test gets a wider ring in the text colour; the series' pen and brush are
            // then set back so the next dots are drawn as before.
            if (marked_ == point.record) {
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(palette().text().color(), 1.5));
                p.drawEllipse(Place(point), 6.5, 6.5);
                p.setPen(QPen(SeriesColour(s), 1.5));
                p.setBrush(SeriesColour(s));
            }
        }
    }
}

}  // namespace zav::ui
