/*
 * Runs the adaptive training mode and lends words to the problem-letter drills. Start resets the
 * mode, starts reading the word list, finds the learner's goal and asks the journal for the
 * learner's key rows. These arrive in any order, and Begin builds the CTrainer only once the kind
 * is Training, the rows are in, the goal is known and the words are loaded. After that the view
 * takes each line from Line, each recorded turn goes to the trainer, and Unlock and ShowProgress
 * refresh the caption and the keyboard. The request_ counter, bumped by Stop, makes the mode drop
 * a journal answer that belongs to an earlier start.
 */
#include "tutor/frame/training_mode.h"

#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <ctime>

#include "core/course/exercise_text.h"
#include "core/fingers/finger_layout.h"
#include "core/train/finger_names.h"
#include "core/train/word_drill.h"
#include "shared/qt_text.h"
#include "tutor/base/prompts.h"
#include "tutor/base/texts.h"
#include "tutor/frame/document_host.h"
#include "tutor/frame/frame_bars.h"
#include "tutor/frame/learner_goal.h"
#include "tutor/frame/word_source.h"
#include "tutor/keyboard/keyboard_dock.h"
#include "tutor/stats/exercise_bar.h"
#include "tutor/stats/journal_link.h"
#include "tutor/typing/zavtype_view.h"

namespace zav::ui {

CTrainingMode::CTrainingMode(CZAVTypeView& view, CJournalLink& journal, CDocumentHost& documents,
                             CFrameBars& bars, CPrompts& prompts, const CFingerTable& fingers,
                             QWidget& window)
    : QObject(&window),
      view_(view),
      journal_(journal),
      documents_(documents),
      bars_(bars),
      prompts_(prompts),
      fingers_(fingers),
      window_(window),
      doc_(documents.Document()),
      words_(new CWordSource(this)),
      goal_(new CLearnerGoal(view, journal, documents, prompts, *bars.ExerciseBar()->GoalMark(),
                             this)) {
    // The view asks this provider for each turn's line; Line gives nullopt outside training and
    // the word drills.
    view.SetLineProvider([this] { return Line(); });
    connect(words_, &CWordSource::loaded, this, &CTrainingMode::OnWordsLoaded);
    connect(goal_, &CLearnerGoal::stateChanged, this, &CTrainingMode::OnStateChanged);
    connect(&view, &CZAVTypeView::exerciseStarted, this, &CTrainingMode::OnExerciseStarted);
    connect(&view, &CZAVTypeView::turnRecorded, this,
            [this](const CTurnRecord&, const CKeyTimes& keys) { OnTurnRecorded(keys); });
}

CTrainingMode::~CTrainingMode() = default;

void CTrainingMode::Start() {
    // Stop bumps request_ and drops the trainer and the rows, so Begin can build afresh and a late
    // answer from before is ignored.
    Stop();
    doc_.kind = Training;
    words_->Load();
    SetCaption(Tr(text::kTrainingLoading));
    // An empty line until the first one comes: a key ends it without a record.
    view_.StartExercise();
    // Load returns at once once it has started, and loaded is emitted only on the first read, so a
    // list read earlier is handled here directly.
    if (words_->Done()) OnWordsLoaded();
    goal_->Find();
    // OnWordsLoaded may already have switched the kind to CourseExercise; if the goal is not known
    // yet, OnStateChanged asks for the rows later.
    if (doc_.kind == Training && goal_->Known()) RequestRows();
}

void CTrainingMode::EditGoal() {
    goal_->Edit(&window_);
}

void CTrainingMode::PrepareWords() {
    words_->Load();
}

void CTrainingMode::Stop() {
    // Each callback compares the counter it captured with this one, so bumping it voids every
    // pending answer.
    ++request_;
    trainer_.reset();
    rows_.reset();
    rowsAsked_ = false;
    announcement_.clear();
}

void CTrainingMode::RequestRows() {
    // The rows are asked for once per start; only Stop clears the flag.
    if (rowsAsked_) return;
    rowsAsked_ = true;
    // Kept so that OnStateChanged can tell when the goal now belongs to another learner.
    trainerLearner_ = goal_->LearnerKey();
    const int request = request_;
    journal_.RequestKeyRows(this, CTrainer::kTurns,
                            [this, request](std::vector<JournalKeyRow> rows) {
                                // An answer to a request made before the last Stop is discarded.
                                if (request != request_) return;
                                rows_ = KeyTurnsOf(rows);
                                Begin();
                            });
}

void CTrainingMode::OnWordsLoaded() {
    if (doc_.kind == Training) {
        // Begin checks for the rows and the goal itself, so calling it before they arrive does
        // nothing.
        if (words_->Words()) return Begin();
        // Without the word list there is nothing to train on: the course goes on.
        prompts_.Message(Tr(text::kTrainingNoWords)
                             .arg(QString::fromStdString(words_->Sources().words.string())),
                         QMessageBox::Information);
        // The trainer and pending rows go, and the kind changes, so Line now gives nullopt and the
        // view restarts with the document's own exercise.
        Stop();
        doc_.kind = CourseExercise;
        view_.StartExercise();
        return;
    }
    // A problem-letter drill chosen while the list was read, not yet begun: words from now on.
    const CTypingEngine& engine = view_.Engine();
    // The drill is touched only while its turn has no key typed yet (position 0, nothing typed),
    // so no typing is lost when the turn begins again.
    if (doc_.kind == ProblemLetters && engine.Position() == 0 && engine.TypedText().empty() &&
        words_->Words())
        view_.Engine().BeginTurn();
}

void CTrainingMode::Begin() {
    // Each of the three asynchronous inputs calls Begin, so whichever comes last starts the lines;
    // a trainer that already exists is never rebuilt.
    if (doc_.kind != Training || trainer_ || !rows_ || !goal_->Known() || !words_->Words()) return;
    trainer_ = std::make_unique<CTrainer>(Steps(), goal_->State());
    // The rows are moved into the history and the optional emptied, so they feed at most one
    // trainer.
    trainer_->SetHistory(std::move(*rows_));
    rows_.reset();
    // A new learner's first keys are theirs from now on.
    if (goal_->State().keys != trainer_->Unlocked()) goal_->SetKeys(trainer_->Unlocked());
    Unlock();
    ShowProgress();
    // A fresh exercise replaces the empty placeholder line that Start began with.
    view_.StartExercise();
}

std::optional<std::string> CTrainingMode::Line() {
    if (doc_.kind == Training) {
        // The empty placeholder line while the trainer is being prepared.
        if (!trainer_) return std::string();
        // A line as long as the course's, shorter where the window cannot show it whole.
        CLineOptions options;
        // Never shorter than 24, even in a narrow window, and never longer than the default
        // maxLength.
        options.maxLength = std::clamp(view_.LineRoom(), 24, options.maxLength);
        // The minimum stays at least 8 below the maximum, for example at most 22 when the maximum
        // is 30.
        options.minLength = std::min(options.minLength, options.maxLength - 8);
        // The pre-incremented seed gives every line a new value, and the sequence is the same from
        // one run to the next.
        return trainer_->Line(*words_->Words(), ++seed_, options);
    }
    if (doc_.kind == ProblemLetters) return WordDrillLine();
    return std::nullopt;
}

// The problem letters (or the slow ones of "Letras lentas") in real words, where the list is
// read; else the document's shuffled-letter drill.
std::optional<std::string> CTrainingMode::WordDrillLine() {
    const auto words = words_->Words();
    if (!words) return std::nullopt;
    // The slow letters take priority; otherwise the letters whose figures fall between badLimit
    // and kDrillProblemHigh are used.
    std::string letters = doc_.slowLetters.empty()
                              ? doc_.LettersInRange(doc_.badLimit, kDrillProblemHigh)
                              : doc_.slowLetters;
    // With no letters to drill, nullopt leaves the line to the document's own drill.
    if (letters.empty()) return std::nullopt;
    if (doc_.includeExtraLetters) letters = fingers_.AddExtraLetters(letters);
    return WordDrill(*words, letters, ++seed_);
}

void CTrainingMode::OnTurnRecorded(const CKeyTimes& keys) {
    if (doc_.kind != Training || !trainer_) return;
    // The turn's key times are stamped with the current time before they are added to the
    // trainer's figures.
    trainer_->AddTurn(KeyTurnsOf(keys, std::time(nullptr)));
    // The last announcement gives way to the progress caption unless Unlock announces a new step.
    announcement_.clear();
    Unlock();
    ShowProgress();
}

void CTrainingMode::Unlock() {
    // A step comes back only when the new figures unlock one.
    const std::optional<CTrainStep> step = trainer_->Unlock();
    if (!step) return;
    goal_->SetKeys(trainer_->Unlocked());
    const auto& layouts = fingers_.Layouts();
    const int layout = fingers_.CurrentLayout();
    // With no valid layout the keys are still saved, but no announcement is made.
    if (layout < 0 || layout >= static_cast<int>(layouts.size())) return;
    announcement_ = QString::fromStdString(StepAnnouncement(
        *step, layouts[layout], [](const char* source) { return Tr(source).toStdString(); }));
}

void CTrainingMode::ShowProgress() {
    QString caption = announcement_;
    // Order of the caption: an announcement first, then all keys unlocked, then the weakest keys
    // when no line estimate exists, then the line count.
    if (caption.isEmpty() && trainer_->EveryKeyUnlocked()) {
        caption = Tr(text::kTrainingAllKeys);
    } else if (caption.isEmpty()) {
        const std::optional<int> lines = trainer_->LinesUntilNextKey();
        if (!lines) {
            QStringList keys;
            for (const QChar c : FromCp1252(trainer_->Weakest()))
                keys << QStringLiteral("«%1»").arg(c);
            caption = Tr(text::kTrainingHolding).arg(keys.join(QStringLiteral(", ")));
        } else {
            // A count of 0 or 1 both give the one-line text.
            caption =
                *lines <= 1 ? Tr(text::kTrainingOneLine) : Tr(text::kTrainingLines).arg(*lines);
        }
    }
    SetCaption(caption);
    bars_.Keyboard()->ShowTraining(
        {trainer_->Figures(), trainer_->Unlocked(), trainer_->State().targets});
}

void CTrainingMode::SetCaption(const QString& caption) {
    // The engine's status text is held in CP1252.
    view_.Engine().SetStatusText(ToCp1252(caption));
    bars_.ShowExerciseStatus();
    view_.DrawExercise(true);
}

// Any other exercise ends the mode: the keyboard shows the fingers again.
void CTrainingMode::OnExerciseStarted() {
    // Training's own exercises also emit exerciseStarted; only other exercises end the mode.
    if (doc_.kind == Training) return;
    // Stop runs only if something was started or pending.
    if (trainer_ || rowsAsked_) Stop();
    bars_.Keyboard()->ShowFingers();
}

// Another learner starts the mode afresh; a new goal applies at once.
void CTrainingMode::OnStateChanged() {
    if (doc_.kind != Training) return;
    // A change of learner restarts everything, so the rows asked for the previous learner are
    // dropped.
    if (rowsAsked_ && goal_->LearnerKey() != trainerLearner_) return Start();
    if (!trainer_) {
        // The goal may become known only after Start, and the rows are asked for then.
        if (goal_->Known()) RequestRows();
        return;
    }
    // With a trainer running, new targets can unlock a step at once.
    trainer_->SetTargets(goal_->State().targets, goal_->State().advanceWithGoal);
    Unlock();
    ShowProgress();
}

const std::vector<CTrainStep>& CTrainingMode::Steps() {
    // The steps are rebuilt only when the course's path changes, so repeated calls reuse the
    // cache.
    if (steps_.empty() || stepsCourse_ != doc_.course.Path()) {
        steps_ = TrainingSteps(doc_.course);
        stepsCourse_ = doc_.course.Path();
    }
    return steps_;
}

}  // namespace zav::ui
