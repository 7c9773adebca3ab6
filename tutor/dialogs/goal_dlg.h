#pragma once
// "Meta": the learner's goal, a speed in letters a minute (shown in words a minute too) and an
// accuracy, which every key must reach before adaptive practice adds the next one, and which
// the course's automatic advance may ask for as well. The caller fills it from the learner's
// state and, when it ends with OK, stores Targets() and AdvanceWithGoal() back.
#include <QDialog>
#include <memory>

#include "core/train/key_figures.h"

namespace Ui {
class CGoalDlg;
}

namespace zav::ui {

class CGoalDlg : public QDialog {
    Q_OBJECT

  public:
    explicit CGoalDlg(QWidget* parent = nullptr);
    ~CGoalDlg() override;

    void SetValues(const CTrainTargets& targets, bool advanceWithGoal);
    const CTrainTargets& Targets() const { return targets_; }
    bool AdvanceWithGoal() const { return advanceWithGoal_; }

  private:
    void OnSpeedChanged(int keysPerMinute);
    void OnDefaults();
    void OnOk();
    void OnCancel();

    std::unique_ptr<Ui::CGoalDlg> ui_;
    CTrainTargets targets_;
    bool advanceWithGoal_ = false;
};

}  // namespace zav::ui
