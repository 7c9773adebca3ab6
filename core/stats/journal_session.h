#pragma once
// The journal as one tutor uses it: whose history the turns on screen belong to, the turns that
// could not be written yet, and a journal opened when first needed and again after a failure.
// A turn that cannot be written (a lock, a full disk, a folder that cannot be written) is kept
// and written with the next one, so that one brief failure costs no turn. Not thread-safe: the
// tutor uses it from one thread of its own, never the window's.
#include <cstddef>
#include <ctime>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/stats/journal.h"
#include "core/stats/progress_periods.h"

namespace zav {

// What became of a write, for the one message a failure or a recovery deserves.
struct JournalReport {
    JournalStatus status = JournalStatus::Ok;  // Ok, SetAside or the failure
    int written = 0;                           // turns written now, kept ones included
    std::size_t kept = 0;                      // turns kept for the next try
    std::filesystem::path file;                // the journal
    std::filesystem::path setAside;            // SetAside: where the damaged file went
    int salvaged = 0;                          // SetAside: turns carried over
};

class CJournalSession {
  public:
    // At most this many turns are kept while the journal cannot be written; older ones go.
    static constexpr std::size_t kKeptTurns = 10000;

    explicit CJournalSession(int busyMilliseconds = 1000) : busyMilliseconds_(busyMilliseconds) {}

    // The journal to use from now on; opened when first needed. An empty path: none.
    void Use(std::filesystem::path file);
    const std::filesystem::path& File() const { return file_; }

    // Whose turns come next. An untitled document has a key of its own; a progress file opened
    // is the learner's it is bound to or whose turns its newest history records are, else a
    // new learner keyed by its path (found when the journal is first needed); a learner by
    // name is that name, and `path`, when given, is bound to them.
    void Untitled(std::string key);
    void Opened(std::string path, const CProgressStats& stats);
    void Named(std::string learner, std::string path = {});
    // The document was saved under `path`: the file is bound to its learner.
    JournalReport Saved(std::string path);
    // The learner key of the turns on screen (may open the journal to find it).
    const std::string& Learner();

    // Writes the kept turns and `turn` (its learner set here) in order; what cannot be written
    // is kept for the next call.
    JournalReport AddTurn(JournalTurn turn);
    // Writes the kept turns, if any.
    JournalReport Flush();
    std::size_t Kept() const { return kept_.size(); }

    // The windows' figures of the current learner; nothing when there is no journal.
    std::optional<std::vector<ProgressPeriod>> Progress(std::time_t now);
    std::optional<std::vector<JournalKey>> KeySpeeds(int days, std::time_t now);
    // The keys of the learner's latest `turns` turns that ended at `since` or later.
    std::optional<std::vector<JournalKeyRow>> KeyRows(int turns, std::time_t since);
    // The open journal for other readers on this thread, opening it; null without one.
    CJournal* Journal();

  private:
    // Whose turns they are: a learner key, or a progress file whose learner is found once the
    // journal is open. Kept turns hold the owner of their time.
    struct Owner {
        std::string learner;
        std::string path;
        std::unique_ptr<CProgressStats> stats;
    };
    // Opens the journal if it is not: Ok (or SetAside, noted in `report`) or the failure.
    JournalStatus Ensure(JournalReport& report);
    // Finds the learner of an opened progress file, binding the file to it.
    void Resolve(Owner& owner);
    // A query's result, or nothing when the journal cannot be read; a damaged one is set aside
    // (told with the next write's report).
    template <typename T>
    std::optional<T> Read(T value);

    std::filesystem::path file_;
    int busyMilliseconds_;
    std::unique_ptr<CJournal> journal_;
    bool newer_ = false;  // a journal of a newer tutor: never written
    std::shared_ptr<Owner> owner_ = std::make_shared<Owner>();
    // Files saved while the journal could not be written, bound when it can.
    std::vector<std::pair<std::shared_ptr<Owner>, std::string>> unbound_;
    std::deque<std::pair<std::shared_ptr<Owner>, JournalTurn>> kept_;
    // A recovery met outside a write, told with the next report.
    std::optional<JournalReport> told_;
};

}  // namespace zav
