// Learners as a user meets them: the name asked on the first start only, never with a file on
// the command line; progress that keeps itself through a restart, a change of learner, files
// from elsewhere and a data folder that cannot be written; closing without a question.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <fstream>

#include "core/app/learners.h"
#include "core/base/textfile.h"
#include "core/course/progress_file.h"
#include "core/stats/journal.h"
#include "tests/app/frame_test_support.h"
#include "tutor/frame/learner_place.h"
#include "tutor/stats/journal_link.h"

namespace zav::testing {
namespace {

using Answer = ui::CPrompts::Answer;
using WithoutFile = ui::CZAVTypeApp::WithoutFile;

// A tutor on the five-line course with a data folder of its own, started as the program starts.
class LearnerTutor : public FrameFixture {
  public:
    LearnerTutor() : old_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", Path("data").toLocal8Bit());
    }
    ~LearnerTutor() {
        app.reset();
        qputenv("XDG_DATA_HOME", old_);
    }
    // `file` as the command line gives it; a name question is answered with `name` (skipped
    // when empty). False when start-up failed.
    bool StartAs(const QString& name, const QString& file = {}) {
        modal = std::make_unique<ModalScript>();
        modal->Next([name](QDialog& d) {
            Child<QLineEdit>(d, "nameEdit")->setText(name);
            Child<QAbstractButton>(d, name.isEmpty() ? "skipButton" : "startButton")->click();
        });
        app = std::make_unique<ui::CZAVTypeApp>(dir.path().toStdString(), prompts);
        if (!app->Start(file, WithoutFile::kLearner)) return false;
        QApplication::processEvents();  // a name question that did not come is not answered
        View()->setFocus();
        return true;
    }
    bool NameAsked() const { return modal->seen == 1; }
    // Closes the window as the user does; true when it closed.
    bool Close() {
        const bool closed = Frame()->close();
        if (closed) app.reset();
        return closed;
    }
    // Finished turns, each followed by the save it brings; the course moves on without asking.
    void TypeTurns(int count) {
        Doc().confirmAdvance = false;
        for (int i = 0; i < count; ++i) TypeTurn();
        QApplication::processEvents();
    }
    QString Title() const { return Frame()->windowTitle(); }
    ui::CLearnerPlace& Learners() const { return Frame()->Learners(); }

    std::unique_ptr<ModalScript> modal;

  private:
    QByteArray old_;
};

// The progress file of `name` as it lies on the disk.
CZAVTypeDoc Saved(const std::string& name, std::string* course = nullptr) {
    CZAVTypeDoc doc;
    const ProgressResult read = ReadProgress(LearnerProgressFile(name), doc);
    EXPECT_TRUE(read.Ok()) << name << ": " << read.Message();
    if (course) *course = read.coursePath;
    return doc;
}

TEST(LearnerFrame, TheNameIsAskedOnTheFirstStartOnlyAndClosingAsksNothing) {
    const struct {
        QString typed;
        std::string learner;
    } cases[] = {{QStringLiteral("  Ana   María "), "Ana María"}, {QString(), "Alumno"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.learner);
        LearnerTutor t;
        ASSERT_TRUE(t.StartAs(c.typed));
        EXPECT_TRUE(t.NameAsked());
        EXPECT_TRUE(t.Learners().AskedName());
        EXPECT_EQ(t.Title(), QString::fromStdString(c.learner) + " - ZAVType");
        EXPECT_TRUE(std::filesystem::exists(LearnerProgressFile(c.learner))) << "there at once";
        t.TypeTurns(1);
        ASSERT_TRUE(t.Close());
        EXPECT_TRUE(t.prompts.questions.empty());

        ASSERT_TRUE(t.StartAs(QStringLiteral("Otro")));
        EXPECT_FALSE(t.NameAsked());
        EXPECT_EQ(t.Title(), QString::fromStdString(c.learner) + " - ZAVType");
        EXPECT_EQ(t.Doc().stats.historyCount, 1);
        EXPECT_EQ(LearnerNames(), std::vector<std::string>{c.learner});
    }

    // A file on the command line: no question of a name, no learner, the document's ways.
    LearnerTutor t;
    WriteFile(t.Path("ana.zav"),
              EncodeProgress(CZAVTypeDoc(), t.Path("Courses/Default").toStdString()));
    ASSERT_TRUE(t.StartAs(QStringLiteral("Ana"), t.Path("ana.zav")));
    EXPECT_FALSE(t.NameAsked());
    EXPECT_EQ(t.Title(), QStringLiteral("ana.zav - ZAVType"));
    t.TypeTurns(1);
    t.prompts.answers = {Answer::No};
    ASSERT_TRUE(t.Close());
    EXPECT_EQ(t.prompts.questions, std::vector<QString>{"¿Guardar cambios a ana.zav?"});
    EXPECT_FALSE(std::filesystem::exists(LearnersFolder()));
}

// Every change is on the disk before the window closes, and the next start is where it was.
TEST(LearnerFrame, ResumeFindsTheExerciseCourseSettingsAndHistory) {
    LearnerTutor t;
    WriteFile(t.Path("Courses/Otro"), "\tOtro\nuvwx\nyzab\ncdef\n");
    ASSERT_TRUE(t.StartAs(QStringLiteral("Ana")));
    t.Doc().autoAdvance = 0;
    t.TypeTurns(1);
    EXPECT_EQ(Saved("Ana").stats.historyCount, 1) << "saved after the turn";
    t.prompts.files = {t.Path("Courses/Otro")};
    t.Trigger("loadCourse");
    t.TypeTurns(2);
    t.Trigger("exerciseNext");
    t.Trigger("soundSwitch");
    QApplication::processEvents();
    std::string course;
    const CZAVTypeDoc onDisk = Saved("Ana", &course);
    EXPECT_EQ(course, t.Path("Courses/Otro").toStdString());
    EXPECT_EQ(onDisk.exercise, 1);
    EXPECT_EQ(onDisk.stats.historyCount, 3);
    EXPECT_EQ(onDisk.soundOn, t.Doc().soundOn);
    const bool sound = t.Doc().soundOn;
    ASSERT_TRUE(t.Close());
    EXPECT_TRUE(t.prompts.questions.empty());

    ASSERT_TRUE(t.StartAs(QString()));
    EXPECT_EQ(t.Doc().course.Path(), t.Path("Courses/Otro").toStdString());
    EXPECT_EQ(t.Doc().exercise, 1);
    EXPECT_EQ(t.Engine().SourceLine(), "yzab");
    EXPECT_EQ(t.Doc().stats.historyCount, 3);
    EXPECT_EQ(t.Doc().soundOn, sound);
    EXPECT_EQ(t.Doc().autoAdvance, 0);
}

// Two learners keep two progress files and two histories in the journal; the title and the
// report name the one at work. A new name that is taken or empty is refused.
TEST(LearnerFrame, ASwitchKeepsTwoHistoriesApart) {
    LearnerTutor t;
    ASSERT_TRUE(t.StartAs(QStringLiteral("Ana")));
    t.TypeTurns(1);

    ModalScript modal;
    std::vector<QString> refusals;
    modal.Next([&](QDialog& d) {
        for (const char* name : {"ana", "   ", "Luis"}) {
            Child<QLineEdit>(d, "nameEdit")->setText(QString::fromLatin1(name));
            Child<QAbstractButton>(d, "startButton")->click();
        }
        refusals = t.prompts.messages;
    });
    t.Trigger("learnerNew");
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[0], QStringLiteral("Ya hay un alumno llamado ana. Elíjalo en \"Cambiar de "
                                          "alumno...\" o use otro nombre."));
    EXPECT_EQ(refusals[1], QStringLiteral("Escriba el nombre del nuevo alumno."));
    EXPECT_EQ(t.Title(), QStringLiteral("Luis - ZAVType"));
    EXPECT_EQ(t.Doc().stats.historyCount, 0);
    t.TypeTurns(2);

    modal.Next([](QDialog& d) {
        auto* list = Child<QListWidget>(d, "learnerList");
        list->setCurrentItem(list->findItems(QStringLiteral("Ana"), Qt::MatchExactly).at(0));
        Child<QAbstractButton>(d, "switchButton")->click();
    });
    t.Trigger("learnerSwitch");
    EXPECT_EQ(t.Title(), QStringLiteral("Ana - ZAVType"));
    EXPECT_EQ(t.Doc().stats.historyCount, 1);
    EXPECT_EQ(Saved("Luis").stats.historyCount, 2);
    EXPECT_EQ(LastLearner(), "Ana");

    t.Frame()->Journal().WaitIdle();
    CJournal journal(JournalDefaultFile());
    ASSERT_EQ(journal.OpenForReading(), JournalStatus::Ok);
    EXPECT_EQ(journal.Days("Ana", "").at(0).turns, 1);
    EXPECT_EQ(journal.Days("Luis", "").at(0).turns, 2);

    t.prompts.files = {t.Path("informe.html")};
    t.Trigger("report");
    const auto page = ReadBinaryFile(t.Path("informe.html").toStdString());
    ASSERT_TRUE(page);
    EXPECT_NE(page->find("<td>Nombre:</td><td>Ana</td>"), std::string::npos);
}

// "Guardar como" and "Abrir" work as they always did, and what they put on screen saves itself
// where it lies; the learner's own file stays as saved, "Nuevo" too, and is resumed next time.
TEST(LearnerFrame, FilesFromElsewhereAreSavedWhereTheyLie) {
    LearnerTutor t;
    ASSERT_TRUE(t.StartAs(QStringLiteral("Ana")));
    t.TypeTurns(1);
    t.prompts.files = {t.Path("copia.zav")};
    t.Trigger("fileSaveAs");
    EXPECT_EQ(t.Title(), QStringLiteral("copia.zav - ZAVType"));
    t.TypeTurns(1);
    CZAVTypeDoc copy;
    ASSERT_TRUE(ReadProgress(t.Path("copia.zav").toStdString(), copy).Ok());
    EXPECT_EQ(copy.stats.historyCount, 2);
    EXPECT_EQ(Saved("Ana").stats.historyCount, 1);

    // Opening Ana's own file again is changing back to her.
    t.prompts.files = {QString::fromStdString(LearnerProgressFile("Ana").string())};
    t.Trigger("fileOpen");
    EXPECT_EQ(t.Title(), QStringLiteral("Ana - ZAVType"));
    EXPECT_EQ(t.Doc().stats.historyCount, 1);

    t.Trigger("fileNew");
    EXPECT_EQ(t.Title(), QStringLiteral("Sin título - ZAVType"));
    t.TypeTurns(1);
    t.prompts.answers = {Answer::No};
    ASSERT_TRUE(t.Close());
    EXPECT_EQ(t.prompts.questions.size(), 1u) << "an untitled document has nowhere to go";
    EXPECT_EQ(Saved("Ana").stats.historyCount, 1);

    ASSERT_TRUE(t.StartAs(QString()));
    EXPECT_EQ(t.Title(), QStringLiteral("Ana - ZAVType"));
    EXPECT_TRUE(t.prompts.messages.empty());
}

// Fills the file system of `folder` up to its last byte.
void Fill(const std::filesystem::path& folder) {
    std::ofstream filler(folder / "relleno", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
}

// A learners' folder that turns read-only, then full: one message each time it stops working,
// typing goes on, and every turn reaches the file once it can be written again.
TEST(LearnerFrame, AFolderThatCannotBeWrittenCostsOneMessage) {
    LearnerTutor t;
    const std::filesystem::path folder = t.Path("data/zavtype/alumnos").toStdString();
    std::filesystem::create_directories(folder);
    // A small file system of its own where it can be had (root); else permissions, which hold
    // for everyone else, and no full disk.
    const bool tmpfs = mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
    const auto writable = [&](bool on) {
        if (tmpfs)
            return mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT | (on ? 0 : MS_RDONLY),
                         "size=64k") == 0;
        const auto file = LearnerProgressFile("Ana");
        return chmod(folder.c_str(), on ? 0755 : 0555) == 0 &&
               chmod(file.c_str(), on ? 0644 : 0444) == 0;
    };
    ASSERT_TRUE(t.StartAs(QStringLiteral("Ana")));
    t.TypeTurns(1);

    ASSERT_TRUE(writable(false));
    t.TypeTurns(3);
    ASSERT_EQ(t.prompts.messages.size(), 1u);
    EXPECT_TRUE(
        t.prompts.messages[0].startsWith("El progreso no se ha podido guardar: Acceso "
                                         "denegado a " +
                                         QString::fromStdString(folder.string())))
        << t.prompts.messages[0].toStdString();
    EXPECT_EQ(t.Doc().stats.historyCount, 4) << "typing went on";
    ASSERT_TRUE(writable(true));
    t.TypeTurns(1);
    EXPECT_EQ(Saved("Ana").stats.historyCount, 5);
    if (!tmpfs) GTEST_SKIP() << "no full disk without a small tmpfs (needs root)";

    Fill(folder);
    t.TypeTurns(2);
    ASSERT_EQ(t.prompts.messages.size(), 2u) << "told again: it had worked in between";
    EXPECT_NE(t.prompts.messages[1].indexOf("lleno"), -1) << t.prompts.messages[1].toStdString();
    std::filesystem::remove(folder / "relleno");
    t.TypeTurns(1);
    EXPECT_EQ(Saved("Ana").stats.historyCount, 8);
    ASSERT_TRUE(t.Close());
    EXPECT_TRUE(t.prompts.questions.empty());
    EXPECT_EQ(t.prompts.messages.size(), 2u);
    umount(folder.c_str());
}

}  // namespace
}  // namespace zav::testing
