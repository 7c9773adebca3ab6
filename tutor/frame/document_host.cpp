/*
 * Handles the file side of the tutor's single document: making it from the default course, opening
 * progress or learner files, saving, and loading another course. Opening reads into a copy and
 * only Adopt replaces doc_, so a failed read leaves the current document unchanged. filePath_,
 * fileStamp_ and modified_ describe the document in memory. Replaced and TitleChanged tell the
 * views, when there are any, after each change. Course failures go through CourseRefused, which at
 * start-up reports an important file missing.
 */
#include "tutor/frame/document_host.h"

#include <QFileInfo>
#include <limits>

#include "core/app/learners.h"
#include "core/base/course_strings.h"
#include "core/base/strings.h"
#include "shared/qt_text.h"
#include "tutor/base/prompts.h"
#include "tutor/base/texts.h"
#include "tutor/frame/recent_files.h"

namespace zav::ui {

CDocumentHost::CDocumentHost(CZAVTypeDoc& doc, const CConfig& config,
                             std::filesystem::path programFolder, CPrompts& prompts,
                             CRecentFiles& recent)
    : doc_(doc),
      config_(config),
      folder_(std::move(programFolder)),
      prompts_(prompts),
      recent_(recent) {}

bool CDocumentHost::NewDocument(bool startup) {
    CCourse course;
    const std::filesystem::path defaultCourse = folder_ / "Courses" / "Default";
    // A load that fails converts to false and leaves the current document's course untouched.
    if (const CCourseLoad load = course.Load(defaultCourse.string()); !load) {
        CourseRefused(load, startup);
        return false;
    }
    doc_.course = std::move(course);
    doc_.ApplyNew(config_);
    filePath_.clear();
    // Without a stamp, MayOverwrite never asks before the first save.
    fileStamp_.reset();
    modified_ = false;
    Replaced();
    return true;
}

bool CDocumentHost::IsDocumentFile(const QString& file) const {
    // A document never saved has an empty path, which no file matches.
    return !filePath_.isEmpty() && QFileInfo(file).absoluteFilePath() == filePath_;
}

bool CDocumentHost::OpenDocument(const QString& file, bool startup) {
    const QString absolute = QFileInfo(file).absoluteFilePath();
    // Opening the file that is already the document keeps the document as it is in memory.
    if (!startup && IsDocumentFile(absolute)) return true;

    CZAVTypeDoc next = doc_;
    const ProgressResult result = ReadProgress(absolute.toStdString(), next);
    // A cut-off file still leaves the user a document: a new one, after the warning.
    if (result.status == ProgressStatus::Truncated) {
        prompts_.Message(FromCp1252(result.Message()), QMessageBox::Warning);
        return NewDocument(startup);
    }
    if (!result.Ok()) {
        prompts_.Message(FromCp1252(result.Message()), QMessageBox::Warning);
        // Only after start-up does a file that cannot be read leave the recent list.
        if (!startup) recent_.Remove(absolute);
        return false;
    }
    const std::string coursePath =
        result.coursePath.empty() ? next.course.Path() : result.coursePath;
    if (const CCourseLoad load = next.course.Load(coursePath); !load) {
        CourseRefused(load, startup);
        return false;
    }
    recent_.Add(absolute);
    Adopt(std::move(next), absolute);
    return true;
}

bool CDocumentHost::OpenLearnerFile(const QString& file, bool startup) {
    const QString absolute = QFileInfo(file).absoluteFilePath();
    const std::filesystem::path path = absolute.toStdString();
    CZAVTypeDoc next = doc_;
    ProgressResult result;
    // A file that is not there counts as CannotOpen, so a missing learner file also starts a new
    // document.
    result.status = ProgressStatus::CannotOpen;
    if (QFileInfo::exists(absolute)) result = ReadProgress(path, next);
    if (!result.Ok()) {
        if (QFileInfo::exists(absolute)) {
            // Only a file that exists but cannot be read is set aside, and the message names both
            // paths.
            const std::filesystem::path aside = SetAsideLearnerFile(path);
            prompts_.Message(Tr(text::kLearnerFileSetAside)
                                 .arg(absolute, QString::fromStdString(aside.string())),
                             QMessageBox::Warning);
        }
        if (!NewDocument(startup)) return false;
        // The new document takes the learner's path, so the first save writes the learner's file
        // without a Save As dialog and without an overwrite question, since NewDocument left no
        // stamp.
        filePath_ = absolute;
        if (views_) views_->TitleChanged();
        return true;
    }
    const std::string stored = result.coursePath.empty() ? next.course.Path() : result.coursePath;
    // A learner whose course is gone still opens: on the default course, back at the first course
    // exercise.
    if (!next.course.Load(stored)) {
        const std::filesystem::path defaultCourse = folder_ / "Courses" / "Default";
        if (const CCourseLoad load = next.course.Load(defaultCourse.string()); !load) {
            CourseRefused(load, startup);
            return false;
        }
        prompts_.Message(Tr(text::kLearnerCourseGone).arg(QString::fromStdString(stored)),
                         QMessageBox::Warning);
        next.kind = CourseExercise;
        next.exercise = 0;
    }
    Adopt(std::move(next), absolute);
    return true;
}

void CDocumentHost::Adopt(CZAVTypeDoc next, const QString& file) {
    // okThreshold is not stored in the file: the document keeps its own.
    next.FitOpenedFile(views_ ? views_->LayoutCount() : std::numeric_limits<int>::max());
    doc_ = std::move(next);
    filePath_ = file;
    // The stamp taken now lets MayOverwrite notice a later change by another program.
    fileStamp_ = StampOf(file.toStdString());
    modified_ = false;
    Replaced();
}

ProgressResult CDocumentHost::SaveQuietly() {
    // Writes without asking or warning, and without touching the recent list; the caller gets the
    // result to report.
    const ProgressResult result = SaveProgress(doc_, filePath_.toStdString());
    if (result.Ok()) {
        fileStamp_ = StampOf(filePath_.toStdString());
        SetModified(false);
    }
    return result;
}

bool CDocumentHost::Save() {
    if (filePath_.isEmpty()) return SaveAs();
    return WriteTo(filePath_);
}

bool CDocumentHost::SaveAs() {
    QString initial = filePath_;
    if (initial.isEmpty()) initial = QStringLiteral("ZAVTyp.zav");
    const QString file = prompts_.SaveFileName(Tr(text::kSaveAsTitle), Tr(text::kProgressFilter),
                                               initial, QStringLiteral("zav"));
    if (file.isEmpty()) return false;
    // Made absolute so that MayOverwrite's comparison with filePath_ matches the document's own
    // file.
    return WriteTo(QFileInfo(file).absoluteFilePath());
}

bool CDocumentHost::MayOverwrite(const QString& file) {
    // Asks only when writing over the document's own file whose stamp has changed since it was
    // last read or written. Another file, no remembered stamp, or a file that cannot be stamped
    // now are written without asking.
    if (file != filePath_ || !fileStamp_) return true;
    const auto now = StampOf(file.toStdString());
    if (!now || *now == *fileStamp_) return true;
    QString question = Tr(text::kOverwriteChanged);
    question.replace(QStringLiteral("%1"), QFileInfo(file).fileName());
    // No and Cancel both keep the file as it is.
    return prompts_.AskYesNoCancel(question) == CPrompts::Answer::Yes;
}

bool CDocumentHost::WriteTo(const QString& file) {
    if (!MayOverwrite(file)) return false;
    const ProgressResult result = SaveProgress(doc_, file.toStdString());
    if (!result.Ok()) {
        prompts_.Message(FromCp1252(result.Message()), QMessageBox::Warning);
        return false;
    }
    filePath_ = file;
    fileStamp_ = StampOf(file.toStdString());
    // Set directly; the TitleChanged call below shows the new state.
    modified_ = false;
    recent_.Add(file);
    if (views_) views_->TitleChanged();
    return true;
}

bool CDocumentHost::SaveModified() {
    if (!modified_) return true;
    QString prompt = Tr(text::kSavePrompt);
    prompt.replace(QStringLiteral("%1"), Title());
    switch (prompts_.AskYesNoCancel(prompt)) {
        case CPrompts::Answer::Yes:
            // A failed or cancelled save returns false, so the caller stops too.
            return Save();
        case CPrompts::Answer::No:
            return true;
        case CPrompts::Answer::Cancel:
            break;
    }
    // Cancel ends here.
    return false;
}

bool CDocumentHost::LoadCourse(const QString& path) {
    CCourse course;
    if (const CCourseLoad load = course.Load(path.toStdString()); !load) {
        CourseRefused(load, false);
        return false;
    }
    doc_.course = std::move(course);
    doc_.kind = CourseExercise;
    // A new course starts at its first exercise; the document is marked modified because the
    // course it names has changed.
    doc_.exercise = 0;
    Replaced();
    // Replaced has already told the views; SetModified tells them again only if the flag actually
    // changes.
    SetModified(true);
    return true;
}

void CDocumentHost::SetModified(bool modified) {
    if (modified_ == modified) return;
    modified_ = modified;
    if (views_) views_->TitleChanged();
}

QString CDocumentHost::Title() const {
    if (filePath_.isEmpty()) return Tr(text::kUntitled);
    return QFileInfo(filePath_).fileName();
}

void CDocumentHost::ImportantFileMissing(const std::string& file) {
    prompts_.Message(FromCp1252(text::kImportantFileMissing).arg(FromCp1252(file)),
                     QMessageBox::Critical);
}

// At start-up a course that cannot be read is the missing important file, and the program ends;
// a file that is there but is no usable course says why first. Later the tutor keeps its course.
void CDocumentHost::CourseRefused(const CCourseLoad& load, bool startup) {
    if (startup) {
        // An unreadable course gives only the missing-file message; any other status explains
        // first.
        if (load.status != CourseStatus::kUnreadable)
            prompts_.Message(QString::fromStdString(load.Message()), QMessageBox::Critical);
        ImportantFileMissing(load.path);
        return;
    }
    QString message = Tr(text::kCourseNotOpened);
    message.replace(QStringLiteral("%1"), QString::fromStdString(load.path));
    if (load.status != CourseStatus::kUnreadable) {
        // A course that was read but refused replaces the generic text with its own reason and the
        // note that the current course is kept.
        message = QString::fromStdString(load.Message()) + QLatin1Char(' ') + Tr(text::kCourseKept);
    }
    prompts_.Message(message, QMessageBox::Warning);
}

void CDocumentHost::Replaced() {
    if (views_) {
        views_->DocumentReplaced();
        views_->TitleChanged();
    }
}

}  // namespace zav::ui
