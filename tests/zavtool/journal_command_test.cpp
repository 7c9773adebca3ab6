// zavtool journal: a teacher's view of a journal, as a table or CSV, by day or by key, of one
// learner or of all; a reader that never changes the journal, even a damaged or older one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "core/base/textfile.h"
#include "core/course/progress_file.h"
#include "core/stats/journal.h"
#include "core/stats/journal_schema.h"
#include "tests/support/scratch_folder.h"

namespace zav {
namespace {

constexpr std::time_t kNow = 1'765'000'000;

// Runs zavtool `command` with `args` in a UTF-8 locale, as the user "nobody" when `nobody` is set
// and the test runs as root; its standard output, standard error in `errors` and exit status in
// `status`.
std::string Zavtool(const test::CScratchFolder& folder, const std::string& command,
                    const std::string& args, int& status, std::string* errors = nullptr,
                    bool nobody = false) {
    // Where "nobody" may write too.
    const auto io = folder / "io";
    std::filesystem::create_directories(io);
    chmod(io.c_str(), 0777);
    const std::string out = (io / "out").string(), err = (io / "err").string();
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    const std::string line = "LC_ALL=C.UTF-8 '" ZAV_OUT_DIR "/zavtool' " + command + " " + args +
                             " >'" + out + "' 2>'" + err + "'";
    const pid_t child = fork();
    if (child == 0) {
        if (nobody && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(77);
        // A build in a private folder (mktemp -d) is out of nobody's reach.
        if (nobody && access(ZAV_OUT_DIR "/zavtool", X_OK) != 0) _exit(77);
        execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int result = 0;
    waitpid(child, &result, 0);
    status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    if (errors) *errors = ReadBinaryFile(err).value_or("");
    return ReadBinaryFile(out).value_or("");
}

std::string Tool(const test::CScratchFolder& folder, const std::string& args, int& status,
                 std::string* errors = nullptr, bool nobody = false) {
    return Zavtool(folder, "journal", args, status, errors, nobody);
}

// Turns of Ana (whose file was saved as /aula/ana.zav, then as /aula/ana2.zav) and of Luis.
void WriteJournal(const std::string& file) {
    CJournal journal(file);
    ASSERT_EQ(journal.Open(), JournalStatus::Ok);
    CKeyTimes keys;
    keys.Correct('a', {0, 0});
    keys.Correct('\xf1', {0, 250});
    keys.Error('\xf1');
    keys.Correct('\xf1', {0, 500});
    for (const std::time_t time : {kNow - 2 * 86400, kNow - 2 * 86400 + 60, kNow}) {
        JournalTurn turn{time, "Ana", "c", {}, {}};
        turn.SetKeys(keys);
        turn.record.letters = 100;
        turn.record.errors = 5;
        turn.record.duration = 6000;
        ASSERT_EQ(journal.AddTurn(turn), JournalStatus::Ok);
    }
    JournalTurn other{kNow, "Luis", "c", {}, {}};
    other.SetKeys(keys);
    ASSERT_EQ(journal.AddTurn(other), JournalStatus::Ok);
    ASSERT_EQ(journal.BindDocument("/aula/ana.zav", "Ana"), JournalStatus::Ok);
    ASSERT_EQ(journal.BindDocument("/aula/ana2.zav", "Ana"), JournalStatus::Ok);
}

TEST(ZavtoolJournal, PrintsDaysAndKeysOfOneLearner) {
    test::CScratchFolder folder;
    const std::string file = (folder / "j.sqlite").string();
    WriteJournal(file);
    const std::string journal = " --journal '" + file + "'";
    const std::string first = JournalLocalDate(kNow - 2 * 86400), last = JournalLocalDate(kNow);
    const std::string days = "date,turns,minutes,lpm,error_percent\n" + first +
                             ",2,2.00,100.0,5.00\n" + last + ",1,1.00,100.0,5.00\n";
    const struct {
        std::string args, out;
    } cases[] = {
        {"/aula/ana.zav --csv" + journal, days},
        {"/aula/ana2.zav --csv" + journal, days},
        {"--learner Ana --csv" + journal, days},
        {"/aula/ana.zav --csv --since " + last + journal,
         "date,turns,minutes,lpm,error_percent\n" + last + ",1,1.00,100.0,5.00\n"},
        {"--keys --csv" + journal,
         "key,code,correct,timed,median_ms,mean_ms,errors\n"
         "\"a\",97,4,0,0,0,0\n\"\xc3\xb1\",241,8,8,250,250,4\n"},
    };
    for (const auto& c : cases) {
        int status = -1;
        EXPECT_EQ(Tool(folder, c.args, status), c.out) << c.args;
        EXPECT_EQ(status, 0) << c.args;
    }
    // A bare file name is a file of the working folder.
    const int bare =
        std::system(("cd '" + folder.Path().string() +
                     "' && '" ZAV_OUT_DIR "/zavtool' journal --journal j.sqlite >/dev/null 2>&1")
                        .c_str());
    EXPECT_TRUE(WIFEXITED(bare) && WEXITSTATUS(bare) == 0);
    int status = 0;
    Tool(folder, "--since 9.12.2026" + journal, status);
    EXPECT_EQ(status, 1);
    Tool(folder, "/aula/ana.zav --learner Ana" + journal, status);
    EXPECT_EQ(status, 1);
    // Reading where there is no journal leaves none behind.
    Tool(folder, "--journal '" + (folder / "none.sqlite").string() + "'", status);
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "none.sqlite"));
}

// A reader never changes the file: a damaged journal is reported with status 1 and left as it
// is; an older one is read as it stands; one in a read-only folder is read all the same.
TEST(ZavtoolJournal, ReadsWithoutChangingTheJournal) {
    test::CScratchFolder folder;
    chmod(folder.Path().c_str(), 0755);
    const auto file = folder / "data/j.sqlite";
    WriteJournal(file.string());
    const std::string journal = " --csv --journal '" + file.string() + "'";
    int status = -1;
    const std::string whole = Tool(folder, "--learner Ana" + journal, status);
    ASSERT_EQ(status, 0);

    chmod(file.parent_path().c_str(), 0555);
    const std::string before = ReadBinaryFile(file).value_or("");
    const int result = [&] {
        int code = -1;
        EXPECT_EQ(Tool(folder, "--learner Ana" + journal, code, nullptr, true), whole);
        return code;
    }();
    chmod(file.parent_path().c_str(), 0755);
    if (result == 77) GTEST_SKIP() << "cannot run as nobody";
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(ReadBinaryFile(file).value_or("") == before);

    // Cut short: reported in the terminal's encoding, and left as it was.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    const std::string damaged = ReadBinaryFile(file).value_or("");
    std::string errors;
    EXPECT_EQ(Tool(folder, "--learner Ana" + journal, status, &errors), "");
    EXPECT_EQ(status, 1);
    EXPECT_NE(errors.find("da\xc3\xb1"
                          "ado"),
              std::string::npos)
        << errors;
    EXPECT_TRUE(ReadBinaryFile(file).value_or("") == damaged);
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();

    // A journal of an older tutor: read through a copy brought up to date.
    std::filesystem::remove(file);
    std::string old;
    for (int step = 0; step < 3; ++step) old += journal::SchemaSteps()[step];
    old += "INSERT INTO turns VALUES(1, '" + JournalUtcText(kNow) +
           "', '/aula/ana.zav', 'c', 0, 0, 100, 5, 6000, 10, x'');PRAGMA user_version=3;";
    {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        ASSERT_EQ(sqlite3_exec(db, old.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    const std::string older = ReadBinaryFile(file).value_or("");
    EXPECT_EQ(
        Tool(folder, "/aula/ana.zav" + journal, status),
        "date,turns,minutes,lpm,error_percent\n" + JournalLocalDate(kNow) + ",1,1.00,100.0,5.00\n");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(ReadBinaryFile(file).value_or("") == older);
}

// zavtool tests: one learner's tests or everyone's, names as the tutor wrote them (UTF-8).
TEST(ZavtoolTests, ListsTheTimedTestsOfOneLearnerOrOfAll) {
    test::CScratchFolder folder;
    const std::string file = (folder / "j.sqlite").string();
    {
        CJournal journal(file);
        ASSERT_EQ(journal.Open(), JournalStatus::Ok);
        JournalTest test{kNow,
                         "Mar\xc3\xad"
                         "a",
                         60,
                         0,
                         "prosa",
                         250,
                         240,
                         3,
                         60000,
                         250.0,
                         48.0,
                         45.0,
                         98.8,
                         91.5};
        ASSERT_EQ(journal.AddTest(test), JournalStatus::Ok);
        test.learner = "Luis";
        test.time = kNow + 60;
        test.wordGoal = 50;
        ASSERT_EQ(journal.AddTest(test), JournalStatus::Ok);
    }
    const std::string journal = " --journal '" + file + "'";
    int status = -1;
    const std::string csv = Zavtool(folder, "tests", "--csv" + journal, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3) << csv;
    EXPECT_NE(csv.find(",\"Mar\xc3\xad"
                       "a\",60,seconds,prosa,250,240,243,3,60.00,250.0,48.0,45.0,98.8,"
                       "91.5\n"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find(",\"Luis\",50,words,prosa,"), std::string::npos) << csv;
    const std::string table = Zavtool(folder, "tests",
                                      "--learner 'Mar\xc3\xad"
                                      "a'" +
                                          journal,
                                      status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(table.find("Mar\xc3\xad"
                         "a    1 minuto"),
              std::string::npos)
        << table;
    EXPECT_EQ(table.find("Luis"), std::string::npos);
    Zavtool(folder, "tests", "--journal '" + (folder / "none.sqlite").string() + "'", status);
    EXPECT_EQ(status, 1);
}

}  // namespace
}  // namespace zav
