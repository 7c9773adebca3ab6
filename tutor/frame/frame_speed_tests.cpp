/*
 * Runs the timed speed test for the main window and links it to the journal and to certificates.
 * The constructor keeps the keyboard dock's latest map and makes the statistics dialog's "Pruebas"
 * ask the journal. Run builds a fresh modal dialog each time, sets it up from the frame's current
 * state, and records every finished test. Certificates from both the test dialog and the
 * statistics go through SaveCertificate, which puts in the name LearnerName picks.
 */
#include "tutor/frame/frame_speed_tests.h"

#include <QFileInfo>

#include "core/speedtest/test_journal.h"
#include "shared/qt_text.h"
#include "tutor/frame/document_host.h"
#include "tutor/frame/frame_bars.h"
#include "tutor/frame/frame_dialogs.h"
#include "tutor/frame/learner_place.h"
#include "tutor/frame/main_frame.h"
#include "tutor/keyboard/keyboard_dock.h"
#include "tutor/speedtest/test_texts.h"
#include "tutor/stats/journal_link.h"
#include "tutor/typing/zavtype_view.h"

namespace zav::ui {

CFrameSpeedTests::CFrameSpeedTests(CMainFrame& frame, const CConfig& config,
                                   CDocumentHost& documents)
    : QObject(&frame),
      frame_(frame),
      documents_(documents),
      texts_(std::make_unique<CTestTexts>()),
      affiliation_(config.affiliation) {
    // map_ is null until the dock first emits mapChanged, and Run then passes that null map to the
    // dialog.
    connect(frame.Bars().Keyboard(), &CKeyboardDock::mapChanged, this,
            [this](std::shared_ptr<const CKeyboardMap> map) { map_ = std::move(map); });
    // The statistics' "Pruebas" and their certificates.
    frame.Dialogs().SetTestsSource([this](CStatsDlg::TestsAnswer answer) {
        frame_.Journal().RequestTests(
            &frame_, [answer](std::vector<JournalTest> tests) { answer(FromJournal(tests)); });
    });
    connect(&frame.Dialogs(), &CFrameDialogs::certificateRequested, this,
            &CFrameSpeedTests::SaveCertificate);
}

CFrameSpeedTests::~CFrameSpeedTests() = default;

void CFrameSpeedTests::SetTextSources(const WordSources& sources) {
    // The whole text set is replaced; dialogs that Run builds after this read the new one.
    texts_ = std::make_unique<CTestTexts>(sources);
}

// A worked case: with no learner title and the file "/x/ana.prog.zav", completeBaseName gives
// "ana.prog"; with no file either, the untitled document's title is used.
QString CFrameSpeedTests::LearnerName() const {
    const QString learner = frame_.Learners().Title();
    if (!learner.isEmpty()) return learner;
    if (!documents_.FilePath().isEmpty())
        return QFileInfo(documents_.FilePath()).completeBaseName();
    return documents_.Title();
}

void CFrameSpeedTests::SaveCertificate(SpeedTestRecord record) {
    // The record is taken by value, so only this copy gets the learner's name, converted with
    // ToCp1252.
    record.learner = ToCp1252(LearnerName());
    CCertificateFile(documents_.Prompts(), affiliation_, open_).Save(record);
}

void CFrameSpeedTests::Run() {
    CSpeedTestDlg dialog(*texts_, &frame_);
    // An empty clock is not passed on, so the dialog keeps its own.
    if (clock_) dialog.SetClock(clock_);
    dialog.SetSound(documents_.Document().soundOn);
    dialog.SetLearner(LearnerName());
    dialog.SetKeyboardMap(map_);
    dialog.SetPassageFont(frame_.View()->ExerciseFont());
    CJournalLink& journal = frame_.Journal();
    // The lambda holds the dialog by reference, and the request names the dialog as its object, so
    // it is tied to the dialog and not to the frame.
    dialog.SetTestsSource([&journal, &dialog](CSpeedTestDlg::TestsAnswer answer) {
        journal.RequestTests(
            &dialog, [answer](std::vector<JournalTest> tests) { answer(FromJournal(tests)); });
    });
    // Each finished test goes into the journal first, and then the statistics graph is refreshed
    // so it shows the new result.
    connect(&dialog, &CSpeedTestDlg::testFinished, this, [this](const SpeedTestRecord& record) {
        frame_.Journal().AddTest(ToJournal(record));
        frame_.Dialogs().RefreshGraph();
    });
    connect(&dialog, &CSpeedTestDlg::certificateRequested, this,
            &CFrameSpeedTests::SaveCertificate);
    // exec blocks until the dialog closes; the dialog and its connections end when Run returns.
    dialog.exec();
}

// The frame's command.
void CMainFrame::OnSpeedTest() {
    speedTests_->Run();
}

}  // namespace zav::ui
