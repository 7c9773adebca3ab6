/*
 * Keeps one text line in a QTextLayout laid out as a single line that never wraps. Set rebuilds
 * the layout only when the text or the font changes. X gives caret positions along the line. Fits
 * and Draw place the line left-aligned and vertically centred in a rectangle, and clip only when
 * it overflows.
 */
#include "tutor/typing/text_line.h"

#include <QPainter>
#include <QRectF>
#include <QTextLine>
#include <algorithm>

namespace zav::ui {

bool CTextLine::Set(const QString& text, const QFont& font) {
    // Before the first call the layout has no line, so the first Set always lays out, even for
    // empty text.
    if (layout_.lineCount() == 1 && text == layout_.text() && font == layout_.font()) return false;
    layout_.setText(text);
    layout_.setFont(font);
    layout_.beginLayout();
    QTextLine line = layout_.createLine();
    if (line.isValid()) line.setLineWidth(0x01000000);  // never wrapped
    layout_.endLayout();
    return true;
}

qreal CTextLine::X(int index) const {
    const QTextLine line = layout_.lineAt(0);
    // Indices past either end are clamped, so any index beyond the text gives the line's full
    // width; with no line it gives 0.
    return line.isValid() ? line.cursorToX(std::clamp(index, 0, int(layout_.text().size()))) : 0;
}

QRectF CTextLine::Bounds(const QRectF& rect) const {
    const QTextLine line = layout_.lineAt(0);
    const qreal height = line.ascent() + line.descent();
    return QRectF(rect.x(), rect.y() + (rect.height() - height) / 2, line.naturalTextWidth(),
                  height);
}

bool CTextLine::Fits(const QRectF& rect) const {
    // Empty text fits any rectangle.
    return layout_.text().isEmpty() || rect.contains(Bounds(rect));
}

void CTextLine::Draw(QPainter& p, const QRectF& rect) const {
    if (layout_.text().isEmpty()) return;
    const QRectF bounds = Bounds(rect);
    const bool clip = !rect.contains(bounds);
    if (clip) {
        p.save();
        p.setClipRect(rect, Qt::IntersectClip);
    }
    layout_.lineAt(0).draw(&p, bounds.topLeft());
    if (clip) p.restore();
}

}  // namespace zav::ui
