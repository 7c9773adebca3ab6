#pragma once
// A speed test as the journal keeps it, and back.
#include "core/speedtest/test_record.h"
#include "core/stats/journal.h"

namespace zav {

JournalTest ToJournal(const SpeedTestRecord& record);
// A test the journal gave; an unknown text kind reads as prose. The characters typed are not
// kept: they come back from the characters typed correctly and the accuracy.
SpeedTestRecord FromJournal(const JournalTest& test);
std::vector<SpeedTestRecord> FromJournal(const std::vector<JournalTest>& tests);

}  // namespace zav
