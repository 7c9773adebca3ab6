/*
 * Edits the learner's goal in a modal dialog. SetValues copies the targets and the advance choice
 * into the spin boxes and the check box, and OK copies the fields back into the stored copy before
 * accepting. Cancel leaves the stored copy as SetValues left it. The words-a-minute label follows
 * the speed spin box.
 */
#include "tutor/dialogs/goal_dlg.h"

#include "core/train/turn_goal.h"
#include "ui_goal_dlg.h"

namespace zav::ui {

CGoalDlg::CGoalDlg(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::CGoalDlg>()) {
    ui_->setupUi(this);
    setModal(true);
    connect(ui_->speedSpin, &QSpinBox::valueChanged, this, &CGoalDlg::OnSpeedChanged);
    connect(ui_->defaultsButton, &QPushButton::clicked, this, &CGoalDlg::OnDefaults);
    connect(ui_->okButton, &QPushButton::clicked, this, &CGoalDlg::OnOk);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CGoalDlg::OnCancel);
    // Fills the fields with default targets, so the label shows a figure before any caller sets
    // values.
    SetValues({}, false);
}

CGoalDlg::~CGoalDlg() = default;

void CGoalDlg::SetValues(const CTrainTargets& targets, bool advanceWithGoal) {
    targets_ = targets;
    advanceWithGoal_ = advanceWithGoal;
    ui_->speedSpin->setValue(targets.keysPerMinute);
    ui_->accuracySpin->setValue(targets.accuracyPercent);
    ui_->advanceCheck->setChecked(advanceWithGoal);
    // Called directly because setValue emits valueChanged only when the value changes, so an
    // unchanged speed would leave the label stale; value() also gives the figure after the spin
    // box's range has clamped it.
    OnSpeedChanged(ui_->speedSpin->value());
}

void CGoalDlg::OnSpeedChanged(int keysPerMinute) {
    ui_->wordsLabel->setText(tr("≈ %1 ppm").arg(WordsPerMinuteOfKeys(keysPerMinute)));
}

// The speed and accuracy a new learner starts with; the advance's choice stays.
void CGoalDlg::OnDefaults() {
    const CTrainTargets defaults;
    ui_->speedSpin->setValue(defaults.keysPerMinute);
    ui_->accuracySpin->setValue(defaults.accuracyPercent);
}

// Only speed and accuracy come from the fields; any other member of targets_ keeps what SetValues
// stored.
void CGoalDlg::OnOk() {
    targets_.keysPerMinute = ui_->speedSpin->value();
    targets_.accuracyPercent = ui_->accuracySpin->value();
    advanceWithGoal_ = ui_->advanceCheck->isChecked();
    accept();
}

void CGoalDlg::OnCancel() {
    reject();
}

}  // namespace zav::ui
