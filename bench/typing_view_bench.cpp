// One keystroke through the exercise view on a 730 x 400 canvas: key event, typing engine,
// partial redraw of the typing box, caret and marks, and the sound call, with the typing marks
// (the next letter and the wrong key) on and off; and the same with the keyboard under it
// lighting the next key, with the repaint of both widgets flushed; and the finger named in the
// status bar, which every key of a timed turn adds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QStatusBar>
#include <memory>
#include <string>

#include "core/app/config.h"
#include "core/course/document.h"
#include "core/fingers/finger_layout.h"
#include "core/guide/next_finger.h"
#include "tutor/frame/status_panes.h"
#include "tutor/keyboard/keyboard_dock.h"
#include "tutor/keyboard/keyboard_widget.h"
#include "tutor/keyboard/xkb_keyboard.h"
#include "tutor/typing/zavtype_view.h"

namespace {

struct ViewUnderTest {
    ViewUnderTest(bool soundOn, bool marks) {
        std::string line;
        while (line.size() < 250) line += "asdf jkl\xf1 ";
        doc.course.Parse("\tFila\n" + line.substr(0, 255) + "\n");
        doc.soundOn = soundOn;
        view = std::make_unique<zav::ui::CZAVTypeView>(config, doc);
        view->SetTypingMarks({marks, marks});
        view->resize(730, 400);
        view->show();
        view->setFocus();
        view->StartExercise();
    }
    void Key(const QString& text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(view.get(), &press);
    }

    // As the main window connects it: the keyboard lights the next key and flashes a wrong one.
    void Attach(zav::ui::CKeyboardDock* dock) {
        using zav::ui::CZAVTypeView;
        QObject::connect(view.get(), &CZAVTypeView::nextCharacter, dock, [this, dock](char next) {
            dock->ShowNext(next, view->Engine().SourceLine());
        });
        QObject::connect(view.get(), &CZAVTypeView::errorLevel, dock,
                         [this, dock] { dock->AfterCharacter(view->Engine()); });
    }

    zav::CConfig config;
    zav::CZAVTypeDoc doc;
    std::unique_ptr<zav::ui::CZAVTypeView> view;
};

void CorrectKey(benchmark::State& state) {
    ViewUnderTest t(state.range(0) != 0, state.range(1) != 0);
    for (auto _ : state) {
        const auto& engine = t.view->Engine();
        t.Key(QString(QChar(static_cast<unsigned char>(engine.SourceLine()[engine.Position()]))));
    }
    state.counters["turns"] = t.doc.stats.historyCount;
}
BENCHMARK(CorrectKey)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"sound", "marks"});

void WrongKey(benchmark::State& state) {
    ViewUnderTest t(state.range(0) != 0, state.range(1) != 0);
    for (auto _ : state) t.Key(QStringLiteral("x"));
}
BENCHMARK(WrongKey)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"sound", "marks"});

// A correct key with the Spanish keyboard under the view or without it; with `flush` the
// widgets' repaint of what the key changed is part of the keystroke.
void CorrectKeyWithKeyboard(benchmark::State& state) {
    const bool keyboard = state.range(0) != 0;
    const bool flush = state.range(1) != 0;
    ViewUnderTest t(false, true);
    std::unique_ptr<zav::ui::CKeyboardDock> dock;
    if (keyboard) {
        dock = std::make_unique<zav::ui::CKeyboardDock>();
        dock->SetMap(std::make_shared<const zav::CKeyboardMap>(*zav::BuildKeyboardMap("es")));
        dock->resize(730, 220);
        dock->show();
        t.Attach(dock.get());
    }
    QApplication::processEvents();
    for (auto _ : state) {
        const auto& engine = t.view->Engine();
        t.Key(QString(QChar(static_cast<unsigned char>(engine.SourceLine()[engine.Position()]))));
        if (flush) QApplication::processEvents();
    }
}
BENCHMARK(CorrectKeyWithKeyboard)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"keyboard", "flush"});

// The status bar's hint for each next character of a Spanish line: the fingers from the keyboard
// map in words, then the pane; with `flush` the status bar's repaint too.
void FingerHint(benchmark::State& state) {
    zav::CFingerTable table;
    if (!table.LoadFingerFile(ZAV_SOURCE_DIR "/data/dist/fingers.txt")) {
        state.SkipWithError("no finger table");
        return;
    }
    auto map = std::make_shared<zav::CKeyboardMap>(*zav::BuildKeyboardMap("es"));
    map->AssignFingers(&table.Layouts().front());
    QMainWindow window;
    window.resize(730, 400);
    zav::ui::CStatusPanes panes(window.statusBar(), false);
    window.show();
    QApplication::processEvents();
    const std::string line = "Qu\xe9 f\xe1\xf1il es, \xbfverdad? Ya lo s\xe9: 1 2 3 @ #";
    std::size_t i = 0;
    for (auto _ : state) {
        const unsigned char c = static_cast<unsigned char>(line[i++ % line.size()]);
        panes.SetHint(
            QString::fromStdString(zav::NextFingerText(&table.Layouts().front(), map.get(), c)));
        if (state.range(0) != 0) QApplication::processEvents();
    }
}
BENCHMARK(FingerHint)->Arg(0)->Arg(1)->ArgName("flush");

}  // namespace
