/*
 * Builds the main window's menu bar one menu after another and fills one FrameActions with every
 * command. Toolbar-only commands are bare actions owned by the window. Each command gets its
 * object name here, and some also get a check state and a shortcut; their handlers are connected
 * elsewhere. The companions' commands start disabled. Whether the interface is English decides the
 * file shortcuts and whether the add-on button is made.
 */
#include "tutor/frame/frame_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "core/app/config.h"
#include "shared/qt_text.h"
#include "shared/translation.h"
#include "tutor/base/texts.h"

namespace zav::ui {
namespace {

// A menu command; `name` lets tests find it. A command with keys shows them after its text, as
// the keys are, whatever the translation.
QAction* Add(QMenu* menu, const char* text, const char* name, const QKeySequence& keys = {}) {
    QAction* action = menu->addAction(Tr(text));
    action->setObjectName(QString::fromLatin1(name));
    if (!keys.isEmpty()) {
        // The shortcut in portable text, such as Ctrl+G, goes after a tab, which Qt menus draw as
        // the shortcut column, so it reads the same whatever the translated text says.
        action->setText(action->text() + QLatin1Char('\t') +
                        keys.toString(QKeySequence::PortableText));
        action->setShortcut(keys);
    }
    return action;
}

// A command of the toolbar only.
QAction* AddButtonOnly(QMainWindow& frame, const char* name) {
    // The window is the action's parent and owns it; the action is in no menu, so only the toolbar
    // that is given it shows it.
    auto* action = new QAction(&frame);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

}  // namespace

QKeySequence CFrameMenus::FileKey(QKeySequence::StandardKey command, bool english) {
    // With English, New, Open and Save keep the platform's standard keys. Otherwise New stays
    // standard, Open becomes Ctrl+A, and Save, like any command other than New or Open, becomes
    // Ctrl+G.
    if (english || command == QKeySequence::New) return QKeySequence(command);
    return QKeySequence(command == QKeySequence::Open ? Qt::CTRL | Qt::Key_A
                                                      : Qt::CTRL | Qt::Key_G);
}

CFrameMenus::CFrameMenus(QMainWindow& frame, const CConfig& config) {
    // Read once and passed down, so that the file shortcuts and the add-on button follow the same
    // answer.
    const bool english = EnglishInterface();
    CreateFileMenu(frame, english);
    CreateViewMenu(frame);
    CreateExerciseMenu(frame, config, english);
    CreateHelpMenus(frame);
}

void CFrameMenus::CreateFileMenu(QMainWindow& frame, bool english) {
    FrameActions& a = actions_;
    fileMenu_ = frame.menuBar()->addMenu(Tr(text::kMenuFile));
    a.fileNew = Add(fileMenu_, text::kMenuNew, "fileNew", FileKey(QKeySequence::New, english));
    a.fileOpen = Add(fileMenu_, text::kMenuOpen, "fileOpen", FileKey(QKeySequence::Open, english));
    a.fileSave = Add(fileMenu_, text::kMenuSave, "fileSave", FileKey(QKeySequence::Save, english));
    a.fileSaveAs = Add(fileMenu_, text::kMenuSaveAs, "fileSaveAs");
    fileMenu_->addSeparator();
    a.learnerSwitch = Add(fileMenu_, text::kMenuSwitchLearner, "learnerSwitch");
    a.learnerNew = Add(fileMenu_, text::kMenuNewLearner, "learnerNew");
    fileMenu_->addSeparator();
    a.loadCourse = Add(fileMenu_, text::kMenuLoadCourse, "loadCourse");
    a.report = Add(fileMenu_, text::kMenuReport, "report");
    fileMenu_->addSeparator();
    // A second separator sits right above Exit and starts hidden; exitSeparator_ keeps it so that
    // its visibility can be changed later.
    exitSeparator_ = fileMenu_->addSeparator();
    exitSeparator_->setVisible(false);
    a.appExit = Add(fileMenu_, text::kMenuExit, "appExit");
}

void CFrameMenus::CreateViewMenu(QMainWindow& frame) {
    FrameActions& a = actions_;
    QMenu* view = frame.menuBar()->addMenu(Tr(text::kMenuView));
    a.viewToolbar = Add(view, text::kMenuToolbar, "viewToolbar");
    a.viewStatusBar = Add(view, text::kMenuStatusBar, "viewStatusBar");
    // Both start checked to match bars that are shown at first; CFrameBars keeps the toolbar's
    // mark in step with the toolbar itself.
    for (QAction* bar : {a.viewToolbar, a.viewStatusBar}) {
        bar->setCheckable(true);
        bar->setChecked(true);
    }
    a.viewSettings = Add(view, text::kMenuSettings, "viewSettings");
    a.viewFingers = Add(view, text::kMenuFingers, "viewFingers");
    a.viewFingers->setCheckable(true);
    a.viewStatistics = Add(view, text::kMenuStatistics, "viewStatistics");
}

void CFrameMenus::CreateExerciseMenu(QMainWindow& frame, const CConfig& config, bool english) {
    FrameActions& a = actions_;
    QMenu* exercise = frame.menuBar()->addMenu(Tr(text::kMenuExercise));
    a.exercisePrevious = Add(exercise, text::kMenuPrevious, "exercisePrevious");
    a.exerciseNext = Add(exercise, text::kMenuNext, "exerciseNext");
    a.exerciseRestart = Add(exercise, text::kMenuRestart, "exerciseRestart");
    a.exerciseJump = Add(exercise, text::kMenuJump, "exerciseJump");
    a.exercisePractice = Add(exercise, text::kMenuPractice, "exercisePractice");
    a.exerciseTraining = Add(exercise, text::kMenuTraining, "exerciseTraining");
    a.exerciseSpeedTest = Add(exercise, text::kMenuSpeedTest, "exerciseSpeedTest");
    exercise->addSeparator();
    a.autoAdvance = Add(exercise, text::kMenuAutoAdvance, "autoAdvance");
    a.autoAdvance->setCheckable(true);
    a.exerciseGoal = Add(exercise, text::kMenuGoal, "exerciseGoal");
    // The sound switch has a toolbar button only; it is off limits while "audio" is "disable".
    a.soundSwitch = AddButtonOnly(frame, "soundSwitch");
    a.soundSwitch->setCheckable(true);
    // Greyed out only when the config disables audio; its checked state is not set here.
    a.soundSwitch->setEnabled(config.audio != AudioMode::Disabled);
    // The toolbar of an English-speaking user also starts the add-on.
    if (english) a.drillPlus = AddButtonOnly(frame, "drillPlus");
}

void CFrameMenus::CreateHelpMenus(QMainWindow& frame) {
    FrameActions& a = actions_;
    QMenu* improve = frame.menuBar()->addMenu(Tr(text::kMenuImprove));
    a.aboutDrillPlus = Add(improve, text::kMenuAboutDrillPlus, "aboutDrillPlus");
    QMenu* help = frame.menuBar()->addMenu(Tr(text::kMenuHelp));
    a.helpIndex = Add(help, text::kMenuHelpPage, "helpIndex");
    a.helpTips = Add(help, text::kMenuTips, "helpTips");
    a.helpFirstSteps = Add(help, text::kMenuFirstSteps, "helpFirstSteps");
    a.appAbout = Add(help, text::kMenuAbout, "appAbout");
    a.webSite = Add(help, text::kMenuWebSite, "webSite");
    // The companions' commands work once the companions attach and connect them.
    for (QAction* companion : {a.drillPlus, a.aboutDrillPlus, a.helpIndex, a.helpTips, a.webSite})
        if (companion) companion->setEnabled(false);
}

}  // namespace zav::ui
