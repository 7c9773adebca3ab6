/*
 * Runs a typing speed test in one dialog with a setup page, a typing page and a result page.
 * OnStart builds a CSpeedTest from the chosen length and a text source. OnTyped feeds it each
 * typed character with a timestamp, and a timer started at the first key refreshes the clock and
 * the live figures. When the test reports its end, Finish stores the figures in result_, shows
 * them and emits testFinished. It then fills the best column from the journal when testsSource_ is
 * set, or from this test alone. test_ is null on setup and after abandoning, and it survives a
 * finish until the next start.
 */
#include "tutor/speedtest/speed_test_dlg.h"

#include <QLabel>
#include <ctime>
#include <random>

#include "shared/qt_text.h"
#include "tutor/base/texts.h"
#include "tutor/speedtest/passage_view.h"
#include "tutor/speedtest/test_texts.h"
#include "tutor/stats/test_figure_format.h"
#include "ui_speed_test_dlg.h"

namespace zav::ui {
namespace {

// The clock's label and the figures are brought up to date this often while the test runs.
constexpr int kTickMs = 200;
// Counting the rows from kFigureRows keeps the grid, ShowResult and ShowBest in step with that
// table.
constexpr int kFigureCount = static_cast<int>(std::size(kFigureRows));

QString MinutesAndSeconds(std::int64_t ms) {
    // Seconds round up: 1001 ms shows 0:02, 1 ms shows 0:01, and only 0 ms shows 0:00.
    const std::int64_t seconds = (ms + 999) / 1000;  // "0:01" until the very end
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Every column but the first is right-aligned for numbers. addWidget gives the grid ownership of
// the label.
QLabel* Cell(QGridLayout* grid, int row, int column, const QString& tip = {}) {
    auto* label = new QLabel;
    label->setToolTip(tip);
    label->setAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                    : Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, row, column);
    return label;
}

}  // namespace

CSpeedTestDlg::CSpeedTestDlg(CTestTexts& texts, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CSpeedTestDlg>()), texts_(texts) {
    ui_->setupUi(this);
    steady_.start();
    // By default, timestamps are milliseconds elapsed since the dialog was built.
    clock_ = [this] { return steady_.elapsed(); };
    ticker_.setInterval(kTickMs);
    connect(&ticker_, &QTimer::timeout, this, &CSpeedTestDlg::OnTick);
    connect(ui_->startButton, &QPushButton::clicked, this, &CSpeedTestDlg::OnStart);
    connect(ui_->closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->resultCloseButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->abandonButton, &QPushButton::clicked, this, &CSpeedTestDlg::OnAbandon);
    connect(ui_->againButton, &QPushButton::clicked, this, &CSpeedTestDlg::OnAgain);
    connect(ui_->certificateButton, &QPushButton::clicked, this, &CSpeedTestDlg::OnCertificate);
    connect(ui_->passage, &CPassageView::typed, this, &CSpeedTestDlg::OnTyped);
    connect(ui_->proseRadio, &QRadioButton::toggled, this, &CSpeedTestDlg::ShowSetupState);
    connect(&texts_, &CTestTexts::loaded, this, &CSpeedTestDlg::ShowSetupState);
    QFont big = ui_->remainingLabel->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    ui_->remainingLabel->setFont(big);

    // The result's figures: each name and value explains itself on hover.
    QGridLayout* grid = ui_->figuresGrid;
    // Row 0 holds the column headings. Column 2 stays blank until ShowBest names the length whose
    // best it shows.
    Cell(grid, 0, 1)->setText(Tr(text::kTestThis));
    Cell(grid, 0, 2);
    // Each figure row gets a name cell and two value cells, all with the same tooltip. FigureText,
    // ShowResult and ShowBest find these cells again by grid position, one row below the figure's
    // index.
    for (int row = 0; row < kFigureCount; ++row) {
        const text::FigureText& figure = *kFigureRows[row].text;
        const QString tip = Tr(figure.tooltip);
        Cell(grid, row + 1, 0, tip)->setText(Tr(figure.name));
        Cell(grid, row + 1, 1, tip);
        Cell(grid, row + 1, 2, tip);
    }
    ui_->pages->setCurrentWidget(ui_->setupPage);
    // If the texts arrive later, the loaded signal connected above runs ShowSetupState again.
    // Until then, the call below shows the loading state.
    texts_.Load();
    ShowSetupState();
}

CSpeedTestDlg::~CSpeedTestDlg() = default;

void CSpeedTestDlg::SetPassageFont(const QFont& font) {
    ui_->passage->setFont(font);
}

CPassageView* CSpeedTestDlg::Passage() const {
    return ui_->passage;
}

CSpeedTestDlg::Page CSpeedTestDlg::CurrentPage() const {
    if (ui_->pages->currentWidget() == ui_->typingPage) return Page::Typing;
    return ui_->pages->currentWidget() == ui_->resultPage ? Page::Result : Page::Setup;
}

QString CSpeedTestDlg::FigureText(int row, int column) const {
    // Row and column count from the first figure cell, so (0, 0) is grid cell (1, 1), past the
    // heading row and the name column.
    const auto* item = ui_->figuresGrid->itemAtPosition(row + 1, column + 1);
    const auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

void CSpeedTestDlg::Choose(TestLength length, TextKind text) {
    QRadioButton* minutes[] = {ui_->oneMinuteRadio, ui_->threeMinutesRadio, ui_->fiveMinutesRadio,
                               ui_->tenMinutesRadio};
    // The words radio is checked first. A seconds length equal to a kTestMinutes entry m times 60
    // then checks that entry's minute button.
    ui_->wordsRadio->setChecked(true);
    for (std::size_t i = 0; i < std::size(kTestMinutes); ++i)
        if (length == TestLength{LengthUnit::Seconds, kTestMinutes[i] * 60})
            minutes[i]->setChecked(true);
    if (length.unit == LengthUnit::Words) ui_->wordsSpin->setValue(length.amount);
    (text == TextKind::Words ? ui_->commonWordsRadio : ui_->proseRadio)->setChecked(true);
}

TestLength CSpeedTestDlg::ChosenLength() const {
    if (ui_->wordsRadio->isChecked()) return {LengthUnit::Words, ui_->wordsSpin->value()};
    const QRadioButton* minutes[] = {ui_->oneMinuteRadio, ui_->threeMinutesRadio,
                                     ui_->fiveMinutesRadio, ui_->tenMinutesRadio};
    for (std::size_t i = 0; i < std::size(kTestMinutes); ++i)
        if (minutes[i]->isChecked()) return {LengthUnit::Seconds, kTestMinutes[i] * 60};
    // With no button checked, a default-constructed length is returned.
    return {};
}

TextKind CSpeedTestDlg::ChosenText() const {
    return ui_->commonWordsRadio->isChecked() ? TextKind::Words : TextKind::Prose;
}

// A test can start once its text is there; without it the page says which package it needs.
void CSpeedTestDlg::ShowSetupState() {
    const TextKind kind = ChosenText();
    // Start is enabled only when texts_ holds the chosen kind. The status reads loading until
    // texts_ reports loaded; after that it names the missing kind, or is empty when the text is
    // there.
    const bool ready = texts_.Has(kind);
    ui_->startButton->setEnabled(ready);
    if (!texts_.Loaded())
        ui_->textStatus->setText(Tr(text::kTestLoading));
    else
        ui_->textStatus->setText(
            ready ? QString()
                  : Tr(kind == TextKind::Prose ? text::kTestNoProse : text::kTestNoWords));
}

void CSpeedTestDlg::OnStart() {
    text_ = ChosenText();
    const auto seed = static_cast<std::uint32_t>(std::random_device{}());
    CSpeedTest::TextSource source = texts_.Source(text_, seed);
    // An empty source leaves the dialog on the setup page without building a test.
    if (!source) return;
    // The first passage is drawn from the source before the test is built, and it is passed in
    // along with the source itself.
    const std::string first = source();
    test_ = std::make_unique<CSpeedTest>(ChosenLength(), first, std::move(source));
    ui_->testTitle->setText(
        Tr(text::kTestTitle).arg(LengthName(test_->Length()), TextName(text_).toLower()));
    ui_->liveFigures->setText(Tr(text::kTestStartHint));
    // Clearing drops the previous test's text, so the passage is converted afresh and drawn from
    // its start.
    ui_->passage->Clear();
    ui_->pages->setCurrentWidget(ui_->typingPage);
    // Only the clock label and the passage are shown here. The ticker is not started, because the
    // clock runs from the first key.
    ShowProgress();
    ui_->passage->setFocus();
}

void CSpeedTestDlg::OnAbandon() {
    // The ticker is stopped along with the test, so no tick runs during the next setup; OnTick
    // also returns early on a null test_.
    ticker_.stop();
    test_.reset();
    ui_->pages->setCurrentWidget(ui_->setupPage);
}

void CSpeedTestDlg::OnAgain() {
    // The finished test stays in test_ until the next start, and OnTyped ignores it because it is
    // finished.
    ui_->pages->setCurrentWidget(ui_->setupPage);
    ui_->startButton->setFocus();
}

void CSpeedTestDlg::OnCertificate() {
    emit certificateRequested(result_);
}

void CSpeedTestDlg::Play(Sound sound) {
    if (soundOn_) sounds_.Play(sound);
}

void CSpeedTestDlg::OnTyped(const QString& text) {
    // Keys before a start, after abandoning, or after the finish do nothing.
    if (!test_ || test_->Finished()) return;
    for (QChar c : text) {
        // A string of several characters, such as an accent with its letter, is fed one character
        // at a time, each with its Windows-1252 code and a fresh timestamp.
        switch (test_->Key(Cp1252Code(QString(c)), Now())) {
            case CSpeedTest::KeyOutcome::Ignored:
                // An ignored key plays no sound but still reaches the refresh after the loop.
                continue;
            case CSpeedTest::KeyOutcome::Correct:
                Play(Sound::Ok);
                break;
            case CSpeedTest::KeyOutcome::Wrong:
                Play(Sound::Bad);
                break;
            case CSpeedTest::KeyOutcome::Finished:
                // Finish switches to the result page, so the passage is not refreshed for the
                // final key.
                Finish();
                return;
        }
    }
    // The clock runs from the first key.
    if (test_->Started() && !ticker_.isActive()) ticker_.start();
    ui_->passage->Show(test_->Passage(), test_->Position(), test_->PendingError());
}

void CSpeedTestDlg::OnTick() {
    if (!test_) return;
    // When Tick returns true, the test ends here on the timer with no key pressed.
    if (test_->Tick(Now())) {
        Finish();
        return;
    }
    ShowProgress();
}

// The time left (or the words typed) and the figures so far.
void CSpeedTestDlg::ShowProgress() {
    const std::int64_t now = Now();
    // Timed tests count down the time left; word-count tests show the words typed against the
    // target.
    if (test_->Length().unit == LengthUnit::Seconds)
        ui_->remainingLabel->setText(MinutesAndSeconds(test_->RemainingMs(now)));
    else
        ui_->remainingLabel->setText(
            Tr(text::kTestWordsDone).arg(test_->WordsTyped()).arg(test_->Length().amount));
    ui_->passage->Show(test_->Passage(), test_->Position(), test_->PendingError());
    // Before the first key, the live line keeps the start hint set by OnStart.
    if (!test_->Started()) return;
    const TestFigures figures = test_->Figures(now, map_.get());
    // The live line shows the first two figure rows and the error count.
    ui_->liveFigures->setText(FigureValue(kFigureRows[0], figures) + QStringLiteral(" · ") +
                              FigureValue(kFigureRows[1], figures) + QStringLiteral(" · ") +
                              Tr(text::kTestErrors).arg(figures.errors));
}

void CSpeedTestDlg::Finish() {
    ticker_.stop();
    Play(Sound::Done);
    // result_ is rebuilt from scratch so nothing carries over from an earlier test. Its time, in
    // whole seconds, is what ShowBest uses to recognise this test in the journal's list.
    result_ = SpeedTestRecord{};
    result_.time = std::time(nullptr);
    result_.learner = ToCp1252(learner_);
    result_.length = test_->Length();
    result_.text = text_;
    result_.figures = test_->Figures(Now(), map_.get());
    ShowResult();
    // testFinished is emitted before the journal is asked, so a listener can record the test
    // first. Meanwhile ShowBest({}) shows this test as the best.
    emit testFinished(result_);
    // The journal answers with this test among the others.
    ShowBest({});
    // The callback may answer later, and its ShowBest then overwrites the interim best column.
    if (testsSource_) testsSource_([this](std::vector<SpeedTestRecord> tests) { ShowBest(tests); });
}

void CSpeedTestDlg::ShowResult() {
    const TestFigures& f = result_.figures;
    ui_->resultTitle->setText(
        Tr(text::kTestTitle).arg(LengthName(result_.length), TextName(text_).toLower()));
    for (int row = 0; row < kFigureCount; ++row) {
        // Column 1 of each figure row takes this test's value.
        auto* label = qobject_cast<QLabel*>(ui_->figuresGrid->itemAtPosition(row + 1, 1)->widget());
        label->setText(FigureValue(kFigureRows[row], f));
    }
    ui_->countsLabel->setText(Tr(text::kTestCounts)
                                  .arg(f.characters)
                                  .arg(f.typed)
                                  .arg(f.errors)
                                  .arg(Number(static_cast<double>(f.durationMs) / 1000.0, 1)));
    ui_->pages->setCurrentWidget(ui_->resultPage);
    ui_->againButton->setFocus();
}

// The best test of this length so far, this one included; without a journal, this one.
void CSpeedTestDlg::ShowBest(const std::vector<SpeedTestRecord>& tests) {
    // The journal's list holds this test too, written just before it was asked for.
    std::vector<SpeedTestRecord> all;
    bool earlier = false;
    for (const SpeedTestRecord& test : tests) {
        // Tests of another length are dropped, and so is the journal's copy of this test, matched
        // by its time. result_ is added once below, so this test is never counted twice.
        if (test.length != result_.length || test.time == result_.time) continue;
        all.push_back(test);
        // earlier records that at least one other test of this length exists.
        earlier = true;
    }
    all.push_back(result_);
    // all is never empty, since result_ is always added, and the first entry BestPerLength returns
    // is taken as the best.
    const SpeedTestRecord best = BestPerLength(all).front();
    const QString length = LengthName(result_.length);
    qobject_cast<QLabel*>(ui_->figuresGrid->itemAtPosition(0, 2)->widget())
        ->setText(Tr(text::kTestBest).arg(length));
    for (int row = 0; row < kFigureCount; ++row) {
        auto* label = qobject_cast<QLabel*>(ui_->figuresGrid->itemAtPosition(row + 1, 2)->widget());
        label->setText(FigureValue(kFigureRows[row], best.figures));
    }
    // A new best needs an earlier test to beat. A first test of a length, or any test without a
    // journal, shows no record line even though it is the best.
    const bool record = earlier && best.time == result_.time;
    ui_->recordLabel->setText(record ? Tr(text::kTestNewBest).arg(length) : QString());
}

}  // namespace zav::ui
