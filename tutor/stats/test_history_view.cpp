/*
 * Fills the tests tab from tests_: a table of each length's best test with its weekly trend, a
 * list of tests that a chosen length can narrow, and the chart. ShowTests refills the length
 * choice, the best table, the list and the chart in that order; choosing a length refills only the
 * list and the chart. Choosing a row rings its test on the chart and enables the certificate
 * button. listed_ maps each list row to its index in tests_, and both the ring and the certificate
 * request go through it.
 */
#include "tutor/stats/test_history_view.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <set>
#include <span>

#include "core/speedtest/local_time.h"
#include "tutor/base/texts.h"
#include "tutor/stats/test_chart_view.h"
#include "tutor/stats/test_figure_format.h"
#include "ui_test_history_view.h"

namespace zav::ui {
namespace {

// Each item made here is handed to a table, which owns it from then on; number columns are
// right-aligned.
QTableWidgetItem* Item(const QString& text, bool number, const QString& tip = {}) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(number ? Qt::AlignRight | Qt::AlignVCenter
                                  : Qt::AlignLeft | Qt::AlignVCenter);
    if (!tip.isEmpty()) item->setToolTip(tip);
    return item;
}

QString Date(std::time_t time) {
    return QString::fromStdString(LocalTimeText(time, "%d/%m/%y %H:%M"));
}

// The best table shows the best test's figures but its consistency, the net speed first.
constexpr int kBestFigures[] = {2, 0, 1, 3};
// FillList puts figure f in column 3 + f, after date, length and text, so this list must stay 0 to
// 4 in order; kBestFigures leaves out index 4, consistency.
constexpr int kListFigures[] = {0, 1, 2, 3, 4};

// Headings: `first`, then the figures, each explained on its heading, then `last`.
void SetColumns(QTableWidget* table, const QStringList& first, std::span<const int> figures,
                const QStringList& last = {}) {
    QList<QTableWidgetItem*> items;
    for (const QString& heading : first) items << Item(heading, false);
    for (int f : figures)
        items << Item(Tr(kFigureRows[f].column), true, Tr(kFigureRows[f].text->tooltip));
    for (const QString& heading : last) items << Item(heading, false);
    // The column count comes from the headings given, so the best table has 7 columns: length,
    // four figures, date and trend.
    table->setColumnCount(static_cast<int>(items.size()));
    for (int c = 0; c < items.size(); ++c) table->setHorizontalHeaderItem(c, items[c]);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

// Wide enough for every column and the scroll bar: the statistics dialog takes the width the
// tab asks for, so no column hides behind a horizontal scroll bar.
void FitWidth(QTableWidget* table) {
    // The header's full length plus the vertical scroll bar and both frame edges: the least width
    // at which no column is cut.
    table->setMinimumWidth(table->horizontalHeader()->length() +
                           table->verticalScrollBar()->sizeHint().width() +
                           2 * table->frameWidth());
}

}  // namespace

CTestHistoryView::CTestHistoryView(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::CTestHistoryView>()) {
    ui_->setupUi(this);
    SetColumns(ui_->bestTable, {Tr(text::kTestsLength)}, kBestFigures,
               {Tr(text::kTestsDate), Tr(text::kTestsTrendHeader)});
    // The last column is the trend, whose tooltip explains the figure.
    ui_->bestTable->horizontalHeaderItem(ui_->bestTable->columnCount() - 1)
        ->setToolTip(Tr(text::kTestsTrendTip));
    SetColumns(ui_->testsTable,
               {Tr(text::kTestsDate), Tr(text::kTestsLength), Tr(text::kTestsText)}, kListFigures);
    connect(ui_->lengthCombo, &QComboBox::currentIndexChanged, this,
            &CTestHistoryView::OnLengthChosen);
    connect(ui_->testsTable, &QTableWidget::itemSelectionChanged, this,
            &CTestHistoryView::OnRowChosen);
    connect(ui_->certificateButton, &QPushButton::clicked, this, &CTestHistoryView::OnCertificate);
    // Starting with no tests gives empty tables sized to their headings and the chart's no-tests
    // text.
    ShowTests({});
}

CTestHistoryView::~CTestHistoryView() = default;

CTestChartView* CTestHistoryView::Chart() const {
    return ui_->chart;
}
QTableWidget* CTestHistoryView::BestTable() const {
    return ui_->bestTable;
}
QTableWidget* CTestHistoryView::TestsTable() const {
    return ui_->testsTable;
}

void CTestHistoryView::ShowTests(std::vector<SpeedTestRecord> tests) {
    tests_ = std::move(tests);
    FillLengths();
    FillBest();
    FillList();
    ui_->chart->ShowTests(tests_, only_);
}

// "All lengths", then each length tested, shortest first; the length shown stays chosen.
void CTestHistoryView::FillLengths() {
    std::set<TestLength> lengths;
    for (const SpeedTestRecord& test : tests_) lengths.insert(test.length);
    lengths_.assign(lengths.begin(), lengths.end());
    // A chosen length no longer among the tests is dropped, so the list falls back to all lengths.
    if (only_ && !lengths.count(*only_)) only_.reset();
    // Signals are blocked while the combo is refilled, or each clear and add would call
    // OnLengthChosen and refill the list midway.
    const QSignalBlocker quiet(ui_->lengthCombo);
    ui_->lengthCombo->clear();
    ui_->lengthCombo->addItem(Tr(text::kTestsAllLengths));
    for (const TestLength& length : lengths_) ui_->lengthCombo->addItem(LengthName(length));
    const auto at = only_ ? std::find(lengths_.begin(), lengths_.end(), *only_) : lengths_.end();
    // Entry 0 is all lengths, so length i of lengths_ sits at entry i + 1; a missing length
    // selects entry 0.
    ui_->lengthCombo->setCurrentIndex(at == lengths_.end() ? 0 : int(at - lengths_.begin()) + 1);
}

void CTestHistoryView::FillBest() {
    const std::vector<SpeedTestRecord> best = BestPerLength(tests_);
    QTableWidget* table = ui_->bestTable;
    table->setRowCount(static_cast<int>(best.size()));
    for (int r = 0; r < table->rowCount(); ++r) {
        const SpeedTestRecord& test = best[static_cast<std::size_t>(r)];
        int c = 0;
        table->setItem(r, c++, Item(LengthName(test.length), false));
        for (int f : kBestFigures)
            table->setItem(r, c++, Item(FigureValue(kFigureRows[f], test.figures, false), true));
        table->setItem(r, c++, Item(Date(test.time), false));
        std::vector<SpeedTestRecord> same;
        for (const SpeedTestRecord& other : tests_)
            if (other.length == test.length) same.push_back(other);
        // The trend is taken over every test of that length, not only the best; when TrendPerWeek
        // gives none, a dash is shown with a tooltip explaining it.
        const std::optional<double> trend = TrendPerWeek(same);
        // Only a rising trend gets an explicit plus; a falling one carries its own minus from
        // Number.
        const QString sign = trend && *trend > 0 ? QStringLiteral("+") : QString();
        table->setItem(r, c,
                       trend ? Item(Tr(text::kTestsTrend).arg(sign + Number(*trend, 1)), true)
                             : Item(QStringLiteral("—"), true, Tr(text::kTestsNoTrend)));
    }
    FitWidth(table);
    // As tall as its rows (one at least, five at most): the list of tests takes the rest.
    const int rows = std::clamp(table->rowCount(), 1, 5);
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          rows * table->verticalHeader()->defaultSectionSize() +
                          2 * table->frameWidth());
}

void CTestHistoryView::FillList() {
    listed_.clear();
    // Counting down from the last index lists the tests in reverse of their order in tests_,
    // keeping only the chosen length when there is one.
    for (std::size_t i = tests_.size(); i-- > 0;)
        if (!only_ || tests_[i].length == *only_) listed_.push_back(i);
    QTableWidget* table = ui_->testsTable;
    // Signals are blocked so clearing and refilling do not call OnRowChosen at each change; it is
    // called once at the end instead.
    const QSignalBlocker quiet(table);
    table->clearSelection();
    table->setRowCount(static_cast<int>(listed_.size()));
    for (int r = 0; r < table->rowCount(); ++r) {
        const SpeedTestRecord& test = tests_[listed_[static_cast<std::size_t>(r)]];
        table->setItem(r, 0, Item(Date(test.time), false));
        table->setItem(r, 1, Item(LengthName(test.length), false));
        table->setItem(r, 2, Item(TextName(test.text), false));
        for (int f : kListFigures)
            table->setItem(r, 3 + f, Item(FigureValue(kFigureRows[f], test.figures, false), true));
    }
    FitWidth(table);
    // The selection was cleared, so this disables the certificate button and removes the ring from
    // the chart.
    OnRowChosen();
}

void CTestHistoryView::ChooseLength(int index) {
    ui_->lengthCombo->setCurrentIndex(index);
}

void CTestHistoryView::OnLengthChosen(int index) {
    only_.reset();
    // Entry 0, or any index outside lengths_, means all lengths.
    if (index > 0 && index <= static_cast<int>(lengths_.size()))
        only_ = lengths_[static_cast<std::size_t>(index) - 1];
    FillList();
    ui_->chart->ShowTests(tests_, only_);
}

void CTestHistoryView::SelectRow(int row) {
    ui_->testsTable->selectRow(row);
}

std::optional<std::size_t> CTestHistoryView::Chosen() const {
    const auto rows = ui_->testsTable->selectionModel()->selectedRows();
    if (rows.isEmpty()) return std::nullopt;
    const auto row = static_cast<std::size_t>(rows.first().row());
    // The first selected row is mapped through listed_; a row beyond it gives no test.
    return row < listed_.size() ? std::optional(listed_[row]) : std::nullopt;
}

void CTestHistoryView::OnRowChosen() {
    const std::optional<std::size_t> chosen = Chosen();
    ui_->certificateButton->setEnabled(chosen.has_value());
    ui_->chart->Mark(chosen);
}

void CTestHistoryView::OnCertificate() {
    // Nothing is emitted when no row is chosen; otherwise the chosen test's record is taken from
    // tests_ through listed_.
    if (const auto chosen = Chosen()) emit certificateRequested(tests_[*chosen]);
}

}  // namespace zav::ui
