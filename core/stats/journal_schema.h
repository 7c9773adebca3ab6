#pragma once
// The journal's tables and the steps that bring an older journal up to date, and the summaries
// that the writer keeps beside the turns: one row per learner and day, and one per learner, day
// and key, so that the charts read a few hundred rows instead of every keystroke.
#include <sqlite3.h>

#include <array>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "core/stats/journal_sql.h"

namespace zav::journal {

// The steps of the schema: step i brings a journal from version i to version i + 1.
const std::vector<const char*>& SchemaSteps();

// Brings the journal to CJournal::kVersion inside one write transaction, keeping every turn; two
// tutors may start at once. SQLITE_OK, SQLITE_ERROR with `version` above CJournal::kVersion for a
// journal of a newer tutor (left untouched), or the error that rolled the steps back.
int Migrate(sqlite3* db, int& version);
// The same steps without a transaction of their own, from `version` on.
int ApplySteps(sqlite3* db, int version);

// Recomputes the summaries of the local day of `time` for `learner` from its turns.
int RefreshDay(sqlite3* db, const std::string& learner, std::time_t time);
// Recomputes the summaries of every day of every learner.
int RefreshAllDays(sqlite3* db);

// The weighted median of (value, weight) pairs: the value at which half the weight is reached;
// 0 without weight. Sorts `values`.
double WeightedMedian(std::vector<std::pair<double, long long>>& values);

// One character's figures gathered over turns.
struct KeyTotals {
    long long correct = 0, errors = 0, timed = 0, ms = 0;
    std::vector<std::pair<double, long long>> turns;  // each turn's ms per keystroke, weighted

    JournalKey Figures(int code);
};
// Adds up rows of (code, correct, errors, timed, ms), one per turn and key: SQLITE_OK or the
// error that ended the rows.
int GatherKeys(CStatement& rows, std::array<KeyTotals, 256>& keys);

}  // namespace zav::journal
