#pragma once
// "Entrenamiento", the exercise of adaptive practice: lines of Spanish words made for the learner
// at work from the keys they have unlocked and the weakest of them in their latest turns (the
// journal's, then each line typed here), a new key when every key has reached the goal,
// announced with its finger in the caption, and each key's way to the goal on the keyboard. It
// also gives the problem-letter drills their words once the list is read.
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/train/trainer.h"

class QWidget;

namespace zav {
class CFingerTable;
class CZAVTypeDoc;
}  // namespace zav

namespace zav::ui {

class CDocumentHost;
class CFrameBars;
class CJournalLink;
class CLearnerGoal;
class CPrompts;
class CWordSource;
class CZAVTypeView;

class CTrainingMode : public QObject {
    Q_OBJECT

  public:
    // All of them outlive this object; `window` is the dialogs' parent.
    CTrainingMode(CZAVTypeView& view, CJournalLink& journal, CDocumentHost& documents,
                  CFrameBars& bars, CPrompts& prompts, const CFingerTable& fingers,
                  QWidget& window);
    ~CTrainingMode() override;

    // "Entrenamiento": the mode starts, its first line once the list and the figures are in.
    void Start();
    // "Meta...".
    void EditGoal();
    // The practice dialog opens: a drill chosen there gets its words if the list is read by then.
    void PrepareWords();

    CWordSource& Words() const { return *words_; }
    CLearnerGoal& Goal() const { return *goal_; }
    // The learner's practice once the lines come; null while the mode prepares or is off.
    const CTrainer* Trainer() const { return trainer_.get(); }

  private:
    // The view's line of this turn: the mode's, or a word drill; nothing for the document's own.
    std::optional<std::string> Line();
    std::optional<std::string> WordDrillLine();
    void RequestRows();
    void OnWordsLoaded();
    // Starts the lines once the list, the learner and their figures are in.
    void Begin();
    void OnTurnRecorded(const CKeyTimes& keys);
    void OnExerciseStarted();
    void OnStateChanged();
    // A new step when the figures allow it: its keys are saved and announced.
    void Unlock();
    // The caption and the keyboard from the figures as they stand.
    void ShowProgress();
    void SetCaption(const QString& caption);
    void Stop();
    const std::vector<CTrainStep>& Steps();

    CZAVTypeView& view_;
    CJournalLink& journal_;
    CDocumentHost& documents_;
    CFrameBars& bars_;
    CPrompts& prompts_;
    const CFingerTable& fingers_;
    QWidget& window_;
    CZAVTypeDoc& doc_;
    CWordSource* words_;
    CLearnerGoal* goal_;
    std::unique_ptr<CTrainer> trainer_;
    std::string trainerLearner_;  // whose figures were asked for
    std::optional<std::vector<CKeyTurn>> rows_;
    int request_ = 0;  // answers of an earlier start are dropped
    bool rowsAsked_ = false;
    // Generated lines draw from their own counter: the same choices give the same lines, and
    // the drills' random sequence stays as it was.
    std::uint32_t seed_ = 0;
    QString announcement_;
    std::vector<CTrainStep> steps_;
    std::string stepsCourse_;
};

}  // namespace zav::ui
