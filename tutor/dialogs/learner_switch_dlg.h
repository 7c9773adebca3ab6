#pragma once
// "Cambiar de alumno": the learners by name, the one at work chosen; "Cambiar" (or a double
// click) takes the learner chosen, "Nuevo alumno..." asks the caller to make one instead.
#include <QDialog>
#include <QStringList>
#include <memory>

namespace Ui {
class CLearnerSwitchDlg;
}

namespace zav::ui {

class CLearnerSwitchDlg : public QDialog {
    Q_OBJECT

  public:
    // The answer of "Nuevo alumno...", besides Accepted and Rejected.
    static constexpr int kNewLearner = 2;

    CLearnerSwitchDlg(const QStringList& names, const QString& current, QWidget* parent = nullptr);
    ~CLearnerSwitchDlg() override;

    QString Chosen() const;

  private:
    void OnSelectionChanged();
    void OnSwitch();
    void OnNewLearner();
    void OnCancel();

    std::unique_ptr<Ui::CLearnerSwitchDlg> ui_;
};

}  // namespace zav::ui
