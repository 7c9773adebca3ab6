/*
 * Lists learner names with the current one selected. It finishes with Accepted when a selected
 * name is taken, Rejected on cancel, or kNewLearner through done(). Chosen() reads the selected
 * row, so the switch button, activation and the caller's answer all depend on a row being
 * selected.
 */
#include "tutor/dialogs/learner_switch_dlg.h"

#include "ui_learner_switch_dlg.h"

namespace zav::ui {

CLearnerSwitchDlg::CLearnerSwitchDlg(const QStringList& names, const QString& current,
                                     QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CLearnerSwitchDlg>()) {
    ui_->setupUi(this);
    ui_->learnerList->addItems(names);
    connect(ui_->learnerList, &QListWidget::itemSelectionChanged, this,
            &CLearnerSwitchDlg::OnSelectionChanged);
    connect(ui_->learnerList, &QListWidget::itemActivated, this, &CLearnerSwitchDlg::OnSwitch);
    connect(ui_->switchButton, &QPushButton::clicked, this, &CLearnerSwitchDlg::OnSwitch);
    connect(ui_->newButton, &QPushButton::clicked, this, &CLearnerSwitchDlg::OnNewLearner);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CLearnerSwitchDlg::OnCancel);
    const int at = static_cast<int>(names.indexOf(current));
    // A current name that is not listed (indexOf gives −1) falls back to the first row; an empty
    // list leaves no row at all.
    ui_->learnerList->setCurrentRow(at >= 0 ? at : 0);
    // Called directly so the switch button starts in the right state, also for an empty list where
    // no selection signal comes.
    OnSelectionChanged();
    ui_->learnerList->setFocus();
}

CLearnerSwitchDlg::~CLearnerSwitchDlg() = default;

QString CLearnerSwitchDlg::Chosen() const {
    const QListWidgetItem* item = ui_->learnerList->currentItem();
    // A current row that is not selected counts as no choice, which disables the switch button.
    return item && item->isSelected() ? item->text() : QString();
}

void CLearnerSwitchDlg::OnSelectionChanged() {
    ui_->switchButton->setEnabled(!Chosen().isEmpty());
}

void CLearnerSwitchDlg::OnSwitch() {
    // Activation with nothing selected leaves the dialog open.
    if (!Chosen().isEmpty()) accept();
}

void CLearnerSwitchDlg::OnNewLearner() {
    done(kNewLearner);
}

void CLearnerSwitchDlg::OnCancel() {
    reject();
}

}  // namespace zav::ui
