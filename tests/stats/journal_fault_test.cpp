// The journal under faults, with real files and processes: a damaged journal gives up every turn
// it can still read, a lock or a full disk costs the turn at hand and nothing after it, readers
// never change a file, and network homes get a log that works there.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "core/stats/journal.h"
#include "core/stats/journal_sql.h"
#include "tests/stats/journal_support.h"
#include "tests/support/scratch_folder.h"

namespace zav {
namespace {

using namespace test;

// A journal of `count` turns of "Ana", one a minute, whose figures follow from their ids.
void WriteTurns(const std::filesystem::path& file, int count) {
    CJournal journal(file);
    ASSERT_EQ(journal.Open(), JournalStatus::Ok);
    const CKeyTimes keys = Keys({{'a', 5, 200}, {'s', 5, 250}});
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(journal.AddTurn(Turn(kNow - count * 1200 + i * 1200, "Ana", &keys, 10 + i % 50)),
                  JournalStatus::Ok);
}

// Overwrites page `page` (1-based) of `file` with garbage.
void Scribble(const std::filesystem::path& file, long long page) {
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp((page - 1) * 4096);
    out << std::string(4096, 'x');
}

TEST(JournalFaults, DamagedJournalIsSetAsideAndItsReadableTurnsCarriedOver) {
    constexpr int kTurns = 1500;
    // Garbage, a journal cut to half its length, and one whose table of turns lost its root: the
    // first two are seen when opened, the last when a turn is written.
    for (const char* damage : {"garbage", "cut", "root"}) {
        SCOPED_TRACE(damage);
        CScratchFolder folder;
        const auto file = folder / "journal.sqlite";
        if (damage == std::string("garbage")) {
            folder.Write("journal.sqlite", std::string(8192, 'x'));
        } else {
            WriteTurns(file, kTurns);
            if (damage == std::string("cut"))
                std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
            else
                Scribble(file, std::stoll(Scalar(file,
                                                 "SELECT rootpage FROM sqlite_schema "
                                                 "WHERE name = 'turns'")));
        }
        const std::string damaged = Bytes(file);
        CJournal journal(file);
        JournalStatus status = journal.Open();
        if (status == JournalStatus::Ok) status = journal.AddTurn(Turn(kNow, "Ana"));
        ASSERT_EQ(status, JournalStatus::SetAside);
        EXPECT_TRUE(Bytes(journal.SetAsidePath()) == damaged);
        EXPECT_EQ(journal.AddTurn(Turn(kNow + 60, "Ana")), JournalStatus::Ok);
        const int saved = journal.SalvagedTurns();
        const int added = damage == std::string("root") ? 2 : 1;
        journal.Close();
        EXPECT_EQ(Scalar(file, "PRAGMA integrity_check"), "ok");
        EXPECT_EQ(Scalar(file, "SELECT count(*) FROM turns"), std::to_string(saved + added));
        EXPECT_EQ(Scalar(file, "SELECT sum(turns) FROM days"), std::to_string(saved + added));
        if (damage != std::string("cut")) {
            EXPECT_EQ(saved, 0);
            continue;
        }
        // The turns in the pages left are carried over whole, with their keys.
        EXPECT_GT(saved, 100);
        EXPECT_LT(saved, kTurns);
        const std::string before = "SELECT count(*) FROM turns WHERE time < '" +
                                   JournalUtcText(kNow) + "' AND letters != 10 + (id - 1) % 50";
        EXPECT_EQ(Scalar(file, before.c_str()), "0");
        EXPECT_GT(std::stoi(Scalar(file, "SELECT count(*) FROM turn_keys WHERE code = 97")), 100);
        EXPECT_EQ(Scalar(file, "SELECT count(*) FROM turn_keys WHERE code = 97 AND ms != 1000"),
                  "0");
    }
}

// A lock held by another program, or a full disk, fails the write at hand and leaves the
// journal open: the same turn is written when the lock or the space is back.
TEST(JournalFaults, LockCostsTheWriteAtHandOnly) {
    CScratchFolder folder;
    const auto file = folder / "journal.sqlite";
    CJournal journal(file, 50);
    ASSERT_EQ(journal.Open(), JournalStatus::Ok);
    ASSERT_EQ(journal.AddTurn(Turn(kNow, "Ana")), JournalStatus::Ok);
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(journal.AddTurn(Turn(kNow + 60, "Ana")), JournalStatus::Locked);
    EXPECT_TRUE(journal.IsOpen());
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(journal.AddTurn(Turn(kNow + 60, "Ana")), JournalStatus::Ok);
    EXPECT_EQ(journal.Days("Ana", "")[0].turns, 2);
}

TEST(JournalFaults, FullDiskCostsTheWriteAtHandOnly) {
    CScratchFolder folder;
    const auto disk = folder / "disk";
    std::filesystem::create_directory(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs root)";
    const auto filler = disk / "filler";
    JournalStatus status = JournalStatus::Ok;
    int written = 0;
    std::string count;
    {
        CJournal journal(disk / "journal.sqlite");
        status = journal.Open();
        // Half the disk taken by another file, the rest by turns.
        { std::ofstream(filler, std::ios::binary) << std::string(120 * 1024, 'f'); }
        JournalTurn turn = Turn(kNow, "Ana");
        turn.record.errorLetters = std::string(2000, 'x');
        for (; status == JournalStatus::Ok && written < 5000; ++written)
            status = journal.AddTurn(turn);
        EXPECT_EQ(status, JournalStatus::Full);
        EXPECT_TRUE(journal.IsOpen());
        std::filesystem::remove(filler);
        EXPECT_EQ(journal.AddTurn(turn), JournalStatus::Ok);
        journal.Close();
        count = Scalar(disk / "journal.sqlite", "SELECT count(*) FROM turns");
    }
    umount(disk.c_str());
    EXPECT_GT(written, 1);
    EXPECT_EQ(count, std::to_string(written));
}

// Runs `body` in a child process as the user "nobody", so that permissions hold for a test run
// as root; its exit status is the journal status it returns. 77: the child could not drop.
int AsNobody(const std::function<JournalStatus()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(77);
        _exit(static_cast<int>(body()));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(JournalFaults, ReadOnlyFolderIsReadButNeverWritten) {
    CScratchFolder folder;
    chmod(folder.Path().c_str(), 0755);
    const auto locked = folder / "locked";
    const auto existing = folder / "existing/zavtype/journal.sqlite";
    WriteTurns(existing, 3);
    std::filesystem::create_directory(locked);
    for (const auto& dir : {locked, folder / "existing", existing.parent_path()})
        chmod(dir.c_str(), 0555);
    const std::string before = Bytes(existing);
    // A folder that cannot be made, and a journal in a folder that cannot be written.
    for (const auto& file : {locked / "zavtype/journal.sqlite", existing}) {
        const int status = AsNobody([&] {
            CJournal journal(file);
            const JournalStatus opened = journal.Open();
            return opened != JournalStatus::Ok ? opened : journal.AddTurn(Turn(kNow, "b"));
        });
        if (status == 77) GTEST_SKIP() << "cannot run as nobody";
        EXPECT_EQ(status, static_cast<int>(JournalStatus::Unwritable)) << file;
    }
    // Its write-ahead log's shared memory cannot be made there: read as it stands.
    const int read = AsNobody([&] {
        CJournal journal(existing);
        const JournalStatus opened = journal.OpenForReading();
        if (opened != JournalStatus::Ok) return opened;
        return journal.Days("Ana", "").at(0).turns == 3 ? journal.ReadStatus()
                                                        : JournalStatus::Failed;
    });
    EXPECT_EQ(read, static_cast<int>(JournalStatus::Ok));
    EXPECT_TRUE(Bytes(existing) == before);
    EXPECT_FALSE(std::filesystem::exists(existing.string() + "-shm"));
    for (const auto& dir : {locked, folder / "existing", existing.parent_path()})
        chmod(dir.c_str(), 0755);
}

TEST(JournalFaults, TwoTutorsWriteTogetherWithoutLoss) {
    CScratchFolder folder;
    const auto file = folder / "journal.sqlite";
    constexpr int kTurns = 150;
    pid_t children[2];
    for (pid_t& child : children) {
        child = fork();
        if (child == 0) {
            CJournal journal(file, 5000);
            JournalStatus status = journal.Open();
            const CKeyTimes keys = Keys({{'a', 2, 150}, {'b', 1, 90}});
            for (int i = 0; status == JournalStatus::Ok && i < kTurns; ++i)
                status = journal.AddTurn(Turn(kNow, "Ana", &keys));
            _exit(static_cast<int>(status));  // 0 is Ok
        }
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(JournalStatus::Ok));
    }
    EXPECT_EQ(Scalar(file, "SELECT count(*) FROM turns"), std::to_string(2 * kTurns));
    EXPECT_EQ(Scalar(file, "SELECT count(*) FROM turn_keys"), std::to_string(6 * kTurns));
    EXPECT_EQ(Scalar(file, "SELECT turns FROM days"), std::to_string(2 * kTurns));
}

// NFS and SMB homes share no memory between machines: a rollback journal there. The type of a
// real local folder is read with statfs and is not taken for a network one.
TEST(JournalFaults, NetworkFileSystemGetsARollbackJournal) {
    const struct {
        long type;
        bool network;
    } types[] = {{0x6969, true},      {0xFF534D42, true}, {0xFE534D42, true},  {0x517B, true},
                 {0x65735546, true},  {0xEF53, false},    {0x01021994, false}, {0x58465342, false},
                 {0x9123683E, false}, {0, false}};
    for (const auto& t : types)
        EXPECT_EQ(journal::IsNetworkFileSystem(t.type), t.network) << std::hex << t.type;

    CScratchFolder folder;
    EXPECT_NE(journal::FileSystemType(folder.Path()), 0);
    EXPECT_FALSE(journal::IsNetworkFileSystem(journal::FileSystemType(folder.Path())));
    for (const bool nfs : {true, false}) {
        const auto file = folder / (nfs ? "nfs.sqlite" : "local.sqlite");
        CJournal journal(file);
        std::filesystem::path asked;
        if (nfs)
            journal.SetFileSystemProbe([&asked](const std::filesystem::path& path) {
                asked = path;
                return 0x6969L;
            });
        ASSERT_EQ(journal.Open(), JournalStatus::Ok);
        ASSERT_EQ(journal.AddTurn(Turn(kNow, "Ana")), JournalStatus::Ok);
        EXPECT_EQ(Scalar(file, "PRAGMA journal_mode"), nfs ? "delete" : "wal");
        if (nfs) {
            EXPECT_EQ(asked, folder.Path());
        }
    }
}

}  // namespace
}  // namespace zav
