#pragma once
// The tutor's side of the journal: whose history the document on screen is, each finished turn
// written, the figures of the statistics and practice dialogs, and the few messages when the
// journal cannot be used. All of it runs on a thread of the journal's own, in order: the window
// never waits for the disk, a lock or a long query, and the typing and the progress file never
// depend on the journal. Answers come back on the window's thread. The journal file is opened
// when it is first needed: a window that is only looked at never opens the database.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/stats/journal_session.h"

namespace zav::ui {

class CPrompts;

class CJournalLink : public QObject {
    Q_OBJECT

  public:
    explicit CJournalLink(CPrompts& prompts, QObject* parent = nullptr);
    // Writes what it still can (a lock may hold it up to a second), then stops the thread.
    ~CJournalLink() override;

    // $XDG_DATA_HOME/zavtype/journal.sqlite (~/.local/share when the variable is unset).
    static std::filesystem::path DefaultFile();
    // The journal to use from now on; it is opened on first need.
    void Use(const std::filesystem::path& file = DefaultFile());

    // New, Open or another course put a document on screen; `path` is empty for "Sin título",
    // whose turns have a key of their own; an opened file's learner is found from `stats`'
    // newest records when the journal has not seen the file where it lies.
    void DocumentReplaced(const QString& path, const CProgressStats& stats);
    // The document was saved, perhaps under a new name: the file is bound to its learner.
    void PathChanged(const QString& path);
    // A new "Sin título" document: a new key.
    void StartUntitled();
    // A learner by name, and their progress file (empty: none yet).
    void UseLearner(const std::string& name, const QString& path);
    // The learner key of the turns on screen: an untitled document's at once, an opened file's
    // once a turn of it has been written or FindLearner has found it.
    const std::string& LearnerKey() const { return learner_; }
    // Looks up the learner of an opened file in the journal; `answer` gets the key, or "" when
    // the journal cannot tell (learnerChanged follows a key found).
    using LearnerAnswer = std::function<void(std::string)>;
    void FindLearner(QObject* receiver, LearnerAnswer answer);

    void AddTurn(const CTurnRecord& record, const CKeyTimes& keys, const std::string& course);
    // A finished timed test, filed under the current learner; one that cannot be written waits
    // for the next test, and the failure is told once, as for turns.
    void AddTest(JournalTest test);

    // The figures of the current learner, handed to `answer` on the window's thread unless
    // `receiver` is gone by then: the "Progreso" chart, drawn on the journal's thread (it says
    // so when there is no journal); each key's median milliseconds per keystroke over the last
    // `days` days; the letters of the last 30 days that really are slow or missed.
    using ChartAnswer = std::function<void(QImage)>;
    using KeySpeedAnswer = std::function<void(std::vector<JournalKey>)>;
    using LettersAnswer = std::function<void(std::string)>;
    // The current learner's timed tests, oldest first; none without a journal.
    using TestsAnswer = std::function<void(std::vector<JournalTest>)>;
    void RequestProgressChart(QObject* receiver, ChartAnswer answer);
    void RequestKeySpeeds(QObject* receiver, int days, KeySpeedAnswer answer);
    void RequestSlowLetters(QObject* receiver, LettersAnswer answer);
    // The keys of the current learner's latest `turns` turns, newest first; none without a
    // journal.
    using KeyRowsAnswer = std::function<void(std::vector<JournalKeyRow>)>;
    void RequestKeyRows(QObject* receiver, int turns, KeyRowsAnswer answer);
    void RequestTests(QObject* receiver, TestsAnswer answer);

    // Calls `done` on the window's thread once the journal's thread has done everything asked
    // so far and handed over its answers; WaitIdle waits for that (tests and benchmarks).
    void WhenIdle(QObject* receiver, std::function<void()> done);
    void WaitIdle();

  signals:
    // Another learner is at work, or the learner of an opened file became known.
    void learnerChanged();

  private:
    // learner_ takes `key`; learnerChanged when it changed.
    void SetLearner(const std::string& key);
    // Runs `work` on the journal's thread, starting it the first time.
    void Post(std::function<void()> work);
    // Runs `work` on the window's thread (from the journal's).
    void Answer(std::function<void()> work);
    // Hands `answer` its value on the window's thread if `receiver` is still there.
    template <typename T>
    void AnswerTo(QPointer<QObject> receiver, std::function<void(T)> answer, T value);
    // The messages of a write: one for a failure, one for a damaged journal, one when turns
    // kept through a failure have been written after all.
    void Report(const JournalReport& report);
    // On the journal's thread: writes the tests kept so far.
    JournalReport WriteKeptTests();

    CPrompts& prompts_;
    QThread thread_;
    QObject* inThread_ = nullptr;
    // Used only on the journal's thread.
    std::unique_ptr<CJournalSession> session_;
    std::deque<JournalTest> keptTests_;
    std::string learner_;
    QString path_;  // the document's file; empty while untitled
    bool failureTold_ = false;
    bool recoveryTold_ = false;
};

}  // namespace zav::ui
