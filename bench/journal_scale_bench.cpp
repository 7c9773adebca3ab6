// The tutor over journals of 1,000 to 300,000 turns: how long the window is held by each
// interaction that reads or writes the journal, as its user sees it.
//
// The journals are written once, with the tutor's own typing engine and journal, as a learner
// makes them: 91 turns a day (the last 30 days hold 2,730 turns from 10,000 turns up), each a
// line of the Spanish prose course typed key by key with a slip now and then, the last one an
// hour ago. They are kept in /tmp/zav-journal-bench (delete it to write them again); each size
// runs on a copy.
//
// "held" is the longest time the window's event loop was away, from the interaction until its
// figures are on screen (a 1 ms timer ticks throughout): the frozen window a user would see.
// Time is its mean over the iterations; max_ms the worst, answer_ms when the figures came,
// main_cpu_ms the window's thread's own work in it (what "held" is on an idle machine).
// - TutorStart: the tutor made and shown with the learner's progress file (size 0: no journal).
// - TurnEnd/never: the last key of a line, the statistics never opened; /progreso and
//   /velocidad: with that tab of the statistics open; /closed: after they were closed again.
// - OpenProgreso, VelocidadKeyboard: the statistics' "Progreso" tab, the keyboard's
//   "Velocidad" view, chosen while the dialog is open.
// - OpenPractice: "Practicar..." until its "Letras lentas" are known, then cancelled.
// - PeakMemory: the peak resident memory of this process so far (peak_MiB).
// - ZavtoolKeys: `zavtool journal --keys` over the whole journal: its time, and its peak
//   memory (maxrss_MiB).
// Sizes: ZAV_JOURNAL_SIZES, comma-separated (default 1000,10000,100000,300000).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/course/progress_file.h"
#include "core/stats/journal.h"
#include "core/stats/progress_periods.h"
#include "core/typing/typing_engine.h"
#include "shared/qt_text.h"
#include "tests/support/fake_typing_window.h"
#include "tutor/app/zavtype_app.h"
#include "tutor/base/prompts.h"
#include "tutor/dialogs/stats_dlg.h"
#include "tutor/frame/main_frame.h"
#include "tutor/stats/journal_link.h"
#include "tutor/stats/progress_chart.h"
#include "tutor/typing/zavtype_view.h"

namespace {

namespace fs = std::filesystem;
using namespace zav;

// --- What differs from one version of the journal to another --------------------------------

constexpr char kTag[] = "v4";

void WriteTurn(CJournal& journal, std::time_t time, const std::string& learner,
               const CTurnRecord& record, const CKeyTimes& keys) {
    JournalTurn turn{time, learner, "Prosa", record, {}};
    turn.SetKeys(keys);
    journal.AddTurn(turn);
}

// The learner of the progress file is the file's path, as for a file the journal saw before
// learners.
void FinishJournal(CJournal& journal, const std::string& progressFile) {
    journal.BindDocument(progressFile, progressFile);
}

// Calls `done` when the journal has done everything asked of it so far.
void WhenJournalIdle(ui::CMainFrame* frame, QObject* receiver, std::function<void()> done) {
    frame->Journal().WhenIdle(receiver, std::move(done));
}

// ---------------------------------------------------------------------------------------------

const fs::path kFolder = "/tmp/zav-journal-bench";
constexpr int kTurnsADay = 91;

fs::path ProgressFile() {
    return kFolder / "ana.zav";
}
fs::path JournalOf(int turns) {
    return kFolder / (std::string(kTag) + "-" + std::to_string(turns) + ".sqlite");
}
fs::path RunFolder() {
    return kFolder / kTag;
}

// A learner's keystrokes: 120 to 420 ms apart.
class LearnerClock : public IClock {
  public:
    TimeStamp Now() override { return {ms_ / 1000, static_cast<int>(ms_ % 1000)}; }
    void Step(std::mt19937& random) { ms_ += 120 + random() % 300; }

  private:
    std::int64_t ms_ = 1'000'000;
};

// The window around the engine, writing every finished turn to the journal.
struct TurnWriter : test::CFakeTypingWindow {
    void TurnRecorded(const CTurnRecord& record, const CKeyTimes& keys) override {
        WriteTurn(*journal, time, learner, record, keys);
    }
    CJournal* journal = nullptr;
    std::string learner;
    std::time_t time = 0;
};

void BuildJournal(const fs::path& file, int turns) {
    CZAVTypeDoc doc;
    if (!doc.course.Load(std::string(ZAV_OUT_DIR) + "/Courses/Prosa")) std::exit(2);
    doc.soundOn = false;
    CJournal journal(file);
    if (journal.Open() != JournalStatus::Ok) std::exit(3);
    TurnWriter writer;
    writer.journal = &journal;
    writer.learner = ProgressFile().string();
    LearnerClock clock;
    std::mt19937 random(7);
    CTypingEngine engine(doc, writer, clock);
    const int days = (turns + kTurnsADay - 1) / kTurnsADay;
    const std::time_t first = std::time(nullptr) - 3600 - std::time_t{days} * 86400;
    for (int i = 0; i < turns; ++i) {
        doc.exercise = i % doc.course.ExerciseCount();
        engine.StartExercise();
        writer.time = first + std::time_t{i / kTurnsADay} * 86400 + (i % kTurnsADay) * 40;
        const std::string line = engine.SourceLine();
        for (const char c : line) {
            clock.Step(random);
            if (random() % 40 == 0) engine.Character('#');
            engine.Character(static_cast<unsigned char>(c));
        }
    }
    FinishJournal(journal, ProgressFile().string());
}

// Writes what is missing, each journal in a child process of its own, so that writing leaves
// nothing in this one's memory.
void PrepareJournals(const std::vector<int>& sizes) {
    fs::create_directories(kFolder);
    if (!fs::exists(ProgressFile())) {
        CZAVTypeDoc doc;
        doc.course.Load(std::string(ZAV_OUT_DIR) + "/Courses/Prosa");
        SaveProgress(doc, ProgressFile());
    }
    for (const int size : sizes) {
        if (size == 0 || fs::exists(JournalOf(size))) continue;
        const fs::path partial = JournalOf(size).string() + ".partial";
        fs::remove(partial);
        const pid_t child = fork();
        if (child == 0) {
            BuildJournal(partial, size);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) fs::rename(partial, JournalOf(size));
    }
}

class SilentPrompts : public ui::CPrompts {
  public:
    void Message(const QString&, QMessageBox::Icon) override {}
};

// The tutor with the learner's file open over a copy of the journal of `size` turns.
struct Tutor {
    explicit Tutor(int size) {
        const fs::path data = RunFolder() / "data";
        fs::remove_all(RunFolder());
        fs::create_directories(data / "zavtype");
        if (size > 0) fs::copy_file(JournalOf(size), data / "zavtype" / "journal.sqlite");
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        app = std::make_unique<ui::CZAVTypeApp>(ZAV_OUT_DIR, prompts);
        started = app->Start(QString::fromStdString(ProgressFile().string()));
        if (!started) return;
        app->Document().autoAdvance = 0;
        Frame()->activateWindow();
        Frame()->View()->setFocus();
        QApplication::processEvents();
        TypeAllButLast();
        TypeLast();  // the journal opened, as after the first turn of a day
        Idle();
    }
    ui::CMainFrame* Frame() const { return app->Frame(); }
    ui::CStatsDlg* Stats() const { return Frame()->findChild<ui::CStatsDlg*>(); }
    void Key(char c) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                        ui::FromCp1252(std::string(1, c)));
        QApplication::sendEvent(Frame()->View(), &press);
    }
    void TypeAllButLast() {
        const std::string line = Frame()->View()->Engine().SourceLine();
        for (std::size_t i = 0; i + 1 < line.size(); ++i) Key(line[i]);
    }
    void TypeLast() {
        const auto& engine = Frame()->View()->Engine();
        Key(engine.SourceLine()[engine.Position()]);
    }
    void Trigger(const char* action) {
        Frame()->findChild<QAction*>(QString::fromLatin1(action))->trigger();
    }
    void Idle() {
        bool done = false;
        WhenJournalIdle(Frame(), Frame(), [&done] { done = true; });
        while (!done) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
    }

    SilentPrompts prompts;
    std::unique_ptr<ui::CZAVTypeApp> app;
    bool started = false;
};

struct Held {
    double heldMs = 0;
    double answerMs = 0;
    double mainCpuMs = 0;  // the window's thread's own work, whatever else the machine runs
};

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec * 1e-6;
}

// The longest the event loop was away from `trigger` on until the journal had answered and the
// window had drawn the answer.
Held Measure(Tutor& t, const std::function<void()>& trigger) {
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.nsecsElapsed() - last);
        last = clock.nsecsElapsed();
    });
    tick.start(1);
    const double cpu = ThreadCpuMs();
    clock.start();
    trigger();
    bool done = false;
    WhenJournalIdle(t.Frame(), t.Frame(), [&done] { done = true; });
    while (!done) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 answered = clock.nsecsElapsed();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    longest = std::max(longest, clock.nsecsElapsed() - last);
    return {longest * 1e-6, answered * 1e-6, ThreadCpuMs() - cpu};
}

std::unique_ptr<Tutor> current;
int currentSize = -1;

Tutor& TutorOf(int size) {
    if (currentSize != size) {
        current.reset();
        current = std::make_unique<Tutor>(size);
        currentSize = size;
    }
    return *current;
}

void Report(benchmark::State& state, const std::vector<Held>& runs) {
    double worst = 0, answer = 0, cpu = 0;
    for (const Held& run : runs) {
        worst = std::max(worst, run.heldMs);
        answer += run.answerMs;
        cpu += run.mainCpuMs;
    }
    const double count = runs.empty() ? 1.0 : double(runs.size());
    state.counters["max_ms"] = worst;
    state.counters["answer_ms"] = answer / count;
    state.counters["main_cpu_ms"] = cpu / count;
}

// Runs `measured` once per iteration after `before` (not measured).
void Interaction(benchmark::State& state, int size, const std::function<void(Tutor&)>& before,
                 const std::function<void(Tutor&)>& measured) {
    Tutor& t = TutorOf(size);
    if (!t.started) {
        state.SkipWithError("the tutor did not start");
        return;
    }
    std::vector<Held> runs;
    for (auto _ : state) {
        before(t);
        t.Idle();
        const Held held = Measure(t, [&] { measured(t); });
        runs.push_back(held);
        state.SetIterationTime(held.heldMs * 1e-3);
    }
    Report(state, runs);
}

void TurnEnd(benchmark::State& state, int size) {
    Interaction(
        state, size, [](Tutor& t) { t.TypeAllButLast(); }, [](Tutor& t) { t.TypeLast(); });
}

void TutorStart(benchmark::State& state, int size) {
    current.reset();
    currentSize = -1;
    const fs::path data = RunFolder() / "start";
    fs::remove_all(data);
    fs::create_directories(data / "zavtype");
    if (size > 0) fs::copy_file(JournalOf(size), data / "zavtype" / "journal.sqlite");
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    SilentPrompts prompts;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto tutor = std::make_unique<ui::CZAVTypeApp>(ZAV_OUT_DIR, prompts);
        if (!tutor->Start(QString::fromStdString(ProgressFile().string())))
            state.SkipWithError("the tutor did not start");
        QApplication::processEvents();
        state.SetIterationTime(clock.nsecsElapsed() * 1e-9);
        tutor.reset();
        QApplication::processEvents();
    }
    fs::remove_all(data);
}

// Drawing the "Progreso" chart of the journal's periods (on the journal's thread in this version).
void ProgressChartDraw(benchmark::State& state, int size) {
    CJournal journal(JournalOf(size));
    if (journal.OpenForReading() != JournalStatus::Ok) {
        state.SkipWithError("no journal");
        return;
    }
    const auto periods = ProgressPeriods(journal.Days(ProgressFile().string(), ""),
                                         JournalLocalDate(std::time(nullptr)));
    ui::CProgressChart chart;
    for (auto _ : state) chart.ShowPeriods(periods, true);
    state.counters["periods"] = static_cast<double>(periods.size());
}

double PeakMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void ZavtoolKeys(benchmark::State& state, int size) {
    const fs::path journal = RunFolder() / "data" / "zavtype" / "journal.sqlite";
    long maxrss = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const pid_t child = fork();
        if (child == 0) {
            freopen("/dev/null", "w", stdout);
            execl(ZAV_OUT_DIR "/zavtool", "zavtool", "journal", "--keys", "--journal",
                  journal.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        state.SetIterationTime(clock.nsecsElapsed() * 1e-9);
        maxrss = std::max(maxrss, usage.ru_maxrss);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("zavtool failed");
    }
    state.counters["maxrss_MiB"] = maxrss / 1024.0;
    (void)size;
}

std::vector<int> Sizes() {
    std::vector<int> sizes;
    const char* text = std::getenv("ZAV_JOURNAL_SIZES");
    std::stringstream list(text ? text : "1000,10000,100000,300000");
    for (std::string item; std::getline(list, item, ',');) sizes.push_back(std::stoi(item));
    return sizes;
}

void Register(const std::vector<int>& sizes) {
    using benchmark::RegisterBenchmark;
    const auto timed = [](benchmark::internal::Benchmark* b, int iterations) {
        b->Iterations(iterations)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    timed(RegisterBenchmark("TutorStart/0", TutorStart, 0), 5);
    for (const int size : sizes) {
        const std::string n = "/" + std::to_string(size);
        timed(RegisterBenchmark(("TutorStart" + n).c_str(), TutorStart, size), 5);
        timed(RegisterBenchmark(("TurnEnd/never" + n).c_str(), TurnEnd, size), 8);
        const auto showStats = [](Tutor& t) {
            if (!t.Stats() || !t.Stats()->isVisible()) t.Trigger("viewStatistics");
            t.Stats()->SelectTab(0);
        };
        timed(RegisterBenchmark(("OpenProgreso" + n).c_str(),
                                [=](benchmark::State& s) {
                                    Interaction(s, size, showStats, [](Tutor& t) {
                                        t.Stats()->SelectTab(t.Stats()->ProgressTab());
                                    });
                                }),
              8);
        timed(RegisterBenchmark(("TurnEnd/progreso" + n).c_str(), TurnEnd, size), 8);
        timed(RegisterBenchmark(
                  ("VelocidadKeyboard" + n).c_str(),
                  [=](benchmark::State& s) {
                      Interaction(
                          s, size,
                          [=](Tutor& t) {
                              showStats(t);
                              t.Stats()->findChild<QRadioButton*>("speedRadio")->setChecked(true);
                          },
                          [](Tutor& t) { t.Stats()->SelectTab(t.Stats()->KeyboardTab()); });
                  }),
              8);
        timed(RegisterBenchmark(("TurnEnd/velocidad" + n).c_str(), TurnEnd, size), 8);
        timed(RegisterBenchmark(("TurnEnd/closed" + n).c_str(),
                                [=](benchmark::State& s) {
                                    TutorOf(size).Stats()->close();
                                    TurnEnd(s, size);
                                }),
              8);
        timed(RegisterBenchmark(
                  ("OpenPractice" + n).c_str(),
                  [=](benchmark::State& s) {
                      // Cancels the dialog once its slow letters are known.
                      QTimer closer;
                      QObject::connect(&closer, &QTimer::timeout, [] {
                          auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                          auto* slow =
                              dialog ? dialog->findChild<QRadioButton*>("slowRadio") : nullptr;
                          if (slow && slow->isEnabled()) dialog->reject();
                      });
                      closer.start(1);
                      Interaction(
                          s, size, [](Tutor&) {}, [](Tutor& t) { t.Trigger("exercisePractice"); });
                  }),
              8);
        RegisterBenchmark(("PeakMemory" + n).c_str(), [](benchmark::State& s) {
            for (auto _ : s) benchmark::DoNotOptimize(PeakMiB());
            s.counters["peak_MiB"] = PeakMiB();
        })->Iterations(1);
        timed(RegisterBenchmark(("ZavtoolKeys" + n).c_str(), ZavtoolKeys, size), 3);
        RegisterBenchmark(("ProgressChartDraw" + n).c_str(), ProgressChartDraw, size)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::vector<int> sizes = Sizes();
    PrepareJournals(sizes);
    const fs::path home = RunFolder().string() + "-home";
    fs::create_directories(home / "runtime");
    fs::permissions(home / "runtime", fs::perms::owner_all);
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
    QApplication app(argc, argv);
    // The offscreen platform's notes on window sizes would bury the table.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Register(sizes);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    current.reset();
    return 0;
}
