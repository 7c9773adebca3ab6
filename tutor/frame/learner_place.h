#pragma once
// The learner at work. Started without a file, the tutor is in learner mode: it resumes the
// last learner where they stopped (the first start of all asks a name first), and a document
// with a file saves itself after every finished turn, on every change of exercise, course or
// settings, and before it gives way or the window closes, without a question. Learners by name
// are changed and added from "Archivo"; each has their own progress file and journal rows.
// Started with a file, the tutor keeps the ways of a single document until a learner is chosen.
#include <QObject>
#include <QString>
#include <QTimer>
#include <string>

namespace zav::ui {

class CDocumentHost;
class CJournalLink;
class CMainFrame;
class CPrompts;

class CLearnerPlace : public QObject {
    Q_OBJECT

  public:
    CLearnerPlace(CMainFrame& frame, CDocumentHost& documents, CPrompts& prompts,
                  CJournalLink& journal);

    // A start without a file. False when the program cannot start (no default course).
    bool Resume();
    bool Active() const { return active_; }
    // The name question was asked in this run: the first start of all.
    bool AskedName() const { return askedName_; }
    // The learner at work; empty outside learner mode.
    const QString& Learner() const { return learner_; }

    // Before the document on screen gives way (New, Open, another learner, closing): in learner
    // mode a document with a file is saved without a question, otherwise the usual question
    // comes. False when the user stays.
    bool SaveBeforeLeaving();
    // In learner mode a learner's own file, opened as any other (Open, the recent files, a
    // drop), changes to that learner. False for any other file.
    bool OpenAsLearner(const QString& file);
    // The window title's name: the learner's for their own file; empty for the document's title.
    QString Title() const;
    // The report's "Nombre:": the learner's name for their own file, else the document's path.
    std::string ReportName() const;

    // "Cambiar de alumno..." and "Nuevo alumno...".
    void OnSwitchLearner();
    void OnNewLearner();

  signals:
    // The document was written to its file by itself.
    void saved();

  private:
    // A save point: the save follows once the event at hand is done, so that a turn's end and
    // the next exercise make one write.
    void SaveSoon();
    // Writes the document when its file would change; one message for a failure until a save
    // works again (always when `leaving`, for the work would be lost).
    bool SaveNow(bool leaving = false);
    void TellFailure(int systemError, const QString& reason, bool leaving);
    // Puts the learner `name` at work: their file, their journal rows, remembered for the next
    // start.
    bool Enter(const QString& name, bool startup = false);
    bool OnOwnFile() const;

    CMainFrame& frame_;
    CDocumentHost& documents_;
    CPrompts& prompts_;
    CJournalLink& journal_;
    QTimer saveTimer_;
    bool active_ = false;
    bool askedName_ = false;
    QString learner_;
    // The bytes the file holds as far as this tutor knows, to write only what changed.
    QString savedFile_;
    std::string savedBytes_;
    bool failureTold_ = false;
};

}  // namespace zav::ui
