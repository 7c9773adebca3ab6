/*
 * Keeps the journal's schema as an ordered list of SQL steps, one per version, and brings a
 * journal up to CJournal::kVersion by running the steps from its stored user_version inside one
 * immediate transaction. It also rebuilds the summary tables days and key_days from the turns of
 * one learner and local day. The day's rows are deleted and re-aggregated in SQL, and the per-key
 * rows are rebuilt through GatherKeys, KeyTotals and WeightedMedian. RefreshAllDays does this for
 * every learner and day, both after the step that creates the summary tables and when a damaged
 * journal is salvaged.
 */
#include "core/stats/journal_schema.h"

#include <algorithm>
#include <array>

#include "core/stats/journal.h"
#include "core/stats/journal_sql.h"

namespace zav::journal {
namespace {

// Times are UTC text, which SQLite's date functions read; strings are stored as the tutor holds
// them (error letters are Windows-1252 bytes, hence a blob). Dates of the summaries are local
// calendar days "YYYY-MM-DD".
const std::vector<const char*> kSteps = {
    // 0 → 1: the turns.
    "CREATE TABLE turns("
    " id INTEGER PRIMARY KEY,"
    " time TEXT NOT NULL,"
    " document TEXT NOT NULL,"
    " course TEXT NOT NULL,"
    " exercise INTEGER NOT NULL,"
    " kind INTEGER NOT NULL,"
    " letters INTEGER NOT NULL,"
    " errors INTEGER NOT NULL,"
    " duration INTEGER NOT NULL,"
    " words INTEGER NOT NULL,"
    " error_letters BLOB NOT NULL);",
    // 1 → 2: the speed of every key of a turn.
    "CREATE TABLE turn_keys("
    " turn INTEGER NOT NULL REFERENCES turns(id) ON DELETE CASCADE,"
    " code INTEGER NOT NULL,"
    " correct INTEGER NOT NULL,"
    " timed INTEGER NOT NULL,"
    " ms INTEGER NOT NULL,"
    " PRIMARY KEY(turn, code)) WITHOUT ROWID;",
    // 2 → 3: a document's turns in time order, for the charts.
    "CREATE INDEX turns_by_document ON turns(document, time);",
    // 3 → 4: the history belongs to a learner, not to a file: the turns of a progress file
    // become its learner's, and the files are bound to learners. A turn's figures find the
    // learner of a file moved by hand. Each key's errors; the summaries of days and keys;
    // timed tests.
    "ALTER TABLE turns RENAME COLUMN document TO learner;"
    "DROP INDEX turns_by_document;"
    "CREATE INDEX turns_by_learner ON turns(learner, time);"
    "CREATE INDEX turns_by_figures ON turns(duration, letters);"
    "ALTER TABLE turn_keys ADD COLUMN errors INTEGER NOT NULL DEFAULT 0;"
    "CREATE TABLE documents("
    " path TEXT PRIMARY KEY,"
    " learner TEXT NOT NULL) WITHOUT ROWID;"
    "INSERT INTO documents SELECT DISTINCT learner, learner FROM turns WHERE learner LIKE '/%';"
    "CREATE TABLE days("
    " learner TEXT NOT NULL,"
    " date TEXT NOT NULL,"
    " turns INTEGER NOT NULL,"
    " duration INTEGER NOT NULL,"
    " letters INTEGER NOT NULL,"
    " errors INTEGER NOT NULL,"
    " PRIMARY KEY(learner, date)) WITHOUT ROWID;"
    "CREATE TABLE key_days("
    " learner TEXT NOT NULL,"
    " date TEXT NOT NULL,"
    " code INTEGER NOT NULL,"
    " correct INTEGER NOT NULL,"
    " errors INTEGER NOT NULL,"
    " timed INTEGER NOT NULL,"
    " ms INTEGER NOT NULL,"
    " median_ms REAL NOT NULL,"
    " PRIMARY KEY(learner, date, code)) WITHOUT ROWID;"
    "CREATE TABLE tests("
    " id INTEGER PRIMARY KEY,"
    " time TEXT NOT NULL,"
    " learner TEXT NOT NULL,"
    " seconds INTEGER NOT NULL,"
    " word_goal INTEGER NOT NULL,"
    " text_kind TEXT NOT NULL,"
    " keystrokes INTEGER NOT NULL,"
    " characters INTEGER NOT NULL,"
    " errors INTEGER NOT NULL,"
    " duration_ms INTEGER NOT NULL,"
    " keystrokes_per_minute REAL NOT NULL,"
    " words_per_minute REAL NOT NULL,"
    " net_words_per_minute REAL NOT NULL,"
    " accuracy REAL NOT NULL,"
    " consistency REAL NOT NULL);"
    "CREATE INDEX tests_by_learner ON tests(learner, time);",
};

}  // namespace

// Index i holds the SQL that takes version i to i + 1, and one entry may hold several statements.
const std::vector<const char*>& SchemaSteps() {
    return kSteps;
}

// Runs each step from `version` up to CJournal::kVersion and stops at the first failure. Right
// after step 3, which creates days and key_days, those tables are filled from the turns the
// journal already holds. user_version is written only when at least one step ran and every step
// succeeded.
int ApplySteps(sqlite3* db, int version) {
    int code = SQLITE_OK;
    for (int step = version; code == SQLITE_OK && step < CJournal::kVersion; ++step) {
        code = Exec(db, kSteps[static_cast<std::size_t>(step)]);
        // The summaries of the turns a journal already holds.
        if (code == SQLITE_OK && step == 3) code = RefreshAllDays(db);
    }
    if (code == SQLITE_OK && version < CJournal::kVersion)
        code =
            Exec(db, ("PRAGMA user_version=" + std::to_string(CJournal::kVersion) + ";").c_str());
    return code;
}

int Migrate(sqlite3* db, int& version) {
    // BEGIN IMMEDIATE takes the write lock before the version is read, so two tutors starting
    // together cannot both read the old version and run the same steps.
    int code = Exec(db, "BEGIN IMMEDIATE;");
    if (code != SQLITE_OK) return code;
    code = ReadVersion(db, version);
    // A journal of a newer tutor gets SQLITE_ERROR, and the rollback below leaves it as it was.
    if (code == SQLITE_OK && version > CJournal::kVersion) code = SQLITE_ERROR;
    if (code == SQLITE_OK) code = ApplySteps(db, version);
    if (code == SQLITE_OK) code = Exec(db, "COMMIT;");
    if (code != SQLITE_OK) Exec(db, "ROLLBACK;");
    return code;
}

// Sorts by value, with weight breaking ties, and returns the first value at which the running
// weight reaches half the total. For (300,10) and (200,30) the total is 40; after 200 the running
// weight is 30, and 2 × 30 ≥ 40, so the result is 200. When the weight splits evenly the lower
// value wins: (100,1) and (200,1) give 100.
double WeightedMedian(std::vector<std::pair<double, long long>>& values) {
    long long total = 0;
    for (const auto& value : values) total += value.second;
    if (total == 0) return 0.0;
    std::sort(values.begin(), values.end());
    long long seen = 0;
    for (const auto& value : values) {
        seen += value.second;
        if (2 * seen >= total) return value.first;
    }
    return values.back().first;
}

// Not const, because WeightedMedian sorts `turns`. The fields go in the order code, correct,
// timed, ms, median, errors.
JournalKey KeyTotals::Figures(int code) {
    return {code, correct, timed, ms, WeightedMedian(turns), errors};
}

// Each row is one turn's strokes of one key. Its ms divided by timed is that turn's time per
// keystroke, weighted by timed: 1500 ms over 5 strokes adds (300, 5). A row with no timed stroke
// adds to the counts but gives no speed.
int GatherKeys(CStatement& rows, std::array<KeyTotals, 256>& keys) {
    while (rows.Next()) {
        KeyTotals& key = keys[static_cast<std::size_t>(rows.Number(0) & 0xff)];
        key.correct += rows.Number(1);
        key.errors += rows.Number(2);
        const long long timed = rows.Number(3), ms = rows.Number(4);
        key.timed += timed;
        key.ms += ms;
        if (timed > 0) key.turns.emplace_back(static_cast<double>(ms) / timed, timed);
    }
    return rows.Error();
}

int RefreshDay(sqlite3* db, const std::string& learner, std::time_t time) {
    // The day's turns lie within two days of any of them, whatever the time zone.
    const std::string date = JournalLocalDate(time);
    // The UTC window of ±2 days lets turns_by_learner(learner, time) narrow the rows first. The
    // local-date test alone decides which turns belong to the day.
    const std::string from = JournalUtcText(time - 2 * 86400),
                      to = JournalUtcText(time + 2 * 86400);
    constexpr char kDayTurns[] =
        " FROM turns WHERE learner=?1 AND time>=?3 AND time<?4 AND date(time,'localtime')=?2";
    CStatement clearDay(db, "DELETE FROM days WHERE learner=?1 AND date=?2");
    CStatement clearKeys(db, "DELETE FROM key_days WHERE learner=?1 AND date=?2");
    // An aggregate without GROUP BY returns one row even when there are no turns. HAVING count(*)
    // > 0 keeps such a row of zero turns out of days.
    CStatement day(db, (std::string("INSERT INTO days SELECT ?1, ?2, count(*), sum(duration), "
                                    "sum(letters), sum(errors)") +
                        kDayTurns + " HAVING count(*) > 0")
                           .c_str());
    // The day's old rows are deleted before the new ones are written, so refreshing a day twice
    // still leaves a single set of rows. The first failure returns its code.
    for (CStatement* s : {&clearDay, &clearKeys, &day}) {
        s->Bind(1, learner).Bind(2, date).Bind(3, from).Bind(4, to);
        if (const int code = s->Run(); code != SQLITE_OK) return code;
    }
    CStatement rows(db,
                    "SELECT k.code, k.correct, k.errors, k.timed, k.ms FROM turn_keys k "
                    "WHERE k.turn IN (SELECT id FROM turns WHERE learner=?1 AND time>=?3 AND "
                    "time<?4 AND date(time,'localtime')=?2)");
    rows.Bind(1, learner).Bind(2, date).Bind(3, from).Bind(4, to);
    std::array<KeyTotals, 256> keys;
    if (const int code = GatherKeys(rows, keys); code != SQLITE_OK) return code;
    CStatement insert(db, "INSERT INTO key_days VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    for (int code = 0; code < 256; ++code) {
        KeyTotals& key = keys[static_cast<std::size_t>(code)];
        // A key gets a row as soon as it has a correct or an erroneous stroke, so a key with
        // errors alone is summarised too.
        if (key.correct == 0 && key.errors == 0) continue;
        const JournalKey figures = key.Figures(code);
        insert.Bind(1, learner).Bind(2, date).Bind(3, code).Bind(4, figures.correct);
        insert.Bind(5, figures.errors).Bind(6, figures.timed).Bind(7, figures.milliseconds);
        if (const int failed = insert.BindReal(8, figures.medianMs).Run(); failed != SQLITE_OK)
            return failed;
    }
    return SQLITE_OK;
}

int RefreshAllDays(sqlite3* db) {
    // Yields one row per learner and local day, with the earliest turn's time in epoch seconds as
    // the time passed to RefreshDay.
    CStatement days(db,
                    "SELECT learner, CAST(strftime('%s', min(time)) AS INTEGER) FROM turns "
                    "GROUP BY learner, date(time, 'localtime')");
    // Every row is read before any day is rewritten, so the SELECT is finished before days and
    // key_days change.
    std::vector<std::pair<std::string, std::time_t>> all;
    while (days.Next()) all.emplace_back(days.Text(0), static_cast<std::time_t>(days.Number(1)));
    if (days.Error() != SQLITE_OK) return days.Error();
    for (const auto& [learner, time] : all)
        if (const int code = RefreshDay(db, learner, time); code != SQLITE_OK) return code;
    return SQLITE_OK;
}

}  // namespace zav::journal
