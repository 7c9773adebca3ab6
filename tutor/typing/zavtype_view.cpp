/*
 * Joins a QWidget to the typing engine and the exercise painter. The view passes itself to the
 * engine as its listener, so the engine's callbacks redraw it, start and stop the timer, play
 * sounds and emit the signals. Keys and input-method commits become CP1252 codes that go to the
 * engine one character at a time. Paint events give the painter only the rectangle to repaint, and
 * focus changes pause and resume the engine's clock.
 */
#include "tutor/typing/zavtype_view.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>

#include "core/course/exercise_text.h"
#include "shared/qt_text.h"
#include "tutor/base/typed_text.h"

namespace zav::ui {

// The member order matters here: engine_ needs clock_ built before it, and painter_ holds a
// reference to engine_, so both are declared after what they use.
CZAVTypeView::CZAVTypeView(const CConfig& config, CZAVTypeDoc& doc, QWidget* parent)
    : QWidget(parent),
      config_(config),
      doc_(doc),
      engine_(doc, *this, clock_),
      painter_(config, engine_) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Paint fills every requested area with the background itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setInterval(250);
    connect(&timer_, &QTimer::timeout, this, [this] { engine_.Tick(); });
    // A provider that is missing or returns no line leaves the turn to the document's exercise
    // text.
    engine_.SetLineSource([this] {
        if (lineProvider_)
            if (std::optional<std::string> line = lineProvider_()) return std::move(*line);
        return ExerciseText(doc_, random_, fingers_);
    });
    RefreshFont();
}

void CZAVTypeView::SetTypingMarks(const TypingMarks& marks) {
    painter_.SetMarks(marks);
    DrawExercise(true);
}

void CZAVTypeView::RefreshFont() {
    QFont font(FromCp1252(doc_.fontName));
    // The size is kept in tenths of a point, so 120 gives 12.0; zero or a negative size gives 12.
    font.setPointSizeF(doc_.fontSize > 0 ? doc_.fontSize / 10.0 : 12.0);
    painter_.SetFont(font);
    setMinimumHeight(painter_.MinimumHeight());
}

QString CZAVTypeView::StatusText() const {
    return FromCp1252(engine_.StatusText());
}

void CZAVTypeView::DrawExercise(bool full) {
    // Follow runs even for a full redraw, so that the painter's layout matches the engine before
    // any paint; only a partial redraw uses the region it returns.
    const QRegion changed = painter_.Follow(size());
    full ? update() : update(changed);
}

QImage CZAVTypeView::Rendered() {
    // Expanded to at least one pixel, so that a view with no size still gives a valid image.
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter p(&image);
    painter_.Paint(p, rect(), size(), focus_);
    return image;
}

void CZAVTypeView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    painter_.Paint(p, event->rect(), size(), focus_);
}

void CZAVTypeView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    DrawExercise(true);
}

void CZAVTypeView::keyPressEvent(QKeyEvent* event) {
    const QString text = TypedText(*event);
    // Keys that produce no text, such as arrows or bare modifiers, keep the widget's default
    // handling.
    if (text.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    TypeText(text);
}

void CZAVTypeView::inputMethodEvent(QInputMethodEvent* event) {
    TypeText(event->commitString());
    event->accept();
}

QVariant CZAVTypeView::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImCursorRectangle:
            return painter_.Caret(size());
        case Qt::ImHints:
            return int(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
        default:
            return QWidget::inputMethodQuery(query);
    }
}

void CZAVTypeView::TypeText(const QString& text) {
    // A commit of several characters is typed as that many successive keys.
    for (QChar c : text) engine_.Character(Cp1252Code(QString(c)));
}

void CZAVTypeView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    focus_ = true;
    // A full redraw, because the caret is drawn only while the view has focus.
    engine_.ResumeClock();
    DrawExercise(true);
}

void CZAVTypeView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    focus_ = false;
    engine_.PauseClock();
    DrawExercise(true);
}

void CZAVTypeView::OnPrevious() {
    PreviousExercise(doc_, engine_);
    emit modified();
}

// On the last exercise nothing starts, yet the document is marked modified as on any move.
void CZAVTypeView::OnNext() {
    NextExercise(doc_, engine_);
    emit modified();
}

void CZAVTypeView::OnRestart() {
    RestartTurn(engine_);
}

void CZAVTypeView::ShowLetterLists(const std::string& good, const std::string& bad) {
    emit letterLists(FromCp1252(good), FromCp1252(bad));
}

// Asked after every finished turn: the rule of the document answers, or the user.
bool CZAVTypeView::AskAutoAdvance() {
    const TurnHistory& history = engine_.TurnHistory();
    AdvanceAnswer answer = ShouldAutoAdvance(doc_, engine_.TurnNumber(), history, history[0]);
    if (advanceFilter_) answer = advanceFilter_(answer, engine_.Record());
    switch (answer) {
        case AdvanceAnswer::Yes:
            return true;
        case AdvanceAnswer::Confirm:
            // Without a confirmation callback, Confirm counts as No.
            return confirm_ && confirm_();
        case AdvanceAnswer::No:
            break;
    }
    return false;
}

}  // namespace zav::ui
