#pragma once
// The exercise view: the caption, the line to copy, the typing box, the caret and the error
// marks, painted straight onto the window, a keystroke's few changed columns at a time. Keys go
// to the typing engine; the view plays the sounds, runs the clock of a timed turn and redraws
// itself, and tells the windows around it what else the engine reports through its signals.
#include <QFont>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "core/app/config.h"
#include "core/base/random.h"
#include "core/typing/navigation.h"
#include "core/typing/typing_engine.h"
#include "core/typing/typing_marks.h"
#include "tutor/typing/exercise_painter.h"
#include "tutor/typing/sound_player.h"

namespace zav {
class CFingerTable;
}

namespace zav::ui {

class CZAVTypeView : public QWidget, private ITypingListener {
    Q_OBJECT

  public:
    using TurnHistory = ITypingListener::TurnHistory;

    CZAVTypeView(const CConfig& config, CZAVTypeDoc& doc, QWidget* parent = nullptr);

    void SetFingerTable(const CFingerTable* fingers) { fingers_ = fingers; }
    // Asks the user whether to move on, where the document's rule wants the user's word; without
    // it the course does not move on.
    void SetAdvanceConfirmation(std::function<bool()> confirm) { confirm_ = std::move(confirm); }
    // Lines generated from outside the document (the word list's): asked first at every turn;
    // no line leaves it to the document's exercise text, whose drills keep their own sequence.
    using LineProvider = std::function<std::optional<std::string>()>;
    void SetLineProvider(LineProvider provider) { lineProvider_ = std::move(provider); }
    // Has the last word on the document's automatic advance after a finished turn.
    using AdvanceFilter = std::function<AdvanceAnswer(AdvanceAnswer rule, const CTurnRecord& turn)>;
    void SetAdvanceFilter(AdvanceFilter filter) { advanceFilter_ = std::move(filter); }

    // Re-creates the exercise font from the document; the caller redraws.
    void RefreshFont();
    // Switches the typing marks and redraws.
    void SetTypingMarks(const TypingMarks& marks);
    const TypingMarks& Marks() const { return painter_.Marks(); }
    void StartExercise() { engine_.StartExercise(); }

    // The navigation commands of the "Ejercicio" menu.
    void OnPrevious();
    void OnNext();
    void OnRestart();
    // Has the exercise painted again: whole, or only what the last keystroke changed.
    void DrawExercise(bool full);
    // The whole view as it paints now, for a test or a picture.
    QImage Rendered();

    CTypingEngine& Engine() { return engine_; }
    const CTypingEngine& Engine() const { return engine_; }
    const QFont& ExerciseFont() const { return painter_.Font(); }
    // About how many characters fit the line to copy at the view's size.
    int LineRoom() const { return painter_.LineRoom(size()); }
    const CSoundPlayer& Sounds() const { return sounds_; }
    // Whether the clock of a timed turn ticks: the engine's Tick four times a second.
    bool TimerActive() const { return timer_.isActive(); }
    QString StatusText() const;
    // Typing area geometry of the current size: the middle row of the boxes.
    int Mid() const { return height() / 2; }
    // Height of each of the two boxes: 40 pixels, more for a font whose line needs it.
    int BoxHeight() const { return painter_.BoxHeight(); }
    // Both boxes across the view's width: what a tool window must not cover.
    QRect ExerciseArea() const {
        return QRect(0, Mid() - 5 - BoxHeight(), width(), 2 * BoxHeight() + 10);
    }

  signals:
    // An exercise started at turn 1: its 0-based index in the course, or -1 for a drill.
    void exerciseStarted(int courseExercise);
    // After every character: the turn's error count.
    void errorLevel(int errors);
    // The figures of the turn in progress, on every tick and when it ends.
    void turnFigures(const CTurnRecord& record, int turnNumber);
    // The error counts of the last turns, newest first; -1 for none or a restarted turn.
    void turnDiscs(const TurnHistory& history);
    // At the start of every turn: the letters typed well and badly.
    void letterLists(const QString& good, const QString& bad);
    // The next character to type; 0 when the line has none.
    void nextCharacter(char next);
    // A finished turn went into the history, with the speed of each of its keys.
    void turnRecorded(const CTurnRecord& record, const CKeyTimes& keys);
    // The document holds something new.
    void modified();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Tab is a key like Enter here: it must reach the view, not move the focus.
    bool focusNextPrevChild(bool) override { return false; }

  private:
    // ITypingListener: the view's own part, then the signals.
    void PlaySound(Sound sound) override { sounds_.Play(sound); }
    void SetTicking(bool on) override { on ? timer_.start() : timer_.stop(); }
    void Redraw(bool full) override { DrawExercise(full); }
    void MarkModified() override { emit modified(); }
    void ExerciseStarted(int courseExercise) override { emit exerciseStarted(courseExercise); }
    void ShowErrorLevel(int errors) override { emit errorLevel(errors); }
    void ShowTurnFigures(const CTurnRecord& record, int turnNumber) override {
        emit turnFigures(record, turnNumber);
    }
    void ShowTurnDiscs(const TurnHistory& history) override { emit turnDiscs(history); }
    void ShowLetterLists(const std::string& good, const std::string& bad) override;
    void ShowFingerFor(char next) override { emit nextCharacter(next); }
    void TurnRecorded(const CTurnRecord& record, const CKeyTimes& keys) override {
        emit turnRecorded(record, keys);
    }
    bool AskAutoAdvance() override;

    void TypeText(const QString& text);

    const CConfig& config_;
    CZAVTypeDoc& doc_;
    const CFingerTable* fingers_ = nullptr;
    std::function<bool()> confirm_;
    LineProvider lineProvider_;
    AdvanceFilter advanceFilter_;
    CSteadyClock clock_;
    CRandom random_;
    CTypingEngine engine_;
    CSoundPlayer sounds_;
    QTimer timer_;
    CExercisePainter painter_;
    bool focus_ = false;
};

}  // namespace zav::ui
