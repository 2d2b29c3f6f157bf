// The recovery copy of a 100 MB document: how long the user-interface thread is busy at a stretch
// while the copy is written (the longest time any one pass of the event loop takes, which is how long a
// key press could wait), and how long until the copy is on disk. For comparison, the stretch a copy
// taken all at once would cost: one copy of the text in memory; and how long a restored text takes to be
// kept at once.
#include "app/VelmarkDoc.h"
#include "editor/VelmarkView.h"
#include "platform/RecoveryCopy.h"
#include "platform/RecoveryStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {
constexpr qsizetype kSize = 100 << 20;

QByteArray HundredMegabytes() {
    const QByteArray line = "<P>The quick brown fox jumps over the lazy dog, again and again.</P>\r\n";
    QByteArray text;
    text.reserve(kSize);
    while (text.size() + line.size() <= kSize)
        text += line;
    return text;
}

void BM_RecoveryCopy100MB(benchmark::State& state) {
    QTemporaryDir root;
    recovery::setRoot(root.path());
    CVelmarkDoc doc;
    CVelmarkView view;
    doc.SetView(&view);
    view.SetDocument(&doc);
    view.SetTextBytes(HundredMegabytes());
    view.resize(800, 600);
    view.show();
    QApplication::processEvents();
    double longestMs = 0;
    double idleMs = 0;
    for (auto _ : state) {
        // A change in the middle, where the buffer's gap then lies.
        view.SetSel(static_cast<int>(kSize / 2), static_cast<int>(kSize / 2));
        view.ReplaceSel("y", true);
        // The edit's own repaint is not the copy's.
        QApplication::processEvents();
        // The longest pass with nothing to do, for comparison (a busy machine makes any pass long).
        state.PauseTiming();
        for (QElapsedTimer quiet; quiet.isValid() ? quiet.elapsed() < 200 : (quiet.start(), true);) {
            QElapsedTimer pass;
            pass.start();
            QApplication::processEvents();
            idleMs = std::max(idleMs, static_cast<double>(pass.nsecsElapsed()) / 1e6);
        }
        state.ResumeTiming();
        doc.GetRecoveryCopy()->WriteSoon(0);
        while (doc.GetRecoveryCopy()->FileName().isEmpty()) {
            QElapsedTimer pass;
            pass.start();
            QApplication::processEvents();
            longestMs = std::max(longestMs, static_cast<double>(pass.nsecsElapsed()) / 1e6);
        }
        state.PauseTiming();
        doc.GetRecoveryCopy()->Discard();
        state.ResumeTiming();
    }
    state.counters["longest_pass_ms"] = longestMs;
    state.counters["idle_longest_pass_ms"] = idleMs;
    recovery::endSession();
    recovery::setRoot({});
}
BENCHMARK(BM_RecoveryCopy100MB)->Unit(benchmark::kMillisecond)->Iterations(3);

// A restored text is kept at once, before the copy it came from goes: the start waits for this after Yes.
void BM_RecoveryCopy100MBWrittenNow(benchmark::State& state) {
    QTemporaryDir root;
    recovery::setRoot(root.path());
    CVelmarkDoc doc;
    CVelmarkView view;
    doc.SetView(&view);
    view.SetDocument(&doc);
    view.SetTextBytes(HundredMegabytes());
    doc.SetModifiedFlag(true);
    for (auto _ : state) {
        if (!doc.GetRecoveryCopy()->WriteNow())
            state.SkipWithError("the copy could not be written");
        state.PauseTiming();
        doc.GetRecoveryCopy()->Discard();
        state.ResumeTiming();
    }
    recovery::endSession();
    recovery::setRoot({});
}
BENCHMARK(BM_RecoveryCopy100MBWrittenNow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RecoveryCopy100MBTakenAtOnce(benchmark::State& state) {
    const QByteArray text = HundredMegabytes();
    for (auto _ : state) {
        std::unique_ptr<char[]> copy(new char[static_cast<std::size_t>(text.size())]);
        std::memcpy(copy.get(), text.constData(), static_cast<std::size_t>(text.size()));
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_RecoveryCopy100MBTakenAtOnce)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
