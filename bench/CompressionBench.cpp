// The compressed copy a large document is made anew from: how fast 100 MiB compresses (in parallel, as
// the edit view does it) and expands (one chunk at a time), and to what fraction, for the benchmarks'
// text (one line over and over) and for a page of varied markup and words repeated.
#include "BenchFiles.h"

#include "platform/CompressedText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace {
constexpr std::size_t kSize = std::size_t{100} << 20;
constexpr unsigned kThreads = 8;

// Arg 0: the benchmarks' text; 1: the varied page repeated.
std::string Text(int64_t nKind) {
    return (nKind == 0 ? BenchLines(static_cast<qint64>(kSize)) : VariedPages(static_cast<qint64>(kSize)))
        .toStdString();
}

void Label(benchmark::State& state, const CCompressedText& compressed) {
    state.SetLabel(state.range(0) ? "varied page" : "bench lines");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
    state.counters["compressed_MiB"] = static_cast<double>(compressed.CompressedSize()) / (1 << 20);
    state.counters["ratio"] = static_cast<double>(compressed.CompressedSize()) / static_cast<double>(kSize);
}

// Every chunk compressed and checked by expanding it again, in parallel.
void BM_CompressText(benchmark::State& state) {
    const std::string text = Text(state.range(0));
    CCompressedText compressed;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            compressed.Compress(text, std::min(kThreads, std::thread::hardware_concurrency())));
    Label(state, compressed);
}

// The chunks given back one after the other, as the new document is filled (with nothing done with them).
void BM_ExpandText(benchmark::State& state) {
    const std::string text = Text(state.range(0));
    CCompressedText compressed;
    double ratio = 0;
    for (auto _ : state) {
        state.PauseTiming();
        compressed.Compress(text, kThreads);
        ratio = static_cast<double>(compressed.CompressedSize()) / static_cast<double>(kSize);
        state.ResumeTiming();
        compressed.GiveBack([](char* pBytes, std::size_t, bool bWhole) {
            benchmark::DoNotOptimize(pBytes);
            benchmark::DoNotOptimize(bWhole);
        });
    }
    state.SetLabel(state.range(0) ? "varied page" : "bench lines");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
    state.counters["ratio"] = ratio;
}
} // namespace

BENCHMARK(BM_CompressText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_ExpandText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
