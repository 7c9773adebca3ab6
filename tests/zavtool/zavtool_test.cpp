// Runs the built zavtool on files of a private folder and checks what it prints.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/base/strings.h"
#include "core/base/text_encoding.h"
#include "core/base/textfile.h"
#include "core/stats/journal.h"
#include "core/train/train_state.h"
#include "tests/support/scratch_folder.h"
#include "tests/train/word_fixture.h"

namespace zav {
namespace {

// One run's exit code, standard output and standard error. The status stays -1 when the shell
// could not start or the tool did not exit normally.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

class ZavtoolTest : public ::testing::Test {
  protected:
    // Joins a name onto the scratch folder.
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    void Write(const std::string& name, const std::string& bytes) const {
        // Binary mode writes the bytes exactly, so the \r\n endings and single high bytes that the
        // tests rely on reach the tool unchanged.
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    // Arguments are passed in single quotes; the tests' own names hold none.
    // Runs in the C locale unless another is named.
    ToolRun Tool(const std::string& args, const std::string& locale = "C") const {
        // Standard error goes to a file in the scratch folder while standard output comes through
        // the pipe. Each run overwrites that file before reading it back.
        const std::string err = Path("stderr");
        const std::string command =
            "LC_ALL=" + locale + " '" + ZAV_OUT_DIR "/zavtool' " + args + " 2>'" + err + "'";
        ToolRun run;
        std::FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return run;
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
        const int status = ::pclose(pipe);
        // A run ended by a signal counts as -1, never as a normal exit code.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.err = ReadBinaryFile(err).value_or("");
        return run;
    }
    zav::test::CScratchFolder scratch_;
    // Declared after `scratch_`, so the folder exists when its path is taken. Swapping the two
    // members would read the path from an unconstructed object.
    const std::filesystem::path folder_ = scratch_.Path();
};

TEST_F(ZavtoolTest, HelpListsTheCommands) {
    const ToolRun run = Tool("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* command : {"config", "course", "new", "progress"}) {
        // Each command must appear with two spaces before it and one after, which is how the list
        // lines are laid out.
        EXPECT_NE(run.out.find(std::string("  ") + command + " "), std::string::npos) << command;
    }
    EXPECT_EQ(Tool("frobnicate").status, 1);
    // The empty argument passes no command at all, which must fail like an unknown one.
    EXPECT_EQ(Tool("").status, 1);
}

// The tool's messages are English in an English locale and Spanish in any other.
TEST_F(ZavtoolTest, MessagesFollowTheLocaleLanguage) {
    // The C locale gets the Spanish text too: only an English locale switches to English.
    const struct {
        const char* locale;
        const char* message;
    } cases[] = {{"C", "orden desconocida «frobnicate»"},
                 {"es_ES.UTF-8", "orden desconocida «frobnicate»"},
                 {"en_US.UTF-8", "unknown command \"frobnicate\""}};
    for (const auto& c : cases) {
        // UTF-8 where the locale is installed, Windows-1252 where it is not.
        const std::string err = Tool("frobnicate", c.locale).err;
        // Either the raw bytes match, or the message matches once they are converted from
        // Windows-1252.
        EXPECT_TRUE(err.find(c.message) != std::string::npos ||
                    Utf8FromCp1252(err).find(c.message) != std::string::npos)
            << c.locale << ": " << err;
    }
    // rfind with position 0 tests only the start, so this checks that the help begins with the
    // usage line.
    EXPECT_EQ(Tool("--help", "en_US.UTF-8").out.rfind("usage: zavtool COMMAND", 0), 0u);
}

// Every command that --help lists has its page, the text the manual page shows too.
TEST_F(ZavtoolTest, HelpCommandDescribesEveryListedCommand) {
    const std::string list = Tool("--help").out;
    int commands = 0;
    for (std::size_t at = list.find("\n  "); at != std::string::npos;
         at = list.find("\n  ", at + 1)) {
        // Each list line is "\n  name ...". With the newline at position `at`, the name starts at
        // `at` + 3 and runs to the next space, so "\n  config x" at 0 yields "config".
        const std::string name = list.substr(at + 3, list.find(' ', at + 3) - at - 3);
        const ToolRun run = Tool("help " + name);
        EXPECT_EQ(run.status, 0) << name;
        EXPECT_EQ(run.out.rfind("usage: zavtool " + name, 0), 0u) << run.out;
        EXPECT_GT(run.out.size(), 80u) << name;
        ++commands;
    }
    // At least seven listed commands must have their own pages.
    EXPECT_GE(commands, 7);
    EXPECT_EQ(Tool("help frobnicate").status, 1);
}

TEST_F(ZavtoolTest, ConfigPrintsTheEffectiveSettings) {
    // CRLF endings and a last line without a newline. The expected output shows the blob colour
    // cut at '#', "|" read as false, off as 0, and auto_num 9 printed as 5. Every setting the file
    // does not name keeps its default.
    Write("config.txt",
          "col_blobs:ff0000#blue\r\naudio:off\r\naffiliation:Escuela Espa\xf1"
          "a\r\n"
          "cursor_shape:|\r\nauto_num:9");
    const ToolRun run = Tool("config '" + folder_.string() + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "col_bgnd=dde3e3\ncol_top_tl=bbbbbb\ncol_top_br=ffffff\ncol_status=aaa0a0\n"
              "col_srce=1010aa\ncol_box=ffffff\ncol_bottom_tl=000000\ncol_bottom_br=000000\n"
              "col_ex=10aa10\ncol_caret=000000\ncol_blobs=ff0000\ncursor_shape=false\n"
              "cursor_flash=true\naffiliation=Escuela Espa\xf1"
              "a\naudio=0\nauto_advance=1\n"
              "auto_num=5\nauto_type=2\nauto_check=true\nok_thresh=0\nfont_name=MS San Serif\n"
              "font_size=140\n");
}

// A missing configuration is not an error: the status is 0, the message goes to standard error,
// and every default is printed.
TEST_F(ZavtoolTest, ConfigWithoutAFileGivesTheDefaultsAndTheMessage) {
    const ToolRun run = Tool("config '" + Path("nothing") + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, std::string(text::kConfigMissing) + "\n");
    EXPECT_NE(run.out.find("col_blobs=0000ff\n"), std::string::npos);
    EXPECT_NE(run.out.find("font_size=140\n"), std::string::npos);
}

TEST_F(ZavtoolTest, CourseListsSectionsAndExercises) {
    // "lead" comes before any section, so it falls in an unnamed section 0. The empty line becomes
    // the empty exercise 2 of section 1. The last line has no newline and does not appear in the
    // listing.
    Write("curso", "lead\n\tFila central\r\nasdf jkl\xf1\n\n\tFila superior\nqwer\nunfinished");
    const ToolRun run = Tool("course '" + Path("curso") + "'");
    EXPECT_EQ(run.status, 0);
    // S lines give the section, its first exercise and its name; E lines give the exercise, its
    // section and its text. "Fila superior" starts at exercise 3 because the empty line took index
    // 2.
    EXPECT_EQ(run.out,
              "sections=3 exercises=4\n"
              "S\t0\t0\t\nS\t1\t1\tFila central\nS\t2\t3\tFila superior\n"
              "E\t0\t0\tlead\nE\t1\t1\tasdf jkl\xf1\nE\t2\t1\t\nE\t3\t2\tqwer\n");
    const ToolRun missing = Tool("course '" + Path("none") + "'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("none"), std::string::npos);
}

TEST_F(ZavtoolTest, NewThenProgress) {
    Write("config.txt", "ok_thresh:2\nfont_name:Arial\n");
    const std::string zav = Path("new.zav");
    Write("Curso", "\tA\nasdf\n");
    const std::string course = Path("Curso");
    const ToolRun made =
        Tool("new '" + zav + "' --config '" + folder_.string() + "' --course '" + course + "'");
    ASSERT_EQ(made.status, 0) << made.err;
    const std::string bytes = ReadBinaryFile(zav).value_or("");
    // The file length depends on the font name and on the whole course path. At offset 8 a length
    // byte comes before the font name.
    EXPECT_EQ(bytes.size(), 5700u + 154 + 5 + course.size());
    EXPECT_EQ(bytes.substr(8, 6),
              "\x05"
              "Arial");

    const ToolRun run = Tool("progress '" + zav + "' --config '" + folder_.string() + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    // Limits print with the full digits of a float, so 0.1 appears as 0.100000001. fontName comes
    // from the configuration written above.
    EXPECT_EQ(run.out,
              "includeExtraLetters=false\nconfirmAdvance=true\nfontName=Arial\nfontSize=140\n"
              "keyboardLayout=0\ngoodLimit=0.100000001\nbadLimit=0.200000003\nautoAdvance=1\n"
              "autoNum=2\nautoType=2\nsoundOn=true\nkind=0\nexercise=0\nanyOrderLetters=\n"
              "inOrderText=\nhistoryCount=0\ncourse=" +
                  course +
                  "\ntotal=0h 0m 0.00s\n"
                  "wpm20=0.0\nwpm100=0.0\nwpmAll=0.0\ngrades=0 0 0\ngood=\nbad=\n");
}

TEST_F(ZavtoolTest, NewDefaultsToTheCourseBesideTheTool) {
    ASSERT_EQ(Tool("new '" + Path("a.zav") + "'").status, 0);
    const std::string bytes = ReadBinaryFile(Path("a.zav")).value_or("");
    const std::string course = std::string(ZAV_OUT_DIR) + "/Courses/Default";
    // Without --course, the file ends with the path of Courses/Default beside the tool.
    EXPECT_EQ(bytes.substr(bytes.size() - course.size()), course);
}

TEST_F(ZavtoolTest, TruncatedProgressFileFails) {
    ASSERT_EQ(Tool("new '" + Path("a.zav") + "'").status, 0);
    const std::string bytes = ReadBinaryFile(Path("a.zav")).value_or("");
    // Cut at 3000 bytes, the file must be refused with nothing on standard output.
    Write("short.zav", bytes.substr(0, 3000));
    const ToolRun run =
        Tool("progress '" + Path("short.zav") + "' --config '" + folder_.string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(text::kUnexpectedFormat), std::string::npos);
    // A progress file that does not exist also gives status 1.
    EXPECT_EQ(Tool("progress '" + Path("none.zav") + "'").status, 1);
}

// In a UTF-8 terminal text crosses as UTF-8; in the C locale it stays Windows-1252.
TEST_F(ZavtoolTest, SpeaksTheTerminalsEncoding) {
    Write("curso",
          "\tFila gu\xed"
          "a\n\xf1\xe1\n");
    // In the C locale the course's single-byte characters come out as the same single bytes.
    const ToolRun bytes = Tool("course '" + Path("curso") + "'");
    EXPECT_NE(bytes.out.find("\tFila gu\xed"
                             "a\n"),
              std::string::npos)
        << bytes.out;
    const ToolRun utf8 = Tool("course '" + Path("curso") + "'", "C.UTF-8");
    EXPECT_NE(utf8.out.find("\tFila gu\xc3\xad"
                            "a\n"),
              std::string::npos)
        << utf8.out;
    EXPECT_NE(utf8.out.find("\t\xc3\xb1\xc3\xa1\n"), std::string::npos);

    // The keys are passed as UTF-8. Every output character must be one of the two two-byte
    // sequences, a space or a newline; the loop steps 2 bytes over a key and 1 over anything else.
    const ToolRun drill = Tool("drill --count 3 '\xc3\xb1\xc3\xa1'", "C.UTF-8");
    ASSERT_EQ(drill.status, 0) << drill.err;
    for (std::size_t i = 0; i < drill.out.size();) {
        const std::string_view rest = std::string_view(drill.out).substr(i);
        const bool ok = rest.starts_with("\xc3\xb1") || rest.starts_with("\xc3\xa1");
        ASSERT_TRUE(ok || rest[0] == ' ' || rest[0] == '\n') << drill.out;
        i += ok ? 2 : 1;
    }
    const ToolRun wrong = Tool("course '" + Path("nada") + "'", "C.UTF-8");
    // Errors keep the Spanish text and the "zavtool: " prefix under C.UTF-8.
    EXPECT_EQ(wrong.err.rfind("zavtool: No se puede abrir el archivo de curso", 0), 0u);
}

TEST_F(ZavtoolTest, NewNeedsACourseThatLoadsAndStoresItsWholePath) {
    EXPECT_EQ(Tool("new '" + Path("a.zav") + "' --course /no/such").status, 1);
    Write("vacio", "");
    const ToolRun empty = Tool("new '" + Path("a.zav") + "' --course '" + Path("vacio") + "'");
    EXPECT_EQ(empty.status, 1);
    EXPECT_NE(empty.err.find(Path("vacio")), std::string::npos);
    // A course that fails to load leaves no progress file behind.
    EXPECT_FALSE(std::filesystem::exists(Path("a.zav")));
}

TEST_F(ZavtoolTest, CheckStatusSaysCleanWarningsOrErrors) {
    Write("bien", "\tA\nasdf\n");
    // A trailing space is only a warning: status 1.
    Write("aviso", "\tA\nasdf \n");
    // A last line without a newline is an error: status 2, reported as "path:3: error: ".
    Write("mal", "\tA\nasdf\nfin");
    EXPECT_EQ(Tool("check '" + Path("bien") + "'").status, 0);
    EXPECT_EQ(Tool("check '" + Path("aviso") + "'").status, 1);
    const ToolRun bad = Tool("check '" + Path("mal") + "'", "C.UTF-8");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find(Path("mal") + ":3: error: "), std::string::npos) << bad.out;
    // A course that cannot be read counts as an error, not a warning.
    EXPECT_EQ(Tool("check '" + Path("nada") + "'").status, 2);
}

// Every course shipped with the tutor, with its page table and the shipped finger table.
TEST_F(ZavtoolTest, ShippedCoursesAndPageTablesAreClean) {
    // The shipped data in the source tree. Every course must check with status 0 against the
    // shipped finger table and help folder.
    const std::filesystem::path dist = std::filesystem::path(ZAV_SOURCE_DIR) / "data" / "dist";
    for (const auto& entry : std::filesystem::directory_iterator(dist / "Courses")) {
        const ToolRun run =
            Tool("check '" + entry.path().string() + "' --fingers '" +
                 (dist / "fingers.txt").string() + "' --help '" + (dist / "help").string() + "'");
        EXPECT_EQ(run.status, 0) << run.out << run.err;
    }
}

TEST_F(ZavtoolTest, ImportWritesACourseAndNeverOverwritesOne) {
    Write("k.xml",
          "<course><title>T</title><lessons><lesson><title>Uno</title><text>asdf\n"
          "caf\xc3\xa9 \xc5\x91</text></lesson></lessons></course>");
    const ToolRun run = Tool("import '" + Path("k.xml") + "' '" + Path("curso") + "'", "C.UTF-8");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBinaryFile(Path("curso")), "\tUno\nasdf\n");
    EXPECT_NE(run.out.find("1 lecciones, 1 ejercicios"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("l\xc3\xadnea 2"), std::string::npos) << run.out;

    // A second import to the same name must fail and leave the earlier course byte for byte.
    const ToolRun again = Tool("import '" + Path("k.xml") + "' '" + Path("curso") + "'");
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(ReadBinaryFile(Path("curso")), "\tUno\nasdf\n");

    // Above the limit of a course: too large, not unreadable.
    std::filesystem::resize_file(Path("k.xml"), kTextFileLimit + 1);
    const ToolRun large = Tool("import '" + Path("k.xml") + "' '" + Path("otro") + "'");
    EXPECT_EQ(large.status, 1);
    EXPECT_NE(large.err.find("demasiado grande"), std::string::npos) << large.err;
}

TEST_F(ZavtoolTest, TrainPrintsTheLinesOfAdaptivePractice) {
    Write("spanish", test::kWordFile);
    const std::string lists = " --words '" + Path("spanish") + "' --corpus '" + Path("none") + "'";
    // The keys arrive in the terminal's encoding and the lines leave in it.
    const ToolRun run =
        Tool("train --keys 'asdfghjkl\xc3\xb1' --weak g --count 3 --seed 9" + lists, "C.UTF-8");
    ASSERT_EQ(run.status, 0) << run.err;
    // The UTF-8 output is converted back to single bytes, so the key set can be tested byte by
    // byte.
    const std::string lines = Cp1252FromUtf8(run.out);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3);
    EXPECT_EQ(lines.find_first_not_of("asdfghjkl\xf1 \n"), std::string::npos) << run.out;
    // The same keys, weak key and seed must give the same lines.
    EXPECT_EQ(
        Tool("train --keys 'asdfghjkl\xc3\xb1' --weak g --count 3 --seed 9" + lists, "C.UTF-8").out,
        run.out);

    // --keys is required, and --count must be a number.
    EXPECT_EQ(Tool("train --weak g" + lists).status, 1);
    EXPECT_EQ(Tool("train --keys asdf --count tres" + lists).status, 1);
    const ToolRun missing = Tool("train --keys asdf --words '" + Path("nada") + "'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("wspanish"), std::string::npos) << missing.err;
}

// A learner's own lines: the keys of their state, the weakest from their turns in the journal.
TEST_F(ZavtoolTest, TrainForALearnerUsesTheirKeysAndJournal) {
    Write("spanish", test::kWordFile);
    const std::string lists = " --words '" + Path("spanish") + "' --corpus '" + Path("none") +
                              "' --journal '" + Path("journal.sqlite") + "'";
    // Set before the state is saved and the tool runs, so both use the scratch folder. It is unset
    // right after the run, before any assertion can stop the test.
    setenv("XDG_DATA_HOME", Path("data").c_str(), 1);
    ASSERT_TRUE(SaveTrainState(TrainingStateFile("Ana"), {"asdfghjkl", {}}).ok);
    CJournal journal(Path("journal.sqlite"));
    ASSERT_EQ(journal.Open(), JournalStatus::Ok);
    CKeyTimes keys;
    int ms = 0;
    for (int round = 0; round < 30; ++round)
        for (const char c : std::string("asdfghjkl")) {
            // The time keeps growing: in the first round a is at 200 ms, g at 1000 ms and h at
            // 1900 ms, which is passed as {1, 900}.
            ms += c == 'h' ? 900 : 200;  // h is the slow one
            keys.Correct(static_cast<unsigned char>(c), {ms / 1000, ms % 1000});
        }
    JournalTurn turn{1'765'000'000, "Ana", "c", {}, {}};
    turn.SetKeys(keys);
    ASSERT_EQ(journal.AddTurn(turn), JournalStatus::Ok);
    journal.Close();

    const ToolRun run = Tool("train --learner Ana --count 4" + lists);
    unsetenv("XDG_DATA_HOME");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find_first_not_of("asdfghjkl \n"), std::string::npos) << run.out;
    // Most words hold the slow h.
    int words = 0, withH = 0;
    for (std::size_t at = 0; at < run.out.size();) {
        // A word is the text between spaces and newlines; empty stretches between two separators
        // are not counted.
        const std::size_t end = run.out.find_first_of(" \n", at);
        if (end > at) {
            ++words;
            withH += run.out.substr(at, end - at).find('h') != std::string::npos;
        }
        at = end + 1;
    }
    // More than half the words must contain h, the key the journal shows as slowest.
    EXPECT_GT(withH * 2, words) << run.out;
    // --learner takes its keys from the saved state, so adding --keys must fail.
    EXPECT_EQ(Tool("train --learner Ana --keys asdf" + lists).status, 1);
}

}  // namespace
}  // namespace zav
