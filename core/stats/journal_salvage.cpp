#include "core/stats/journal_salvage.h"

#include <limits>
#include <string>

#include "core/stats/journal_schema.h"
#include "core/stats/journal_sql.h"

namespace zav::journal {
namespace {

// Past this many unreadable ids in a row (the turns of a damaged inner page of the table), and
// with no readable end to aim at, the damaged part is taken to reach the end of the table.
constexpr long long kMaxMisses = 20000;

// Copies the rows of `select` (every column, in order) into `insert`, skipping what fails;
// the number copied.
int CopyRows(CStatement& select, CStatement& insert, int columns) {
    int copied = 0;
    while (select.Next()) {
        for (int column = 0; column < columns; ++column)
            insert.BindColumn(column + 1, select, column);
        if (insert.Run() == SQLITE_OK) ++copied;
    }
    return copied;
}

int CopyTurns(sqlite3* from, int version, sqlite3* into) {
    const std::string learner = version >= 4 ? "learner" : "document";
    CStatement turns(from, ("SELECT id, time, " + learner +
                            ", course, exercise, kind, letters, errors, duration, words, "
                            "error_letters FROM turns WHERE id > ?1 ORDER BY id")
                               .c_str());
    CStatement keys(from, version >= 4 ? "SELECT turn, code, correct, timed, ms, errors "
                                         "FROM turn_keys WHERE turn = ?1"
                                       : "SELECT turn, code, correct, timed, ms, 0 "
                                         "FROM turn_keys WHERE turn = ?1");
    CStatement insertTurn(into,
                          "INSERT INTO turns(id, time, learner, course, exercise, kind, letters, "
                          "errors, duration, words, error_letters) "
                          "VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11)");
    CStatement insertKey(into,
                         "INSERT INTO turn_keys(turn, code, correct, timed, ms, errors) "
                         "VALUES(?1,?2,?3,?4,?5,?6)");
    // The last id, when the end of the table can be read: the copy need not look beyond it.
    long long top = std::numeric_limits<long long>::max();
    CStatement last(from, "SELECT max(id) FROM turns");
    if (last.Next()) top = last.Number(0);

    int saved = 0;
    long long after = 0, misses = 0;
    while (after < top && misses < kMaxMisses) {
        turns.Reset();
        turns.Bind(1, after);
        int code;
        while ((code = turns.Step()) == SQLITE_ROW) {
            misses = 0;
            after = turns.Number(0);
            for (int column = 0; column < 11; ++column)
                insertTurn.BindColumn(column + 1, turns, column);
            if (insertTurn.Run() != SQLITE_OK) continue;
            ++saved;
            keys.Reset();
            CopyRows(keys.Bind(1, after), insertKey, 6);
        }
        if (code == SQLITE_DONE) break;
        // A damaged page: go on with the next id.
        ++after;
        ++misses;
    }
    return saved;
}

}  // namespace

int SalvageJournal(const std::filesystem::path& damaged, sqlite3* into) {
    sqlite3* from = nullptr;
    int version = 0;
    int saved = 0;
    if (OpenForReading(damaged, 0, &from, true) == SQLITE_OK &&
        ReadVersion(from, version) == SQLITE_OK && Exec(into, "BEGIN;") == SQLITE_OK) {
        saved = CopyTurns(from, version, into);
        if (version >= 4) {
            CStatement documents(from, "SELECT path, learner FROM documents");
            CStatement bind(into, "INSERT OR REPLACE INTO documents(path, learner) VALUES(?1,?2)");
            CopyRows(documents, bind, 2);
            CStatement tests(from, "SELECT * FROM tests ORDER BY id");
            CStatement insert(into,
                              "INSERT INTO tests VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,"
                              "?13,?14,?15)");
            CopyRows(tests, insert, 15);
        } else {
            // As the schema's own step does: the turns of a progress file become its learner's.
            Exec(into,
                 "INSERT OR IGNORE INTO documents SELECT DISTINCT learner, learner FROM turns "
                 "WHERE learner LIKE '/%';");
        }
        const int summaries = RefreshAllDays(into);
        Exec(into, summaries == SQLITE_OK ? "COMMIT;" : "ROLLBACK;");
        if (summaries != SQLITE_OK) saved = 0;
    }
    sqlite3_close(from);
    return saved;
}

}  // namespace zav::journal
