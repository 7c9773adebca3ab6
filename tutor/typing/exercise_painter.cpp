#include "tutor/typing/exercise_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "core/app/config.h"
#include "core/typing/typing_engine.h"
#include "shared/qt_text.h"

namespace zav::ui {
namespace {

constexpr int kMargin = 50;  // boxes from the view's left and right edges
constexpr int kTextLeft = 55;
constexpr int kCaptionTop = 10;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
// How much of the mark's colour shows through the next character's background.
constexpr int kCellAlpha = 40;

// A one-pixel frame in the manner of a 3-D rectangle: top and left edges in one colour, bottom
// and right edges in the other; `box` is right- and bottom-exclusive.
void Draw3dRect(QPainter& p, const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
    const int l = box.left(), t = box.top(), r = box.left() + box.width() - 1,
              b = box.top() + box.height() - 1;
    p.fillRect(QRect(l, t, box.width() - 1, 1), topLeft);
    p.fillRect(QRect(l, t, 1, box.height() - 1), topLeft);
    p.fillRect(QRect(r, t, 1, box.height()), bottomRight);
    p.fillRect(QRect(l, b, box.width(), 1), bottomRight);
}

// The light background of a wrong key: a fifth of the error colour over the box.
QColor Tint(const QColor& box, const QColor& error) {
    auto mix = [](int a, int b) { return (4 * a + b) / 5; };
    return QColor(mix(box.red(), error.red()), mix(box.green(), error.green()),
                  mix(box.blue(), error.blue()));
}

// An ellipse that fills exactly the pixels of a box `size` wide centred on (x, y), outlined black.
void DrawMark(QPainter& p, int x, int y, int size) {
    const int half = size / 2;
    p.drawEllipse(QRect(x - half, y - half, size - 1, size - 1));
}

}  // namespace

CExercisePainter::CExercisePainter(const CConfig& config, const CTypingEngine& engine)
    : config_(config), engine_(engine) {}

int CExercisePainter::BoxHeight() const {
    // Forty pixels hold the usual fonts; a larger one gets its line and the same 5-pixel rims.
    return std::max(40, QFontMetrics(font_).height() + 10);
}

int CExercisePainter::MinimumHeight() const {
    return 2 * (kCaptionTop + QFontMetrics(font_).height() + 5 + BoxHeight());
}

int CExercisePainter::Margin() const {
    return std::max(8, QFontMetrics(font_).height());
}

int CExercisePainter::LineRoom(const QSize& size) const {
    const QString sample = QStringLiteral("abcdefghijklmnopqrstuvwxyz ");
    const double advance = QFontMetricsF(font_).horizontalAdvance(sample) / sample.size();
    return static_cast<int>(Layout(size).upperText.width() / std::max(advance, 1.0));
}

CExercisePainter::Boxes CExercisePainter::Layout(const QSize& size) const {
    const int right = size.width(), mid = size.height() / 2, box = BoxHeight();
    return {QRect(kMargin, mid - 5 - box, right - 2 * kMargin, box),
            QRect(kMargin, mid + 5, right - 2 * kMargin, box),
            QRect(kTextLeft, mid - box, right - kMargin - kTextLeft, box - 10),
            QRect(kTextLeft, mid + 10, right - kMargin - kTextLeft, box - 10),
            QRect(0, mid + 5, right, box),
            mid};
}

// A key changes the view only where the typing stands, before it and after it: that area as it
// was and as it is now. A new line or font changes all; typed text that stops fitting its box is
// clipped, which takes the ink it had outside the box away along the whole row.
QRegion CExercisePainter::Follow(const QSize& size) {
    const Boxes boxes = Layout(size);
    const bool fitted = typed_.Fits(boxes.typingText);
    QRegion changed = KeyArea(boxes);

    const bool newLine = source_.Set(FromCp1252(engine_.SourceLine()), font_);
    position_ = engine_.Position();
    pendingError_ = engine_.PendingError();
    const std::string& typed = engine_.TypedText();
    // With the wrong-key mark a wrong character is drawn on its own, in the error colour.
    const bool wrong = marks_.wrongKey && typed.size() > static_cast<std::size_t>(position_);
    typed_.Set(FromCp1252(wrong ? typed.substr(0, position_) : typed), font_);
    wrongKey_ = wrong ? FromCp1252(typed.substr(position_, 1)) : QString();

    if (newLine) return QRegion(QRect(QPoint(), size));
    changed += KeyArea(boxes);
    if (typed_.Fits(boxes.typingText) != fitted) changed += boxes.typingRow;
    return changed;
}

QRegion CExercisePainter::KeyArea(const Boxes& boxes) const {
    const qreal caret = source_.X(position_);
    qreal end = std::max(caret, typed_.X(static_cast<int>(typed_.Text().size())));
    if (!wrongKey_.isEmpty())
        end = std::max(end, caret + QFontMetricsF(font_).horizontalAdvance(wrongKey_));
    const int left = boxes.typingText.left() + qFloor(caret) - Margin();
    const int right = boxes.typingText.left() + qCeil(end) + Margin();
    const QRect& row = boxes.typingRow;
    QRegion area(QRect(left, row.top(), right - left + 1, row.height()) & row);
    if (marks_.nextLetter) {
        const LetterMark mark = NextLetter(boxes);
        area += mark.cell | mark.underline;
    }
    if (pendingError_) area += QRect(kTextLeft + MarkX(position_) - 5, boxes.mid - 5, 11, 11);
    return area;
}

int CExercisePainter::CaretX() const {
    return kTextLeft + static_cast<int>(source_.X(position_));
}

QRect CExercisePainter::Caret(const QSize& size) const {
    return QRect(CaretX(), size.height() / 2 + 10, 1, BoxHeight() - 10);
}

void CExercisePainter::Paint(QPainter& p, const QRect& area, const QSize& size, bool focus) {
    Follow(size);
    const Boxes boxes = Layout(size);
    const int right = size.width(), bottom = size.height();
    const QColor background = FromColorRef(config_.col_bgnd);
    p.setFont(font_);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.fillRect(area, background);
    Draw3dRect(p, boxes.upper, FromColorRef(config_.col_top_tl), FromColorRef(config_.col_top_br));
    p.setBackground(background);
    p.setPen(FromColorRef(config_.col_status));
    const int lineHeight = QFontMetrics(font_).height();
    const QRect caption(10, kCaptionTop, right, lineHeight);
    if (area.intersects(caption))
        p.drawText(caption, Qt::AlignLeft | Qt::AlignTop, FromCp1252(engine_.StatusText()));
    const QRect affiliation(10, bottom - 30, right, lineHeight);
    if (!config_.affiliation.empty() && area.intersects(affiliation))
        p.drawText(affiliation, Qt::AlignLeft | Qt::AlignTop, FromCp1252(config_.affiliation));
    if (area.intersects(boxes.upper)) {
        p.setPen(FromColorRef(config_.col_srce));
        source_.Draw(p, boxes.upperText);
    }
    if (area.intersects(boxes.typing)) DrawTypingBox(p, boxes, focus);
    p.setBackgroundMode(Qt::TransparentMode);
    if (marks_.nextLetter && area.intersects(boxes.upper)) DrawNextLetter(p, boxes);
    if (area.intersects(QRect(0, boxes.mid - 5, right, 11))) DrawMarks(p, boxes.mid);
}

void CExercisePainter::DrawTypingBox(QPainter& p, const Boxes& boxes, bool focus) const {
    const QColor box = FromColorRef(config_.col_box);
    // The clip of a line that does not fit goes with the painter's saved state: a painter that
    // has clipped draws the marks' ellipses by another path, a pixel apart.
    p.save();
    p.fillRect(boxes.typing, box);
    Draw3dRect(p, boxes.typing, FromColorRef(config_.col_bottom_tl),
               FromColorRef(config_.col_bottom_br));
    p.setBackground(box);
    p.setPen(FromColorRef(config_.col_ex));
    typed_.Draw(p, boxes.typingText);
    if (!wrongKey_.isEmpty()) DrawWrongKey(p, boxes.typingText);
    p.setBackgroundMode(Qt::TransparentMode);
    if (focus) {
        const int x = CaretX(), top = boxes.mid + 10, bottom = boxes.mid + BoxHeight();
        p.setPen(FromColorRef(config_.col_caret));
        p.drawLine(x, bottom, x, top + 1);
        if (config_.cursor_shape) {
            p.drawLine(x - 5, bottom, x + 4, bottom);
            p.drawLine(x - 5, top, x + 4, top);
        }
    }
    p.restore();
}

// Drawn on its own after the correct prefix, at the place the whole text would put it.
void CExercisePainter::DrawWrongKey(QPainter& p, const QRect& text) const {
    const QColor error = FromColorRef(config_.col_err);
    const qreal x = source_.X(position_);
    p.setBackground(Tint(FromColorRef(config_.col_box), error));
    p.setPen(error);
    const QRectF place(text.left() + x, text.top(), std::max<qreal>(0, text.width() - x),
                       text.height());
    p.drawText(place, kTextFlags, wrongKey_);
}

// The cell spans the character's advance and the font's line in the text area, with the
// underline just below the baseline; both stay inside the box's frame whatever the font.
CExercisePainter::LetterMark CExercisePainter::NextLetter(const Boxes& boxes) const {
    if (position_ >= source_.Text().size()) return {};
    const QRect& text = boxes.upperText;
    const QFontMetricsF metrics(font_);
    const QRect inside = boxes.upper.adjusted(1, 1, -1, -1);
    const qreal lineTop = text.top() + (text.height() - metrics.height()) / 2;
    const int thickness = std::max(2, qRound(metrics.lineWidth()));
    int y = qRound(lineTop + metrics.ascent() + std::max<qreal>(1, metrics.underlinePos()));
    y = std::min(y, inside.bottom() + 1 - thickness);
    const int x0 = text.left() + qFloor(source_.X(position_));
    const int x1 = std::max(x0 + 1, text.left() + qCeil(source_.X(position_ + 1)));
    const QRect underline = QRect(x0, y, x1 - x0, thickness) & inside;
    const QRect cell =
        QRect(QPoint(x0, qFloor(lineTop)),
              QPoint(x1 - 1, std::max(qCeil(lineTop + metrics.height()), y + thickness) - 1)) &
        inside;
    return {cell, underline};
}

// A faint background under the next character of the line to copy and a line beneath it, in
// the error colour while a wrong key waits.
void CExercisePainter::DrawNextLetter(QPainter& p, const Boxes& boxes) const {
    const LetterMark mark = NextLetter(boxes);
    const bool error = marks_.wrongKey && pendingError_;
    const QColor colour = FromColorRef(error ? config_.col_err : config_.col_caret);
    QColor faint = colour;
    faint.setAlpha(kCellAlpha);
    p.fillRect(mark.cell, faint);
    p.fillRect(mark.underline, colour);
}

// The marks grow with recency: black dots for errors of older turns, discs in the marks' colour
// for the previous turn and larger ones for this turn.
void CExercisePainter::DrawMarks(QPainter& p, int mid) const {
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    for (int mark : engine_.OlderMarks()) DrawMark(p, kTextLeft + MarkX(mark), mid, 4);
    p.setBrush(FromColorRef(config_.col_blobs));
    for (int mark : engine_.PreviousMarks()) DrawMark(p, kTextLeft + MarkX(mark), mid, 6);
    for (int mark : engine_.CurrentMarks()) DrawMark(p, kTextLeft + MarkX(mark), mid, 8);
}

int CExercisePainter::MarkX(int position) const {
    return (static_cast<int>(source_.X(position)) + static_cast<int>(source_.X(position + 1))) / 2;
}

}  // namespace zav::ui
