// Loading bytes into the edit surface and reading them back, beside a bare QScintilla control loading the
// same bytes in one call with undo collection off (the floor of our stack).
#include "BenchFiles.h"

#include "platform/EditView.h"

#include <benchmark/benchmark.h>

#include <Qsci/qsciscintilla.h>

#include <QByteArray>

namespace {

const QByteArray& Bytes100() {
    static const QByteArray bytes = BenchLines(100 << 20);
    return bytes;
}

void BM_LoadBareScintilla(benchmark::State& state) {
    const QByteArray& bytes = Bytes100();
    for (auto _ : state) {
        QsciScintilla control;
        control.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
        control.SendScintilla(QsciScintillaBase::SCI_SETTEXT, bytes.constData());
        QByteArray back(bytes.size() + 1, Qt::Uninitialized);
        control.SendScintilla(QsciScintillaBase::SCI_GETTEXT, static_cast<unsigned long>(back.size()),
                              back.data());
        back.chop(1);
        benchmark::DoNotOptimize(back.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void BM_LoadEditView(benchmark::State& state) {
    const QByteArray& bytes = Bytes100();
    for (auto _ : state) {
        CEditView view;
        view.SetTextBytes(bytes);
        QByteArray back = view.GetTextBytes();
        benchmark::DoNotOptimize(back.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

} // namespace

BENCHMARK(BM_LoadBareScintilla)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadEditView)->Unit(benchmark::kMillisecond)->Iterations(5);
