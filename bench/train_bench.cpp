// Adaptive practice: reading the Spanish word list (with and without counting the corpus), the
// memory the list holds, and one generated line for three learners. The installed wspanish and
// fortunes-es are measured; without them the benchmarks say so.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <memory>

#include "core/train/line_generator.h"

namespace {

using namespace zav;

std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

bool Installed(benchmark::State& state) {
    if (std::filesystem::exists(kDefaultWordFile)) return true;
    state.SkipWithError("wspanish is not installed");
    return false;
}

void LoadWordList(benchmark::State& state, const WordSources& sources) {
    if (!Installed(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(CWordList::Load(sources));
    const std::size_t before = HeapInUse();
    const auto list = CWordList::Load(sources);
    const double mib = 1024.0 * 1024.0;
    state.counters["words"] = static_cast<double>(list->Size());
    state.counters["heap_MiB"] = (HeapInUse() - before) / mib;
    state.counters["held_MiB"] = list->HeapBytes() / mib;
}

void BM_LoadWordListAndCorpus(benchmark::State& state) {
    LoadWordList(state, {});
}
BENCHMARK(BM_LoadWordListAndCorpus)->Unit(benchmark::kMillisecond);

void BM_LoadWordListOnly(benchmark::State& state) {
    LoadWordList(state, {kDefaultWordFile, "/nonexistent"});
}
BENCHMARK(BM_LoadWordListOnly)->Unit(benchmark::kMillisecond);

// Beginner with f j d k, the home and top rows, and everything up to the accents.
constexpr const char* kLearners[][2] = {
    {"fjdk", "k"},
    {"fjdksla\xf1gheirutywoqp", "eu"},
    {"fjdksla\xf1gheirutywoqpvmnbcxzFJDKSLA\xd1GHEIRUTYWOQPVMNBCXZ\xe1\xe9\xed\xf3\xfa\xfc",
     "\xe9n"},
};

const CWordList& Words() {
    static const auto list = CWordList::Load();
    return *list;
}

// A line for a learner whose keys just changed: the words that fit are chosen anew.
void BM_FirstLine(benchmark::State& state) {
    if (!Installed(state)) return;
    const auto& [keys, weak] = kLearners[state.range(0)];
    std::uint32_t seed = 0;
    for (auto _ : state) {
        CLineGenerator generator(Words(), keys, weak, ++seed);
        benchmark::DoNotOptimize(generator.Next());
    }
}
BENCHMARK(BM_FirstLine)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The next line for the same keys.
void BM_NextLine(benchmark::State& state) {
    if (!Installed(state)) return;
    const auto& [keys, weak] = kLearners[state.range(0)];
    CLineGenerator generator(Words(), keys, weak, 1);
    for (auto _ : state) benchmark::DoNotOptimize(generator.Next());
}
BENCHMARK(BM_NextLine)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
