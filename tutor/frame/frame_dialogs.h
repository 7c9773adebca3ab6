#pragma once
// The modeless dialogs of the main window: settings, jump and statistics. Each is made the first
// time it is asked for: nothing of them is in the first window, and the statistics dialog's heat
// map is costly. Their answers come out as this object's signals.
#include <QObject>
#include <memory>

#include "tutor/dialogs/stats_dlg.h"

class QWidget;

namespace zav {
class CFingerTable;
class CKeyboardMap;
class CZAVTypeDoc;
}  // namespace zav

namespace zav::ui {

class CJumpDlg;
class CPrompts;
class CSettingsDlg;

class CFrameDialogs : public QObject {
    Q_OBJECT

  public:
    // The dialogs belong to `frame`; the other arguments outlive them.
    CFrameDialogs(QWidget& frame, CPrompts& prompts, const CFingerTable& fingers, CZAVTypeDoc& doc);

    CSettingsDlg* Settings();
    CJumpDlg* Jump();
    CStatsDlg* Stats();

    // "&Configuración", "&Saltar a..." and "Es&tadística": the dialog shows the document.
    void ShowSettings();
    void ShowJump();
    void ShowStatistics();
    // Where the statistics dialog reads the days and the keys' speeds.
    void SetStatsSources(CStatsDlg::ProgressSource progress, CStatsDlg::KeySpeedSource keys);
    // Where the statistics dialog reads the learner's timed tests.
    void SetTestsSource(CStatsDlg::TestsSource tests);
    // The keyboard's latest map, for the heat map, now or when the dialog is made.
    void SetKeyboardMap(std::shared_ptr<const CKeyboardMap> map);
    // New, Open and another course: a settings dialog shows the document's values again.
    void DocumentReplaced();
    // The statistics graph draws again, once "Es&tadística" was chosen.
    void RefreshGraph();

  signals:
    void settingsApplied();
    void layoutApplied(int layoutIndex);
    void exerciseChosen();
    // "Certificado..." of a test in the statistics.
    void certificateRequested(const SpeedTestRecord& record);

  private:
    QWidget& frame_;
    CPrompts& prompts_;
    const CFingerTable& fingers_;
    CZAVTypeDoc& doc_;
    CSettingsDlg* settings_ = nullptr;
    CJumpDlg* jump_ = nullptr;
    CStatsDlg* stats_ = nullptr;
    CStatsDlg::ProgressSource progressSource_;
    CStatsDlg::KeySpeedSource keySpeedSource_;
    CStatsDlg::TestsSource testsSource_;
    std::shared_ptr<const CKeyboardMap> keyboardMap_;
    // The statistics graph draws nothing before the first "Es&tadística".
    bool statsShown_ = false;
};

}  // namespace zav::ui
