#include "tutor/dialogs/stats_dlg.h"

#include "core/course/document.h"
#include "shared/qt_text.h"
#include "tutor/base/texts.h"
#include "tutor/keyboard/key_heat.h"
#include "tutor/stats/progress_chart.h"
#include "tutor/stats/test_history_view.h"
#include "ui_stats_dlg.h"

namespace zav::ui {

CStatsDlg::CStatsDlg(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::CStatsDlg>()) {
    ui_->setupUi(this);
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    for (const char* name : {text::kTabHistory, text::kTabSpeed, text::kTabPrecision}) {
        ui_->tabBar->addTab(Tr(name));
    }
    progressTab_ = ui_->tabBar->addTab(tr("Progreso"));
    keyboardTab_ = ui_->tabBar->addTab(tr("Teclado"));
    testsTab_ = ui_->tabBar->addTab(Tr(text::kTabTests));
    ui_->tests->hide();
    connect(ui_->tests, &CTestHistoryView::certificateRequested, this,
            &CStatsDlg::certificateRequested);
    ui_->heatMap->hide();
    ui_->heatViews->hide();
    connect(ui_->speedRadio, &QRadioButton::toggled, this, &CStatsDlg::RefreshGraph);
    ui_->tabBar->setCurrentIndex(0);
    ui_->progress->hide();
    ui_->graph->SetTabs(ui_->tabBar);
    connect(ui_->tabBar, &QTabBar::currentChanged, this, &CStatsDlg::OnTabChanged);
    setFixedSize(sizeHint());
}

CStatsDlg::~CStatsDlg() = default;

void CStatsDlg::ShowFor(const CZAVTypeDoc& doc) {
    doc_ = &doc;
    ui_->graph->SetDocument(&doc);
    RefreshGraph();
    show();
    raise();
    activateWindow();
}

void CStatsDlg::RefreshGraph() {
    // One of three views: the graph of the first tabs, the progress chart or the keyboard.
    const bool progress = SelectedTab() == progressTab_;
    const bool keyboard = SelectedTab() == keyboardTab_;
    const bool tests = SelectedTab() == testsTab_;
    ui_->graph->setVisible(!progress && !keyboard && !tests);
    ui_->tests->setVisible(tests);
    ui_->progress->setVisible(progress);
    ui_->heatMap->setVisible(keyboard);
    ui_->heatViews->setVisible(keyboard);
    if (tests)
        AskTests();
    else if (progress || (keyboard && ui_->speedRadio->isChecked()))
        AskJournal(progress);
    else if (keyboard && doc_)
        ui_->heatMap->ShowErrorRatios(doc_->stats);
    else if (!keyboard)
        ui_->graph->RefreshGraph();
}

// Nothing is asked for a hidden dialog: it asks when it is shown again.
void CStatsDlg::AskJournal(bool progress) {
    stale_ = !isVisible();
    if (stale_) return;
    if (progress) {
        if (progressSource_)
            progressSource_([this](QImage chart) { ui_->progress->ShowChart(std::move(chart)); });
        else
            ui_->progress->ShowPeriods({}, false);
    } else {
        const KeySpeedAnswer show = [this](std::vector<JournalKey> keys) {
            // The errors view may have been chosen meanwhile.
            if (ui_->speedRadio->isChecked()) ui_->heatMap->ShowKeySpeeds(keys);
        };
        if (keySpeedSource_)
            keySpeedSource_(show);
        else
            show({});
    }
}

void CStatsDlg::AskTests() {
    stale_ = !isVisible();
    if (stale_) return;
    if (testsSource_)
        testsSource_([this](std::vector<SpeedTestRecord> tests) {
            ui_->tests->ShowTests(std::move(tests));
            // The lists' columns fit their figures: the dialog fits the lists.
            FitToTab();
        });
    else
        ui_->tests->ShowTests({});
}

void CStatsDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (stale_) RefreshGraph();
}

void CStatsDlg::SetKeyboardMap(std::shared_ptr<const CKeyboardMap> map) {
    ui_->heatMap->SetMap(std::move(map));
    if (SelectedTab() == keyboardTab_) RefreshGraph();
}

CKeyHeatMap* CStatsDlg::HeatMap() const {
    return ui_->heatMap;
}
void CStatsDlg::SelectTab(int index) {
    ui_->tabBar->setCurrentIndex(index);
}
int CStatsDlg::SelectedTab() const {
    return ui_->tabBar->currentIndex();
}
CGraphWnd* CStatsDlg::Graph() const {
    return ui_->graph;
}
CProgressChart* CStatsDlg::Progress() const {
    return ui_->progress;
}
CTestHistoryView* CStatsDlg::Tests() const {
    return ui_->tests;
}

void CStatsDlg::OnTabChanged(int) {
    RefreshGraph();
    // The keyboard needs more room than the graph's fixed area: the dialog fits its tab.
    FitToTab();
}

// The views shown and hidden reach the dialog's size hint once every layout has taken them,
// the innermost first.
void CStatsDlg::FitToTab() {
    const QList<QWidget*> children = findChildren<QWidget*>();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((*child)->layout()) (*child)->layout()->activate();
    layout()->activate();
    setFixedSize(sizeHint());
}

}  // namespace zav::ui
