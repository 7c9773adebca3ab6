/*
 * Draws the document's statistics into an offscreen image the size of the graph, choosing the
 * history table, the speed chart or the precision scale by the tab bar's current tab. paintEvent
 * only copies that image, so new figures appear only after RefreshGraph redraws it. The graph
 * model functions give every text and position, and this code paints them. Without a document
 * nothing is drawn, and the canvas keeps its last picture, or its initial transparency.
 */
#include "tutor/dialogs/graph_wnd.h"

#include <QPainter>
#include <QTabBar>

#include "core/base/strings.h"
#include "core/course/document.h"
#include "core/stats/graph_model.h"
#include "shared/qt_text.h"
#include "tutor/base/texts.h"

namespace zav::ui {
namespace {

const QColor kGrey(0xc0, 0xc0, 0xc0);
const QColor kRed(0xff, 0x00, 0x00);

enum Tab { HistoryTab = 0, SpeedTab = 1, PrecisionTab = 2 };

}  // namespace

CGraphWnd::CGraphWnd(QWidget* parent)
    : QWidget(parent), canvas_(kGraphWidth, kGraphHeight, QImage::Format_ARGB32_Premultiplied) {
    setFixedSize(kGraphWidth, kGraphHeight);
    // Until the first drawing with a document, the widget shows only what lies behind it.
    canvas_.fill(Qt::transparent);
    font_ = QFont("MS Sans Serif");
    font_.setPointSize(8);
}

void CGraphWnd::RefreshGraph() {
    QPainter painter(&canvas_);
    DrawGraph(painter);
    // Releases the image before update schedules the copy in paintEvent.
    painter.end();
    update();
}

void CGraphWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_);
}

void CGraphWnd::DrawGraph(QPainter& painter) {
    if (!doc_) return;
    painter.fillRect(0, 0, kGraphWidth, kGraphHeight, kGrey);
    painter.setFont(font_);
    painter.setPen(Qt::black);
    painter.setBackground(kGrey);
    // Each text gets a grey box behind it, so a label hides any line it crosses.
    painter.setBackgroundMode(Qt::OpaqueMode);
    // With no tab bar, or an index outside the three tabs, only the grey background is drawn.
    const int tab = tabs_ ? tabs_->currentIndex() : -1;
    setToolTip(tab == HistoryTab ? Tr(text::kHistoryColumnsTip) : QString());
    switch (tab) {
        case HistoryTab:
            DrawHistory(painter);
            break;
        case SpeedTab:
            DrawSpeed(painter);
            break;
        case PrecisionTab:
            DrawPrecision(painter);
            break;
        default:
            break;
    }
}

void CGraphWnd::DrawText(QPainter& painter, int x, int y, const std::string& text) {
    const QFontMetrics metrics(painter.font());
    // The model's y is the text's top, and drawText wants the baseline, so the font's ascent is
    // added.
    painter.drawText(x, y + metrics.ascent(), FromCp1252(text));
}

// The columns start at tab stops fitted to the widest text of each column in this font, with
// the width of two spaces between columns.
void CGraphWnd::DrawHistory(QPainter& painter) {
    const QFontMetrics metrics(painter.font());
    const std::vector<GraphText> table = HistoryTable(doc_->stats);
    std::vector<QStringList> rows;
    std::vector<int> widths;
    for (const GraphText& row : table) {
        rows.push_back(FromCp1252(row.text).split(QLatin1Char('\t')));
        for (int c = 0; c < rows.back().size(); ++c) {
            // Rows may have different column counts; widths grows as longer rows appear and keeps
            // each column's widest text.
            if (widths.size() <= static_cast<std::size_t>(c)) widths.push_back(0);
            widths[c] = std::max(widths[c], metrics.horizontalAdvance(rows.back().at(c)));
        }
    }
    const auto stops = FitHistoryTabStops(widths, 2 * metrics.horizontalAdvance(QLatin1Char(' ')));
    for (std::size_t r = 0; r < table.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            // Column 0 starts at the row's own x, and column c at stop c−1. A row with more
            // columns than stops puts its extra columns at the last stop.
            const int x =
                table[r].x + (c == 0 ? 0 : stops[std::min<std::size_t>(c, stops.size()) - 1]);
            painter.drawText(x, table[r].y + metrics.ascent(), rows[r].at(c));
        }
    }
}

void CGraphWnd::DrawSpeed(QPainter& painter) {
    const SpeedChart chart = BuildSpeedChart(doc_->stats);
    DrawText(painter, chart.caption.x, chart.caption.y, chart.caption.text);
    DrawText(painter, chart.unit.x, chart.unit.y, chart.unit.text);
    for (const GraphText& label : chart.labels) {
        DrawText(painter, label.x, label.y, label.text);
        const int tick = label.y + kSpeedLabelRise;
        // A 5-pixel tick left of the vertical axis, offset from the label's top by
        // kSpeedLabelRise.
        painter.drawLine(kSpeedAxisX - 5, tick, kSpeedAxisX, tick);
    }
    for (const GraphText& label : chart.timeLabels) DrawText(painter, label.x, label.y, label.text);
    painter.drawLine(kSpeedAxisX, kSpeedAxisTop, kSpeedAxisX, kSpeedAxisY);
    painter.drawLine(kSpeedAxisX, kSpeedAxisY, kSpeedAxisRight, kSpeedAxisY);
    // A 3-pixel mark below the time axis at the newest sample's x.
    painter.drawLine(kSpeedNewestX, kSpeedAxisY, kSpeedNewestX, kSpeedAxisY + 3);
    painter.setBrush(kRed);
    for (const SpeedDot& dot : chart.dots) {
        // The box from (x − 3, y − 3) to (x + 3, y + 3), its right and bottom edges excluded.
        painter.drawEllipse(QRect(dot.x - 3, dot.y - 3, 5, 5));
    }
    painter.setBrush(Qt::NoBrush);
}

void CGraphWnd::DrawPrecision(QPainter& painter) {
    const PrecisionScale scale = BuildPrecisionScale(doc_->stats);
    if (!scale.drawn) return;
    // A 300-pixel scale at y 30 with 10-pixel end marks, with the good grade written above its
    // left end and the bad grade above its right end.
    painter.drawLine(0, 30, 300, 30);
    painter.drawLine(0, 25, 0, 35);
    painter.drawLine(300, 25, 300, 35);
    DrawText(painter, 0, 10, text::kGradeBien);
    DrawText(painter, 280, 10, text::kGradeMal);
    for (const GraphText& label : scale.labels) DrawText(painter, label.x, label.y, label.text);
    for (const GraphText& letter : scale.letters)
        DrawText(painter, letter.x, letter.y, letter.text);
}

}  // namespace zav::ui
