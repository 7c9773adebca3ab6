#pragma once
// The goal of the learner at work and what it touches: their training state (the targets, the
// wish that the course's automatic advance wait for them, and the keys adaptive practice has
// unlocked), read once the journal tells whose turns these are and saved on every change; the
// goal's mark in the exercise bar during and after each turn; and the goal's word on the
// course's automatic advance.
#include <QObject>
#include <filesystem>
#include <string>

#include "core/train/train_state.h"

class QWidget;

namespace zav {
struct CTurnRecord;
class CKeyTimes;
}  // namespace zav

namespace zav::ui {

class CDocumentHost;
class CGoalMark;
class CJournalLink;
class CPrompts;
class CZAVTypeView;

class CLearnerGoal : public QObject {
    Q_OBJECT

  public:
    // All of them outlive this object.
    CLearnerGoal(CZAVTypeView& view, CJournalLink& journal, CDocumentHost& documents,
                 CPrompts& prompts, CGoalMark& mark, QObject* parent = nullptr);

    // Whether the learner at work is known and their state read.
    bool Known() const { return known_; }
    // Looks the learner of an opened file up in the journal, when not yet known.
    void Find();
    const std::string& LearnerKey() const { return key_; }
    const CTrainState& State() const { return state_; }
    std::filesystem::path StateFile() const { return TrainingStateFile(key_); }

    // Kept and saved: the keys unlocked by adaptive practice, and the goal.
    void SetKeys(const std::string& keys);
    void SetGoal(const CTrainTargets& targets, bool advanceWithGoal);
    // "Meta...": the goal's dialog over `window`.
    void Edit(QWidget* window);

  signals:
    // Another learner's state is in, or the goal changed.
    void stateChanged();

  private:
    void OnLearnerChanged();
    // The learner with the journal key `key` is at work: their state is read.
    void Adopt(const std::string& key);
    void Save();
    void OnTurnFigures(const CTurnRecord& record);
    void OnTurnRecorded(const CTurnRecord& record);

    CJournalLink& journal_;
    CDocumentHost& documents_;
    CPrompts& prompts_;
    CGoalMark& mark_;
    std::string key_;
    CTrainState state_;
    bool known_ = false;
    bool edited_ = false;  // the goal was set before the learner was known
    bool saveFailureTold_ = false;
};

}  // namespace zav::ui
