#include "tutor/frame/learner_goal.h"

#include <utility>

#include "core/stats/measures.h"
#include "core/train/turn_goal.h"
#include "tutor/base/prompts.h"
#include "tutor/base/texts.h"
#include "tutor/dialogs/goal_dlg.h"
#include "tutor/frame/document_host.h"
#include "tutor/stats/goal_mark.h"
#include "tutor/stats/journal_link.h"
#include "tutor/typing/zavtype_view.h"

namespace zav::ui {

CLearnerGoal::CLearnerGoal(CZAVTypeView& view, CJournalLink& journal, CDocumentHost& documents,
                           CPrompts& prompts, CGoalMark& mark, QObject* parent)
    : QObject(parent), journal_(journal), documents_(documents), prompts_(prompts), mark_(mark) {
    connect(&journal, &CJournalLink::learnerChanged, this, &CLearnerGoal::OnLearnerChanged);
    connect(&view, &CZAVTypeView::exerciseStarted, &mark, &CGoalMark::NewExercise);
    connect(&view, &CZAVTypeView::turnFigures, this,
            [this](const CTurnRecord& record, int) { OnTurnFigures(record); });
    connect(&view, &CZAVTypeView::turnRecorded, this,
            [this](const CTurnRecord& record, const CKeyTimes&) { OnTurnRecorded(record); });
    view.SetAdvanceFilter([this](AdvanceAnswer rule, const CTurnRecord& turn) {
        return AdvanceWithGoal(rule, JudgeTurn(turn, state_.targets), state_.advanceWithGoal);
    });
    OnLearnerChanged();
}

void CLearnerGoal::OnLearnerChanged() {
    mark_.Clear();
    const std::string& key = journal_.LearnerKey();
    if (!key.empty()) {
        Adopt(key);
        return;
    }
    // An opened file whose learner the journal has yet to find (at its first turn, or once
    // Find asks); meanwhile the goal is a new learner's, not the last one's.
    known_ = false;
    state_ = {};
    edited_ = false;
    mark_.SetGoal(state_.targets.keysPerMinute, state_.targets.accuracyPercent);
}

// Asked only when the goal is wanted, so that starting with a file never opens the journal.
void CLearnerGoal::Find() {
    const QString path = documents_.FilePath();
    if (known_ || path.isEmpty()) return;
    journal_.FindLearner(this, [this, path](const std::string& learner) {
        // Without a journal the file is a learner of its own, as the journal would key it.
        if (learner.empty() && path == documents_.FilePath()) Adopt(path.toStdString());
    });
}

void CLearnerGoal::Adopt(const std::string& key) {
    if (known_ && key == key_) return;
    key_ = key;
    const CTrainState edited = state_;
    state_ = LoadTrainState(TrainingStateFile(key)).state;
    known_ = true;
    // A goal set before the learner was known is theirs.
    if (std::exchange(edited_, false)) {
        state_.targets = edited.targets;
        state_.advanceWithGoal = edited.advanceWithGoal;
        Save();
    }
    mark_.SetGoal(state_.targets.keysPerMinute, state_.targets.accuracyPercent);
    emit stateChanged();
}

void CLearnerGoal::SetKeys(const std::string& keys) {
    state_.keys = keys;
    Save();
}

void CLearnerGoal::SetGoal(const CTrainTargets& targets, bool advanceWithGoal) {
    state_.targets = targets;
    state_.advanceWithGoal = advanceWithGoal;
    edited_ = !known_;
    mark_.SetGoal(targets.keysPerMinute, targets.accuracyPercent);
    Save();
    emit stateChanged();
}

void CLearnerGoal::Edit(QWidget* window) {
    Find();
    CGoalDlg dialog(window);
    dialog.SetValues(state_.targets, state_.advanceWithGoal);
    if (dialog.exec() == QDialog::Accepted) SetGoal(dialog.Targets(), dialog.AdvanceWithGoal());
}

// A state that cannot be saved is said once; the practice goes on with it in memory.
void CLearnerGoal::Save() {
    if (!known_) return;
    const std::filesystem::path file = StateFile();
    if (SaveTrainState(file, state_).ok || saveFailureTold_) return;
    saveFailureTold_ = true;
    prompts_.Message(Tr(text::kTrainingNotSaved).arg(QString::fromStdString(file.string())),
                     QMessageBox::Warning);
}

void CLearnerGoal::OnTurnFigures(const CTurnRecord& record) {
    if (record.duration > 0) mark_.ShowSpeed(LettersPerMinute(record));
}

void CLearnerGoal::OnTurnRecorded(const CTurnRecord& record) {
    const CTurnGoal goal = JudgeTurn(record, state_.targets);
    const CGoalMark::Result result = goal.Passed()     ? CGoalMark::Result::Passed
                                     : goal.fastEnough ? CGoalMark::Result::TooManyErrors
                                                       : CGoalMark::Result::TooSlow;
    mark_.ShowResult(result, goal.keysPerMinute, goal.accuracyPercent);
}

}  // namespace zav::ui
