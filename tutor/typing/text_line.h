#pragma once
// One line of text laid out once per change and drawn where and as QPainter::drawText draws a
// single line in a rectangle: left-aligned, centred vertically, clipped to the rectangle only when
// it does not fit there.
#include <QFont>
#include <QString>
#include <QTextLayout>

class QPainter;
class QRectF;

namespace zav::ui {

class CTextLine {
  public:
    // Lays the line out again when the text or the font differ from the last call; true then.
    bool Set(const QString& text, const QFont& font);
    QString Text() const { return layout_.text(); }
    // The left edge of character `index`, from the line's start; the line's width at its end.
    qreal X(int index) const;
    bool Fits(const QRectF& rect) const;
    void Draw(QPainter& p, const QRectF& rect) const;

  private:
    // Where the line stands in `rect`, with its natural width and the font's height.
    QRectF Bounds(const QRectF& rect) const;

    QTextLayout layout_;
};

}  // namespace zav::ui
