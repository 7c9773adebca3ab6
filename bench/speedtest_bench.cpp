// A 10-minute speed test at 600 keystrokes a minute: one key of the test, and all its figures,
// which a window recomputes on every tick of its clock.
#include <benchmark/benchmark.h>

#include <string>

#include "core/speedtest/speed_test.h"

namespace {

using namespace zav;

const std::string kProse =
    "El veloz murci\xe9lago hind\xfa com\xed"
    "a feliz cardillo y kiwi. La cig\xfc"
    "e\xf1"
    "a tocaba el saxof\xf3n detr\xe1s del palenque de paja. ";

// A test with `keys` correct keys, one every 100 ms, a wrong one every 50.
CSpeedTest Typed(int keys) {
    CSpeedTest test({LengthUnit::Seconds, 600}, kProse);
    for (int i = 0; i < keys; ++i) {
        const std::int64_t now = std::int64_t(i) * 100;
        if (i % 50 == 49) test.Key('#', now);
        test.Key(static_cast<unsigned char>(test.Passage()[test.Position()]), now);
    }
    return test;
}

void BM_TestKey(benchmark::State& state) {
    CSpeedTest test = Typed(0);
    std::int64_t now = 0;
    for (auto _ : state) {
        const auto typed = static_cast<unsigned char>(test.Passage()[test.Position()]);
        benchmark::DoNotOptimize(test.Key(typed, now));
        // Never reaches the limit: one millisecond a key.
        if (++now == 590000) {
            state.PauseTiming();
            test = Typed(0);
            now = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TestKey);

void BM_FiguresOfTenMinutes(benchmark::State& state) {
    const CSpeedTest test = Typed(6000);
    for (auto _ : state) benchmark::DoNotOptimize(test.Figures(600000));
}
BENCHMARK(BM_FiguresOfTenMinutes);

}  // namespace
