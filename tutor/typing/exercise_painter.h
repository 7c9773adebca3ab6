#pragma once
// The exercise as the view shows it: the caption, the line to copy in the upper box, the typing
// box with the typed text, the wrong key and the caret, the error marks between the boxes and the
// mark of the next letter. Each line is laid out once per change and drawn clipped to the part of
// the view being painted, as QLineEdit draws its text.
#include <QFont>
#include <QRect>
#include <QRegion>

#include "core/typing/typing_marks.h"
#include "tutor/typing/text_line.h"

class QPainter;

namespace zav {
struct CConfig;
class CTypingEngine;
}  // namespace zav

namespace zav::ui {

class CExercisePainter {
  public:
    CExercisePainter(const CConfig& config, const CTypingEngine& engine);

    void SetFont(const QFont& font) { font_ = font; }
    const QFont& Font() const { return font_; }
    void SetMarks(const TypingMarks& marks) { marks_ = marks; }
    const TypingMarks& Marks() const { return marks_; }
    // Height of each of the two boxes: 40 pixels, more for a font whose line needs it.
    int BoxHeight() const;
    // The caption above the boxes and as much room below them: the boxes sit in the middle, and
    // no bar squeezes the exercise away.
    int MinimumHeight() const;
    // About how many characters of Spanish text fit the upper box of a view of `size`.
    int LineRoom(const QSize& size) const;
    // Lays the lines out for what the engine shows now; returns the part of a view of `size`
    // whose pixels that may change.
    QRegion Follow(const QSize& size);
    // Everything of a view of `size` that lies in `area`; the caret only with the focus.
    void Paint(QPainter& p, const QRect& area, const QSize& size, bool focus);
    // Where the caret stands, across the typing box's text (for an input method).
    QRect Caret(const QSize& size) const;

  private:
    // The two boxes and the text areas inside them, in a view of a given size.
    struct Boxes {
        QRect upper, typing, upperText, typingText;
        // The typing box's rows across the whole view.
        QRect typingRow;
        int mid;
    };
    struct LetterMark {
        QRect cell, underline;
    };
    Boxes Layout(const QSize& size) const;
    // What a key may change where the typing stands: the typing box from before the caret to
    // after the typed text, the mark of the next letter and the error mark of the position.
    QRegion KeyArea(const Boxes& boxes) const;
    void DrawTypingBox(QPainter& p, const Boxes& boxes, bool focus) const;
    void DrawWrongKey(QPainter& p, const QRect& text) const;
    // The mark of the next character of the line to copy.
    LetterMark NextLetter(const Boxes& boxes) const;
    void DrawNextLetter(QPainter& p, const Boxes& boxes) const;
    void DrawMarks(QPainter& p, int mid) const;
    // The caret's column: the left edge of the next character.
    int CaretX() const;
    // The centre of character `position` of the line to copy, from the text's left edge.
    int MarkX(int position) const;
    // How far a glyph's ink may reach beyond its own advance, and a caret beyond its column.
    int Margin() const;

    const CConfig& config_;
    const CTypingEngine& engine_;
    QFont font_;
    TypingMarks marks_;
    // What the view shows: the two lines, the wrong key drawn on its own, the caret's position.
    CTextLine source_, typed_;
    QString wrongKey_;
    int position_ = 0;
    bool pendingError_ = false;
};

}  // namespace zav::ui
