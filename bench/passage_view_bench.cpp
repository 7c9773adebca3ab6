// One key of a timed test in its window, late in a ten-minute test: the test checks the key, the
// passage view takes the new position and paints itself (flushed), at the start and after 5,000
// characters; and the same key when the passage has just grown, which wraps it again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "core/speedtest/speed_test.h"
#include "tutor/speedtest/passage_view.h"

namespace {

constexpr char kSentence[] =
    "El que madruga encuentra la ma\xf1"
    "ana limpia, y el que no, la encuentra hecha. ";

struct TestWindow {
    TestWindow()
        : test({zav::LengthUnit::Seconds, 600}, kSentence, [] { return std::string(kSentence); }) {
        view.resize(600, 200);
        view.show();
    }
    // Types the next character correctly and shows it.
    void Key() {
        test.Key(static_cast<unsigned char>(test.Passage()[test.Position()]),
                 ++now);  // a millisecond a key: the time limit stays far
        view.Show(test.Passage(), test.Position(), test.PendingError());
        view.repaint();
    }

    zav::CSpeedTest test;
    zav::ui::CPassageView view;
    std::int64_t now = 0;
};

void PassageKey(benchmark::State& state) {
    TestWindow w;
    for (int i = 0; i < state.range(0); ++i) w.Key();
    std::size_t grown = 0;
    for (auto _ : state) {
        const std::size_t before = w.test.Passage().size();
        w.Key();
        grown += w.test.Passage().size() != before;
    }
    state.counters["passage_grew"] = static_cast<double>(grown);
    state.counters["passage_chars"] = static_cast<double>(w.test.Passage().size());
}
BENCHMARK(PassageKey)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
