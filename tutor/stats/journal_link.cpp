/*
 * Connects the GUI thread to a journal session that runs on a worker thread. Each journal call is
 * posted as a function to `inThread_`, an object living in `thread_`, and its outcome returns as a
 * queued call on this object. The thread starts at the first `Post`. `path_` and `learner_` are
 * kept on the GUI side, while `session_` and `keptTests_` are used from work run on the worker
 * thread. Requests carry their receiver in a `QPointer`, so an answer to a receiver destroyed
 * meanwhile is dropped. `Report` turns outcomes into messages, telling a failure once and its
 * recovery once.
 */
#include "tutor/stats/journal_link.h"

#include <QCoreApplication>
#include <QUuid>
#include <ctime>

#include "core/train/trainer.h"
#include "tutor/base/prompts.h"
#include "tutor/base/texts.h"
#include "tutor/stats/progress_chart.h"

namespace zav::ui {
namespace {

// "Letras lentas" looks at the turns of the last 30 days.
constexpr int kSlowLetterDays = 30;

// Every status without its own text falls to the general one.
QString FailureText(JournalStatus status) {
    switch (status) {
        case JournalStatus::Unwritable:
            return Tr(text::kJournalUnwritable);
        case JournalStatus::Full:
            return Tr(text::kJournalFull);
        case JournalStatus::Locked:
            return Tr(text::kJournalLocked);
        case JournalStatus::Newer:
            return Tr(text::kJournalNewer);
        default:
            return Tr(text::kJournalUnusable);
    }
}

}  // namespace

CJournalLink::CJournalLink(CPrompts& prompts, QObject* parent)
    : QObject(parent), prompts_(prompts), session_(std::make_unique<CJournalSession>()) {
    thread_.setObjectName(QStringLiteral("journal"));
    // Turns given before any document is opened are still bound to a learner: an untitled one with
    // a fresh key.
    StartUntitled();
}

CJournalLink::~CJournalLink() {
    if (thread_.isRunning()) {
        // The blocking call makes the last flush and the write of kept tests finish before the
        // thread is told to quit.
        QMetaObject::invokeMethod(
            inThread_,
            [this] {
                session_->Flush();
                WriteKeptTests();
            },
            Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    // Deleted only after the thread has stopped; it is null when nothing was ever posted.
    delete inThread_;
}

std::filesystem::path CJournalLink::DefaultFile() {
    return JournalDefaultFile();  // the same file zavtool reads
}

void CJournalLink::Post(std::function<void()> work) {
    if (!inThread_) {
        // It is moved to the thread before the thread starts, so every queued call on it runs
        // there.
        inThread_ = new QObject;
        inThread_->moveToThread(&thread_);
        thread_.start();
    }
    QMetaObject::invokeMethod(inThread_, std::move(work), Qt::QueuedConnection);
}

void CJournalLink::Answer(std::function<void()> work) {
    // Queued on this object, the work runs in this object's thread at the next turn of its event
    // loop.
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

template <typename T>
void CJournalLink::AnswerTo(QPointer<QObject> receiver, std::function<void(T)> answer, T value) {
    Answer([receiver, answer = std::move(answer), value = std::move(value)]() mutable {
        // The receiver is checked at delivery, not when the answer was queued.
        if (receiver) answer(std::move(value));
    });
}

void CJournalLink::WaitIdle() {
    if (!inThread_) return;
    // Posted work runs in order, so this empty call returns only after all earlier work is done;
    // answers that work queued on this object are then delivered at once.
    QMetaObject::invokeMethod(
        inThread_, [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void CJournalLink::Use(const std::filesystem::path& file) {
    Post([this, file] { session_->Use(file); });
}

void CJournalLink::StartUntitled() {
    // A new key on each call keeps two untitled courses from sharing a learner.
    const std::string key =
        "sin-titulo:" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    path_.clear();
    SetLearner(key);
    Post([this, key] { session_->Untitled(key); });
}

void CJournalLink::DocumentReplaced(const QString& path, const CProgressStats& stats) {
    if (path.isEmpty()) {
        // Another course on the untitled document keeps its key.
        if (!path_.isEmpty()) StartUntitled();
        return;
    }
    path_ = path;
    Post([this, file = path.toStdString(), stats] { session_->Opened(file, stats); });
    // The learner is cleared until the session names one.
    SetLearner({});
}

void CJournalLink::PathChanged(const QString& path) {
    // Saving again under the same name posts nothing.
    if (path.isEmpty() || path == path_) return;
    path_ = path;
    Post([this, file = path.toStdString()] {
        const JournalReport report = session_->Saved(file);
        Answer([this, report] { Report(report); });
    });
}

void CJournalLink::UseLearner(const std::string& name, const QString& path) {
    path_ = path;
    SetLearner(name);
    // Bound with the first turn written, as any document: the journal opens at first use, not
    // while the tutor starts.
    Post([this, name, file = path.toStdString()] { session_->Named(name, file); });
}

void CJournalLink::AddTurn(const CTurnRecord& record, const CKeyTimes& keys,
                           const std::string& course) {
    JournalTurn turn;
    // The time is taken when the turn is given, not when the worker writes it.
    turn.time = std::time(nullptr);
    turn.course = course;
    turn.record = record;
    turn.SetKeys(keys);
    Post([this, turn = std::move(turn)]() mutable {
        const JournalReport report = session_->AddTurn(std::move(turn));
        // The learner is read on the worker thread after the turn is written and travels in the
        // answer; `SetLearner` signals only a change.
        Answer([this, report, learner = session_->Learner()] {
            SetLearner(learner);
            Report(report);
        });
    });
}

void CJournalLink::AddTest(JournalTest test) {
    Post([this, test = std::move(test)]() mutable {
        // A test is filed under the session's learner at the moment it is taken on.
        test.learner = session_->Learner();
        keptTests_.push_back(std::move(test));
        const JournalReport report = WriteKeptTests();
        Answer([this, report] { Report(report); });
    });
}

// Tests that could not be written wait, like turns, for the next test or the end.
JournalReport CJournalLink::WriteKeptTests() {
    JournalReport report;
    report.file = session_->File();
    if (report.file.empty()) {
        keptTests_.clear();  // no journal chosen: nothing to tell
        report.status = JournalStatus::Closed;
        return report;
    }
    CJournal* journal = session_->Journal();
    // Without a journal the status is Unwritable and every kept test waits.
    report.status = journal ? JournalStatus::Ok : JournalStatus::Unwritable;
    // Writing stops at the first failure, so the tests left keep their order for the next attempt.
    while (journal && !keptTests_.empty()) {
        report.status = journal->AddTest(keptTests_.front());
        if (report.status != JournalStatus::Ok) break;
        keptTests_.pop_front();
    }
    report.kept = keptTests_.size();
    return report;
}

void CJournalLink::RequestProgressChart(QObject* receiver, ChartAnswer answer) {
    // The time is taken when asked, not when the worker runs.
    const std::time_t now = std::time(nullptr);
    Post([this, receiver = QPointer<QObject>(receiver), answer = std::move(answer), now] {
        const auto periods = session_->Progress(now);
        AnswerTo(receiver, answer,
                 CProgressChart::Render(periods.value_or(std::vector<ProgressPeriod>{}),
                                        periods.has_value()));
    });
}

void CJournalLink::WhenIdle(QObject* receiver, std::function<void()> done) {
    Post([this, receiver = QPointer<QObject>(receiver), done = std::move(done)] {
        Answer([receiver, done] {
            if (receiver) done();
        });
    });
}

void CJournalLink::RequestKeySpeeds(QObject* receiver, int days, KeySpeedAnswer answer) {
    const std::time_t now = std::time(nullptr);
    Post([this, receiver = QPointer<QObject>(receiver), answer = std::move(answer), days, now] {
        AnswerTo(receiver, answer,
                 session_->KeySpeeds(days, now).value_or(std::vector<JournalKey>{}));
    });
}

void CJournalLink::RequestSlowLetters(QObject* receiver, LettersAnswer answer) {
    // Thirty days back: 30 × 24 × 3600 = 2,592,000 seconds before now.
    const std::time_t since = std::time(nullptr) - kSlowLetterDays * 24 * 3600;
    Post([this, receiver = QPointer<QObject>(receiver), answer = std::move(answer), since] {
        const auto rows = session_->KeyRows(CTrainer::kTurns, since);
        AnswerTo(receiver, answer, rows ? ReallySlowLettersOf(*rows) : std::string());
    });
}

void CJournalLink::SetLearner(const std::string& key) {
    if (key == learner_) return;
    learner_ = key;
    emit learnerChanged();
}

void CJournalLink::FindLearner(QObject* receiver, LearnerAnswer answer) {
    // The path is captured at question time so the answer can tell whether the document changed
    // meanwhile.
    Post([this, receiver = QPointer<QObject>(receiver), answer = std::move(answer), path = path_] {
        std::string learner = session_->Learner();
        Answer([this, receiver, answer, learner, path] {
            // Another document since the question: its own learner stands.
            if (path != path_) return;
            if (!learner.empty()) SetLearner(learner);
            if (receiver) answer(learner);
        });
    });
}

void CJournalLink::RequestKeyRows(QObject* receiver, int turns, KeyRowsAnswer answer) {
    Post([this, receiver = QPointer<QObject>(receiver), answer = std::move(answer), turns] {
        AnswerTo(receiver, answer,
                 session_->KeyRows(turns, 0).value_or(std::vector<JournalKeyRow>{}));
    });
}

void CJournalLink::RequestTests(QObject* receiver, TestsAnswer answer) {
    Post([this, receiver = QPointer<QObject>(receiver), answer = std::move(answer)] {
        CJournal* journal = session_->Journal();
        std::vector<JournalTest> tests;
        // Without a journal the answer is an empty list.
        if (journal) tests = journal->Tests(session_->Learner());
        AnswerTo(receiver, answer, std::move(tests));
    });
}

void CJournalLink::Report(const JournalReport& report) {
    const QString file = QString::fromStdString(report.file.string());
    switch (report.status) {
        case JournalStatus::Ok:
            // Turns kept through a failure that was told are safe now: said once.
            if (failureTold_ && !recoveryTold_ && report.written > 1) {
                recoveryTold_ = true;
                prompts_.Message(Tr(text::kJournalBack).arg(file).arg(report.written),
                                 QMessageBox::Information);
            }
            return;
        case JournalStatus::Closed:
            return;
        case JournalStatus::SetAside:
            prompts_.Message(Tr(text::kJournalSetAside)
                                 .arg(file, QString::fromStdString(report.setAside.string()))
                                 .arg(report.salvaged),
                             QMessageBox::Information);
            return;
        default:
            // After the first failure message, later failures are silent.
            if (failureTold_) return;
            failureTold_ = true;
            prompts_.Message(FailureText(report.status).arg(file) + QLatin1Char(' ') +
                                 Tr(report.status == JournalStatus::Newer ? text::kJournalGoesOn
                                                                          : text::kJournalKeeps),
                             QMessageBox::Warning);
    }
}

}  // namespace zav::ui
