#include "core/stats/journal_sql.h"

#include <sys/vfs.h>

#include <cstdio>

namespace zav::journal {

CStatement::CStatement(sqlite3* db, const char* sql) {
    prepared_ = db ? sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) : SQLITE_MISUSE;
    if (prepared_ != SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
        error_ = prepared_;
    }
}

CStatement::~CStatement() {
    sqlite3_finalize(statement_);
}

CStatement& CStatement::Bind(int index, long long value) {
    if (statement_) sqlite3_bind_int64(statement_, index, value);
    return *this;
}

CStatement& CStatement::Bind(int index, std::string_view text) {
    if (statement_)
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    return *this;
}

CStatement& CStatement::BindReal(int index, double value) {
    if (statement_) sqlite3_bind_double(statement_, index, value);
    return *this;
}

CStatement& CStatement::BindBlob(int index, std::string_view bytes) {
    // A zero-length blob, not NULL, for an empty string.
    if (statement_)
        sqlite3_bind_blob(statement_, index, bytes.empty() ? "" : bytes.data(),
                          static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    return *this;
}

CStatement& CStatement::BindColumn(int index, const CStatement& row, int column) {
    if (statement_ && row.statement_)
        sqlite3_bind_value(statement_, index, sqlite3_column_value(row.statement_, column));
    return *this;
}

int CStatement::Step() {
    if (!statement_) return prepared_;
    const int code = sqlite3_step(statement_);
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        error_ = sqlite3_extended_errcode(sqlite3_db_handle(statement_));
    return code == SQLITE_ROW || code == SQLITE_DONE ? code : error_;
}

bool CStatement::Next() {
    return Step() == SQLITE_ROW;
}

int CStatement::Run() {
    const int code = Step();
    Reset();
    return code == SQLITE_DONE || code == SQLITE_ROW ? SQLITE_OK : code;
}

void CStatement::Reset() {
    if (statement_) sqlite3_reset(statement_);
}

long long CStatement::Number(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double CStatement::Real(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string CStatement::Text(int column) const {
    const void* bytes = sqlite3_column_blob(statement_, column);
    return bytes ? std::string(static_cast<const char*>(bytes),
                               static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                 : std::string();
}

int Exec(sqlite3* db, const char* sql) {
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? code : sqlite3_extended_errcode(db);
}

int ReadVersion(sqlite3* db, int& version) {
    CStatement query(db, "PRAGMA user_version;");
    if (!query.Next()) return query.Error() == SQLITE_OK ? SQLITE_CORRUPT : query.Error();
    version = static_cast<int>(query.Number(0));
    // No tutor writes a version below 0: the header is damaged.
    return version < 0 ? SQLITE_CORRUPT : SQLITE_OK;
}

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

JournalStatus Classify(int code) {
    switch (code & 0xff) {
        case SQLITE_OK:
            return JournalStatus::Ok;
        case SQLITE_FULL:
            return JournalStatus::Full;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return JournalStatus::Locked;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return JournalStatus::Unwritable;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return JournalStatus::Damaged;
        default:
            return JournalStatus::Failed;
    }
}

namespace {

// What a file from outside may hold is only data: no triggers, views or functions of its schema
// run, and SQLite refuses to change its own bookkeeping or to read records that do not fit.
void Defend(sqlite3* db, int busyMilliseconds) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 1'000'000);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    Exec(db, "PRAGMA cell_size_check=ON; PRAGMA mmap_size=0;");
    // Two tutors share one journal: one waits for the other instead of failing at once.
    sqlite3_busy_timeout(db, busyMilliseconds);
}

int Open(const std::string& name, int flags, int busyMilliseconds, bool damaged, sqlite3** db) {
    int code = sqlite3_open_v2(name.c_str(), db, flags, nullptr);
    if (code != SQLITE_OK) {
        code = *db ? sqlite3_extended_errcode(*db) : SQLITE_NOMEM;
        return code == SQLITE_OK ? SQLITE_CANTOPEN : code;
    }
    Defend(*db, busyMilliseconds);
    // A reader of a damaged file: with its schema taken as written, SQLite reads what pages
    // there are; the connection writes nothing.
    if (damaged) {
        sqlite3_db_config(*db, SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
        Exec(*db, "PRAGMA query_only=ON; PRAGMA writable_schema=ON;");
    }
    return SQLITE_OK;
}

// "file:" and the path, with every byte but the plainest written as %HH.
std::string FileUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '/' || c == '.' || c == '-' || c == '_') {
            uri.push_back(static_cast<char>(c));
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    return uri;
}

}  // namespace

int OpenForWriting(const std::filesystem::path& file, int busyMilliseconds, sqlite3** db) {
    return Open(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busyMilliseconds, false,
                db);
}

int OpenForReading(const std::filesystem::path& file, int busyMilliseconds, sqlite3** db,
                   bool damaged) {
    int code = Open(file.string(), SQLITE_OPEN_READONLY, busyMilliseconds, damaged, db);
    int version = 0;
    if (code == SQLITE_OK) code = ReadVersion(*db, version);
    if (code == SQLITE_OK || IsDamage(code) || (code & 0xff) == SQLITE_BUSY) return code;
    // A journal in WAL mode needs its shared-memory file beside it; where that cannot be made,
    // nobody can be writing either, and the file is read as it stands.
    sqlite3_close(*db);
    *db = nullptr;
    code = Open(FileUri(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                busyMilliseconds, damaged, db);
    if (code == SQLITE_OK) code = ReadVersion(*db, version);
    return code;
}

int OpenTemporary(sqlite3** db) {
    return Open("", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, 0, false, db);
}

long FileSystemType(const std::filesystem::path& folder) {
    struct statfs info {};
    return statfs(folder.c_str(), &info) == 0 ? static_cast<long>(info.f_type) : 0;
}

bool IsNetworkFileSystem(long type) {
    // The magic numbers of statfs(2) for NFS, SMB, CIFS, SMB2, AFS (two), Coda, NCP, Ceph,
    // 9P, Lustre, GFS2, OCFS2 and FUSE (sshfs and the like).
    static constexpr unsigned long kNetwork[] = {
        0x6969, 0x517B,     0xFF534D42, 0xFE534D42, 0x5346414F, 0x6B414653, 0x73757245,
        0x564C, 0x00C36400, 0x01021997, 0x0BD00BD0, 0x01161970, 0x7461636F, 0x65735546};
    const auto value = static_cast<unsigned long>(type) & 0xFFFFFFFFul;
    for (const unsigned long magic : kNetwork)
        if (value == magic) return true;
    return false;
}

}  // namespace zav::journal
