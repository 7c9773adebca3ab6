#pragma once
// The journal's layer over SQLite: connections opened the way the journal needs them, statements
// that finalize themselves, what an error means, and the file systems where SQLite's write-ahead
// log cannot work. Only the journal's own files include it.
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/stats/journal.h"

namespace zav::journal {

// A prepared statement that finalizes itself. Parameters are numbered from 1, columns from 0.
class CStatement {
  public:
    CStatement(sqlite3* db, const char* sql);
    ~CStatement();
    CStatement(const CStatement&) = delete;
    CStatement& operator=(const CStatement&) = delete;

    // The error of preparing it, else SQLITE_OK.
    int Prepared() const { return prepared_; }
    CStatement& Bind(int index, long long value);
    CStatement& Bind(int index, std::string_view text);
    CStatement& BindReal(int index, double value);
    CStatement& BindBlob(int index, std::string_view bytes);
    // The value of `column` of the row `row` stands on, as it is.
    CStatement& BindColumn(int index, const CStatement& row, int column);
    // One step: SQLITE_ROW, SQLITE_DONE or an error; a statement that did not prepare gives
    // the error of preparing it.
    int Step();
    // Steps on to the next row; false at the end or on an error, kept in Error().
    bool Next();
    // Runs a statement that returns no rows: SQLITE_OK or the error. Resets it for another run.
    int Run();
    void Reset();
    int Error() const { return error_; }

    long long Number(int column) const;
    double Real(int column) const;
    // Text or blob bytes as stored.
    std::string Text(int column) const;

  private:
    sqlite3_stmt* statement_ = nullptr;
    int prepared_ = SQLITE_OK;
    int error_ = SQLITE_OK;
};

int Exec(sqlite3* db, const char* sql);
// The journal's user_version, in `version`.
int ReadVersion(sqlite3* db, int& version);

// A damaged or foreign file rather than a passing failure.
bool IsDamage(int code);
JournalStatus Classify(int code);

// Opens `file` for writing, creating it: SQLITE_OK or the error, the connection in `db` either
// way (null when SQLite could not make one).
int OpenForWriting(const std::filesystem::path& file, int busyMilliseconds, sqlite3** db);
// Opens `file` to read it without ever changing it: read-only, and where its write-ahead log's
// shared memory cannot be made (a read-only folder or file system) as an unchanging file.
// `damaged`: a file known to be damaged, read as far as it goes (cut short, its pages beyond the
// end are taken as missing rather than the whole file as unreadable).
int OpenForReading(const std::filesystem::path& file, int busyMilliseconds, sqlite3** db,
                   bool damaged = false);
// A private temporary database on disk, deleted when closed.
int OpenTemporary(sqlite3** db);

// The type of the file system that holds a folder (statfs's f_type), 0 when it cannot be told.
using FileSystemProbe = std::function<long(const std::filesystem::path&)>;
long FileSystemType(const std::filesystem::path& folder);
// A file system of another machine (NFS, SMB/CIFS, AFS, Ceph...) or of a user-space driver,
// where the shared memory of SQLite's write-ahead log does not work.
bool IsNetworkFileSystem(long type);

}  // namespace zav::journal
