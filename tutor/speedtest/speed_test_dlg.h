#pragma once
// "Prueba de velocidad": the learner chooses a length and a kind of text, types the passage as it
// scrolls by (every key checked as in the exercises, with the same sounds) while the time left
// runs down from the first key, and sees the figures of the test beside their best of that
// length. Each finished test goes out through `testFinished`, for the journal.
#include <QDialog>
#include <QElapsedTimer>
#include <QFont>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/keyboard/keyboard_map.h"
#include "core/speedtest/speed_test.h"
#include "core/speedtest/test_record.h"
#include "tutor/typing/sound_player.h"

namespace Ui {
class CSpeedTestDlg;
}

namespace zav::ui {

class CPassageView;
class CTestTexts;

class CSpeedTestDlg : public QDialog {
    Q_OBJECT

  public:
    // Milliseconds on a steady clock: tests give a clock of their own.
    using Clock = std::function<std::int64_t()>;
    // The learner's tests so far, for the best of a length; handed to the answer later or at once.
    using TestsAnswer = std::function<void(std::vector<SpeedTestRecord>)>;
    using TestsSource = std::function<void(TestsAnswer)>;
    enum class Page { Setup, Typing, Result };

    // `texts` outlives the dialog; it is read now if it has not been.
    explicit CSpeedTestDlg(CTestTexts& texts, QWidget* parent = nullptr);
    ~CSpeedTestDlg() override;

    void SetClock(Clock clock) { clock_ = std::move(clock); }
    void SetSound(bool on) { soundOn_ = on; }
    // Whose test it is, as the certificate names them.
    void SetLearner(const QString& name) { learner_ = name; }
    // The learner's keyboard, to count the presses of each character; none: the Spanish one.
    void SetKeyboardMap(std::shared_ptr<const CKeyboardMap> map) { map_ = std::move(map); }
    void SetPassageFont(const QFont& font);
    void SetTestsSource(TestsSource source) { testsSource_ = std::move(source); }

    // The length and text chosen on the first page.
    void Choose(TestLength length, TextKind text);
    Page CurrentPage() const;
    const CSpeedTest* Test() const { return test_.get(); }
    CPassageView* Passage() const;
    // The last finished test.
    const SpeedTestRecord& Result() const { return result_; }
    const CSoundPlayer& Sounds() const { return sounds_; }
    // The text of the result's figure `row` (0 keystrokes .. 4 consistency) in `column` (0 the
    // test, 1 the best of its length).
    QString FigureText(int row, int column) const;

  signals:
    void testFinished(const SpeedTestRecord& record);
    void certificateRequested(const SpeedTestRecord& record);

  private:
    void OnStart();
    void OnAbandon();
    void OnAgain();
    void OnCertificate();
    void OnTyped(const QString& text);
    void OnTick();

    TestLength ChosenLength() const;
    TextKind ChosenText() const;
    void ShowSetupState();
    void ShowProgress();
    void Finish();
    void ShowResult();
    void ShowBest(const std::vector<SpeedTestRecord>& tests);
    void Play(Sound sound);
    std::int64_t Now() const { return clock_(); }

    std::unique_ptr<Ui::CSpeedTestDlg> ui_;
    CTestTexts& texts_;
    QElapsedTimer steady_;
    Clock clock_;
    QTimer ticker_;
    CSoundPlayer sounds_;
    bool soundOn_ = true;
    QString learner_;
    std::shared_ptr<const CKeyboardMap> map_;
    TestsSource testsSource_;
    std::unique_ptr<CSpeedTest> test_;
    TextKind text_ = TextKind::Prose;
    SpeedTestRecord result_;
};

}  // namespace zav::ui
