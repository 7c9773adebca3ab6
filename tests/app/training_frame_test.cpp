// "Entrenamiento" and the learner's goal as a learner meets them: lines made from the figures of
// the journal and of the lines just typed, a new key announced once every key is at the goal
// and kept for the learner across runs, the goal's mark and its word on the course's advance,
// and the message when the word list is missing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSpinBox>
#include <ctime>
#include <sstream>

#include "core/app/learners.h"
#include "core/base/textfile.h"
#include "core/course/progress_file.h"
#include "core/stats/journal.h"
#include "tests/app/frame_test_support.h"
#include "tests/train/word_fixture.h"
#include "tutor/frame/frame_bars.h"
#include "tutor/frame/learner_goal.h"
#include "tutor/frame/training_mode.h"
#include "tutor/frame/word_source.h"
#include "tutor/keyboard/key_heat.h"
#include "tutor/keyboard/keyboard_dock.h"
#include "tutor/keyboard/keyboard_widget.h"
#include "tutor/stats/exercise_bar.h"
#include "tutor/stats/goal_mark.h"
#include "tutor/stats/journal_link.h"

namespace zav::testing {
namespace {

// Sections that bring in f j, d k, s l and a ñ, in that order.
constexpr char kCourse[] =
    "\tUno\nfj jf\nfjfj\n\tDos\ndk kd\ndkdk\n\tTres\nsl ls\nslsl\n\tCuatro\na\xf1 \xf1"
    "a\n";

// A tutor on that course, with a data folder of its own and the small word list of the core's
// tests instead of the installed one.
class TrainingFixture : public TutorFixture {
  public:
    TrainingFixture() : TutorFixture(kCourse, "audio:off\nauto_check:0\n"), home_(Path("data")) {
        WriteFile(Path("spanish"), test::kWordFile);
    }
    bool Start(const QString& file = {}) {
        if (!TutorFixture::Start(file)) return false;
        Training().Words().SetSources(
            {Path("spanish").toStdString(), Path("no-corpus").toStdString()});
        return true;
    }
    void Trigger(const char* name) { testing::Trigger(Frame(), name); }
    ui::CTrainingMode& Training() const { return Frame()->Training(); }
    const CTrainer& Trainer() const { return *Training().Trainer(); }
    // "Entrenamiento", then the wait for its first line.
    bool StartTraining() {
        testing::Trigger(Frame(), "exerciseTraining");
        return QTest::qWaitFor([this] { return Training().Trainer() != nullptr; }, 5000);
    }
    std::filesystem::path JournalFile() const {
        return Path("data/zavtype/journal.sqlite").toStdString();
    }
    // One turn of `learner` in the journal: each of `keys` typed `times` times at `ms` a
    // keystroke, and missed `errors` times.
    void AddJournalTurn(const std::string& learner, const std::string& keys, int times, int ms,
                        int errors = 0) {
        CJournal journal(JournalFile());
        ASSERT_EQ(journal.Open(), JournalStatus::Ok);
        CKeyTimes typed;
        int clock = 0;
        for (int i = 0; i < times; ++i)
            for (const char c : keys) {
                clock += ms;
                typed.Correct(static_cast<unsigned char>(c), {clock / 1000, clock % 1000});
            }
        for (const char c : keys)
            for (int e = 0; e < errors; ++e) typed.Error(static_cast<unsigned char>(c));
        JournalTurn turn{std::time(nullptr) - 3600 + turns_++, learner, "c", {}, {}};
        turn.SetKeys(typed);
        ASSERT_EQ(journal.AddTurn(turn), JournalStatus::Ok);
    }
    // The line on screen typed with a wrong key before every `missed` in it.
    void TypeLineMissing(char missed) {
        QString keys;
        for (const char c : Engine().SourceLine()) {
            if (c == missed) keys += '#';
            keys += QChar(c);
        }
        Type(keys);
    }

  private:
    DataHome home_;
    int turns_ = 0;
};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The share of the line's words that hold one of `keys`.
double ShareHolding(const std::string& line, const std::string& keys) {
    const auto words = Words(line);
    int holding = 0;
    for (const auto& word : words) holding += word.find_first_of(keys) != std::string::npos;
    return words.empty() ? 0 : double(holding) / double(words.size());
}

TEST(TrainingFrame, TypedLinesReachTheJournalAndTheNextLineFollowsTheNewFigures) {
    TrainingFixture t;
    ASSERT_TRUE(t.Start());
    const std::string learner = t.Frame()->Journal().LearnerKey();
    // k is missed too often: it holds the next key back and comes in most words.
    t.AddJournalTurn(learner, "fjd", 30, 200);
    t.AddJournalTurn(learner, "k", 30, 200, 4);
    ASSERT_TRUE(t.StartTraining());
    EXPECT_EQ(t.Doc().kind, Training);
    EXPECT_EQ(t.Trainer().Unlocked(), "fjdk");
    const std::string first = t.Engine().SourceLine();
    EXPECT_EQ(first.find_first_not_of("fjdk "), std::string::npos) << first;
    EXPECT_GT(ShareHolding(first, "k"), 0.5) << first;
    EXPECT_TRUE(t.View()->StatusText().startsWith(QStringLiteral("Entrenamiento: ")));
    EXPECT_TRUE(t.Frame()->Bars().Keyboard()->ShowsTraining());

    // f is missed at every turn of its in this line: the journal has it, and the next line is
    // made for f, in a window too narrow for a course-long line.
    t.Frame()->resize(560, t.Frame()->height());
    QApplication::processEvents();
    ASSERT_LT(t.View()->LineRoom(), 50);
    const auto fs = std::count(first.begin(), first.end(), 'f');
    t.TypeLineMissing('f');
    t.Frame()->Journal().WaitIdle();
    CJournal journal(t.JournalFile());
    ASSERT_EQ(journal.OpenForReading(), JournalStatus::Ok);
    const auto rows = journal.KeyRows(learner, 1);
    const auto f = std::find_if(rows.begin(), rows.end(), [](auto& r) { return r.code == 'f'; });
    ASSERT_NE(f, rows.end());
    EXPECT_EQ(f->errors, fs);
    EXPECT_EQ(t.Trainer().Weakest().front(), 'f');
    const std::string next = t.Engine().SourceLine();
    EXPECT_NE(next, first);
    EXPECT_GT(ShareHolding(next, "f"), 0.5) << next;
    EXPECT_LE(static_cast<int>(next.size()), t.View()->LineRoom()) << next;
    EXPECT_EQ(t.Engine().TurnNumber(), 2);

    // Any other exercise ends the mode; the keyboard shows the fingers again.
    t.Trigger("exerciseNext");
    EXPECT_EQ(t.Doc().kind, CourseExercise);
    EXPECT_EQ(t.Training().Trainer(), nullptr);
    EXPECT_FALSE(t.Frame()->Bars().Keyboard()->ShowsTraining());
}

TEST(TrainingFrame, ANewKeyIsAnnouncedLitAndKeptForTheLearner) {
    TrainingFixture t;
    ASSERT_TRUE(t.Start());
    t.Frame()->Journal().UseLearner("Ana", {});
    t.AddJournalTurn("Ana", "fjdk", 30, 200);  // every key at 300 a minute
    ASSERT_TRUE(t.StartTraining());
    EXPECT_EQ(t.Trainer().Unlocked(), "fjdksl");
    EXPECT_EQ(t.View()->StatusText(), QStringLiteral("Teclas nuevas: s, l — dedos anulares"));
    EXPECT_NE(ReadBinaryFile(LearnerTrainingFile("Ana")).value_or("").find("keys: fjdksl\n"),
              std::string::npos);
    EXPECT_GT(ShareHolding(t.Engine().SourceLine(), "sl"), 0.5) << t.Engine().SourceLine();
    // The new keys stand out on the keyboard; a key not unlocked keeps the plain face.
    ui::CKeyboardDock* dock = t.Frame()->Bars().Keyboard();
    dock->WaitForMap();
    const ui::CKeyboardWidget* keyboard = dock->Keyboard();
    const auto fill = [&](char c) {
        return keyboard->KeyFills().at(keyboard->Map()->KeyOfCharacter(c));
    };
    EXPECT_EQ(fill('s'), ui::NewKeyColor());
    EXPECT_EQ(fill('f'), ui::CKeyHeatMap::HeatColor(0));  // at the goal: green
    EXPECT_FALSE(fill('q').isValid());

    // Another run: Ana goes on with her keys, and the caption says how far the next one is.
    t.app.reset();
    ASSERT_TRUE(t.Start());
    t.Frame()->Journal().UseLearner("Ana", {});
    ASSERT_TRUE(t.StartTraining());
    EXPECT_EQ(t.Trainer().Unlocked(), "fjdksl");
    EXPECT_EQ(t.View()->StatusText(),
              QStringLiteral("Entrenamiento: tecla siguiente en unas 4 líneas"));
}

TEST(TrainingFrame, TheGoalShowsDuringATurnJudgesItAndCanHoldTheCourseBack) {
    TrainingFixture t;
    ASSERT_TRUE(t.Start());
    t.Doc().autoAdvance = 1;
    t.Doc().autoType = AnyTurns;
    t.Doc().autoNum = 1;
    t.Doc().confirmAdvance = false;
    ui::CGoalMark* mark = t.Frame()->Bars().ExerciseBar()->GoalMark();
    EXPECT_EQ(mark->Goal(), 175);
    ModalScript modal;
    modal.Next([](QDialog& d) {
        EXPECT_EQ(Child<QSpinBox>(d, "speedSpin")->value(), 175);
        Child<QCheckBox>(d, "advanceCheck")->setChecked(true);
        Child<QAbstractButton>(d, "okButton")->click();
    });
    t.Trigger("exerciseGoal");
    ASSERT_EQ(modal.seen, 1);
    EXPECT_TRUE(t.Training().Goal().State().advanceWithGoal);
    EXPECT_NE(
        ReadBinaryFile(t.Training().Goal().StateFile()).value_or("").find("advance_with_goal: 1"),
        std::string::npos);

    // "fj jf" at 400 ms a key (a press and a release 200 ms apart) and a pause is about 110 a
    // minute: the mark shows the speed while the turn runs, then that it fell short, and the
    // course waits.
    const QString line = QString::fromLatin1(t.Engine().SourceLine().c_str());
    QTest::keyClicks(t.View(), line.left(3), Qt::NoModifier, 200);
    QTest::qWait(700);
    EXPECT_GT(mark->Speed(), 0);
    EXPECT_EQ(mark->ShownResult(), ui::CGoalMark::Result::None);
    QTest::keyClicks(t.View(), line.mid(3), Qt::NoModifier, 200);
    EXPECT_EQ(mark->ShownResult(), ui::CGoalMark::Result::TooSlow);
    EXPECT_EQ(mark->ResultText(), QStringLiteral("✗ velocidad"));
    EXPECT_EQ(t.Doc().exercise, 0);

    // A quick turn reaches the goal and the course moves on.
    QTest::keyClicks(t.View(), line, Qt::NoModifier, 30);
    EXPECT_EQ(mark->ShownResult(), ui::CGoalMark::Result::Passed);
    EXPECT_EQ(t.Doc().exercise, 1);
}

// A progress file opened from elsewhere is a learner of its own: the start leaves the journal
// alone, and the mode finds the file's learner and keeps their keys.
TEST(TrainingFrame, AnOpenedFilesLearnerIsFoundWhenTheModeStarts) {
    TrainingFixture t;
    CZAVTypeDoc doc;
    doc.course.Parse(kCourse);
    WriteFile(t.Path("mio.zav"), EncodeProgress(doc, t.Path("Courses/Default").toStdString()));
    ASSERT_TRUE(t.Start(t.Path("mio.zav")));
    EXPECT_FALSE(t.Training().Goal().Known());
    EXPECT_FALSE(std::filesystem::exists(t.JournalFile()));
    ASSERT_TRUE(t.StartTraining());
    EXPECT_TRUE(t.Training().Goal().Known());
    EXPECT_NE(ReadBinaryFile(t.Training().Goal().StateFile()).value_or("").find("keys: fjdk\n"),
              std::string::npos);
}

TEST(TrainingFrame, WithoutTheWordListTheModeSaysSoAndTheCourseGoesOn) {
    TrainingFixture t;
    ASSERT_TRUE(t.Start());
    t.Training().Words().SetSources({t.Path("nada").toStdString(), t.Path("nada").toStdString()});
    t.Trigger("exerciseTraining");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !t.prompts.messages.empty(); }, 5000));
    EXPECT_TRUE(t.prompts.messages[0].contains(QStringLiteral("wspanish")));
    EXPECT_EQ(t.Doc().kind, CourseExercise);
    EXPECT_TRUE(t.View()->StatusText().startsWith(QStringLiteral("Ec 1:")));
    EXPECT_EQ(t.Engine().SourceLine(), "fj jf");
}

}  // namespace
}  // namespace zav::testing
