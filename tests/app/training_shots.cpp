// Not a test: pictures of "Entrenamiento" for a person to look at, for three learners of the real
// course (the program's folder, the second argument): a beginner with f j d k, one with the home
// and top rows, one with the accents; each has a turn in the journal where a few keys are slow or
// missed. Writes training_<learner>.png into the folder given as the first argument. Needs the
// installed word list; run offscreen or under Xvfb.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <ctime>

#include "core/app/learners.h"
#include "core/stats/journal.h"
#include "core/train/train_state.h"
#include "tests/app/frame_test_support.h"
#include "tutor/app/zavtype_app.h"
#include "tutor/frame/training_mode.h"
#include "tutor/stats/journal_link.h"

namespace {

using namespace zav;

struct Learner {
    const char* name;
    const char* keys;
    const char* slow;    // typed at 600 ms a key, the others at 250
    const char* missed;  // missed three times each
};

constexpr Learner kLearners[] = {
    {"principiante", "fjdk", "k", ""},
    {"intermedio", "fjdksla\xf1ghqwertyuiop", "eu", "p"},
    {"avanzado",
     "fjdksla\xf1ghqwertyuiopzxcvbnm,.FJDKSLA\xd1GHQWERTYUIOPZXCVBNM\xe1\xe9\xed\xf3\xfa",
     "\xe9\xf3", "\xf1"},
};

void AddTurn(const Learner& learner) {
    CJournal journal(ui::CJournalLink::DefaultFile());
    if (journal.Open() != JournalStatus::Ok) return;
    CKeyTimes typed;
    int clock = 0;
    const std::string slow = learner.slow;
    for (int i = 0; i < 30; ++i)
        for (const char c : std::string(learner.keys)) {
            clock += slow.find(c) != std::string::npos ? 600 : 250;
            typed.Correct(static_cast<unsigned char>(c), {clock / 1000, clock % 1000});
        }
    for (const char c : std::string(learner.missed))
        for (int e = 0; e < 3; ++e) typed.Error(static_cast<unsigned char>(c));
    JournalTurn turn{std::time(nullptr) - 60, learner.name, "c", {}, {}};
    turn.SetKeys(typed);
    journal.AddTurn(turn);
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    zav::testing::UsePrivateFolders(home);
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? argv[1] : ".");
    const std::string program = argc > 2 ? argv[2] : ".";
    for (const Learner& learner : kLearners) {
        CTrainState state;
        state.keys = learner.keys;
        SaveTrainState(LearnerTrainingFile(learner.name), state);
        AddTurn(learner);
        zav::testing::ScriptedPrompts prompts;
        ui::CZAVTypeApp tutor(program, prompts);
        if (!tutor.Start({})) return 1;
        tutor.Frame()->Journal().UseLearner(learner.name, {});
        tutor.Frame()->resize(900, 640);
        zav::testing::Trigger(tutor.Frame(), "exerciseTraining");
        if (!QTest::qWaitFor([&] { return tutor.Frame()->Training().Trainer() != nullptr; }, 10000))
            return 1;
        QTest::qWait(300);
        tutor.Frame()->grab().save(
            folder.filePath(QStringLiteral("training_%1.png").arg(learner.name)));
    }
    return 0;
}
