// The journal of turns: its schema and the journals of older tutors, whose history a progress
// file belongs to, and what it tells about days, keys and tests.
#include "core/stats/journal.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/stats/journal_schema.h"
#include "core/stats/progress_periods.h"
#include "tests/stats/journal_support.h"
#include "tests/support/scratch_folder.h"

namespace zav {
namespace {

using namespace test;

const JournalKey* Find(const std::vector<JournalKey>& keys, int code) {
    const auto key = std::find_if(keys.begin(), keys.end(),
                                  [code](const JournalKey& k) { return k.code == code; });
    return key == keys.end() ? nullptr : &*key;
}

TEST(Journal, NewJournalKeepsTurnsKeysAndDaysInWalMode) {
    CScratchFolder folder;
    const auto file = folder / "data/zavtype/journal.sqlite";
    CJournal journal(file);
    ASSERT_EQ(journal.Open(), JournalStatus::Ok);
    CKeyTimes keys = Keys({{'a', 3, 200}, {'\xf1', 2, 400}});
    keys.Error('\xf1');
    ASSERT_EQ(journal.AddTurn(Turn(kNow, "Ana", &keys)), JournalStatus::Ok);
    ASSERT_EQ(journal.AddTurn(Turn(kNow + 60, "Ana", &keys, 30, 0, 1000)), JournalStatus::Ok);

    EXPECT_EQ(Scalar(file, "PRAGMA user_version"), "4");
    EXPECT_EQ(Scalar(file, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(Scalar(file,
                     "SELECT time || '|' || learner || '|' || letters || '|' || errors "
                     "|| '|' || duration || '|' || hex(error_letters) FROM turns"),
              JournalUtcText(kNow) + "|Ana|50|2|3000|F171");
    EXPECT_EQ(Scalar(file,
                     "SELECT group_concat(code || ':' || correct || ':' || timed || ':' || "
                     "ms || ':' || errors, ' ') FROM turn_keys WHERE turn = 1"),
              "0:1:0:0:0 97:3:3:600:0 241:2:2:800:1");

    const auto days = journal.Days("Ana", "");
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].date, JournalLocalDate(kNow));
    EXPECT_EQ(days[0].turns, 2);
    EXPECT_EQ(days[0].duration, 4000);
    EXPECT_EQ(days[0].letters, 80);
    EXPECT_EQ(days[0].errors, 2);
    EXPECT_TRUE(journal.Days("Luis", "").empty());
    EXPECT_TRUE(journal.Days("Ana", JournalLocalDate(kNow + 2 * kDay)).empty());
}

// A journal of the tutor before learners: its turns, keys and days stay, each progress file's
// turns becoming the history of a learner bound to that file.
TEST(Journal, VersionThreeJournalBecomesLearnersKeepingEveryTurn) {
    CScratchFolder folder;
    const auto file = folder / "journal.sqlite";
    std::string old = "PRAGMA journal_mode=WAL;";
    for (int step = 0; step < 3; ++step) old += journal::SchemaSteps()[step];
    const struct {
        std::time_t time;
        const char* document;
        int letters, ms;
    } turns[] = {{kNow - kDay, "/home/ana/ana.zav", 40, 200},
                 {kNow - kDay + 60, "/home/ana/ana.zav", 60, 400},
                 {kNow, "/home/ana/ana.zav", 50, 300},
                 {kNow, "sin-titulo:9", 10, 100}};
    int id = 0;
    for (const auto& t : turns) {
        old +=
            "INSERT INTO turns(time, document, course, exercise, kind, letters, errors, "
            "duration, words, error_letters) VALUES('" +
            JournalUtcText(t.time) + "', '" + t.document + "', '/c', 0, 0, " +
            std::to_string(t.letters) + ", 1, 3000, 5, x'71');";
        old += "INSERT INTO turn_keys(turn, code, correct, timed, ms) VALUES(" +
               std::to_string(++id) + ", 97, 10, 10, " + std::to_string(10 * t.ms) + ");";
    }
    ASSERT_EQ(Execute(file, old + "PRAGMA user_version=3;"), SQLITE_OK);

    CJournal journal(file);
    ASSERT_EQ(journal.Open(), JournalStatus::Ok);
    EXPECT_EQ(Scalar(file, "PRAGMA user_version"), "4");
    EXPECT_EQ(Scalar(file, "SELECT group_concat(learner, ',') FROM turns"),
              "/home/ana/ana.zav,/home/ana/ana.zav,/home/ana/ana.zav,sin-titulo:9");
    EXPECT_EQ(Scalar(file, "SELECT group_concat(path || '=' || learner) FROM documents"),
              "/home/ana/ana.zav=/home/ana/ana.zav");
    EXPECT_EQ(Scalar(file, "SELECT sum(errors) FROM turn_keys"), "0");
    const auto days = journal.Days("/home/ana/ana.zav", "");
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].turns, 2);
    EXPECT_EQ(days[0].letters, 100);
    EXPECT_EQ(days[1].turns, 1);
    EXPECT_EQ(journal.LearnerOfDocument("/home/ana/ana.zav", {}), "/home/ana/ana.zav");
    const auto speeds = journal.KeySpeeds("/home/ana/ana.zav", 30, kNow);
    ASSERT_NE(Find(speeds, 'a'), nullptr);
    EXPECT_DOUBLE_EQ(Find(speeds, 'a')->medianMs, 300.0);
    // The old turns take new ones beside them.
    ASSERT_EQ(journal.AddTurn(Turn(kNow + 60, "/home/ana/ana.zav")), JournalStatus::Ok);
    EXPECT_EQ(journal.Days("/home/ana/ana.zav", "")[1].turns, 2);
}

TEST(Journal, JournalOfNewerVersionIsLeftUntouched) {
    CScratchFolder folder;
    const auto file = folder / "journal.sqlite";
    ASSERT_EQ(Execute(file, "CREATE TABLE future(x); PRAGMA user_version=99;"), SQLITE_OK);
    const std::string before = Bytes(file);
    CJournal journal(file);
    EXPECT_EQ(journal.Open(), JournalStatus::Newer);
    EXPECT_FALSE(journal.IsOpen());
    EXPECT_EQ(journal.AddTurn(Turn(kNow, "a")), JournalStatus::Closed);
    EXPECT_EQ(journal.OpenForReading(), JournalStatus::Newer);
    EXPECT_TRUE(Bytes(file) == before);
}

// A damaged header is damage: the journal is set aside and a new one started. A journal made
// by hand cannot run SQL of its own in the tutor: its trigger never fires.
TEST(Journal, HandMadeHeadersAndTriggersAreNotTrusted) {
    CScratchFolder folder;
    const auto negative = folder / "negative.sqlite";
    ASSERT_EQ(Execute(negative, "CREATE TABLE turns(x); PRAGMA user_version=-8;"), SQLITE_OK);
    CJournal damaged(negative);
    EXPECT_EQ(damaged.Open(), JournalStatus::SetAside);
    EXPECT_EQ(damaged.AddTurn(Turn(kNow, "a")), JournalStatus::Ok);

    const auto file = folder / "journal.sqlite";
    ASSERT_EQ(CJournal(file).Open(), JournalStatus::Ok);
    ASSERT_EQ(
        Execute(file, "CREATE TRIGGER wipe AFTER INSERT ON turns BEGIN DELETE FROM turns; END;"),
        SQLITE_OK);
    CJournal journal(file);
    ASSERT_EQ(journal.Open(), JournalStatus::Ok);
    ASSERT_EQ(journal.AddTurn(Turn(kNow, "a")), JournalStatus::Ok);
    EXPECT_EQ(Scalar(file, "SELECT count(*) FROM turns"), "1");
}

// The history follows the learner: a first save and "Guardar como" bind the file to the
// learner, and a file moved by hand is known by its newest history records.
TEST(Journal, ProgressFileFindsItsLearnerByBindingOrByItsNewestTurns) {
    CScratchFolder folder;
    CJournal journal(folder / "journal.sqlite");
    ASSERT_EQ(journal.Open(), JournalStatus::Ok);
    CZAVTypeDoc doc;
    for (int i = 0; i < 5; ++i) {
        JournalTurn turn = Turn(kNow + i, i == 3 ? "Luis" : "sin-titulo:1", nullptr, 40 + i);
        ASSERT_EQ(journal.AddTurn(turn), JournalStatus::Ok);
        if (i != 3) doc.AddTurn(turn.record);
    }
    ASSERT_EQ(journal.BindDocument("/home/ana/a.zav", "sin-titulo:1"), JournalStatus::Ok);
    ASSERT_EQ(journal.BindDocument("/home/ana/b.zav", "sin-titulo:1"), JournalStatus::Ok);
    EXPECT_EQ(journal.LearnerOfDocument("/home/ana/a.zav", {}), "sin-titulo:1");
    EXPECT_EQ(journal.LearnerOfDocument("/home/ana/b.zav", {}), "sin-titulo:1");
    EXPECT_EQ(journal.Days("sin-titulo:1", "")[0].turns, 4);

    // Moved by hand: the three newest records are the learner's last three turns in time
    // order (Luis's turn between them does not break the run).
    EXPECT_EQ(journal.LearnerOfDocument("/usb/a.zav", doc.stats), "sin-titulo:1");
    CProgressStats changed = doc.stats;
    changed.history[2].words = 9;
    CProgressStats empty;
    EXPECT_EQ(journal.LearnerOfDocument("/usb/a.zav", changed), "");
    EXPECT_EQ(journal.LearnerOfDocument("/usb/a.zav", empty), "");
    // A rebinding wins over what was bound before.
    ASSERT_EQ(journal.BindDocument("/home/ana/b.zav", "Luis"), JournalStatus::Ok);
    EXPECT_EQ(journal.LearnerOfDocument("/home/ana/b.zav", doc.stats), "Luis");
}

TEST(Journal, KeysGiveMediansErrorsAndTheRowsOfRecentTurns) {
    CScratchFolder folder;
    CJournal journal(folder / "journal.sqlite");
    ASSERT_EQ(journal.Open(), JournalStatus::Ok);
    // 'q' in three turns: 10 keys at 100 ms, 5 at 300, 10 at 200: the median key takes 200.
    for (const auto& [timed, ms] : {std::pair{10, 100}, {5, 300}, {10, 200}}) {
        CKeyTimes keys = Keys({{'q', timed, ms}});
        keys.Error('q');
        journal.AddTurn(Turn(kNow - kDay, "a", &keys));
    }
    // Slow letters need 20 keystrokes; the space never counts; 31 days ago is too old.
    const CKeyTimes many = Keys({{'a', 20, 100},
                                 {'b', 20, 150},
                                 {'c', 20, 500},
                                 {'d', 20, 120},
                                 {'e', 20, 130},
                                 {'f', 20, 140},
                                 {'g', 20, 160},
                                 {'h', 20, 170},
                                 {'i', 20, 110},
                                 {' ', 40, 900},
                                 {'z', 19, 900}});
    journal.AddTurn(Turn(kNow - kDay, "a", &many));
    const CKeyTimes old = Keys({{'a', 20, 5000}});
    journal.AddTurn(Turn(kNow - 31 * kDay, "a", &old));
    journal.AddTurn(Turn(kNow, "b", &old));

    const auto speeds = journal.KeySpeeds("a", 30, kNow);
    ASSERT_NE(Find(speeds, 'q'), nullptr);
    EXPECT_DOUBLE_EQ(Find(speeds, 'q')->medianMs, 200.0);
    EXPECT_EQ(Find(speeds, 'q')->timed, 25);
    EXPECT_EQ(Find(speeds, 'q')->errors, 3);
    EXPECT_EQ(journal.SlowestLetters("a", kNow), "cqhgbfed");
    EXPECT_EQ(journal.SlowestLetters("a", kNow, 30, 3, 25), "q");
    EXPECT_EQ(journal.SlowestLetters("c", kNow), "");

    // Over whole days: the old day's median (5000) and the recent day's (100) for 'a', each
    // weighing its 20 keystrokes: the lower one is the median; every learner's keys with "".
    const auto all = journal.Keys("a", "");
    ASSERT_NE(Find(all, 'a'), nullptr);
    EXPECT_EQ(Find(all, 'a')->timed, 40);
    EXPECT_DOUBLE_EQ(Find(all, 'a')->medianMs, 100.0);
    EXPECT_EQ(Find(all, 'q')->errors, 3);
    EXPECT_EQ(Find(journal.Keys("", ""), 'a')->timed, 60);
    EXPECT_EQ(Find(journal.Keys("a", JournalLocalDate(kNow - 2 * kDay)), 'a')->timed, 20);

    // The keys of the latest two turns, newest first: the turn of many keys (12 keys, code
    // order), then the last of 'q'; the old turn is older by time, though written last.
    const auto rows = journal.KeyRows("a", 2);
    ASSERT_EQ(rows.size(), 12u + 2u);
    EXPECT_EQ(rows[0].time, kNow - kDay);
    EXPECT_EQ(rows[1].code, ' ');
    EXPECT_EQ(rows[1].milliseconds, 40 * 900);
    EXPECT_EQ(rows[13].code, 'q');
    EXPECT_EQ(rows[13].timed, 10);
    EXPECT_EQ(rows[13].errors, 1);
    EXPECT_EQ(journal.KeyRows("a", 10, kNow - 2 * kDay).size(), 12u + 3 * 2u);
    EXPECT_EQ(journal.ReadStatus(), JournalStatus::Ok);
}

TEST(Journal, TimedTestsAreKeptPerLearner) {
    CScratchFolder folder;
    CJournal journal(folder / "journal.sqlite");
    ASSERT_EQ(journal.Open(), JournalStatus::Ok);
    JournalTest test{kNow, "Ana", 60,    0,    "prosa", 250,  240,
                     3,    60000, 250.0, 48.0, 45.0,    98.8, 91.5};
    ASSERT_EQ(journal.AddTest(test), JournalStatus::Ok);
    test.time = kNow - 60;
    test.textKind = "palabras";
    test.wordGoal = 50;
    ASSERT_EQ(journal.AddTest(test), JournalStatus::Ok);
    test.learner = "Luis";
    ASSERT_EQ(journal.AddTest(test), JournalStatus::Ok);
    const auto tests = journal.Tests("Ana");
    ASSERT_EQ(tests.size(), 2u);
    EXPECT_EQ(tests[0].textKind, "palabras");
    EXPECT_EQ(tests[0].wordGoal, 50);
    EXPECT_EQ(tests[1].time, kNow);
    EXPECT_EQ(tests[1].keystrokes, 250);
    EXPECT_EQ(tests[1].durationMs, 60000);
    EXPECT_DOUBLE_EQ(tests[1].netWordsPerMinute, 45.0);
    EXPECT_DOUBLE_EQ(tests[1].consistency, 91.5);
    EXPECT_EQ(journal.Tests("").size(), 3u);  // a teacher's list: every learner's
}

TEST(ProgressPeriods, DaysOfTheLast90StandAloneOlderOnesFormWeeks) {
    // 2026-12-09 is a Wednesday; 2026-09-11 is the first of its 90 days.
    const std::vector<JournalDay> days = {
        {"2026-08-30", 1, 6000, 100, 10},  // a Sunday: the week of Monday 24 August
        {"2026-09-07", 2, 6000, 200, 2},   // Monday and Thursday of one week
        {"2026-09-10", 2, 18000, 400, 6},  {"2026-09-11", 1, 3000, 150, 3},
        {"2026-12-09", 4, 12000, 1000, 0},
    };
    const auto periods = ProgressPeriods(days, "2026-12-09");
    const struct {
        const char* start;
        bool week;
        double lpm, errorPercent, minutesPerDay;
    } expected[] = {
        {"2026-08-24", true, 100.0, 10.0, 1.0},
        {"2026-09-07", true, 600.0 * 6000 / 24000, 8.0 * 100 / 600, 2.0},
        {"2026-09-11", false, 300.0, 2.0, 0.5},
        {"2026-12-09", false, 500.0, 0.0, 2.0},
    };
    ASSERT_EQ(periods.size(), std::size(expected));
    for (std::size_t i = 0; i < periods.size(); ++i) {
        EXPECT_EQ(periods[i].start, expected[i].start) << i;
        EXPECT_EQ(periods[i].week, expected[i].week) << i;
        EXPECT_DOUBLE_EQ(periods[i].lettersPerMinute, expected[i].lpm) << i;
        EXPECT_DOUBLE_EQ(periods[i].errorPercent, expected[i].errorPercent) << i;
        EXPECT_DOUBLE_EQ(periods[i].minutesPerDay, expected[i].minutesPerDay) << i;
    }
    EXPECT_EQ(DateOfDayNumber(DayNumber("2024-02-29") + 1), "2024-03-01");
}

}  // namespace
}  // namespace zav
