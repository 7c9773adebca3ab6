/*
 * Asks for a learner's name in one of two modes. The constructor keeps the first-start form as
 * designed, or relabels it for making a new learner, and connects both buttons. The start button
 * runs the caller's check and keeps the dialog open, showing the reason, until a name passes. The
 * skip button ends a first start with an empty Name(), but cancels a new learner.
 */
#include "tutor/dialogs/learner_name_dlg.h"

#include "core/app/learners.h"
#include "tutor/base/prompts.h"
#include "tutor/base/texts.h"
#include "ui_learner_name_dlg.h"

namespace zav::ui {

CLearnerNameDlg::CLearnerNameDlg(Purpose purpose, CPrompts& prompts, NameCheck check,
                                 QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::CLearnerNameDlg>()),
      purpose_(purpose),
      prompts_(prompts),
      check_(std::move(check)) {
    ui_->setupUi(this);
    // The edit itself stops typing at kLearnerNameMax characters; refusing a name is still left to
    // the check.
    ui_->nameEdit->setMaxLength(static_cast<int>(kLearnerNameMax));
    if (purpose == Purpose::kFirstStart) {
        // The skip label's text holds a placeholder that is filled with the default learner's
        // name.
        ui_->skipLabel->setText(ui_->skipLabel->text().arg(Tr(text::kDefaultLearner)));
    } else {
        setWindowTitle(Tr(text::kNewLearnerTitle));
        ui_->nameLabel->setText(Tr(text::kNewLearnerLabel));
        ui_->skipLabel->hide();
        ui_->startButton->setText(Tr(text::kCreateLearner));
        ui_->skipButton->setText(Tr(text::kCancel));
    }
    connect(ui_->startButton, &QPushButton::clicked, this, &CLearnerNameDlg::OnAccept);
    connect(ui_->skipButton, &QPushButton::clicked, this, &CLearnerNameDlg::OnSkip);
}

CLearnerNameDlg::~CLearnerNameDlg() = default;

QString CLearnerNameDlg::Name() const {
    return skipped_ ? QString() : ui_->nameEdit->text();
}

void CLearnerNameDlg::OnAccept() {
    // With no check given, every name is taken, the empty one included.
    const QString problem = check_ ? check_(ui_->nameEdit->text()) : QString();
    if (!problem.isEmpty()) {
        prompts_.Message(problem, QMessageBox::Information);
        ui_->nameEdit->setFocus();
        ui_->nameEdit->selectAll();
        return;
    }
    accept();
}

// The first start goes on without a name; a new learner is not made.
void CLearnerNameDlg::OnSkip() {
    if (purpose_ == Purpose::kNewLearner) {
        reject();
        return;
    }
    skipped_ = true;
    accept();
}

}  // namespace zav::ui
