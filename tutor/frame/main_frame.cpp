/*
 * Builds the tutor's main window and connects its parts. The constructor makes the typing view the
 * central widget, then creates the menus, bars, dialogs, finger guide, training mode, speed tests
 * and learner place, handing each the shared document host, prompts, finger table or journal it
 * needs. Menu actions, view signals and dialog answers are then wired to handlers here or straight
 * to those helpers. Once SetViews registers the frame, the document host calls back through
 * DocumentReplaced and TitleChanged. LoadFiles must follow construction to read the finger table,
 * and closing asks the learner place to save before the recent list and window places are stored.
 */
#include "tutor/frame/main_frame.h"

#include <QCloseEvent>
#include <QStatusBar>
#include <QToolBar>

#include "core/base/strings.h"
#include "shared/about_dlg.h"
#include "shared/qt_text.h"
#include "tutor/base/prompts.h"
#include "tutor/base/texts.h"
#include "tutor/base/user_settings.h"
#include "tutor/dialogs/advance_confirm_dlg.h"
#include "tutor/frame/file_drops.h"
#include "tutor/frame/finger_guide.h"
#include "tutor/frame/frame_bars.h"
#include "tutor/frame/frame_dialogs.h"
#include "tutor/frame/frame_menus.h"
#include "tutor/frame/frame_speed_tests.h"
#include "tutor/frame/learner_place.h"
#include "tutor/frame/recent_files.h"
#include "tutor/frame/recent_files_menu.h"
#include "tutor/frame/training_mode.h"
#include "tutor/frame/typing_hints.h"
#include "tutor/frame/window_place.h"
#include "tutor/keyboard/keyboard_dock.h"
#include "tutor/stats/journal_link.h"
#include "tutor/typing/zavtype_view.h"

namespace zav::ui {

// The order of construction matters: journal_ is made in the initializer list because training_
// and learners_ take *journal_, menus_ must exist before bars_ because Actions() reads it, and
// TitleChanged comes last because it reads learners_ and recentMenu_.
CMainFrame::CMainFrame(const CConfig& config, CDocumentHost& documents, CPrompts& prompts,
                       CRecentFiles& recent)
    : config_(config),
      documents_(documents),
      prompts_(prompts),
      recent_(recent),
      journal_(std::make_unique<CJournalLink>(prompts)) {
    // Room for the keyboard under the exercise, readable whole.
    resize(730, 620);
    // The view keeps the host's document, and the frame's finger table is given to it right after.
    view_ = new CZAVTypeView(config_, documents_.Document(), this);
    setCentralWidget(view_);
    view_->SetFingerTable(&fingerTable_);
    view_->SetTypingMarks(LoadTypingMarks());
    // When the view wants to move on to another exercise, it asks through this callback, which
    // answers true only if the user accepts the modal dialog.
    view_->SetAdvanceConfirmation([this] {
        CAdvanceConfirmDlg dialog(this);
        return dialog.exec() == QDialog::Accepted;
    });
    menus_ = std::make_unique<CFrameMenus>(*this, config_);
    recentMenu_ = new CRecentFilesMenu(menus_->FileMenu(), menus_->ExitSeparator(), recent_);
    bars_ = new CFrameBars(*this, Actions(), *view_, documents_.Document());
    // Its pointer is not kept; the frame never refers to it again.
    new CTypingHints(*view_, *bars_, fingerTable_, documents_.Document());
    dialogs_ = new CFrameDialogs(*this, prompts_, fingerTable_, documents_.Document());
    fingerGuide_ = new CFingerGuide(*this, fingerTable_, *view_);
    place_ = new CMainWindowPlace(*this);
    training_ =
        new CTrainingMode(*view_, *journal_, documents_, *bars_, prompts_, fingerTable_, *this);
    speedTests_ = new CFrameSpeedTests(*this, config_, documents_);
    // Dropped files take the same path as the recent files menu: OpenFile.
    connect(new CFileDrops(this), &CFileDrops::fileDropped, this, &CMainFrame::OpenFile);
    learners_ = new CLearnerPlace(*this, documents_, prompts_, *journal_);
    // The connections name every helper, so they can only be made once all of them exist.
    ConnectCommands();
    ConnectJournal();
    ConnectView();
    // From here the host may call DocumentReplaced and TitleChanged; the destructor undoes this.
    documents_.SetViews(this);
    prompts_.SetParent(this);
    // Sets the first title and fills the recent files menu.
    TitleChanged();
}

CMainFrame::~CMainFrame() {
    // The view goes first: its focus leaving as the window goes must not reach a half-destroyed
    // frame.
    delete view_;
    // The host is cleared of the frame so it cannot call back into it after destruction.
    documents_.SetViews(nullptr);
    prompts_.SetParent(nullptr);
}

const FrameActions& CMainFrame::Actions() const {
    return menus_->Actions();
}

void CMainFrame::ConnectCommands() {
    const FrameActions& a = Actions();
    // Each entry pairs an action with a member handler taking no arguments, so one loop connects
    // them all; a new command needs a FrameActions field and an entry here.
    const struct {
        QAction* action;
        void (CMainFrame::*handler)();
    } commands[] = {
        {a.fileNew, &CMainFrame::OnFileNew},
        {a.fileOpen, &CMainFrame::OnFileOpen},
        {a.fileSave, &CMainFrame::OnFileSave},
        {a.fileSaveAs, &CMainFrame::OnFileSaveAs},
        {a.loadCourse, &CMainFrame::OnLoadCourse},
        {a.report, &CMainFrame::OnReport},
        {a.exercisePractice, &CMainFrame::OnPractice},
        {a.autoAdvance, &CMainFrame::OnAutoAdvance},
        {a.appAbout, &CMainFrame::OnAppAbout},
        {a.helpFirstSteps, &CMainFrame::OnFirstSteps},
        {a.exerciseSpeedTest, &CMainFrame::OnSpeedTest},
    };
    for (const auto& command : commands)
        connect(command.action, &QAction::triggered, this, command.handler);
    // The commands that the window, its parts and the view carry out themselves.
    connect(a.appExit, &QAction::triggered, this, &QWidget::close);
    // triggered(bool) carries the new check state, so the toolbar's visibility follows the check
    // directly.
    connect(a.viewToolbar, &QAction::triggered, bars_->ToolBar(), &QWidget::setVisible);
    connect(a.viewStatusBar, &QAction::triggered, statusBar(), &QWidget::setVisible);
    connect(a.viewSettings, &QAction::triggered, dialogs_, &CFrameDialogs::ShowSettings);
    connect(a.viewFingers, &QAction::triggered, fingerGuide_, &CFingerGuide::Toggle);
    connect(a.viewStatistics, &QAction::triggered, dialogs_, &CFrameDialogs::ShowStatistics);
    connect(a.exerciseJump, &QAction::triggered, dialogs_, &CFrameDialogs::ShowJump);
    connect(a.exercisePrevious, &QAction::triggered, view_, &CZAVTypeView::OnPrevious);
    connect(a.exerciseNext, &QAction::triggered, view_, &CZAVTypeView::OnNext);
    connect(a.exerciseRestart, &QAction::triggered, view_, &CZAVTypeView::OnRestart);
    connect(a.exerciseTraining, &QAction::triggered, training_, &CTrainingMode::Start);
    connect(a.exerciseGoal, &QAction::triggered, training_, &CTrainingMode::EditGoal);
    connect(a.soundSwitch, &QAction::triggered, this, &CMainFrame::OnSoundSwitch);
    connect(a.learnerSwitch, &QAction::triggered, learners_, &CLearnerPlace::OnSwitchLearner);
    connect(a.learnerNew, &QAction::triggered, learners_, &CLearnerPlace::OnNewLearner);
    connect(recentMenu_, &CRecentFilesMenu::fileChosen, this, &CMainFrame::OpenFile);
    // The answers of the modeless dialogs.
    connect(dialogs_, &CFrameDialogs::settingsApplied, this, &CMainFrame::OnSettingsApplied);
    connect(dialogs_, &CFrameDialogs::layoutApplied, this, &CMainFrame::OnLayoutApplied);
    // "Saltar" moved the document to a course exercise; the jump marks nothing modified.
    connect(dialogs_, &CFrameDialogs::exerciseChosen, view_, &CZAVTypeView::StartExercise);
    // The guide can be shown or hidden by other routes, and this keeps the menu check in step with
    // it.
    connect(fingerGuide_, &CFingerGuide::shownChanged, a.viewFingers, &QAction::setChecked);
}

void CMainFrame::ConnectView() {
    CZAVTypeView* view = view_;
    // The turn figures are cleared for the engine's turn number as it stands when the exercise
    // starts.
    connect(view, &CZAVTypeView::exerciseStarted, this, [this] {
        bars_->ClearTurnFigures(view_->Engine().TurnNumber());
        bars_->ShowExerciseStatus();
    });
    connect(view, &CZAVTypeView::errorLevel, bars_, &CFrameBars::ShowErrorLevel);
    connect(view, &CZAVTypeView::turnFigures, bars_, &CFrameBars::ShowTurnFigures);
    connect(view, &CZAVTypeView::turnDiscs, bars_, &CFrameBars::ShowTurnDiscs);
    connect(view, &CZAVTypeView::letterLists, bars_, &CFrameBars::ShowLetterLists);
    // One nextCharacter report feeds both the finger guide and the bars.
    connect(view, &CZAVTypeView::nextCharacter, fingerGuide_, &CFingerGuide::ShowFingerFor);
    connect(view, &CZAVTypeView::nextCharacter, bars_, &CFrameBars::ShowNext);
    connect(view, &CZAVTypeView::turnRecorded, dialogs_, &CFrameDialogs::RefreshGraph);
    // Every change the view reports marks the document as modified.
    connect(view, &CZAVTypeView::modified, this, [this] { documents_.SetModified(true); });
    connect(bars_->Keyboard(), &CKeyboardDock::mapChanged, dialogs_,
            &CFrameDialogs::SetKeyboardMap);
}

void CMainFrame::ConnectJournal() {
    connect(view_, &CZAVTypeView::turnRecorded, this,
            [this](const CTurnRecord& record, const CKeyTimes& keys) {
                // Each turn is stored with its key times and the path of the document's current
                // course.
                journal_->AddTurn(record, keys, documents_.Document().course.Path());
            });
    // The answers come back to the window; the dialogs live as long as it does.
    dialogs_->SetStatsSources(
        [this](CStatsDlg::ProgressAnswer answer) {
            journal_->RequestProgressChart(this, std::move(answer));
        },
        [this](CStatsDlg::KeySpeedAnswer answer) {
            journal_->RequestKeySpeeds(this, 30, std::move(answer));
        });
}

// The finger table is read from the program folder; on failure the user sees a critical message
// and the journal and window place are never touched.
bool CMainFrame::LoadFiles() {
    const std::filesystem::path fingers = documents_.ProgramFolder() / "fingers.txt";
    if (!fingerTable_.LoadFingerFile(fingers)) {
        prompts_.Message(
            FromCp1252(text::kImportantFileMissing).arg(QString::fromStdString(fingers.string())),
            QMessageBox::Critical);
        return false;
    }
    // Without a journal the tutor works as before: the link says why, once, when it first
    // needs the journal.
    journal_->Use();
    place_->Restore();
    // The check is read after Restore, so it reflects the toolbar as it stands then.
    Actions().viewToolbar->setChecked(!bars_->ToolBar()->isHidden());
    return true;
}

void CMainFrame::UpdateCommandStates() {
    const CZAVTypeDoc& doc = documents_.Document();
    // Any nonzero autoAdvance counts as on.
    Actions().autoAdvance->setChecked(doc.autoAdvance != 0);
    Actions().soundSwitch->setChecked(doc.soundOn);
    Actions().viewFingers->setChecked(fingerGuide_->Shown());
    bars_->ShowExerciseStatus();
}

// New, Open and another course: the settings dialog shows the document's values again, and
// the finger guide follows the document's layout (New resets it to the first).
void CMainFrame::DocumentReplaced() {
    // The journal hears of the new file and statistics first, and the old slow letters are
    // dropped. The layout is set before the keyboard bar is redrawn from it, and the font is
    // refreshed before the exercise starts.
    CZAVTypeDoc& doc = documents_.Document();
    journal_->DocumentReplaced(documents_.FilePath(), doc.stats);
    doc.slowLetters.clear();
    dialogs_->DocumentReplaced();
    fingerTable_.SetLayout(doc.keyboardLayout);
    bars_->ShowKeyboardLayout(fingerTable_);
    view_->RefreshFont();
    view_->StartExercise();
    UpdateCommandStates();
    dialogs_->RefreshGraph();  // an open statistics dialog shows the new document at once
}

int CMainFrame::LayoutCount() const {
    return fingerTable_.LayoutCount();
}

void CMainFrame::TitleChanged() {
    const QString learner = learners_->Title();
    // A non-empty learner title takes the place of the document title in front of the program's
    // title.
    setWindowTitle((learner.isEmpty() ? documents_.Title() : learner) + QStringLiteral(" - ") +
                   FromCp1252(text::kWindowTitle));
    journal_->PathChanged(documents_.FilePath());
    recentMenu_->Rebuild();
}

void CMainFrame::OnFileNew() {
    // A new document is made only if SaveBeforeLeaving agrees, and the journal starts untitled
    // only if NewDocument succeeds.
    if (learners_->SaveBeforeLeaving() && documents_.NewDocument()) journal_->StartUntitled();
}

void CMainFrame::OnFileOpen() {
    const QString file =
        prompts_.OpenFileName(Tr(text::kOpenTitle), Tr(text::kProgressFilter), QString());
    // An empty name means the dialog was cancelled.
    if (!file.isEmpty()) OpenFile(file);
}

// The document's own file is not opened again: the state in memory stays, unsaved changes too.
void CMainFrame::OpenFile(const QString& file) {
    // A file the learner place accepts as a learner is not opened as a document.
    if (documents_.IsDocumentFile(file) || learners_->OpenAsLearner(file)) return;
    if (learners_->SaveBeforeLeaving()) documents_.OpenDocument(file);
    // The menu is rebuilt even when saving was refused.
    recentMenu_->Rebuild();
}

void CMainFrame::OnFileSave() {
    documents_.Save();
}

void CMainFrame::OnFileSaveAs() {
    documents_.SaveAs();
}

void CMainFrame::OnLoadCourse() {
    const QString file =
        prompts_.OpenFileName(Tr(text::kLoadCourseTitle), QString(),
                              QString::fromStdString(documents_.Document().course.Path()));
    if (!file.isEmpty()) documents_.LoadCourse(file);
}

void CMainFrame::OnAppAbout() {
    CAboutDlg dialog(
        {Tr(text::kAboutTitle), FromCp1252(text::kVersionLine), Tr(text::kAboutClosing)}, this);
    dialog.exec();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open, and nothing is saved.
    if (!learners_->SaveBeforeLeaving()) {
        event->ignore();
        return;
    }
    recent_.Save();
    place_->Save();
    fingerGuide_->SavePlace();
    event->accept();
}

}  // namespace zav::ui
