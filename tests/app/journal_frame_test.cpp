// The journal seen from the tutor: turns typed in the window reach it under their learner, whose
// history follows the progress file through saves and moves, the "Progreso" tab draws them,
// "Letras lentas" drills from them, a journal that cannot be written costs one message, and a
// journal locked by another program never holds the window.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QRadioButton>
#include <cstdlib>
#include <sstream>

#include "tests/app/frame_test_support.h"
#include "tests/train/word_fixture.h"
#include "tutor/dialogs/graph_wnd.h"
#include "tutor/dialogs/stats_dlg.h"
#include "tutor/frame/training_mode.h"
#include "tutor/frame/word_source.h"
#include "tutor/stats/journal_link.h"
#include "tutor/stats/progress_chart.h"

namespace zav::testing {
namespace {

std::filesystem::path JournalFile(const FrameFixture& t) {
    return t.Path("data/zavtype/journal.sqlite").toStdString();
}

bool HasColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) return true;
    return false;
}

constexpr QRgb kLpmColour = qRgb(0x10, 0x40, 0xc0);

// The journal's days of `learner`, read as zavtool would.
std::vector<JournalDay> Days(const FrameFixture& t, const std::string& learner) {
    t.Frame()->Journal().WaitIdle();
    CJournal journal(JournalFile(t));
    if (journal.OpenForReading() != JournalStatus::Ok) return {};
    return journal.Days(learner, "");
}

TEST(JournalFrame, HistoryFollowsTheLearnerThroughSavesAndMovesAndShowsInProgreso) {
    FrameFixture t;
    DataHome home(t.Path("data"));
    ASSERT_TRUE(t.Start());
    t.Doc().autoAdvance = 0;
    t.TypeTurn();
    t.TypeTurn(1);
    const std::string learner = t.Frame()->Journal().LearnerKey();
    ASSERT_EQ(Days(t, learner).size(), 1u);
    EXPECT_EQ(Days(t, learner)[0].turns, 2);
    EXPECT_EQ(Days(t, learner)[0].errors, 1);

    // Saved, then moved by hand and opened from where it lies now: the same learner.
    const QString file = t.Path("ana.zav"), moved = t.Path("usb/ana.zav");
    t.prompts.files.push_back(file);
    t.Trigger("fileSave");
    QDir().mkpath(t.Path("usb"));
    ASSERT_TRUE(QFile::rename(file, moved));
    t.Trigger("fileNew");
    t.Frame()->Journal().WaitIdle();
    EXPECT_NE(t.Frame()->Journal().LearnerKey(), learner);
    t.prompts.files.push_back(moved);
    t.Trigger("fileOpen");
    t.TypeTurn();
    EXPECT_EQ(Days(t, learner)[0].turns, 3);
    EXPECT_EQ(t.Frame()->Journal().LearnerKey(), learner);

    t.Trigger("viewStatistics");
    ui::CStatsDlg* stats = t.Frame()->findChild<ui::CStatsDlg*>();
    stats->SelectTab(stats->ProgressTab());
    EXPECT_TRUE(stats->Progress()->isVisible());
    EXPECT_FALSE(stats->Graph()->isVisible());
    t.Frame()->Journal().WaitIdle();
    EXPECT_TRUE(HasColour(stats->Progress()->Canvas(), kLpmColour));
    stats->SelectTab(0);
    EXPECT_TRUE(stats->Graph()->isVisible());
    EXPECT_TRUE(t.prompts.messages.empty());
}

TEST(JournalFrame, UnusableJournalCostsOneMessageAndNothingElse) {
    FrameFixture t;
    // A file where the data folder should be: no folder can be made there, not even by root.
    WriteFile(t.Path("data"), "not a folder");
    DataHome home(t.Path("data"));
    ASSERT_TRUE(t.Start());
    // The journal is first needed when the first turn ends: the message comes then, once.
    EXPECT_TRUE(t.prompts.messages.empty());
    t.Doc().autoAdvance = 0;
    t.TypeTurn();
    t.Frame()->Journal().WaitIdle();
    ASSERT_EQ(t.prompts.messages.size(), 1u);
    EXPECT_TRUE(t.prompts.messages[0].contains(QStringLiteral("diario")));
    t.TypeTurn();
    t.Frame()->Journal().WaitIdle();
    EXPECT_EQ(t.Doc().stats.historyCount, 2);
    EXPECT_EQ(t.prompts.messages.size(), 1u);
    t.Trigger("viewStatistics");
    auto* stats = t.Frame()->findChild<ui::CStatsDlg*>();
    stats->SelectTab(stats->ProgressTab());
    t.Frame()->Journal().WaitIdle();
    EXPECT_FALSE(HasColour(stats->Progress()->Canvas(), kLpmColour));
}

// Another program holds the journal's write lock: the line ends and the window goes on at once,
// the turn waits and is written with the next one once the lock is gone.
TEST(JournalFrame, LockedJournalNeverHoldsTheWindow) {
    FrameFixture t;
    DataHome home(t.Path("data"));
    ASSERT_TRUE(t.Start());
    t.Doc().autoAdvance = 0;
    t.TypeTurn();
    t.Frame()->Journal().WaitIdle();
    sqlite3* other = nullptr;
    sqlite3_open(JournalFile(t).c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);

    // The longest the event loop stays away from the line's last key on, while the journal
    // waits for the lock.
    const std::string line = t.Engine().SourceLine();
    t.Type(QStringLiteral("#") + QString::fromLatin1(line.data(), int(line.size()) - 1));
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    tick.start(5);
    clock.start();
    t.Type(QString(QChar(line.back())));
    // The line's end returns at once and the loop turns on while the journal waits a second
    // for the lock (a busy machine may delay a tick, never by the lock's second).
    while (clock.elapsed() < 1500) QTest::qWait(10);
    tick.stop();
    EXPECT_LT(longest, 250);
    ASSERT_EQ(t.prompts.messages.size(), 1u);
    EXPECT_TRUE(t.prompts.messages[0].contains(QStringLiteral("bloqueado")));

    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    t.TypeTurn();
    const auto days = Days(t, t.Frame()->Journal().LearnerKey());
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].turns, 3);
    EXPECT_EQ(days[0].errors, 1);
    ASSERT_EQ(t.prompts.messages.size(), 2u);
    EXPECT_TRUE(t.prompts.messages[1].contains(QStringLiteral("vuelve")));
}

// "Letras lentas": only the letters that really are slower than the learner's others, in real
// words of the list where it has them (the small list of the core's tests here).
TEST(JournalFrame, SlowLettersDrillTakesTheLettersThatReallyAreSlowInWords) {
    FrameFixture t;
    DataHome home(t.Path("data"));
    ASSERT_TRUE(t.Start());
    WriteFile(t.Path("spanish"), test::kWordFile);
    ui::CWordSource& words = t.Frame()->Training().Words();
    words.SetSources({t.Path("spanish").toStdString(), t.Path("no-corpus").toStdString()});
    ModalScript modal;
    const auto chooseSlow = [](QDialog& d) {
        // The letters come from the journal's thread: the choice waits for them.
        QTRY_VERIFY(Child<QRadioButton>(d, "slowRadio")->isEnabled());
        Child<QRadioButton>(d, "slowRadio")->click();
        Child<QAbstractButton>(d, "startButton")->click();
        if (d.isVisible()) Child<QAbstractButton>(d, "cancelButton")->click();
    };
    // Nothing in the journal yet: the dialog says so and nothing changes.
    modal.Next(chooseSlow);
    t.Trigger("exercisePractice");
    ASSERT_EQ(t.prompts.messages.size(), 1u);
    EXPECT_EQ(t.Doc().kind, CourseExercise);
    // The practice dialog has the list read for its drills.
    words.WaitLoaded();
    ASSERT_NE(words.Words(), nullptr);

    // q and w take a second, the other letters a fifth of one.
    CJournal journal(JournalFile(t));
    ASSERT_EQ(journal.Open(), JournalStatus::Ok);
    CKeyTimes keys;
    int ms = 0;
    for (int i = 0; i < 30; ++i)
        for (const char c : std::string("asdfqjklw")) {
            ms += c == 'q' || c == 'w' ? 1000 : 200;
            keys.Correct(static_cast<unsigned char>(c), {ms / 1000, ms % 1000});
        }
    JournalTurn turn{std::time(nullptr), t.Frame()->Journal().LearnerKey(), "c", {}, {}};
    turn.SetKeys(keys);
    ASSERT_EQ(journal.AddTurn(turn), JournalStatus::Ok);

    modal.Next(chooseSlow);
    t.Trigger("exercisePractice");
    EXPECT_EQ(t.Doc().kind, ProblemLetters);
    EXPECT_EQ(t.Doc().slowLetters, "qw");
    // Words with q ("que", "quiere", "aquí"); w has too few words and comes in groups.
    const std::string line = t.Engine().SourceLine();
    std::istringstream pieces(line);
    int withQ = 0;
    for (std::string piece; pieces >> piece;) {
        EXPECT_NE(piece.find_first_of("qw"), std::string::npos) << line;
        withQ += piece.find("qu") != std::string::npos;
    }
    EXPECT_GT(withQ, 0) << line;
    EXPECT_NE(line.back(), ' ');
    EXPECT_EQ(t.View()->StatusText(), QStringLiteral("Ejercicio con sus letras lentas"));
}

}  // namespace
}  // namespace zav::testing
