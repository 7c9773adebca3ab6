#pragma once
// The list of a learner's speed tests for a teacher: a table to read in a terminal and CSV for a
// spreadsheet, each with a header line and one line per test, in the order given. Text is
// Windows-1252 bytes, like every text of the core; dates are local time.
#include <span>
#include <string>

#include "core/speedtest/test_record.h"

namespace zav {

// Columns: date and time, learner, length, text, keystrokes a minute, words a minute, net words
// a minute, accuracy in per cent, consistency in per cent ("-" when the test was too short).
std::string TestsTable(std::span<const SpeedTestRecord> records);

// Columns: date (YYYY-MM-DD HH:MM:SS), learner (quoted), length, unit ("seconds" or "words"),
// text, keystrokes, characters, typed, errors, seconds, kpm, wpm, net_wpm, accuracy,
// consistency (empty when the test was too short). Lines end in LF.
std::string TestsCsv(std::span<const SpeedTestRecord> records);

}  // namespace zav
