#pragma once
// The journal: every finished turn with its date and its keys, and every timed test, kept in an
// SQLite database in the user's data folder, so that progress can be followed across days and
// per key. The history belongs to the learner: turns are filed under a learner key (a learner's
// name, or the key a progress file was given when first seen), and progress files are bound to
// their learner. The progress file never depends on the journal.
//
// One CJournal is one connection, used from one thread at a time. Writing keeps summaries of
// days and keys in the same transaction as each turn, so that no reading grows with the years.
// A journal that fails to write says why and stays usable for a later try; a damaged one is
// set aside and every turn that can still be read is carried into a new one.
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/course/document.h"
#include "core/typing/key_times.h"

struct sqlite3;

namespace zav {

enum class JournalStatus {
    Ok,
    Closed,      // not open, or closed after an earlier failure
    Unwritable,  // the folder or the file cannot be written
    Full,        // the disk is full
    Locked,      // another program held the journal longer than the busy timeout
    Damaged,     // a reader met a damaged file (and left it as it was)
    SetAside,    // the journal was damaged: kept under SetAsidePath(), its turns salvaged
    Newer,       // written by a newer version of the tutor: left untouched
    Missing,     // a reader found no journal
    Failed,      // any other error
};

// One turn as the journal keeps it.
struct JournalTurn {
    std::time_t time = 0;  // when the turn ended
    std::string learner;   // the learner key (see the top of this file)
    std::string course;    // the course file's path
    CTurnRecord record;
    // The figures of each character typed or missed in the turn, in code order.
    std::vector<std::pair<unsigned char, KeyFigures>> keys;

    void SetKeys(const CKeyTimes& times);
};

// The turns of one local calendar day.
struct JournalDay {
    std::string date;  // "YYYY-MM-DD"
    int turns = 0;
    long long duration = 0;  // hundredths of a second
    long long letters = 0;
    long long errors = 0;
};

// One character's figures over a span of days.
struct JournalKey {
    int code = 0;  // Windows-1252
    long long correct = 0;
    long long timed = 0;
    long long milliseconds = 0;
    double medianMs = 0.0;  // median time per keystroke; 0 without a timed keystroke
    long long errors = 0;   // errors made where the character was expected
};

// One character in one turn, for adaptive practice.
struct JournalKeyRow {
    std::time_t time = 0;
    int code = 0;
    int correct = 0;
    int errors = 0;
    int timed = 0;
    long long milliseconds = 0;
};

// One timed typing test.
struct JournalTest {
    std::time_t time = 0;
    std::string learner;
    int seconds = 0;       // the test's length
    int wordGoal = 0;      // the words to type; 0 for a test of a fixed time
    std::string textKind;  // "prosa" or "palabras"
    int keystrokes = 0;
    int characters = 0;
    int errors = 0;
    long long durationMs = 0;
    double keystrokesPerMinute = 0;
    double wordsPerMinute = 0;
    double netWordsPerMinute = 0;
    double accuracy = 0;     // per cent
    double consistency = 0;  // per cent
};

class CJournal {
  public:
    static constexpr int kVersion = 4;

    explicit CJournal(std::filesystem::path file, int busyMilliseconds = 1000);
    ~CJournal();
    CJournal(const CJournal&) = delete;
    CJournal& operator=(const CJournal&) = delete;

    // For writing: creates the folder and the file as needed and brings the schema up to date;
    // a network file system gets a rollback journal instead of a write-ahead log. SetAside
    // leaves the journal open on a new file holding the turns salvaged from the damaged one.
    JournalStatus Open();
    // For reading only: the file is never changed, not even its log mode, and an older journal
    // is read through an up-to-date copy. Missing, Newer, Damaged or Failed close it again.
    JournalStatus OpenForReading();
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    const std::filesystem::path& File() const { return file_; }
    const std::filesystem::path& SetAsidePath() const { return setAside_; }
    // The turns carried over from the damaged journal by the last SetAside.
    int SalvagedTurns() const { return salvaged_; }
    // Sets a journal found damaged aside and starts a new one with every turn that can still be
    // read from it: SetAside, or the failure.
    JournalStatus Recover();
    // How the file system of the journal's folder is told; statfs unless a test says otherwise.
    void SetFileSystemProbe(std::function<long(const std::filesystem::path&)> probe);

    // Writing: one transaction each. A failure leaves the journal open for a later try; a
    // damaged journal is set aside, salvaged and the write made in the new one.
    JournalStatus AddTurn(const JournalTurn& turn);
    JournalStatus AddTest(const JournalTest& test);
    // The progress file at `path` is `learner`'s from now on ("Guardar como", a first save).
    JournalStatus BindDocument(const std::string& path, const std::string& learner);

    // Reading never closes the journal; ReadStatus() tells whether the last query was whole.
    // Dates are local calendar days "YYYY-MM-DD"; an empty `since` means from the beginning; an
    // empty `learner` means every learner, where a query allows it.
    JournalStatus ReadStatus() const { return readStatus_; }
    std::vector<JournalDay> Days(const std::string& learner, const std::string& since) const;
    // Each key over whole days: counts exact, the median the median of the days' medians
    // (each day weighing as many keystrokes as it timed).
    std::vector<JournalKey> Keys(const std::string& learner, const std::string& since) const;
    // Each character's exact median milliseconds per keystroke over `learner`'s turns of the
    // `days` days before `now`, only characters with a timed keystroke, in code order.
    std::vector<JournalKey> KeySpeeds(const std::string& learner, int days, std::time_t now) const;
    // The slowest `count` characters but the space with at least `minimum` timed keystrokes in
    // the last `days` days, slowest first.
    std::string SlowestLetters(const std::string& learner, std::time_t now, int days = 30,
                               int count = 8, int minimum = 20) const;
    // The keys of `learner`'s latest `turns` turns that ended at `since` or later, newest turn
    // first, each turn's keys in code order.
    std::vector<JournalKeyRow> KeyRows(const std::string& learner, int turns,
                                       std::time_t since = 0) const;
    // `learner`'s timed tests, oldest first; every learner's when `learner` is empty.
    std::vector<JournalTest> Tests(const std::string& learner) const;
    // The learner of the progress file at `path` holding `stats`: the one it is bound to, else
    // the learner of the journal's turns that match its newest history records in time order
    // (a file moved by hand), else "".
    std::string LearnerOfDocument(const std::string& path, const CProgressStats& stats) const;

  private:
    JournalStatus OpenFile();
    JournalStatus OpenReadCopy(int version);
    bool SetAside();
    // The result of a write: Ok, or the failure (a damaged journal is recovered and `write`
    // made again in the new one).
    JournalStatus Written(int code, const std::function<int()>& write);
    int WriteTurn(const JournalTurn& turn);
    // Keeps the first failure of a query in readStatus_.
    void Read(int code) const;

    std::filesystem::path file_;
    std::filesystem::path setAside_;
    int busyMilliseconds_;
    std::function<long(const std::filesystem::path&)> probe_;
    sqlite3* db_ = nullptr;
    int salvaged_ = 0;
    mutable JournalStatus readStatus_ = JournalStatus::Ok;
};

// Where the tutor keeps its journal: $XDG_DATA_HOME/zavtype, else ~/.local/share/zavtype.
std::filesystem::path JournalDefaultFile();
// "YYYY-MM-DD HH:MM:SS" of `time` in UTC, as the journal stores it.
std::string JournalUtcText(std::time_t time);
// The local calendar day of `time`, "YYYY-MM-DD".
std::string JournalLocalDate(std::time_t time);

}  // namespace zav
