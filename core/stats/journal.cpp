// The journal's connection and its writing: opening for writing or for reading, the turns, tests
// and documents written, and the recovery of a damaged journal.
#include "core/stats/journal.h"

#include <chrono>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "core/app/learners.h"
#include "core/stats/journal_salvage.h"
#include "core/stats/journal_schema.h"
#include "core/stats/journal_sql.h"

namespace zav {

using namespace journal;

namespace {

// WAL lets readers and one writer work side by side; NORMAL syncs at checkpoints only, so a turn's
// commit costs no disk flush and a crash can lose at most the last turns, never the journal.
// The switch needs the file to itself and SQLite does not wait for it: when a second tutor opens a
// new journal while the first is switching it, it waits here until it reads the file as WAL.
int SwitchToWal(sqlite3* db, int busyMilliseconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(busyMilliseconds);
    int code = Exec(db, "PRAGMA journal_mode=WAL;");
    while ((code & 0xff) == SQLITE_BUSY && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // A read tells the connection that another one has switched the file already.
        int version = 0;
        if ((code = ReadVersion(db, version)) == SQLITE_OK)
            code = Exec(db, "PRAGMA journal_mode=WAL;");
    }
    return code == SQLITE_OK ? Exec(db, "PRAGMA synchronous=NORMAL;") : code;
}

std::string TimeText(std::time_t time, bool utc, const char* format) {
    std::tm parts{};
    if (utc)
        gmtime_r(&time, &parts);
    else
        localtime_r(&time, &parts);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, format, &parts));
}

}  // namespace

std::string JournalUtcText(std::time_t time) {
    return TimeText(time, true, "%Y-%m-%d %H:%M:%S");
}

std::string JournalLocalDate(std::time_t time) {
    return TimeText(time, false, "%Y-%m-%d");
}

void JournalTurn::SetKeys(const CKeyTimes& times) {
    keys.clear();
    for (int code = 0; code < 256; ++code) {
        const KeyFigures& key = times[static_cast<unsigned char>(code)];
        if (key.correct > 0 || key.errors > 0) keys.emplace_back(code, key);
    }
}

CJournal::CJournal(std::filesystem::path file, int busyMilliseconds)
    : file_(std::move(file)), busyMilliseconds_(busyMilliseconds), probe_(FileSystemType) {}

CJournal::~CJournal() {
    Close();
}

void CJournal::SetFileSystemProbe(std::function<long(const std::filesystem::path&)> probe) {
    probe_ = std::move(probe);
}

void CJournal::Close() {
    sqlite3_close(db_);
    db_ = nullptr;
}

JournalStatus CJournal::Open() {
    Close();
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    if (error)
        return error == std::errc::no_space_on_device ? JournalStatus::Full
                                                      : JournalStatus::Unwritable;
    const JournalStatus status = OpenFile();
    return status == JournalStatus::Damaged ? Recover() : status;
}

JournalStatus CJournal::OpenFile() {
    int code = OpenForWriting(file_, busyMilliseconds_, &db_);
    // A journal of a newer tutor is not touched at all, not even to switch its log mode.
    int version = 0;
    if (code == SQLITE_OK) code = ReadVersion(db_, version);
    if (code == SQLITE_OK && version > kVersion) {
        Close();
        return JournalStatus::Newer;
    }
    // Network file systems share no memory between machines, which WAL needs: there a rollback
    // journal, synced at every commit, keeps the file whole.
    if (code == SQLITE_OK)
        code = IsNetworkFileSystem(probe_ ? probe_(file_.parent_path()) : 0)
                   ? Exec(db_, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;")
                   : SwitchToWal(db_, busyMilliseconds_);
    if (code == SQLITE_OK) code = Exec(db_, "PRAGMA foreign_keys=ON;");
    if (code == SQLITE_OK) code = Migrate(db_, version);
    if (code == SQLITE_OK) return JournalStatus::Ok;
    Close();
    return version > kVersion ? JournalStatus::Newer : Classify(code);
}

JournalStatus CJournal::OpenForReading() {
    Close();
    readStatus_ = JournalStatus::Ok;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file_, error)) return JournalStatus::Missing;
    int code = journal::OpenForReading(file_, busyMilliseconds_, &db_);
    int version = 0;
    if (code == SQLITE_OK) code = ReadVersion(db_, version);
    if (code == SQLITE_OK) code = Exec(db_, "PRAGMA query_only=ON;");
    if (code != SQLITE_OK) {
        Close();
        return Classify(code);
    }
    if (version > kVersion) {
        Close();
        return JournalStatus::Newer;
    }
    return version < kVersion ? OpenReadCopy(version) : JournalStatus::Ok;
}

// An older journal is read through a temporary copy brought up to date, so that the reader
// never migrates the user's file.
JournalStatus CJournal::OpenReadCopy(int version) {
    sqlite3* copy = nullptr;
    int code = OpenTemporary(&copy);
    if (code == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
        code = backup ? sqlite3_backup_step(backup, -1) : sqlite3_extended_errcode(copy);
        if (code == SQLITE_DONE) code = SQLITE_OK;
        if (backup && sqlite3_backup_finish(backup) != SQLITE_OK && code == SQLITE_OK)
            code = sqlite3_extended_errcode(copy);
    }
    if (code == SQLITE_OK && (code = Exec(copy, "BEGIN;")) == SQLITE_OK) {
        code = ApplySteps(copy, version);
        Exec(copy, code == SQLITE_OK ? "COMMIT;" : "ROLLBACK;");
    }
    Close();
    db_ = copy;
    if (code == SQLITE_OK) return JournalStatus::Ok;
    Close();
    return Classify(code);
}

// The damaged file and its write-ahead log keep their data under a new name beside the old; a
// new journal takes every turn that can still be read from it.
JournalStatus CJournal::Recover() {
    Close();
    salvaged_ = 0;
    if (!SetAside()) return JournalStatus::Failed;
    const JournalStatus fresh = OpenFile();
    if (fresh != JournalStatus::Ok)
        return fresh == JournalStatus::Damaged ? JournalStatus::Failed : fresh;
    salvaged_ = SalvageJournal(setAside_, db_);
    return JournalStatus::SetAside;
}

bool CJournal::SetAside() {
    const std::string stamp = TimeText(std::time(nullptr), true, "%Y%m%d-%H%M%S");
    std::filesystem::path target;
    std::error_code error;
    for (int n = 1; n < 1000; ++n) {
        target = file_;
        target += ".damaged-" + stamp + (n > 1 ? "-" + std::to_string(n) : "");
        if (!std::filesystem::exists(target, error)) break;
    }
    std::filesystem::rename(file_, target, error);
    if (error) return false;
    for (const char* part : {"-wal", "-shm"}) {
        std::filesystem::path from = file_, to = target;
        from += part;
        to += part;
        std::error_code ignored;
        if (std::filesystem::exists(from, ignored)) std::filesystem::rename(from, to, ignored);
    }
    setAside_ = target;
    return true;
}

JournalStatus CJournal::Written(int code, const std::function<int()>& write) {
    if (code == SQLITE_OK) return JournalStatus::Ok;
    if (IsDamage(code)) {
        const JournalStatus recovered = Recover();
        if (recovered != JournalStatus::SetAside) return recovered;
        const int again = write();
        return again == SQLITE_OK ? JournalStatus::SetAside : Classify(again);
    }
    const JournalStatus status = Classify(code);
    // A full disk or a lock pass; anything else is tried again on a new connection.
    if (status != JournalStatus::Full && status != JournalStatus::Locked) Close();
    return status;
}

JournalStatus CJournal::AddTurn(const JournalTurn& turn) {
    if (!db_) return JournalStatus::Closed;
    return Written(WriteTurn(turn), [&] { return WriteTurn(turn); });
}

// The turn, its keys and the summaries of its day, all or nothing.
int CJournal::WriteTurn(const JournalTurn& turn) {
    int code = Exec(db_, "BEGIN IMMEDIATE;");
    if (code != SQLITE_OK) return code;
    const CTurnRecord& r = turn.record;
    CStatement insert(db_,
                      "INSERT INTO turns(time, learner, course, exercise, kind, letters, errors, "
                      "duration, words, error_letters) VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10)");
    insert.Bind(1, JournalUtcText(turn.time)).Bind(2, turn.learner).Bind(3, turn.course);
    insert.Bind(4, r.exercise).Bind(5, r.kind).Bind(6, r.letters).Bind(7, r.errors);
    insert.Bind(8, r.duration).Bind(9, r.words).BindBlob(10, r.errorLetters);
    code = insert.Run();
    const long long id = sqlite3_last_insert_rowid(db_);
    CStatement key(db_,
                   "INSERT INTO turn_keys(turn, code, correct, timed, ms, errors) "
                   "VALUES(?1,?2,?3,?4,?5,?6)");
    for (std::size_t i = 0; code == SQLITE_OK && i < turn.keys.size(); ++i) {
        const auto& [character, figures] = turn.keys[i];
        key.Bind(1, id).Bind(2, character).Bind(3, figures.correct).Bind(4, figures.timed);
        code = key.Bind(5, figures.milliseconds).Bind(6, figures.errors).Run();
    }
    if (code == SQLITE_OK) code = RefreshDay(db_, turn.learner, turn.time);
    if (code == SQLITE_OK) code = Exec(db_, "COMMIT;");
    if (code != SQLITE_OK) Exec(db_, "ROLLBACK;");
    return code;
}

JournalStatus CJournal::AddTest(const JournalTest& test) {
    if (!db_) return JournalStatus::Closed;
    const auto write = [&] {
        CStatement insert(db_,
                          "INSERT INTO tests(time, learner, seconds, word_goal, text_kind, "
                          "keystrokes, characters, errors, duration_ms, keystrokes_per_minute, "
                          "words_per_minute, net_words_per_minute, accuracy, consistency) "
                          "VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14)");
        insert.Bind(1, JournalUtcText(test.time)).Bind(2, test.learner).Bind(3, test.seconds);
        insert.Bind(4, test.wordGoal).Bind(5, test.textKind).Bind(6, test.keystrokes);
        insert.Bind(7, test.characters).Bind(8, test.errors).Bind(9, test.durationMs);
        insert.BindReal(10, test.keystrokesPerMinute).BindReal(11, test.wordsPerMinute);
        insert.BindReal(12, test.netWordsPerMinute).BindReal(13, test.accuracy);
        return insert.BindReal(14, test.consistency).Run();
    };
    return Written(write(), write);
}

JournalStatus CJournal::BindDocument(const std::string& path, const std::string& learner) {
    if (!db_) return JournalStatus::Closed;
    const auto write = [&] {
        CStatement bind(db_,
                        "INSERT INTO documents(path, learner) VALUES(?1, ?2) "
                        "ON CONFLICT(path) DO UPDATE SET learner=excluded.learner");
        return bind.Bind(1, path).Bind(2, learner).Run();
    };
    return Written(write(), write);
}

std::filesystem::path JournalDefaultFile() {
    return UserDataFolder() / "journal.sqlite";
}

}  // namespace zav
