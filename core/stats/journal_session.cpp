/*
 * Ties the tutor's turns to a learner and writes them to a journal that Ensure opens only when
 * first needed. The current Owner is either a learner key or an opened file, whose learner Resolve
 * finds once the journal can be read. Each kept turn and each unbound path holds the Owner that
 * was current when it was made. Flush binds pending paths first, then writes kept turns oldest
 * first, and stops at the first failure so the order is kept. Queries go through Journal and Read
 * and give nothing on failure; a recovery met there waits in told_ for the next report.
 */
#include "core/stats/journal_session.h"

namespace zav {
namespace {

// SetAside leaves an open journal that can be written, so it counts as usable.
bool Usable(JournalStatus status) {
    return status == JournalStatus::Ok || status == JournalStatus::SetAside;
}

}  // namespace

// The old journal is dropped and the new path is opened when next needed. Kept turns and the owner
// stay and are written there.
void CJournalSession::Use(std::filesystem::path file) {
    file_ = std::move(file);
    journal_.reset();
    newer_ = false;
}

// Each setter makes a new Owner rather than changing the old one, so turns already kept still
// belong to the owner current when they were made.
void CJournalSession::Untitled(std::string key) {
    owner_ = std::make_shared<Owner>();
    owner_->learner = std::move(key);
}

void CJournalSession::Opened(std::string path, const CProgressStats& stats) {
    owner_ = std::make_shared<Owner>();
    owner_->path = std::move(path);
    // The stats are copied because the learner is found only later, once the journal is open.
    owner_->stats = std::make_unique<CProgressStats>(stats);
}

void CJournalSession::Named(std::string learner, std::string path) {
    owner_ = std::make_shared<Owner>();
    owner_->learner = std::move(learner);
    if (!path.empty()) unbound_.emplace_back(owner_, std::move(path));
}

JournalReport CJournalSession::Saved(std::string path) {
    unbound_.emplace_back(owner_, std::move(path));
    return Flush();
}

const std::string& CJournalSession::Learner() {
    JournalReport report;
    if (owner_->learner.empty() && Usable(Ensure(report))) Resolve(*owner_);
    return owner_->learner;
}

// newer_ makes a newer tutor's journal stay unopened until Use is called again. A journal that
// failed to open is kept, and Open is retried on the next call.
JournalStatus CJournalSession::Ensure(JournalReport& report) {
    if (file_.empty()) return JournalStatus::Closed;
    if (newer_) return JournalStatus::Newer;
    if (journal_ && journal_->IsOpen()) return JournalStatus::Ok;
    if (!journal_) journal_ = std::make_unique<CJournal>(file_, busyMilliseconds_);
    const JournalStatus status = journal_->Open();
    newer_ = status == JournalStatus::Newer;
    if (status == JournalStatus::SetAside) {
        report.setAside = journal_->SetAsidePath();
        report.salvaged = journal_->SalvagedTurns();
    }
    return status;
}

// After a failed read the learner stays empty, so the owner's turns wait. An unknown file gets its
// path as its learner key, and the learner is set only if the binding succeeds.
void CJournalSession::Resolve(Owner& owner) {
    if (!owner.learner.empty() || !journal_ || !journal_->IsOpen()) return;
    std::string learner = journal_->LearnerOfDocument(owner.path, *owner.stats);
    if (journal_->ReadStatus() != JournalStatus::Ok) return;
    // A file the journal has not seen is a learner of its own, keyed by where it lies.
    if (learner.empty()) learner = owner.path;
    if (Usable(journal_->BindDocument(owner.path, learner))) owner.learner = learner;
}

JournalReport CJournalSession::AddTurn(JournalTurn turn) {
    kept_.emplace_back(owner_, std::move(turn));
    if (kept_.size() > kKeptTurns) kept_.pop_front();
    return Flush();
}

JournalReport CJournalSession::Flush() {
    // A recovery noted during a read is reported once, in this report.
    JournalReport report = told_.value_or(JournalReport{});
    told_.reset();
    report.file = file_;
    if (kept_.empty() && unbound_.empty()) return report;
    const JournalStatus opened = Ensure(report);
    if (!Usable(opened)) {
        // Nothing will ever be written to a journal of a newer tutor, nor without a journal.
        if (opened == JournalStatus::Newer || opened == JournalStatus::Closed) {
            kept_.clear();
            unbound_.clear();
        }
        report.status = opened;
        report.kept = kept_.size();
        return report;
    }
    if (opened == JournalStatus::SetAside) report.status = opened;
    // One write: true when done (a recovery on the way is noted), false for a failure.
    const auto write = [&](JournalStatus status) {
        if (status == JournalStatus::SetAside) {
            report.setAside = journal_->SetAsidePath();
            report.salvaged = journal_->SalvagedTurns();
        }
        if (status != JournalStatus::Ok) report.status = status;
        return Usable(status);
    };
    while (!unbound_.empty()) {
        auto& [owner, path] = unbound_.front();
        Resolve(*owner);
        if (owner->learner.empty() || !write(journal_->BindDocument(path, owner->learner))) break;
        unbound_.erase(unbound_.begin());
    }
    // A failed binding above has already set report.status, so no turn is written after it.
    while (!kept_.empty() && Usable(report.status)) {
        auto& [owner, turn] = kept_.front();
        Resolve(*owner);
        // Without its learner yet (a journal that could not be read), the turn waits.
        if (owner->learner.empty()) break;
        turn.learner = owner->learner;
        // A failed write leaves the turn at the front of the queue, so it is tried first next
        // time.
        if (!write(journal_->AddTurn(turn))) break;
        kept_.pop_front();
        ++report.written;
    }
    report.kept = kept_.size();
    return report;
}

template <typename T>
std::optional<T> CJournalSession::Read(T value) {
    // The query has already run, and its status decides whether the value stands. A damaged
    // journal is recovered at once, but the caller still gets nothing this time.
    if (journal_->ReadStatus() == JournalStatus::Ok) return value;
    if (journal_->ReadStatus() == JournalStatus::Damaged &&
        journal_->Recover() == JournalStatus::SetAside) {
        JournalReport report;
        report.status = JournalStatus::SetAside;
        report.setAside = journal_->SetAsidePath();
        report.salvaged = journal_->SalvagedTurns();
        told_ = report;
    }
    return std::nullopt;
}

CJournal* CJournalSession::Journal() {
    JournalReport report;
    const JournalStatus status = Ensure(report);
    if (status == JournalStatus::SetAside) told_ = report;
    if (!Usable(status)) return nullptr;
    // Resolve fills owner_->learner, which the queries below pass on as their learner.
    Resolve(*owner_);
    return journal_.get();
}

std::optional<std::vector<ProgressPeriod>> CJournalSession::Progress(std::time_t now) {
    CJournal* journal = Journal();
    if (!journal) return std::nullopt;
    const auto days = Read(journal->Days(owner_->learner, ""));
    if (!days) return std::nullopt;
    return ProgressPeriods(*days, JournalLocalDate(now));
}

std::optional<std::vector<JournalKey>> CJournalSession::KeySpeeds(int days, std::time_t now) {
    CJournal* journal = Journal();
    if (!journal) return std::nullopt;
    return Read(journal->KeySpeeds(owner_->learner, days, now));
}

std::optional<std::vector<JournalKeyRow>> CJournalSession::KeyRows(int turns, std::time_t since) {
    CJournal* journal = Journal();
    if (!journal) return std::nullopt;
    return Read(journal->KeyRows(owner_->learner, turns, since));
}

}  // namespace zav
