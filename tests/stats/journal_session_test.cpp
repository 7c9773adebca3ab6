// The journal as a tutor uses it: turns that could not be written are kept and written with the
// next one once the lock or the folder is back, and the history follows the learner through
// saves, moves and names.
#include "core/stats/journal_session.h"

#include <gtest/gtest.h>

#include "tests/stats/journal_support.h"
#include "tests/support/scratch_folder.h"

namespace zav {
namespace {

using namespace test;

TEST(JournalSession, TurnsKeptThroughALockAreWrittenWhenItGoes) {
    CScratchFolder folder;
    const auto file = folder / "journal.sqlite";
    CJournalSession session(50);
    session.Use(file);
    session.Untitled("sin-titulo:1");
    ASSERT_EQ(session.AddTurn(Turn(kNow, "")).status, JournalStatus::Ok);
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    for (int i = 1; i <= 3; ++i) {
        const JournalReport report = session.AddTurn(Turn(kNow + i * 60, "", nullptr, 40 + i));
        EXPECT_EQ(report.status, JournalStatus::Locked);
        EXPECT_EQ(report.kept, static_cast<std::size_t>(i));
    }
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    const JournalReport back = session.AddTurn(Turn(kNow + 240, "", nullptr, 44));
    EXPECT_EQ(back.status, JournalStatus::Ok);
    EXPECT_EQ(back.written, 4);
    EXPECT_EQ(back.kept, 0u);
    EXPECT_EQ(
        Scalar(file, "SELECT group_concat(letters) FROM (SELECT letters FROM turns ORDER BY id)"),
        "50,41,42,43,44");
    EXPECT_EQ(Scalar(file, "SELECT count(DISTINCT learner) FROM turns"), "1");
}

// A folder that cannot be made keeps the turns; once it can, they are written under the
// learners they were typed for, a progress file's learner found by its binding.
TEST(JournalSession, TurnsKeptWithoutAJournalKeepTheirLearners) {
    CScratchFolder folder;
    {
        CJournal earlier(folder / "earlier.sqlite");
        ASSERT_EQ(earlier.Open(), JournalStatus::Ok);
        ASSERT_EQ(earlier.BindDocument("/aula/ana.zav", "Ana"), JournalStatus::Ok);
    }
    const auto blocked = folder / "data";
    folder.Write("data", "not a folder");
    CJournalSession session;
    session.Use(blocked / "journal.sqlite");
    session.Opened("/aula/ana.zav", {});
    EXPECT_EQ(session.AddTurn(Turn(kNow, "")).status, JournalStatus::Unwritable);
    EXPECT_FALSE(session.Progress(kNow).has_value());
    session.Untitled("sin-titulo:2");
    EXPECT_EQ(session.AddTurn(Turn(kNow + 60, "")).kept, 2u);

    std::filesystem::remove(blocked);
    std::filesystem::create_directory(blocked);
    std::filesystem::rename(folder / "earlier.sqlite", blocked / "journal.sqlite");
    const JournalReport report = session.AddTurn(Turn(kNow + 120, ""));
    EXPECT_EQ(report.status, JournalStatus::Ok);
    EXPECT_EQ(report.written, 3);
    EXPECT_EQ(Scalar(blocked / "journal.sqlite",
                     "SELECT group_concat(learner) FROM (SELECT learner FROM turns ORDER BY id)"),
              "Ana,sin-titulo:2,sin-titulo:2");
}

TEST(JournalSession, HistoryFollowsTheLearnerThroughSavesMovesAndNames) {
    CScratchFolder folder;
    CJournalSession session;
    session.Use(folder / "journal.sqlite");
    // Typed untitled, then saved twice ("Guardar", "Guardar como").
    session.Untitled("sin-titulo:1");
    CZAVTypeDoc doc;
    for (int i = 0; i < 3; ++i) {
        const JournalTurn turn = Turn(kNow + i, "", nullptr, 30 + i);
        doc.AddTurn(turn.record);
        ASSERT_EQ(session.AddTurn(turn).status, JournalStatus::Ok);
    }
    EXPECT_EQ(session.Saved("/home/ana/a.zav").status, JournalStatus::Ok);
    EXPECT_EQ(session.Saved("/home/ana/b.zav").status, JournalStatus::Ok);
    const struct {
        const char* path;
        bool sameHistory;
        std::string learner;
    } files[] = {
        {"/home/ana/a.zav", false, "sin-titulo:1"},               // bound by the first save
        {"/home/ana/b.zav", false, "sin-titulo:1"},               // and by "Guardar como"
        {"/media/usb/a.zav", true, "sin-titulo:1"},               // moved by hand: its newest turns
        {"/media/usb/other.zav", false, "/media/usb/other.zav"},  // a learner of its own
    };
    for (const auto& f : files) {
        session.Opened(f.path, f.sameHistory ? doc.stats : CProgressStats{});
        EXPECT_EQ(session.Learner(), f.learner) << f.path;
    }
    // The moved file is bound now, and its progress shows the turns typed untitled.
    session.Opened("/media/usb/a.zav", {});
    EXPECT_EQ(session.Learner(), "sin-titulo:1");
    const auto periods = session.Progress(kNow);
    ASSERT_TRUE(periods.has_value());
    ASSERT_EQ(periods->size(), 1u);
    EXPECT_EQ(periods->at(0).turns, 3);

    // A learner by name, whose file is bound to them.
    session.Named("Ana", "/home/ana/.local/share/zavtype/Ana.zav");
    EXPECT_EQ(session.AddTurn(Turn(kNow + 10, "")).status, JournalStatus::Ok);
    session.Opened("/home/ana/.local/share/zavtype/Ana.zav", {});
    EXPECT_EQ(session.Learner(), "Ana");
    EXPECT_EQ(session.Progress(kNow)->at(0).turns, 1);
    const auto rows = session.KeyRows(10, 0);
    ASSERT_TRUE(rows.has_value());
    EXPECT_TRUE(rows->empty());  // her one turn had no keys
}

}  // namespace
}  // namespace zav
