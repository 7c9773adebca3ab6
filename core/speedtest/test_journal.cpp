/*
 * Maps a speed test to the journal's flat record and back. In the journal, a test of words keeps
 * its goal together with its measured whole seconds, while a timed test keeps its limit and a goal
 * of 0. FromJournal tells the unit apart by that goal and rebuilds the one count the journal does
 * not hold.
 */
#include "core/speedtest/test_journal.h"

#include <cmath>

namespace zav {

JournalTest ToJournal(const SpeedTestRecord& record) {
    const TestFigures& f = record.figures;
    JournalTest test;
    test.time = record.time;
    test.learner = record.learner;
    const bool words = record.length.unit == LengthUnit::Words;
    // Integer division truncates, so a test of words lasting 47800 ms is stored as 47 seconds.
    test.seconds = words ? static_cast<int>(f.durationMs / 1000) : record.length.amount;
    test.wordGoal = words ? record.length.amount : 0;
    test.textKind = TextKindName(record.text);
    test.keystrokes = f.keystrokes;
    test.characters = f.characters;
    test.errors = f.errors;
    test.durationMs = f.durationMs;
    test.keystrokesPerMinute = f.keystrokesPerMinute;
    test.wordsPerMinute = f.wordsPerMinute;
    test.netWordsPerMinute = f.netWordsPerMinute;
    test.accuracy = f.accuracy;
    test.consistency = f.consistency;
    return test;
}

SpeedTestRecord FromJournal(const JournalTest& test) {
    SpeedTestRecord record;
    record.time = test.time;
    record.learner = test.learner;
    // A positive goal marks a test of words; any other goal reads as a timed test of `seconds`.
    record.length = test.wordGoal > 0 ? TestLength{LengthUnit::Words, test.wordGoal}
                                      : TestLength{LengthUnit::Seconds, test.seconds};
    record.text = TextKindFromName(test.textKind).value_or(TextKind::Prose);
    TestFigures& f = record.figures;
    f.keystrokes = test.keystrokes;
    f.characters = test.characters;
    f.errors = test.errors;
    f.durationMs = test.durationMs;
    f.keystrokesPerMinute = test.keystrokesPerMinute;
    f.wordsPerMinute = test.wordsPerMinute;
    f.netWordsPerMinute = test.netWordsPerMinute;
    f.accuracy = test.accuracy;
    f.consistency = test.consistency;
    // accuracy = 100 × characters ÷ typed; with no character right, at least one per error.
    f.typed = test.accuracy > 0
                  ? static_cast<int>(std::lround(100.0 * f.characters / test.accuracy))
                  : f.errors;
    return record;
}

std::vector<SpeedTestRecord> FromJournal(const std::vector<JournalTest>& tests) {
    std::vector<SpeedTestRecord> records;
    records.reserve(tests.size());
    // The records come out in the journal's order.
    for (const JournalTest& test : tests) records.push_back(FromJournal(test));
    return records;
}

}  // namespace zav
