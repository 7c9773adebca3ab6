/*
 * Draws the learner's goal gauge from five fields: goal, accuracy, speed, shown result and the
 * turn's tooltip text. Every setter ends in `Refresh`, which rebuilds the tooltip and schedules a
 * repaint. `paintEvent` draws either the speed bar with the goal mark or the result's words.
 */
#include "tutor/stats/goal_mark.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/train/turn_goal.h"
#include "tutor/base/texts.h"

namespace zav::ui {

CGoalMark::CGoalMark(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("goalMark"));
    setFixedHeight(13);
    setMinimumWidth(60);
    // Default-constructed targets give the goal shown until a caller sets one.
    SetGoal(CTrainTargets{}.keysPerMinute, CTrainTargets{}.accuracyPercent);
}

void CGoalMark::SetGoal(int keysPerMinute, int accuracyPercent) {
    goal_ = keysPerMinute;
    accuracy_ = accuracyPercent;
    Refresh();
}

void CGoalMark::ShowSpeed(double keysPerMinute) {
    // A shown result is cleared even when the speed is unchanged; only a repeat of the same speed
    // with no result is skipped.
    if (speed_ == keysPerMinute && result_ == Result::None) return;  // every tick: only a change
    speed_ = keysPerMinute;
    result_ = Result::None;
    Refresh();
}

void CGoalMark::ShowResult(Result result, double keysPerMinute, double accuracyPercent) {
    result_ = result;
    speed_ = keysPerMinute;
    // For example, 187.6 keys a minute and 95.27% accuracy read "188" and "95.3".
    turnTip_ = Tr(text::kGoalTurn)
                   .arg(std::lround(keysPerMinute))
                   .arg(QString::number(accuracyPercent, 'f', 1));
    Refresh();
}

void CGoalMark::NewExercise() {
    // A shown result is left as it is; only a gauge without one is cleared.
    if (result_ == Result::None) Clear();
}

void CGoalMark::Clear() {
    speed_ = 0;
    result_ = Result::None;
    turnTip_.clear();
    Refresh();
}

QString CGoalMark::ResultText() const {
    switch (result_) {
        case Result::Passed:
            return Tr(text::kGoalPassed);
        case Result::TooSlow:
            return Tr(text::kGoalTooSlow);
        case Result::TooManyErrors:
            return Tr(text::kGoalTooManyErrors);
        case Result::None:
            break;
    }
    return {};
}

void CGoalMark::Refresh() {
    QString tip = Tr(text::kGoalTip).arg(goal_).arg(WordsPerMinuteOfKeys(goal_)).arg(accuracy_);
    if (result_ != Result::None) tip += QLatin1Char('\n') + turnTip_;
    setToolTip(tip);
    update();
}

// The turn's speed as a bar on a scale up to half again the goal, the goal as a dark mark two
// thirds along; after a turn, its result in words on green or red.
void CGoalMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The half-pixel inset puts the one-pixel border on pixel centres.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor back = Qt::white;
    if (result_ == Result::Passed) back = QColor(0xdf, 0xf3, 0xdf);
    if (result_ == Result::TooSlow || result_ == Result::TooManyErrors)
        back = QColor(0xfb, 0xe0, 0xde);
    p.fillRect(box, back);
    // The floor of 1 keeps a goal of 0 from dividing by zero below.
    const double goal = std::max(goal_, 1);
    // The scale tops out at one and a half times the goal: with a goal of 200 the top is 300, a
    // speed of 150 fills half the bar and 400 is clamped to a full bar.
    const double top = goal * 1.5;
    const double inner = box.width() - 2;
    if (speed_ > 0 && result_ == Result::None) {
        const double filled = inner * std::min(speed_ / top, 1.0);
        p.fillRect(QRectF(box.left() + 1, box.top() + 2, filled, box.height() - 4),
                   speed_ >= goal ? QColor(0x4c, 0xb0, 0x50) : QColor(0x6f, 0x9f, 0xd8));
    }
    if (result_ != Result::None) {
        p.setPen(result_ == Result::Passed ? QColor(0x1b, 0x6e, 0x20) : QColor(0xa3, 0x1d, 0x16));
        QFont small = font();
        small.setPixelSize(10);
        small.setBold(true);
        p.setFont(small);
        p.drawText(box, Qt::AlignCenter, ResultText());
    } else {
        // The goal mark sits at goal/top, always two thirds of the inner width, rounded to a whole
        // x.
        const double x = std::round(box.left() + 1 + inner * goal / top);
        p.setPen(QPen(QColor(0x33, 0x33, 0x33), 2));
        p.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
    }
    p.setPen(QColor(0x8a, 0x8a, 0x8a));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
}

}  // namespace zav::ui
