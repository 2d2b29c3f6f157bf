// One tag insertion must cost the same near the end of a 100 MB document as near its start.
#include "BenchFiles.h"

#include "editor/VelmarkView.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <memory>

namespace {

// Args: document size in MB, position in percent of the document.
void BM_InsertTags(benchmark::State& state) {
    CVelmarkView view;
    view.SetTextBytes(BenchLines(state.range(0) << 20));
    const int length = view.GetTextLength();
    const int start = static_cast<int>(qint64(length - 10) * state.range(1) / 100);
    for (auto _ : state) {
        view.SetSel(start, start + 5);
        view.InsertTags("<B>", "</B>", FALSE);
        state.PauseTiming();
        view.OnCmdMsg(57643); // the tag removal puts the text back as it was
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(state.range(0)) + " MB at " + std::to_string(state.range(1)) + "%");
}

} // namespace

BENCHMARK(BM_InsertTags)
    ->ArgsProduct({{1, 10, 100}, {0, 50, 100}})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

namespace {
// The first insertion after a load, which is when the text buffer first has to make room.
void BM_FirstInsertAfterLoad(benchmark::State& state) {
    const QByteArray text = BenchLines(100 << 20);
    std::unique_ptr<CVelmarkView> view;
    for (auto _ : state) {
        state.PauseTiming();
        view.reset(); // freeing the last document is not part of the insertion
        view = std::make_unique<CVelmarkView>();
        view->SetTextBytes(text);
        const int start = view->GetTextLength() - 10;
        state.ResumeTiming();
        view->SetSel(start, start + 5);
        view->InsertTags("<B>", "</B>", FALSE);
    }
}
} // namespace

BENCHMARK(BM_FirstInsertAfterLoad)->Unit(benchmark::kMillisecond)->Iterations(5);
