// Syntax colouring must not cost the budgets: opening 100 MB with colouring within 1.3 times of
// opening it without, and an edit near the end of 100 MB (with its paint) under 2 ms. Run together:
// --benchmark_filter=Colouring
#include "ViewBenchSupport.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {
constexpr qsizetype kSize = qsizetype(100) << 20;

const QString& File100() {
    static const QString path = WriteBenchFile("velmark-bench-colouring-100mb.html", MakePage(kSize, false));
    return path;
}

void SetColouring(bool bOn) {
    UseScratchProfile();
    WriteProfileInt("Settings", "SyntaxColouring", bOn ? 1 : 0);
}

// Against the platform's edit view, which has no lexer at all: the program's view with colouring on
// (arg 1) and off (arg 0, the lexer running in one colour).
void BM_ColouringOpen100MBNoLexer(benchmark::State& state) {
    UseScratchProfile();
    MeasureOpen<CEditView>(state, File100());
}

void BM_ColouringOpen100MB(benchmark::State& state) {
    SetColouring(state.range(0) != 0);
    MeasureOpen(state, File100());
    state.SetLabel(state.range(0) ? "coloured" : "colouring off");
}

// Args: colouring off (0) or on (1); the paint the edit causes (0) or that and the whole view painted
// again (1). The caret goes to the end of the text (its paint measured once as jump_ms), then each
// iteration types a character there and paints, and takes it back and paints.
void BM_ColouringEditNearEnd100MB(benchmark::State& state) {
    SetColouring(state.range(0) != 0);
    const bool bWhole = state.range(1) != 0;
    ShownDocument<> window;
    window.Open(File100());
    CVelmarkView& view = *window.view;
    QElapsedTimer jump;
    jump.start();
    const int nEnd = view.GetTextLength() - 100;
    view.SetSel(nEnd, nEnd);
    view.ScrollCaret();
    window.Paint();
    state.counters["jump_ms"] = static_cast<double>(jump.nsecsElapsed()) / 1e6;
    for (auto _ : state) {
        view.ReplaceSel("x", true);
        bWhole ? window.Paint() : QApplication::processEvents();
        view.Undo();
        bWhole ? window.Paint() : QApplication::processEvents();
    }
    state.SetLabel(std::string(state.range(0) ? "coloured" : "colouring off") +
                   (bWhole ? ", insert + undo, whole view painted" : ", insert + undo"));
}
} // namespace

BENCHMARK(BM_ColouringOpen100MBNoLexer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ColouringOpen100MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ColouringEditNearEnd100MB)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);
