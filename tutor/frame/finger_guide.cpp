#include "tutor/frame/finger_guide.h"

#include <QScreen>
#include <QSettings>
#include <QWidget>

#include "tutor/base/user_settings.h"
#include "tutor/dialogs/finger_dlg.h"
#include "tutor/frame/window_place.h"
#include "tutor/typing/zavtype_view.h"

namespace zav::ui {
namespace {

constexpr char kPlaceKey[] = "Settings/FingerGuidePos";

}  // namespace

CFingerGuide::CFingerGuide(QWidget& frame, const CFingerTable& fingers, CZAVTypeView& view)
    : QObject(&frame), frame_(frame), fingers_(fingers), view_(view) {}

CFingerDlg* CFingerGuide::MakeDialog() {
    if (!dialog_) {
        dialog_ = new CFingerDlg(fingers_, &frame_);
        connect(dialog_, &CFingerDlg::closedByUser, this, &CFingerGuide::OnClosedByUser);
        dialog_->ShowFingerFor(next_);
    }
    return dialog_;
}

void CFingerGuide::Toggle() {
    shown_ = !shown_;
    if (shown_) {
        MakeDialog();
        if (!placed_) PlaceBesideFrame();
        dialog_->show();
        // The guide is for looking at: the keys stay with the exercise.
        view_.activateWindow();
        view_.setFocus();
    } else if (dialog_) {
        dialog_->hide();
    }
    emit shownChanged(shown_);
}

// It first opens where the user left it in an earlier run, or beside the window, clear of the
// line to copy either way; after that where the user puts it.
void CFingerGuide::PlaceBesideFrame() {
    QScreen* screen = frame_.screen();
    if (!screen) return;
    dialog_->adjustSize();
    const QSize size = dialog_->frameGeometry().size();
    const QRect screenArea = screen->availableGeometry();
    const QVariant kept = UserSettings().value(kPlaceKey);
    const QRect exercise(view_.mapToGlobal(view_.ExerciseArea().topLeft()),
                         view_.ExerciseArea().size());
    const QRect frame = frame_.frameGeometry();
    dialog_->move(kept.canConvert<QPoint>()
                      ? PlaceKept(QRect(kept.toPoint(), size), frame, exercise, screenArea)
                      : PlaceBeside(frame, size, screenArea));
    placed_ = true;
}

void CFingerGuide::ShowFingerFor(char next) {
    next_ = next;
    if (dialog_) dialog_->ShowFingerFor(next);
}

void CFingerGuide::SavePlace() const {
    if (placed_) UserSettings().setValue(kPlaceKey, dialog_->pos());
}

void CFingerGuide::OnClosedByUser() {
    shown_ = false;
    emit shownChanged(false);
}

}  // namespace zav::ui
