// Importing a KTouch course whose lesson is one long line: the cost must grow with the size of
// the file, not with its square. Peak memory is measured on zavtool import (/usr/bin/time -v).
#include <benchmark/benchmark.h>

#include <string>

#include "core/import/ktouch_import.h"

namespace {

using namespace zav;

std::string Course(const std::string& text) {
    return "<?xml version=\"1.0\"?>\n<course><title>Largo</title><lessons><lesson>"
           "<title>Una l\xc3\xadnea</title><text>" +
           text + "</text></lesson></lessons></course>\n";
}

// `bytes` of `unit` repeated.
std::string Repeated(std::string_view unit, std::size_t bytes) {
    std::string text;
    text.reserve(bytes + unit.size());
    while (text.size() < bytes) text += unit;
    return text;
}

void Import(benchmark::State& state, const std::string& xml) {
    for (auto _ : state) benchmark::DoNotOptimize(ImportKTouchCourse(xml));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(xml.size()));
}

// Words of a first lesson, with blanks where the line may be cut.
void BM_ImportLongLine(benchmark::State& state) {
    Import(state, Course(Repeated("asdf jkl\xc3\xb1 ", std::size_t(state.range(0)) << 20)));
}
BENCHMARK(BM_ImportLongLine)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

// One word without a blank to cut at.
void BM_ImportLongWord(benchmark::State& state) {
    Import(state, Course(Repeated("a", std::size_t(state.range(0)) << 20)));
}
BENCHMARK(BM_ImportLongWord)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

// 3.3 million entities, each one character once read.
void BM_ImportEntities(benchmark::State& state) {
    Import(state, Course(Repeated("&amp;", 3'300'000 * 5)));
}
BENCHMARK(BM_ImportEntities)->Unit(benchmark::kMillisecond);

// A line of characters that Windows-1252 lacks, which is left out whole.
void BM_ImportUnmappableLine(benchmark::State& state) {
    Import(state, Course(Repeated("\xc5\x91", std::size_t(state.range(0)) << 20)));
}
BENCHMARK(BM_ImportUnmappableLine)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
