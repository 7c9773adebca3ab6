/*
 * Makes the settings, jump and statistics dialogs on first request and routes their signals out
 * through this object's own. The statistics sources and keyboard map are stored here, so a dialog
 * made later still gets them; a dialog that already exists gets them at once. The settings dialog
 * reads the document when it is made and again in DocumentReplaced.
 */
#include "tutor/frame/frame_dialogs.h"

#include "core/fingers/finger_layout.h"
#include "tutor/base/user_settings.h"
#include "tutor/dialogs/jump_dlg.h"
#include "tutor/dialogs/settings_dlg.h"

namespace zav::ui {

CFrameDialogs::CFrameDialogs(QWidget& frame, CPrompts& prompts, const CFingerTable& fingers,
                             CZAVTypeDoc& doc)
    : QObject(&frame), frame_(frame), prompts_(prompts), fingers_(fingers), doc_(doc) {}

CSettingsDlg* CFrameDialogs::Settings() {
    if (!settings_) {
        settings_ = new CSettingsDlg(prompts_, &frame_);
        connect(settings_, &CSettingsDlg::settingsApplied, this, &CFrameDialogs::settingsApplied);
        connect(settings_, &CSettingsDlg::layoutApplied, this, &CFrameDialogs::layoutApplied);
        // The document's values are loaded only here and in DocumentReplaced; ShowSettings shows
        // the dialog as it stands.
        settings_->SetTypingMarks(LoadTypingMarks());
        settings_->FillLayouts(fingers_.LayoutNames());
        settings_->LoadFromDocument(doc_);
    }
    return settings_;
}

CJumpDlg* CFrameDialogs::Jump() {
    if (!jump_) {
        jump_ = new CJumpDlg(&frame_);
        connect(jump_, &CJumpDlg::exerciseChosen, this, &CFrameDialogs::exerciseChosen);
    }
    return jump_;
}

CStatsDlg* CFrameDialogs::Stats() {
    if (!stats_) {
        stats_ = new CStatsDlg(&frame_);
        stats_->SetProgressSource(progressSource_);
        stats_->SetKeySpeedSource(keySpeedSource_);
        stats_->SetTestsSource(testsSource_);
        connect(stats_, &CStatsDlg::certificateRequested, this,
                &CFrameDialogs::certificateRequested);
        // A map is handed over only once one has arrived; a null map never reaches the dialog.
        if (keyboardMap_) stats_->SetKeyboardMap(keyboardMap_);
    }
    return stats_;
}

void CFrameDialogs::ShowSettings() {
    CSettingsDlg* dialog = Settings();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void CFrameDialogs::ShowJump() {
    Jump()->ShowFor(doc_);
}

void CFrameDialogs::ShowStatistics() {
    statsShown_ = true;
    Stats()->ShowFor(doc_);
}

void CFrameDialogs::SetStatsSources(CStatsDlg::ProgressSource progress,
                                    CStatsDlg::KeySpeedSource keys) {
    progressSource_ = std::move(progress);
    keySpeedSource_ = std::move(keys);
    if (stats_) {
        stats_->SetProgressSource(progressSource_);
        stats_->SetKeySpeedSource(keySpeedSource_);
    }
}

void CFrameDialogs::SetTestsSource(CStatsDlg::TestsSource tests) {
    testsSource_ = std::move(tests);
    if (stats_) stats_->SetTestsSource(testsSource_);
}

void CFrameDialogs::SetKeyboardMap(std::shared_ptr<const CKeyboardMap> map) {
    // The copy stays here for a dialog made later, and the argument itself moves into an existing
    // dialog.
    keyboardMap_ = map;
    if (stats_) stats_->SetKeyboardMap(std::move(map));
}

void CFrameDialogs::DocumentReplaced() {
    if (settings_) settings_->LoadFromDocument(doc_);
}

void CFrameDialogs::RefreshGraph() {
    // statsShown_ is only set just before Stats() makes the dialog, so stats_ is not null once it
    // is true.
    if (statsShown_) stats_->RefreshGraph();
}

}  // namespace zav::ui
