// What the journal tells: a learner's days and keys, the keys of recent turns, tests, and whose
// a progress file is. Each query reads an index range or a summary, never the whole history.
#include <algorithm>
#include <array>

#include "core/stats/journal.h"
#include "core/stats/journal_schema.h"
#include "core/stats/journal_sql.h"

namespace zav {

using namespace journal;

namespace {

// The row's figures (kind, exercise, letters, errors, duration, words, error letters) are those
// of the history record.
bool SameTurn(const CStatement& row, const CTurnRecord& record) {
    // Column i of `row` is compared with the field at the same place in this list, so the SELECT
    // feeding it must name its columns in exactly that order.
    return row.Number(0) == record.kind && row.Number(1) == record.exercise &&
           row.Number(2) == record.letters && row.Number(3) == record.errors &&
           row.Number(4) == record.duration && row.Number(5) == record.words &&
           row.Text(6) == record.errorLetters;
}

}  // namespace

// Keeps the first failure of a query: once readStatus_ is not Ok, later codes leave it alone.
// SQLITE_OK and SQLITE_DONE never count as failures. Each query resets readStatus_ first, so the
// status always describes the latest query.
void CJournal::Read(int code) const {
    if (readStatus_ == JournalStatus::Ok && code != SQLITE_OK && code != SQLITE_DONE)
        readStatus_ = Classify(code);
}

std::vector<JournalDay> CJournal::Days(const std::string& learner, const std::string& since) const {
    readStatus_ = db_ ? JournalStatus::Ok : JournalStatus::Closed;
    // An empty learner means every learner, and each date's rows are summed into one JournalDay. A
    // named learner has at most one row per date, because (learner, date) is the primary key of
    // days. Dates are YYYY-MM-DD text, so >= and ORDER BY follow the calendar.
    CStatement rows(db_, learner.empty()
                             ? "SELECT date, sum(turns), sum(duration), sum(letters), "
                               "sum(errors) FROM days WHERE date >= ?2 GROUP BY date ORDER BY date"
                             : "SELECT date, turns, duration, letters, errors FROM days "
                               "WHERE learner = ?1 AND date >= ?2 ORDER BY date");
    rows.Bind(1, learner).Bind(2, since);
    std::vector<JournalDay> days;
    while (rows.Next())
        days.push_back({rows.Text(0), static_cast<int>(rows.Number(1)), rows.Number(2),
                        rows.Number(3), rows.Number(4)});
    Read(rows.Error());
    return days;
}

std::vector<JournalKey> CJournal::Keys(const std::string& learner, const std::string& since) const {
    readStatus_ = db_ ? JournalStatus::Ok : JournalStatus::Closed;
    CStatement rows(db_, learner.empty()
                             ? "SELECT code, correct, errors, timed, ms, median_ms FROM key_days "
                               "WHERE date >= ?2"
                             : "SELECT code, correct, errors, timed, ms, median_ms FROM key_days "
                               "WHERE learner = ?1 AND date >= ?2");
    rows.Bind(1, learner).Bind(2, since);
    std::array<KeyTotals, 256> keys;
    while (rows.Next()) {
        // Masking keeps the index within 0..255 for the 256-entry table.
        KeyTotals& key = keys[static_cast<std::size_t>(rows.Number(0) & 0xff)];
        key.correct += rows.Number(1);
        key.errors += rows.Number(2);
        key.timed += rows.Number(3);
        key.ms += rows.Number(4);
        // Each day's median stands for its timed keystrokes.
        if (rows.Number(3) > 0) key.turns.emplace_back(rows.Real(5), rows.Number(3));
    }
    Read(rows.Error());
    std::vector<JournalKey> out;
    // Only keys with at least one correct stroke are returned, in code order. A key's median is
    // the days' medians weighted by their timed strokes: 200 ms over 30 strokes and 300 ms over 10
    // give 200.
    for (int code = 0; code < 256; ++code)
        if (keys[static_cast<std::size_t>(code)].correct > 0)
            out.push_back(keys[static_cast<std::size_t>(code)].Figures(code));
    return out;
}

std::vector<JournalKey> CJournal::KeySpeeds(const std::string& learner, int days,
                                            std::time_t now) const {
    readStatus_ = db_ ? JournalStatus::Ok : JournalStatus::Closed;
    // The learner's turns of the span through their index, then each turn's keys.
    CStatement rows(db_,
                    "SELECT code, correct, errors, timed, ms FROM turn_keys WHERE turn IN "
                    "(SELECT id FROM turns WHERE learner = ?1 AND time >= ?2)");
    // std::time_t{days} widens the value before the multiplication, so 30 days is 2,592,000
    // seconds subtracted without int overflow. The cut-off is UTC text, compared with the turns'
    // UTC times.
    rows.Bind(1, learner).Bind(2, JournalUtcText(now - std::time_t{days} * 86400));
    std::array<KeyTotals, 256> keys;
    // GatherKeys feeds each turn's own time per keystroke into the median, so here the median is
    // taken over turns, not over days as in Keys.
    Read(GatherKeys(rows, keys));
    std::vector<JournalKey> out;
    for (int code = 0; code < 256; ++code)
        if (keys[static_cast<std::size_t>(code)].timed > 0)
            out.push_back(keys[static_cast<std::size_t>(code)].Figures(code));
    return out;
}

std::string CJournal::SlowestLetters(const std::string& learner, std::time_t now, int days,
                                     int count, int minimum) const {
    std::vector<JournalKey> keys = KeySpeeds(learner, days, now);
    // The space is dropped, as is any key timed fewer than `minimum` times.
    std::erase_if(
        keys, [minimum](const JournalKey& key) { return key.code == ' ' || key.timed < minimum; });
    // Sorted slowest first. The sort is stable, so keys with equal medians keep KeySpeeds'
    // ascending code order.
    std::stable_sort(keys.begin(), keys.end(), [](const JournalKey& a, const JournalKey& b) {
        return a.medianMs > b.medianMs;
    });
    std::string letters;
    for (const JournalKey& key : keys) {
        // At most `count` letters are returned, and a `count` of zero or less gives an empty
        // string.
        if (static_cast<int>(letters.size()) >= count) break;
        letters.push_back(static_cast<char>(key.code));
    }
    return letters;
}

std::vector<JournalKeyRow> CJournal::KeyRows(const std::string& learner, int turns,
                                             std::time_t since) const {
    readStatus_ = db_ ? JournalStatus::Ok : JournalStatus::Closed;
    // The inner query picks the newest `turns` turns at or after `since`, with id breaking ties of
    // equal time. The join then lists each turn's keys, newest turn first and by code within a
    // turn.
    CStatement rows(db_,
                    "SELECT CAST(strftime('%s', t.time) AS INTEGER), k.code, k.correct, "
                    "k.errors, k.timed, k.ms FROM (SELECT id, time FROM turns WHERE learner = ?1 "
                    "AND time >= ?2 ORDER BY time DESC, id DESC LIMIT ?3) t "
                    "JOIN turn_keys k ON k.turn = t.id ORDER BY t.time DESC, t.id DESC, k.code");
    rows.Bind(1, learner).Bind(2, JournalUtcText(since)).Bind(3, turns);
    std::vector<JournalKeyRow> out;
    while (rows.Next())
        out.push_back({static_cast<std::time_t>(rows.Number(0)), static_cast<int>(rows.Number(1)),
                       static_cast<int>(rows.Number(2)), static_cast<int>(rows.Number(3)),
                       static_cast<int>(rows.Number(4)), rows.Number(5)});
    Read(rows.Error());
    return out;
}

std::vector<JournalTest> CJournal::Tests(const std::string& learner) const {
    readStatus_ = db_ ? JournalStatus::Ok : JournalStatus::Closed;
    constexpr char kColumns[] =
        "SELECT CAST(strftime('%s', time) AS INTEGER), learner, seconds, word_goal, text_kind, "
        "keystrokes, characters, errors, duration_ms, keystrokes_per_minute, words_per_minute, "
        "net_words_per_minute, accuracy, consistency FROM tests ";
    // kColumns ends in a space, so either tail can follow it. With no learner, every learner's
    // tests come back, oldest first.
    const std::string sql =
        std::string(kColumns) +
        (learner.empty() ? "ORDER BY time, id" : "WHERE learner = ?1 ORDER BY time, id");
    CStatement rows(db_, sql.c_str());
    rows.Bind(1, learner);
    std::vector<JournalTest> out;
    while (rows.Next()) {
        JournalTest test;
        test.time = static_cast<std::time_t>(rows.Number(0));
        test.learner = rows.Text(1);
        test.seconds = static_cast<int>(rows.Number(2));
        test.wordGoal = static_cast<int>(rows.Number(3));
        test.textKind = rows.Text(4);
        test.keystrokes = static_cast<int>(rows.Number(5));
        test.characters = static_cast<int>(rows.Number(6));
        test.errors = static_cast<int>(rows.Number(7));
        test.durationMs = rows.Number(8);
        test.keystrokesPerMinute = rows.Real(9);
        test.wordsPerMinute = rows.Real(10);
        test.netWordsPerMinute = rows.Real(11);
        test.accuracy = rows.Real(12);
        test.consistency = rows.Real(13);
        out.push_back(std::move(test));
    }
    Read(rows.Error());
    return out;
}

std::string CJournal::LearnerOfDocument(const std::string& path,
                                        const CProgressStats& stats) const {
    readStatus_ = db_ ? JournalStatus::Ok : JournalStatus::Closed;
    CStatement bound(db_, "SELECT learner FROM documents WHERE path = ?1");
    // A path already bound to a learner answers at once. A read error here is recorded, but the
    // search by figures still runs.
    if (bound.Bind(1, path).Next()) return bound.Text(0);
    Read(bound.Error());
    // A file moved by hand: its newest turns, newest first, are a run of one learner's turns.
    const int count = std::min(stats.historyCount, 3);
    if (count <= 0) return {};
    const CTurnRecord& newest = stats.history[0];
    CStatement candidates(db_,
                          "SELECT id, time, learner FROM turns WHERE duration = ?1 AND "
                          "letters = ?2 AND errors = ?3 AND words = ?4 AND kind = ?5 AND "
                          "exercise = ?6 AND error_letters = ?7 ORDER BY time DESC, id DESC");
    candidates.Bind(1, newest.duration).Bind(2, newest.letters).Bind(3, newest.errors);
    candidates.Bind(4, newest.words).Bind(5, newest.kind).Bind(6, newest.exercise);
    // error_letters is a BLOB column, and in SQLite a text value never equals a blob, so the value
    // must be bound as a blob.
    candidates.BindBlob(7, newest.errorLetters);
    CStatement earlier(db_,
                       "SELECT kind, exercise, letters, errors, duration, words, error_letters "
                       "FROM turns WHERE learner = ?1 AND (time < ?2 OR (time = ?2 AND id < ?3)) "
                       "ORDER BY time DESC, id DESC LIMIT ?4");
    while (candidates.Next()) {
        const std::string learner = candidates.Text(2);
        // Reset lets the one prepared statement serve each candidate with new bindings.
        earlier.Reset();
        earlier.Bind(1, learner).Bind(2, candidates.Text(1)).Bind(3, candidates.Number(0));
        earlier.Bind(4, count - 1);
        // The candidate itself already matched history[0] through the query. With count 3, the
        // learner's two turns before the candidate must equal history[1] and history[2]; otherwise
        // the next, older candidate is tried.
        int matched = 1;
        while (matched < count && earlier.Next() && SameTurn(earlier, stats.history[matched]))
            ++matched;
        Read(earlier.Error());
        if (matched == count) return learner;
    }
    Read(candidates.Error());
    // Empty when nothing matched. The caller tells this apart from a failed read by checking
    // ReadStatus.
    return {};
}

}  // namespace zav
