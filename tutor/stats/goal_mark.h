#pragma once
// The learner's goal in the exercise bar, a thin gauge under the speed figures: the turn's letters
// a minute with a mark at the goal while the learner types, then whether the turn reached the
// goal (speed and accuracy) until the next turn is under way. The tooltip gives the figures.
#include <QWidget>

namespace zav::ui {

class CGoalMark : public QWidget {
    Q_OBJECT

  public:
    enum class Result { None, Passed, TooSlow, TooManyErrors };

    explicit CGoalMark(QWidget* parent = nullptr);

    void SetGoal(int keysPerMinute, int accuracyPercent);
    // The speed of the turn under way; a result shown goes.
    void ShowSpeed(double keysPerMinute);
    // How the turn just finished fared, with its figures for the tooltip.
    void ShowResult(Result result, double keysPerMinute, double accuracyPercent);
    // A new exercise: the speed of another exercise's turn goes, while the result of the turn
    // just finished (that may have moved the course on) stays until the next turn runs.
    void NewExercise();
    // Another learner: no speed, no result.
    void Clear();

    int Goal() const { return goal_; }
    double Speed() const { return speed_; }
    Result ShownResult() const { return result_; }
    // What the gauge says, for tests: empty while a turn runs.
    QString ResultText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Refresh();

    int goal_ = 0;
    int accuracy_ = 0;
    double speed_ = 0;
    Result result_ = Result::None;
    QString turnTip_;
};

}  // namespace zav::ui
