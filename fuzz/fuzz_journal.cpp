// A damaged journal: whatever the database file holds, a reader leaves it byte for byte as it
// was; the tutor's journal opens it, sets it aside or says why not; reading its days and keys
// and writing a turn neither crash nor hang; a journal of a newer tutor is left as it was, and
// one set aside is kept.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/stats/journal.h"
#include "fuzz/check.h"

namespace {

// A folder of this process's own, emptied before each input and removed at the end; in memory
// where it can be, since SQLite syncs the file to the disk several times per input.
struct CPrivateFolder {
    CPrivateFolder() {
        for (std::string name :
             {"/dev/shm/zav-fuzz-journal-XXXXXX", "/tmp/zav-fuzz-journal-XXXXXX"})
            if (::mkdtemp(name.data())) {
                path = name;
                break;
            }
    }
    ~CPrivateFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    void Empty() const {
        for (const auto& entry : std::filesystem::directory_iterator(path))
            std::filesystem::remove_all(entry.path());
    }
    std::filesystem::path path;
};

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static const CPrivateFolder folder;
    ZAV_CHECK(!folder.path.empty());
    folder.Empty();
    const std::filesystem::path file = folder.path / "journal.sqlite";
    const std::string bytes(zav::fuzz::Bytes(data, size));
    std::ofstream(file, std::ios::binary) << bytes;

    constexpr std::time_t kNow = 1'765'000'000;
    {
        zav::CJournal reader(file, 0);
        if (reader.OpenForReading() == zav::JournalStatus::Ok) {
            (void)reader.Days("", "");
            (void)reader.Keys("", "");
        }
    }
    ZAV_CHECK(Bytes(file) == bytes);
    folder.Empty();
    std::ofstream(file, std::ios::binary) << bytes;

    zav::CJournal journal(file, 0);
    const zav::JournalStatus status = journal.Open();
    if (status == zav::JournalStatus::Newer) ZAV_CHECK(Bytes(file) == bytes);
    if (status == zav::JournalStatus::SetAside)
        ZAV_CHECK(std::filesystem::exists(journal.SetAsidePath()));
    ZAV_CHECK(journal.IsOpen() ==
              (status == zav::JournalStatus::Ok || status == zav::JournalStatus::SetAside));
    for (const char* document : {"", "/aula/ana.zav"}) {
        (void)journal.Days(document, "");
        (void)journal.Days(document, "2025-12-01");
        (void)journal.Keys(document, "");
        (void)journal.SlowestLetters(document, kNow);
    }
    zav::JournalTurn turn{kNow, "/aula/ana.zav", "Courses/Default", {}, {}};
    turn.record.letters = 40;
    (void)journal.AddTurn(turn);
    (void)journal.Days("", "");
    return 0;
}
