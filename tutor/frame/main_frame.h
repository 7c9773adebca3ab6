#pragma once
// The tutor's main window: the exercise view in the middle, the menus, the bars and the modeless
// dialogs around it. It connects them once: each command to its handler, the view's reports to
// the bars, the dialogs and the journal. File commands go to the document host.
#include <QMainWindow>
#include <memory>

#include "core/fingers/finger_layout.h"
#include "tutor/frame/document_host.h"
#include "tutor/frame/frame_actions.h"

namespace zav::ui {

class CFingerGuide;
class CFrameBars;
class CFrameDialogs;
class CFrameMenus;
class CFrameSpeedTests;
class CJournalLink;
class CLearnerPlace;
class CMainWindowPlace;
class CPrompts;
class CRecentFiles;
class CRecentFilesMenu;
class CTrainingMode;
class CZAVTypeView;

class CMainFrame : public QMainWindow, public IDocumentViews {
    Q_OBJECT

  public:
    CMainFrame(const CConfig& config, CDocumentHost& documents, CPrompts& prompts,
               CRecentFiles& recent);
    ~CMainFrame() override;

    // What the window reads at start-up: "fingers.txt" beside the program, which it cannot do
    // without (false after the message; the program then ends without showing the window), the
    // journal, and its place and bars from the last run.
    bool LoadFiles();

    CZAVTypeView* View() const { return view_; }
    const FrameActions& Actions() const;
    CFrameBars& Bars() const { return *bars_; }
    CFrameDialogs& Dialogs() const { return *dialogs_; }
    CJournalLink& Journal() const { return *journal_; }
    CTrainingMode& Training() const { return *training_; }
    CFrameSpeedTests& SpeedTests() const { return *speedTests_; }
    CLearnerPlace& Learners() const { return *learners_; }

    // IDocumentViews
    void DocumentReplaced() override;
    void TitleChanged() override;
    int LayoutCount() const override;

    // Opens `file` as if chosen with "Abrir..": prompts to save first.
    void OpenFile(const QString& file);
    // The first-steps card, once per user: at the first start of all without a file.
    void ShowFirstStepsOnce();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // Each command's action to its handler.
    void ConnectCommands();
    // The view's reports to the bars, the finger guide and the document.
    void ConnectView();
    // Every finished turn goes into the journal; the statistics dialog reads it.
    void ConnectJournal();
    // The checks of the commands that show a state of the document, and the status panes.
    void UpdateCommandStates();
    // "Archivo"
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnLoadCourse();
    void OnReport();
    void OnAppAbout();
    void OnFirstSteps();
    // "Ejercicio" and the sound switch
    void OnPractice();
    void OnAutoAdvance();
    void OnSoundSwitch(bool on);
    void OnSpeedTest();
    // The answers of the dialogs.
    void OnSettingsApplied();
    void OnLayoutApplied(int layoutIndex);

    const CConfig& config_;
    CDocumentHost& documents_;
    CPrompts& prompts_;
    CRecentFiles& recent_;
    // Read from "fingers.txt": the view's drills, the finger guide and the keyboard use it.
    CFingerTable fingerTable_;
    CZAVTypeView* view_ = nullptr;
    std::unique_ptr<CFrameMenus> menus_;
    CRecentFilesMenu* recentMenu_ = nullptr;
    CFrameBars* bars_ = nullptr;
    CFrameDialogs* dialogs_ = nullptr;
    CFingerGuide* fingerGuide_ = nullptr;
    CMainWindowPlace* place_ = nullptr;
    CTrainingMode* training_ = nullptr;
    CFrameSpeedTests* speedTests_ = nullptr;
    std::unique_ptr<CJournalLink> journal_;
    CLearnerPlace* learners_ = nullptr;
};

}  // namespace zav::ui
