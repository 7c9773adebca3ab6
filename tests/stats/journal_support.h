#pragma once
// What the journal's tests share: turns and key tables made up to order, and SQLite itself to
// look into a journal or to make one the way an older tutor did.
#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <tuple>

#include "core/stats/journal.h"

namespace zav::test {

inline constexpr std::time_t kNow = 1'765'000'000;  // December 2025
inline constexpr std::time_t kDay = 86400;

inline JournalTurn Turn(std::time_t time, const std::string& learner,
                        const CKeyTimes* keys = nullptr, int letters = 50, int errors = 2,
                        int duration = 3000) {
    JournalTurn turn;
    turn.time = time;
    turn.learner = learner;
    turn.course = "/cursos/Default";
    turn.record.letters = letters;
    turn.record.errors = errors;
    turn.record.duration = duration;
    turn.record.errorLetters = "\xf1q";
    if (keys) turn.SetKeys(*keys);
    return turn;
}

// A table of keys where `code` took `ms` milliseconds on each of `timed` keystrokes.
inline CKeyTimes Keys(std::initializer_list<std::tuple<char, int, int>> keys) {
    CKeyTimes times;
    TimeStamp now{0, 0};
    times.Correct(0, now);  // opens the turn: later keys have intervals
    for (const auto& [code, timed, ms] : keys)
        for (int i = 0; i < timed; ++i) {
            now.milliseconds += ms;
            now.seconds += now.milliseconds / 1000;
            now.milliseconds %= 1000;
            times.Correct(static_cast<unsigned char>(code), now);
        }
    return times;
}

// The first column of the first row of `sql`, through a read-only connection of its own.
inline std::string Scalar(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    std::string value = "<none>";
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

// Runs `sql` on `file`; SQLite's result.
inline int Execute(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return code;
}

inline std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace zav::test
