#pragma once
// The chart of the timed tests: net words a minute over time, one coloured line per length of
// test, the scale on the left with its unit, the dates under the time axis with the newest test
// at the right, and a legend of the lengths.
#include <QWidget>
#include <optional>
#include <vector>

#include "core/speedtest/test_chart.h"

namespace zav::ui {

class CTestChartView : public QWidget {
    Q_OBJECT

  public:
    explicit CTestChartView(QWidget* parent = nullptr);

    // The tests (any order), or those of one length only.
    void ShowTests(const std::vector<SpeedTestRecord>& records,
                   std::optional<TestLength> only = std::nullopt);
    // Rings the point of the test `record` (its index in the records shown); none: no ring.
    void Mark(std::optional<std::size_t> record);
    const TestChart& Chart() const { return chart_; }
    // The plot area in the widget: where the fractions of the chart fall.
    QRect PlotArea() const;

    QSize sizeHint() const override { return QSize(560, 230); }
    QSize minimumSizeHint() const override { return QSize(360, 180); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPointF Place(const TestChartPoint& point) const;

    TestChart chart_;
    std::vector<QString> lengthNames_;
    std::optional<std::size_t> marked_;
    bool empty_ = true;
};

}  // namespace zav::ui
