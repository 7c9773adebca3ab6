#pragma once
// The timed tests as the main window runs them: "Prueba de velocidad" with the learner's name,
// keyboard, sound switch and exercise font; every finished test into the journal; the
// statistics' tests from the journal; and certificates, from a result or from the statistics,
// with the learner's name and the school's.
#include <QObject>
#include <QString>
#include <memory>

#include "core/app/config.h"
#include "core/keyboard/keyboard_map.h"
#include "core/words/word_list.h"
#include "tutor/speedtest/speed_test_dlg.h"
#include "tutor/stats/certificate_file.h"

namespace zav::ui {

class CDocumentHost;
class CMainFrame;
class CTestTexts;

class CFrameSpeedTests : public QObject {
    Q_OBJECT

  public:
    CFrameSpeedTests(CMainFrame& frame, const CConfig& config, CDocumentHost& documents);
    ~CFrameSpeedTests() override;

    // "Prueba de velocidad...": the test's dialog, until the learner closes it.
    void Run();
    // The name the certificate gives: the learner's at work on their own file, else the
    // progress file's, else the untitled document's.
    QString LearnerName() const;
    void SaveCertificate(SpeedTestRecord record);

    // Tests give the dialog a clock, the texts and the browser of their own.
    void SetClock(CSpeedTestDlg::Clock clock) { clock_ = std::move(clock); }
    void SetTextSources(const WordSources& sources);
    void SetCertificateOpener(CCertificateFile::Opener open) { open_ = std::move(open); }
    CTestTexts& Texts() { return *texts_; }

  private:
    CMainFrame& frame_;
    CDocumentHost& documents_;
    std::unique_ptr<CTestTexts> texts_;
    std::string affiliation_;
    CCertificateFile::Opener open_;
    std::shared_ptr<const CKeyboardMap> map_;
    CSpeedTestDlg::Clock clock_;
};

}  // namespace zav::ui
