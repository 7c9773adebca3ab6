// "Primeros pasos": the card before the first exercise of all, and on demand from "Ayuda".
#include "tutor/base/user_settings.h"
#include "tutor/dialogs/first_steps_dlg.h"
#include "tutor/frame/frame_bars.h"
#include "tutor/frame/main_frame.h"
#include "tutor/keyboard/keyboard_dock.h"
#include "tutor/keyboard/keyboard_widget.h"
#include "tutor/typing/zavtype_view.h"

namespace zav::ui {
namespace {

const QString kFirstStepsShownKey = QStringLiteral("FirstSteps/shown");

}  // namespace

void CMainFrame::OnFirstSteps() {
    // The card draws the keyboard the learner types on, as the keyboard under the exercise does.
    CKeyboardDock* keyboard = bars_->Keyboard();
    keyboard->WaitForMap();
    CFirstStepsDlg dialog(this);
    dialog.Fill(keyboard->Keyboard()->SharedMap(), documents_.Document());
    dialog.exec();
    view_->setFocus();
}

// Remembered as soon as it shows: a learner who closes the tutor over it has seen it.
void CMainFrame::ShowFirstStepsOnce() {
    QSettings store = UserSettings();
    if (store.value(kFirstStepsShownKey, false).toBool()) return;
    store.setValue(kFirstStepsShownKey, true);
    store.sync();
    OnFirstSteps();
}

}  // namespace zav::ui
