#pragma once
// "Estadística": modeless, created hidden with the frame. Three tabs over one graph window, the
// progress chart and the keyboard; "Es&tadística" hands it the document and shows it, and the
// view calls RefreshGraph after every finished turn, shown or not. The journal's figures are
// asked for only while the dialog is shown, and drawn when they come: until then the old ones
// stay.
#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/stats/journal.h"
#include "core/stats/progress_periods.h"

#include "core/keyboard/keyboard_map.h"
#include "core/speedtest/test_record.h"

namespace Ui {
class CStatsDlg;
}

namespace zav {
class CZAVTypeDoc;
}

namespace zav::ui {

class CGraphWnd;
class CProgressChart;
class CKeyHeatMap;
class CTestHistoryView;

class CStatsDlg : public QDialog {
    Q_OBJECT

  public:
    explicit CStatsDlg(QWidget* parent = nullptr);
    ~CStatsDlg() override;

    // The "Es&tadística" command: the document to draw from now on, then show.
    void ShowFor(const CZAVTypeDoc& doc);
    void RefreshGraph();
    void SelectTab(int index);
    int SelectedTab() const;
    CGraphWnd* Graph() const;
    // "Teclado": the learner's keys on the keyboard of the on-screen keyboard.
    void SetKeyboardMap(std::shared_ptr<const CKeyboardMap> map);
    CKeyHeatMap* HeatMap() const;
    int KeyboardTab() const { return keyboardTab_; }

    // Where the "Progreso" tab takes its chart from (drawn by CProgressChart::Render): a source
    // is given the answer to call, later or at once, on the window's thread.
    using ProgressAnswer = std::function<void(QImage)>;
    using ProgressSource = std::function<void(ProgressAnswer)>;
    void SetProgressSource(ProgressSource source) { progressSource_ = std::move(source); }
    // Where the keyboard's "Velocidad" view takes each character's time per keystroke from.
    using KeySpeedAnswer = std::function<void(std::vector<JournalKey>)>;
    using KeySpeedSource = std::function<void(KeySpeedAnswer)>;
    void SetKeySpeedSource(KeySpeedSource source) { keySpeedSource_ = std::move(source); }
    CProgressChart* Progress() const;
    int ProgressTab() const { return progressTab_; }
    // Where the "Pruebas" tab takes the learner's timed tests from, oldest first.
    using TestsAnswer = std::function<void(std::vector<SpeedTestRecord>)>;
    using TestsSource = std::function<void(TestsAnswer)>;
    void SetTestsSource(TestsSource source) { testsSource_ = std::move(source); }
    CTestHistoryView* Tests() const;
    int TestsTab() const { return testsTab_; }

  signals:
    // "Certificado..." of a test of the "Pruebas" tab.
    void certificateRequested(const SpeedTestRecord& record);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void OnTabChanged(int index);
    // Asks the journal for the figures of the view shown.
    void AskJournal(bool progress);
    void AskTests();
    void FitToTab();

    std::unique_ptr<Ui::CStatsDlg> ui_;
    ProgressSource progressSource_;
    KeySpeedSource keySpeedSource_;
    TestsSource testsSource_;
    int progressTab_ = -1;
    int testsTab_ = -1;
    const CZAVTypeDoc* doc_ = nullptr;
    int keyboardTab_ = -1;
    // The journal's figures were not asked for while the dialog was hidden.
    bool stale_ = false;
};

}  // namespace zav::ui
