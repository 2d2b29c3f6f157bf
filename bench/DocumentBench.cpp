// Opening and saving a 100 MB document against the floor of the stack: a bare QScintilla window
// loading the same file, and plain file I/O writing the same bytes. Peak memory is the rise of the
// process's high-water mark during one open, reset before each run; open_MiB what stays held after it.
#include "BenchFiles.h"
#include "ViewBenchSupport.h"

#include "app/VelmarkDoc.h"
#include "editor/VelmarkView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {
constexpr qint64 kSize = 100 << 20;

long StatusKiB(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    long value = 0;
    while (status >> name) {
        if (name == key) {
            status >> value;
            return value;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

// Resets the high-water mark of the resident set to what is resident now.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void ShowAndPaint(QWidget& w) {
    w.resize(800, 600);
    w.show();
    QApplication::processEvents();
    w.repaint();
}

template <typename Open> void MeasureOpen(benchmark::State& state, Open open) {
    const QString path = BenchFile(100);
    double peakMiB = 0;
    double openMiB = 0;
    for (auto _ : state) {
        ResetPeak();
        const long base = StatusKiB("VmRSS:");
        {
            auto window = open(path);
            ShowAndPaint(*window);
            state.PauseTiming();
            peakMiB = static_cast<double>(StatusKiB("VmHWM:") - base) / 1024;
            openMiB = static_cast<double>(StatusKiB("VmRSS:") - base) / 1024;
        }
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["peak_MiB"] = peakMiB;
    state.counters["open_MiB"] = openMiB;
    state.counters["file_MiB"] = static_cast<double>(kSize) / (1 << 20);
}

void BM_DocumentOpenBareQScintilla(benchmark::State& state) {
    MeasureOpen(state, [](const QString& path) {
        auto w = std::make_unique<QsciScintilla>();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        w->SendScintilla(QsciScintillaBase::SCI_SETTEXT, bytes.constData());
        return w;
    });
}

struct OpenDocument : QWidget {
    CVelmarkDoc doc;
    CVelmarkView* view = new CVelmarkView(this);
    void resizeEvent(QResizeEvent*) override { view->resize(size()); }

    // A document window with the file open in it, as the program makes one.
    static std::unique_ptr<OpenDocument> Open(const QString& path) {
        auto w = std::make_unique<OpenDocument>();
        w->doc.SetView(w->view);
        w->view->SetDocument(&w->doc);
        w->doc.OnOpenDocument(path);
        w->view->OnInitialUpdate();
        return w;
    }
};

void SetColouring(bool bOn) {
    UseScratchProfile();
    WriteProfileInt("Settings", "SyntaxColouring", bOn ? 1 : 0);
}

// Arg: colouring on (1) or off (0).
void BM_DocumentOpen(benchmark::State& state) {
    SetColouring(state.range(0) != 0);
    state.SetLabel(state.range(0) ? "coloured" : "colouring off");
    MeasureOpen(state, [](const QString& path) { return OpenDocument::Open(path); });
}

// An operation on 100 MB opened and shown, timed with the paint it causes; the peak in MiB above what
// the process held before the open, or (bOverOpen) above what the open held.
template <class Operation>
double PeakOfOperation(benchmark::State& state, bool bOverOpen, Operation operation,
                       const QString& path = BenchFile(100)) {
    double peakMiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetPeak();
        long base = StatusKiB("VmRSS:");
        auto w = OpenDocument::Open(path);
        ShowAndPaint(*w);
        if (bOverOpen) {
            ResetPeak();
            base = StatusKiB("VmRSS:");
        }
        state.ResumeTiming();
        operation(*w->view);
        w->repaint();
        peakMiB = static_cast<double>(StatusKiB("VmHWM:") - base) / 1024;
        state.PauseTiming();
        w.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    return peakMiB;
}

// The peak of Replace All over the whole text (1.3 million matches, each longer after), from before the
// open: what the document holds and what the replacement takes on top. Arg: colouring on or off.
void BM_DocumentReplaceAllPeak(benchmark::State& state) {
    SetColouring(state.range(0) != 0);
    state.SetLabel(state.range(0) ? "coloured" : "colouring off");
    state.counters["peak_MiB"] = PeakOfOperation(
        state, false, [](CVelmarkView& view) { view.ReplaceAll("quick", "quickest", true, false); });
    state.counters["file_MiB"] = static_cast<double>(kSize) / (1 << 20);
}

// The same Replace All on 100 MB opened and shown, then its Undo and its Redo, each timed up to the
// paint it causes (milliseconds in the counters). Arg: colouring on or off.
void BM_DocumentReplaceAllUndoRedo(benchmark::State& state) {
    SetColouring(state.range(0) != 0);
    state.SetLabel(state.range(0) ? "coloured" : "colouring off");
    const auto timed = [](OpenDocument& w, const std::function<void()>& operation) {
        QElapsedTimer timer;
        timer.start();
        operation();
        w.repaint();
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    };
    for (auto _ : state) {
        state.PauseTiming();
        auto w = OpenDocument::Open(BenchFile(100));
        ShowAndPaint(*w);
        state.ResumeTiming();
        CVelmarkView& view = *w->view;
        state.counters["replace_ms"] =
            timed(*w, [&view] { view.ReplaceAll("quick", "quickest", true, false); });
        state.counters["undo_ms"] = timed(*w, [&view] { view.Undo(); });
        state.counters["redo_ms"] = timed(*w, [&view] { view.Redo(); });
        state.PauseTiming();
        w.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// Colouring turned on for 100 MB opened with colouring off, which holds it without style bytes (Arg 1),
// or off for 100 MB opened coloured (Arg 0): the document is made anew of the other kind (nothing to
// undo), its text compressed, the old document let go, the new one filled. Time to the paint, and the
// peak over what the open held (BM_DocumentOpen's open_MiB). Second Arg: the file of bench lines (0) or
// of the varied page repeated (1), whose text compresses as real pages do.
void BM_DocumentColouringSwitch(benchmark::State& state) {
    const bool bOn = state.range(0) != 0;
    const bool bPages = state.range(1) != 0;
    SetColouring(!bOn);
    state.SetLabel(
        QByteArray(bOn ? "turned on" : "turned off").append(bPages ? ", varied pages" : "").constData());
    state.counters["peak_MiB"] = PeakOfOperation(
        state, true, [bOn](CVelmarkView& view) { view.SetSyntaxColouring(bOn ? TRUE : FALSE); },
        bPages ? VariedPagesFile() : BenchFile(100));
    // The benchmarks after it measure the program as it starts: coloured.
    SetColouring(true);
}

void BM_DocumentSavePlainFileIO(benchmark::State& state) {
    QFile source(BenchFile(100));
    source.open(QIODevice::ReadOnly);
    const QByteArray bytes = source.readAll();
    const QString target = QDir::temp().filePath("velmark-bench-plain.html");
    for (auto _ : state) {
        QFile file(target);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.flush();
        ::fsync(file.handle());
    }
    QFile::remove(target);
}

void BM_DocumentSave(benchmark::State& state) {
    CVelmarkDoc doc;
    CVelmarkView view;
    doc.SetView(&view);
    view.SetDocument(&doc);
    doc.OnOpenDocument(BenchFile(100));
    // An edit in the middle leaves the buffer's gap there, as after real editing.
    view.SetSel(static_cast<int>(kSize / 2), static_cast<int>(kSize / 2));
    view.ReplaceSel("<B>", true);
    const QString target = QDir::temp().filePath("velmark-bench-save.html");
    for (auto _ : state)
        doc.OnSaveDocument(target);
    QFile::remove(target);
}
} // namespace

BENCHMARK(BM_DocumentOpenBareQScintilla)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DocumentOpen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DocumentReplaceAllPeak)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DocumentReplaceAllUndoRedo)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DocumentColouringSwitch)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_DocumentSavePlainFileIO)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DocumentSave)->Unit(benchmark::kMillisecond)->Iterations(3);
