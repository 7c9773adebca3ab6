/*
 * Draws a timed test's passage as word-wrapped lines and passes typed keys on as text. Show and
 * Clear store the text, the typed position and the error flag, then rewrap and repaint. Wrap
 * caches the line starts, keyed on the usable width and the text length. LineOf, FirstShownLine,
 * CaretRect and paintEvent all read that cache, so Wrap must run after any change to the text, the
 * width or the font. Key presses and input-method commits both end in the typed signal; the view
 * never checks or moves the position itself.
 */
#include "tutor/speedtest/passage_view.h"

#include <QInputMethodEvent>
#include <QPainter>
#include <algorithm>

#include "shared/qt_text.h"
#include "tutor/base/typed_text.h"

namespace zav::ui {
namespace {

constexpr int kMargin = 12;
const QColor kBackground(0xff, 0xff, 0xff);
const QColor kTyped(0x8a, 0x96, 0xa3);
const QColor kToType(0x1a, 0x23, 0x2e);
const QColor kNext(0xff, 0xe8, 0x8c);
const QColor kWrong(0xff, 0x9e, 0x9e);
const QColor kCaret(0x1f, 0x5f, 0xbf);

}  // namespace

CPassageView::CPassageView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CPassageView::Show(const std::string& passage, std::size_t position, bool error) {
    // A test's passage only grows at its end: the text is converted again only then.
    if (static_cast<int>(passage.size()) != text_.size()) text_ = FromCp1252(passage);
    // Clamping the position to the text length keeps CaretRect and the paint loop from reading
    // past the end.
    position_ = static_cast<int>(std::min<std::size_t>(position, text_.size()));
    error_ = error;
    Wrap();
    update();
}

QSize CPassageView::sizeHint() const {
    return QSize(40 * fontMetrics().averageCharWidth() + 2 * kMargin, minimumSizeHint().height());
}

QSize CPassageView::minimumSizeHint() const {
    return QSize(20 * fontMetrics().averageCharWidth(), kShownLines * LineHeight() + 2 * kMargin);
}

void CPassageView::Clear() {
    text_.clear();
    position_ = 0;
    error_ = false;
    Wrap();
    update();
}

int CPassageView::LineHeight() const {
    // Integer arithmetic: a line spacing of 16 px gives 24 px, and 15 px gives 22 px.
    return fontMetrics().lineSpacing() * 3 / 2;
}

void CPassageView::Wrap() {
    // The width is floored at 1 so that a widget not yet laid out still wraps, with each word on
    // its own line.
    const int room = std::max(width() - 2 * kMargin, 1);
    // Rewrapping is skipped while neither the width nor the text length changes. A font change
    // alters neither, so changeEvent forces it by resetting wrappedWidth_.
    if (room == wrappedWidth_ && text_.size() == wrappedLength_) return;
    wrappedWidth_ = room;
    wrappedLength_ = static_cast<int>(text_.size());
    const QFontMetrics metrics = fontMetrics();
    lineStarts_.assign(1, 0);
    int x = 0;
    for (int i = 0; i < text_.size();) {
        // A word and the blank after it, which is typed at the end of its line.
        int end = text_.indexOf(QLatin1Char(' '), i);
        end = end < 0 ? static_cast<int>(text_.size()) : end + 1;
        // The fit test measures the word without its trailing blank, so a blank may overhang the
        // line's edge. The advance below still counts that blank.
        const int word = metrics.horizontalAdvance(text_.mid(i, end - i).trimmed());
        // x > 0 keeps the first word of each line on that line however wide it is, so no line is
        // ever empty.
        if (x > 0 && x + word > room) {
            lineStarts_.push_back(i);
            x = 0;
        }
        // A word wider than the whole line stands alone on it.
        x += metrics.horizontalAdvance(text_.mid(i, end - i));
        i = end;
    }
}

int CPassageView::LineOf(int index) const {
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), index);
    return static_cast<int>(after - lineStarts_.begin()) - 1;
}

int CPassageView::FirstShownLine() const {
    // One line above the typed line stays in view, so once past the first line the typed line is
    // always second from the top.
    return std::max(LineOf(position_) - 1, 0);
}

QRect CPassageView::CaretRect() const {
    const int line = LineOf(position_) - FirstShownLine();
    const int start = lineStarts_[static_cast<std::size_t>(LineOf(position_))];
    const QFontMetrics metrics = fontMetrics();
    // The caret's x is the width of the line's text up to the position, measured the same way
    // paintEvent places the untyped part.
    const int x = kMargin + metrics.horizontalAdvance(text_.mid(start, position_ - start));
    // At the end of the text the caret is sized as a blank so that it still shows.
    const QString next = position_ < text_.size() ? text_.mid(position_, 1) : QStringLiteral(" ");
    return QRect(x, kMargin + line * LineHeight(), metrics.horizontalAdvance(next), LineHeight());
}

void CPassageView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    const QFontMetrics metrics = fontMetrics();
    const int first = FirstShownLine();
    const int lines = static_cast<int>(lineStarts_.size());
    // Places the baseline so the font's ascent and descent sit centred in the taller line height.
    const int baseline = (LineHeight() + metrics.ascent() - metrics.descent()) / 2;
    const QRect caret = CaretRect();
    // The caret box and its 3-pixel underline are painted before the text, so the letters stay on
    // top of the highlight.
    p.fillRect(caret, error_ ? kWrong : kNext);
    p.fillRect(QRect(caret.left(), caret.bottom() - 2, std::max(caret.width(), 2), 3), kCaret);
    for (int line = first; line < std::min(first + kShownLines, lines); ++line) {
        const int start = lineStarts_[static_cast<std::size_t>(line)];
        const int end = line + 1 < lines ? lineStarts_[static_cast<std::size_t>(line) + 1]
                                         : static_cast<int>(text_.size());
        const int y = kMargin + (line - first) * LineHeight() + baseline;
        // The typed part and the rest, each drawn from where the line's text puts it.
        const int typedEnd = std::clamp(position_, start, end);
        p.setPen(kTyped);
        p.drawText(kMargin, y, text_.mid(start, typedEnd - start));
        p.setPen(kToType);
        p.drawText(kMargin + metrics.horizontalAdvance(text_.mid(start, typedEnd - start)), y,
                   text_.mid(typedEnd, end - typedEnd));
    }
}

void CPassageView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Wrap();
}

void CPassageView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The usable width is at least 1, so -1 never matches it and Wrap redoes the lines with
        // the new font metrics.
        wrappedWidth_ = -1;
        Wrap();
        // The size hints depend on the font, so layouts must be told to ask for them again.
        updateGeometry();
    }
}

void CPassageView::keyPressEvent(QKeyEvent* event) {
    const QString text = TypedText(*event);
    // Keys that produce no text go to the base class and keep their default handling.
    if (text.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    emit typed(text);
}

void CPassageView::inputMethodEvent(QInputMethodEvent* event) {
    // Only committed text counts: pre-edit text is accepted without emitting anything.
    if (!event->commitString().isEmpty()) emit typed(event->commitString());
    event->accept();
}

QVariant CPassageView::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImCursorRectangle:
            // Gives the input method the next character's box, so its window can be placed there.
            return CaretRect();
        case Qt::ImHints:
            return int(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
        default:
            return QWidget::inputMethodQuery(query);
    }
}

}  // namespace zav::ui
