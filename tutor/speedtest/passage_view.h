#pragma once
// The passage of a timed test as one running text: a few lines at a time, wrapped at the words,
// the typed part dimmed, the next character marked (red while a wrong key stands there). It
// scrolls a line at a time so that the line being typed is always the second shown, with the
// line just typed above it. Its keys go out as text, for the test to check.
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

namespace zav::ui {

class CPassageView : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kShownLines = 4;

    explicit CPassageView(QWidget* parent = nullptr);

    // The passage (Windows-1252), how much of it is typed, and whether a wrong key stands at the
    // next character.
    void Show(const std::string& passage, std::size_t position, bool error);
    // No passage: before a new test.
    void Clear();
    // The first line shown, counted from the passage's start: how far it has scrolled.
    int FirstShownLine() const;
    // Where the lines of the passage begin at the present width.
    const std::vector<int>& LineStarts() const { return lineStarts_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    // What a key typed; a dead key's accent comes with the letter it composes.
    void typed(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    // Tab is a key of the test like any other: it must not move the focus.
    bool focusNextPrevChild(bool) override { return false; }

  private:
    // Breaks the text into lines at its blanks for the present width and font.
    void Wrap();
    int LineOf(int index) const;
    int LineHeight() const;
    QRect CaretRect() const;

    QString text_;
    int position_ = 0;
    bool error_ = false;
    std::vector<int> lineStarts_{0};
    int wrappedWidth_ = -1;
    int wrappedLength_ = -1;
};

}  // namespace zav::ui
