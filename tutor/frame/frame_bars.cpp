#include "tutor/frame/frame_bars.h"

#include <QAction>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>
#include <string>

#include "core/course/document.h"
#include "core/fingers/finger_layout.h"
#include "core/speedtest/key_presses.h"
#include "core/stats/bar_text.h"
#include "shared/qt_text.h"
#include "tutor/base/texts.h"
#include "tutor/dialogs/settings_dlg.h"
#include "tutor/frame/frame_actions.h"
#include "tutor/frame/frame_toolbar.h"
#include "tutor/frame/status_panes.h"
#include "tutor/keyboard/keyboard_dock.h"
#include "tutor/stats/exercise_bar.h"
#include "tutor/stats/letters_bar.h"
#include "tutor/typing/zavtype_view.h"

namespace zav::ui {

// The toolbar, the status bar and the bars docked at the bottom: the keyboard right under the
// exercise, then the exercise bar, then the letters bar lowest.
CFrameBars::CFrameBars(QMainWindow& frame, const FrameActions& actions, CZAVTypeView& view,
                       const CZAVTypeDoc& doc)
    : QObject(&frame),
      view_(view),
      doc_(doc),
      toolBar_(CreateFrameToolBar(frame, actions)),
      panes_(new CStatusPanes(frame.statusBar(), CStatusPanes::PlatformReportsLocks())),
      lettersBar_(new CLettersBar(&frame)),
      exerciseBar_(new CExerciseBar(&frame)),
      keyboard_(new CKeyboardDock(&frame)) {
    frame.addDockWidget(Qt::BottomDockWidgetArea, keyboard_, Qt::Vertical);
    keyboard_->WatchKeys(&view);
    keyboard_->AddToMenu(actions.viewStatistics);
    frame.addDockWidget(Qt::BottomDockWidgetArea, exerciseBar_, Qt::Vertical);
    frame.addDockWidget(Qt::BottomDockWidgetArea, lettersBar_, Qt::Vertical);
    // Titled, so that the bars' context menu and a floating bar name them; the "Ver" check marks
    // follow the bars however they are shown or hidden.
    toolBar_->setWindowTitle(Tr(text::kToolBarTitle));
    exerciseBar_->setWindowTitle(Tr(text::kExerciseBarTitle));
    lettersBar_->setWindowTitle(Tr(text::kLettersBarTitle));
    exerciseBar_->setObjectName(QStringLiteral("exerciseBar"));
    lettersBar_->setObjectName(QStringLiteral("lettersBar"));
    connect(toolBar_->toggleViewAction(), &QAction::toggled, actions.viewToolbar,
            &QAction::setChecked);
    connect(keyboard_, &CKeyboardDock::mapChanged, this,
            [this](std::shared_ptr<const CKeyboardMap> map) { map_ = std::move(map); });
}

void CFrameBars::ClearTurnFigures(int turnNumber) {
    TurnFigureTexts blank;
    blank.turnNumber = std::to_string(turnNumber);
    exerciseBar_->ShowFigures(blank);
    exerciseBar_->ShowLargeDisc(Disc::Blank);
}

void CFrameBars::ShowErrorLevel(int errors) {
    keyboard_->AfterCharacter(view_.Engine());
    exerciseBar_->ShowLargeDisc(ErrorLevelDisc(errors, doc_.okThreshold));
}

// The key presses come from the turn's keys on the learner's keyboard, as the timed tests count
// them.
void CFrameBars::ShowTurnFigures(const CTurnRecord& record, int turnNumber) {
    const int presses = KeyPresses(view_.Engine().KeyTimes(), map_.get());
    exerciseBar_->ShowFigures(FormatTurnFigures(record, turnNumber, presses));
}

void CFrameBars::ShowTurnDiscs(const std::array<int, 10>& history) {
    exerciseBar_->ShowSmallDiscs(TurnDiscs(history, doc_.okThreshold));
}

void CFrameBars::ShowLetterLists(const QString& good, const QString& bad) {
    lettersBar_->ShowLists(good, bad);
}

void CFrameBars::ShowNext(char next) {
    keyboard_->ShowNext(next, view_.Engine().SourceLine());
}

void CFrameBars::ShowExerciseStatus() {
    panes_->SetExercise(view_.StatusText());
    panes_->SetAuto(doc_.autoAdvance != 0);
}

void CFrameBars::ShowKeyboardLayout(const CFingerTable& fingers) {
    const auto& layouts = fingers.Layouts();
    const int index = fingers.CurrentLayout();
    const bool listed = index >= 0 && index < static_cast<int>(layouts.size());
    keyboard_->SetLayout(listed ? &layouts[index] : nullptr,
                         CSettingsDlg::DesktopKeyboardSetting());
}

}  // namespace zav::ui
