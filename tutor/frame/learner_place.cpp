/*
 * Keeps learner mode: it picks the learner at start, opens their progress file, points the journal
 * at them and remembers them for the next start. Save points from the view, the dialogs and two
 * switches are merged through a zero-interval single-shot timer into one SaveNow. SaveNow writes
 * only when the encoded progress differs from the bytes the file is known to hold. Switching to
 * another learner, adding a learner and opening a learner's file all call SaveBeforeLeaving first
 * and only then Enter.
 */
#include "tutor/frame/learner_place.h"

#include <QAction>
#include <QFileInfo>
#include <cerrno>

#include "core/app/learners.h"
#include "core/base/textfile.h"
#include "core/course/progress_file.h"
#include "shared/qt_text.h"
#include "tutor/base/prompts.h"
#include "tutor/base/texts.h"
#include "tutor/dialogs/learner_name_dlg.h"
#include "tutor/dialogs/learner_switch_dlg.h"
#include "tutor/frame/document_host.h"
#include "tutor/frame/frame_dialogs.h"
#include "tutor/frame/main_frame.h"
#include "tutor/stats/journal_link.h"
#include "tutor/typing/zavtype_view.h"

namespace zav::ui {
namespace {

// The path is made absolute so that OnOwnFile can compare it as text with the document's path.
QString LearnerFile(const QString& name) {
    return QFileInfo(QString::fromStdString(LearnerProgressFile(name.toStdString()).string()))
        .absoluteFilePath();
}

// New names go through the same canonical form that the name check in OnNewLearner tests, so the
// name that was checked is the name that gets entered.
QString Canonical(const QString& typed) {
    return QString::fromStdString(CanonicalLearnerName(typed.toStdString()));
}

}  // namespace

CLearnerPlace::CLearnerPlace(CMainFrame& frame, CDocumentHost& documents, CPrompts& prompts,
                             CJournalLink& journal)
    : QObject(&frame), frame_(frame), documents_(documents), prompts_(prompts), journal_(journal) {
    // A single-shot timer with interval 0 fires once control returns to the event loop, and
    // start() on a running timer restarts it, so several save points in one event lead to one
    // write.
    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(0);
    connect(&saveTimer_, &QTimer::timeout, this, [this] { SaveNow(); });
    // The save points: a finished turn, another exercise (also another course, a drill, a jump),
    // the settings and the document's switches.
    connect(frame.View(), &CZAVTypeView::turnRecorded, this, &CLearnerPlace::SaveSoon);
    connect(frame.View(), &CZAVTypeView::exerciseStarted, this, &CLearnerPlace::SaveSoon);
    connect(&frame.Dialogs(), &CFrameDialogs::settingsApplied, this, &CLearnerPlace::SaveSoon);
    connect(&frame.Dialogs(), &CFrameDialogs::layoutApplied, this, &CLearnerPlace::SaveSoon);
    for (QAction* change : {frame.Actions().autoAdvance, frame.Actions().soundSwitch})
        connect(change, &QAction::triggered, this, &CLearnerPlace::SaveSoon);
}

bool CLearnerPlace::Resume() {
    // An empty result means there is no learner to resume, so the name is asked.
    std::string name = LearnerToResume(LastLearner(), LearnerNames());
    if (name.empty()) {
        // This is set even if the question is then skipped.
        askedName_ = true;
        // Before the window shows: the question stands alone in the middle of the screen.
        CLearnerNameDlg dialog(CLearnerNameDlg::Purpose::kFirstStart, prompts_, {});
        // Skipped, closed or left empty: the learner still gets a file, under a name of all.
        if (dialog.exec() == QDialog::Accepted)
            name = CanonicalLearnerName(dialog.Name().toStdString());
        if (name.empty()) name = CanonicalLearnerName(Tr(text::kDefaultLearner).toStdString());
    }
    // startup is true only on this path, and it is passed on to OpenLearnerFile.
    return Enter(QString::fromStdString(name), true);
}

bool CLearnerPlace::Enter(const QString& name, bool startup) {
    const QString file = LearnerFile(name);
    std::error_code error;
    // The error_code overload does not throw; a folder that cannot be made is left to the file
    // open below.
    std::filesystem::create_directories(LearnersFolder(), error);
    const bool wasActive = active_;
    const QString before = learner_;
    // Set first, so that the title shows the name as soon as the file is on screen.
    active_ = true;
    learner_ = name;
    // Clearing this makes the next SaveNow read the file's bytes again.
    savedFile_.clear();
    if (!documents_.OpenLearnerFile(file, startup)) {
        // If the open fails, the previous mode and learner come back.
        active_ = wasActive;
        learner_ = before;
        return false;
    }
    // The journal and the remembered learner change only once the file is open.
    journal_.UseLearner(name.toStdString(), file);
    RememberLearner(name.toStdString());
    // A new learner's file does not exist yet, so its known bytes read as empty, the encoded
    // progress differs, and the file gets written.
    SaveNow();  // a new learner's file is there at once
    return true;
}

bool CLearnerPlace::OnOwnFile() const {
    // Example: learner "Ana" with some other course file open gives false, so Title is empty and
    // ReportName gives the path.
    return active_ && !learner_.isEmpty() && documents_.FilePath() == LearnerFile(learner_);
}

QString CLearnerPlace::Title() const {
    return OnOwnFile() ? learner_ : QString();
}

std::string CLearnerPlace::ReportName() const {
    return ToCp1252(OnOwnFile() ? learner_ : documents_.FilePath());
}

void CLearnerPlace::SaveSoon() {
    // Outside learner mode, save points do nothing.
    if (active_) saveTimer_.start();
}

bool CLearnerPlace::SaveNow(bool leaving) {
    // Stopping the timer keeps a pending SaveSoon from writing a second time.
    saveTimer_.stop();
    const QString file = documents_.FilePath();
    // Having nothing to save counts as success for SaveBeforeLeaving.
    if (!active_ || file.isEmpty()) return true;
    const CZAVTypeDoc& doc = documents_.Document();
    std::string bytes = EncodeProgress(doc, doc.course.Path());
    // The file is read once per path; after that savedBytes_ is updated only by writes that
    // succeed.
    if (file != savedFile_) {
        savedFile_ = file;
        savedBytes_ = ReadBinaryFile(file.toStdString()).value_or(std::string());
    }
    if (bytes == savedBytes_) return true;
    // savedBytes_ is left as it was on failure, so the next save point tries the write again.
    const ProgressResult result = documents_.SaveQuietly();
    if (!result.Ok()) {
        QString reason = FromCp1252(result.text);
        // The message's "%1" becomes the file's path.
        reason.replace(QStringLiteral("%1"), file);
        TellFailure(result.systemError, reason, leaving);
        return false;
    }
    savedBytes_ = std::move(bytes);
    // After a save that works, the next failure is reported again.
    failureTold_ = false;
    emit saved();
    return true;
}

void CLearnerPlace::TellFailure(int systemError, const QString& reason, bool leaving) {
    if (failureTold_ && !leaving) return;
    failureTold_ = true;
    // When the disk or quota is full, the message names the folder of savedFile_, which SaveNow
    // set to the current file.
    const QString why = systemError == ENOSPC || systemError == EDQUOT
                            ? Tr(text::kLearnerDiskFull).arg(QFileInfo(savedFile_).path())
                            : reason;
    prompts_.Message(
        Tr(text::kLearnerSaveFailed)
            .arg(why, Tr(leaving ? text::kLearnerSaveElsewhere : text::kLearnerSaveGoesOn)),
        QMessageBox::Warning);
}

bool CLearnerPlace::SaveBeforeLeaving() {
    // Outside learner mode, or with no file, the usual question decides.
    if (!active_ || documents_.FilePath().isEmpty()) return documents_.SaveModified();
    if (SaveNow(true)) return true;
    // The file cannot be written: the usual question, where "No" is the deliberate loss.
    documents_.SetModified(true);
    return documents_.SaveModified();
}

bool CLearnerPlace::OpenAsLearner(const QString& file) {
    if (!active_) return false;
    // LearnerOfFile gives an empty name for a file that belongs to no learner.
    const std::string name = LearnerOfFile(QFileInfo(file).absoluteFilePath().toStdString());
    if (name.empty()) return false;
    // This returns true even when the user stays, because the file was handled as a learner's and
    // should not then be opened as an ordinary document.
    if (SaveBeforeLeaving()) Enter(QString::fromStdString(name));
    return true;
}

void CLearnerPlace::OnSwitchLearner() {
    QStringList names;
    for (const std::string& name : LearnerNames()) names << QString::fromStdString(name);
    CLearnerSwitchDlg dialog(names, learner_, &frame_);
    const int answer = dialog.exec();
    // The switch dialog's own "new learner" answer hands over to OnNewLearner.
    if (answer == CLearnerSwitchDlg::kNewLearner) {
        OnNewLearner();
        return;
    }
    const QString chosen = dialog.Chosen();
    if (answer != QDialog::Accepted || chosen.isEmpty()) return;
    // Choosing the current learner does nothing only while their own file is open; otherwise their
    // file is opened again.
    if (chosen == learner_ && OnOwnFile()) return;
    if (SaveBeforeLeaving()) Enter(chosen);
}

void CLearnerPlace::OnNewLearner() {
    const std::vector<std::string> names = LearnerNames();
    CLearnerNameDlg dialog(
        CLearnerNameDlg::Purpose::kNewLearner, prompts_,
        [&names](const QString& typed) {
            const std::string name = CanonicalLearnerName(typed.toStdString());
            switch (CheckNewLearner(name, names)) {
                case NewLearnerProblem::kEmpty:
                    return Tr(text::kLearnerNameEmpty);
                case NewLearnerProblem::kTaken:
                    return Tr(text::kLearnerNameTaken).arg(QString::fromStdString(name));
                case NewLearnerProblem::kNone:
                    break;
            }
            return QString();
        },
        &frame_);
    if (dialog.exec() != QDialog::Accepted) return;
    if (SaveBeforeLeaving()) Enter(Canonical(dialog.Name()));
}

}  // namespace zav::ui
