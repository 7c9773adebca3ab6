#pragma once
// The statistics' "Pruebas": the learner's timed tests as a chart of net speed over time (all
// lengths, or one), the best of each length with its trend, and every test in a list, the
// newest first, whose chosen test gets a certificate.
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "core/speedtest/test_record.h"

class QTableWidget;

namespace Ui {
class CTestHistoryView;
}

namespace zav::ui {

class CTestChartView;

class CTestHistoryView : public QWidget {
    Q_OBJECT

  public:
    explicit CTestHistoryView(QWidget* parent = nullptr);
    ~CTestHistoryView() override;

    // The learner's tests, oldest first, as the journal gives them.
    void ShowTests(std::vector<SpeedTestRecord> tests);
    const std::vector<SpeedTestRecord>& Tests() const { return tests_; }
    // Shows only the tests of the `index`th length of the choice (0: all of them).
    void ChooseLength(int index);
    // Chooses the test in `row` of the list (0 the newest shown).
    void SelectRow(int row);
    CTestChartView* Chart() const;
    QTableWidget* BestTable() const;
    QTableWidget* TestsTable() const;

  signals:
    void certificateRequested(const SpeedTestRecord& record);

  private:
    void OnLengthChosen(int index);
    void OnRowChosen();
    void OnCertificate();

    void FillLengths();
    void FillBest();
    void FillList();
    // The test chosen in the list: its index in tests_.
    std::optional<std::size_t> Chosen() const;

    std::unique_ptr<Ui::CTestHistoryView> ui_;
    std::vector<SpeedTestRecord> tests_;
    std::vector<TestLength> lengths_;  // of the choice, after "all"
    std::optional<TestLength> only_;   // the length shown; none: all
    std::vector<std::size_t> listed_;  // tests_ index of each row, newest first
};

}  // namespace zav::ui
