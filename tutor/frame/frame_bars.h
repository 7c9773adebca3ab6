#pragma once
// The bars around the typing view: the toolbar, the status panes, the exercise and letters bars
// and the on-screen keyboard, docked in the main window. They show what the view reports while
// the user types.
#include <QObject>
#include <array>
#include <memory>

class QMainWindow;
class QString;
class QToolBar;

namespace zav {
class CFingerTable;
class CKeyboardMap;
class CZAVTypeDoc;
struct CTurnRecord;
}  // namespace zav

namespace zav::ui {

struct FrameActions;
class CExerciseBar;
class CKeyboardDock;
class CLettersBar;
class CStatusPanes;
class CZAVTypeView;

class CFrameBars : public QObject {
    Q_OBJECT

  public:
    // Docks the bars in `frame`; the toolbar shows `actions`. `view` and `doc` outlive the bars.
    CFrameBars(QMainWindow& frame, const FrameActions& actions, CZAVTypeView& view,
               const CZAVTypeDoc& doc);

    QToolBar* ToolBar() const { return toolBar_; }
    CKeyboardDock* Keyboard() const { return keyboard_; }
    CExerciseBar* ExerciseBar() const { return exerciseBar_; }
    CStatusPanes* Panes() const { return panes_; }

    // A new exercise: blank figures, the number of its first turn, no error level.
    void ClearTurnFigures(int turnNumber);
    // After every character: the large disc, and a wrong key flashes on the keyboard.
    void ShowErrorLevel(int errors);
    void ShowTurnFigures(const CTurnRecord& record, int turnNumber);
    void ShowTurnDiscs(const std::array<int, 10>& history);
    void ShowLetterLists(const QString& good, const QString& bad);
    // The next character: the keyboard lights its key.
    void ShowNext(char next);
    // The exercise caption and "AUTO" in the status bar.
    void ShowExerciseStatus();
    // The keyboard follows the finger table's layout or the desktop's.
    void ShowKeyboardLayout(const CFingerTable& fingers);

  private:
    CZAVTypeView& view_;
    const CZAVTypeDoc& doc_;
    QToolBar* toolBar_;
    CStatusPanes* panes_;
    CLettersBar* lettersBar_;
    CExerciseBar* exerciseBar_;
    CKeyboardDock* keyboard_;
    // The keyboard's map, to count the presses of each character.
    std::shared_ptr<const CKeyboardMap> map_;
};

}  // namespace zav::ui
