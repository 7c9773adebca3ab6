// The main window's commands of the "Ver" and "Ejercicio" menus, the report, and the answers
// from its modeless dialogs. The file commands and the frame's wiring are in main_frame.cpp.
#include <QFileInfo>

#include "core/stats/report.h"
#include "shared/qt_text.h"
#include "tutor/base/prompts.h"
#include "tutor/base/texts.h"
#include "tutor/base/user_settings.h"
#include "tutor/dialogs/auto_advance_dlg.h"
#include "tutor/dialogs/practice_dlg.h"
#include "tutor/dialogs/settings_dlg.h"
#include "tutor/frame/frame_bars.h"
#include "tutor/frame/frame_dialogs.h"
#include "tutor/frame/learner_place.h"
#include "tutor/frame/main_frame.h"
#include "tutor/frame/training_mode.h"
#include "tutor/stats/journal_link.h"
#include "tutor/typing/zavtype_view.h"

namespace zav::ui {

// The settings dialog's OK: the new font, a full redraw and a modified document. The typing
// marks are the user's, not the document's: they go to the user's settings.
void CMainFrame::OnSettingsApplied() {
    const TypingMarks marks = dialogs_->Settings()->Marks();
    view_->RefreshFont();
    documents_.SetModified(true);
    SaveTypingMarks(marks);
    view_->SetTypingMarks(marks);
    view_->repaint();
}

void CMainFrame::OnLayoutApplied(int layoutIndex) {
    fingerTable_.SetLayout(layoutIndex);
    bars_->ShowKeyboardLayout(fingerTable_);
}

void CMainFrame::OnPractice() {
    CZAVTypeDoc& doc = documents_.Document();
    CPracticeDlg dialog(prompts_, this);
    training_->PrepareWords();
    dialog.SetChoice(PracticeFromDocument(doc));
    journal_->RequestSlowLetters(
        &dialog, [&dialog](std::string letters) { dialog.SetSlowLetters(letters); });
    if (dialog.exec() != QDialog::Accepted) return;
    ApplyPractice(dialog.Choice(), doc, dialog.SlowLetters());
    view_->StartExercise();
}

// The settings change the document without marking it; the check mark and "AUTO" follow at once.
void CMainFrame::OnAutoAdvance() {
    CZAVTypeDoc& doc = documents_.Document();
    CAutoAdvanceDlg dialog(this);
    dialog.SetValues(AutoAdvanceFromDocument(doc));
    if (dialog.exec() == QDialog::Accepted) ApplyAutoAdvance(dialog.Values(), doc);
    UpdateCommandStates();
}

void CMainFrame::OnSoundSwitch(bool on) {
    documents_.Document().soundOn = on;
}

// The page goes where the user chooses; a file that cannot be written is said so, rather than
// passed over as if the report were there.
void CMainFrame::OnReport() {
    QString title = Tr(text::kMenuReport);
    title.remove('&');
    const QString file = prompts_.SaveFileName(
        title, Tr(text::kReportFilter), Tr(text::kReportDefaultName), QStringLiteral("html"));
    if (file.isEmpty()) return;
    const CZAVTypeDoc& doc = documents_.Document();
    const std::string page = ReportText(doc, learners_->ReportName(),
                                        ToCp1252(QString::fromStdString(doc.course.Path())));
    if (!WriteReportBytes(QFileInfo(file).absoluteFilePath().toStdString(), page)) {
        QString message = Tr(text::kReportCannotWrite);
        message.replace(QStringLiteral("%1"), file);
        prompts_.Message(message, QMessageBox::Warning);
    }
}

}  // namespace zav::ui
