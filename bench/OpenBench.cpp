// Opening a file as the user does (File Open in the program's own window): the time from the command to
// the first screen painted, and to the whole text loaded, for 1 MiB, 100 MiB and 1 GiB; the keys and
// caret moves made while the rest of the file is read (a key every 100 ms from the first screen to the
// end of the load: a typed character, which a loading document refuses, and a move down a line in turn),
// each followed by its paint; the pass of the event loop in which the view takes the whole text (the
// document read on the worker adopted, then painted), with word wrap off and on, colouring on; beside
// them the same file read whole before the first paint (the program's open before it loaded in the
// background) and a bare QScintilla window that reads the file and takes it in one call. The 1 GiB file
// is made in the temporary folder for the run and removed after it; run it alone (about 3 GiB
// resident):
//   build/bench/velmark_bench --benchmark_filter='BM_Open.*/1024'
#include "BenchFiles.h"

#include "app/MainFrame.h"
#include "app/VelmarkApp.h"
#include "editor/VelmarkView.h"
#include "platform/Document.h"
#include "platform/MDIChildWnd.h"
#include "platform/MDIFrameWnd.h"
#include "platform/Profile.h"

#include <benchmark/benchmark.h>

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// The file of megabytes MiB: the benchmarks' lines; the 1 GiB one written in pieces for this run.
struct OpenFile {
    QString path;
    bool bRemove = false;
    explicit OpenFile(int megabytes) {
        if (megabytes < 1024) {
            path = BenchFile(megabytes);
            return;
        }
        path = QDir::temp().filePath("velmark-bench-open-1gb.htm");
        bRemove = true;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        const QByteArray block = BenchLines(8 << 20);
        for (qint64 n = 0; n < (qint64(megabytes) << 20); n += block.size())
            file.write(block);
    }
    ~OpenFile() {
        if (bRemove)
            QFile::remove(path);
    }
};

struct Program {
    QTemporaryDir profileDir;
    CVelmarkApp app;
    Program() {
        profile::setPath(profileDir.filePath("velmark.ini"));
        app.InitInstance({});
        app.GetMainFrame()->resize(1000, 760);
        app.GetMainFrame()->show();
        QApplication::processEvents();
    }
    CEditView* View() const {
        CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
        return child ? child->GetView() : nullptr;
    }
    void Close() {
        app.GetMainFrame()->CloseAllDocuments();
        QApplication::processEvents();
    }
};

Program& TheProgram() {
    static Program* program = new Program; // left to the end of the process, as the window system is
    return *program;
}

void Key(QWidget& view, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&view, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&view, &release);
}

// Opens the file in a maximized window up to its first paint; with bWhole the load is finished first.
CEditView& OpenToFirstPaint(Program& program, const QString& path, bool bWhole) {
    CDocument* pDocument = program.app.OpenDocumentFile(path);
    if (bWhole)
        pDocument->FinishLoading();
    program.app.GetMainFrame()->MDIGetActive()->showMaximized();
    CEditView& view = *program.View();
    view.setFocus();
    QApplication::processEvents();
    view.viewport()->repaint();
    return view;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

double Worst(const std::vector<double>& v) {
    return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
}

// What the user waits for in one open, in milliseconds.
struct OpenFigures {
    std::vector<double> firstMs;
    std::vector<double> wholeMs;
    std::vector<double> latencies;
    std::vector<double> endPassMs;
    double longestPassMs = 0;
};

// Opens the file, then lets the events run to the end of the load, with bKeys a key every 100 ms.
void OpenAndWait(Program& program, const QString& path, bool bKeys, OpenFigures& figures) {
    const auto start = Clock::now();
    CEditView& view = OpenToFirstPaint(program, path, false);
    figures.firstMs.push_back(MsSince(start));
    // The first key comes while the user starts to act, just after the first screen.
    auto due = Clock::now() + std::chrono::milliseconds(10);
    for (int n = 0; view.IsLoading();) {
        const auto passStart = Clock::now();
        QApplication::processEvents();
        if (!view.IsLoading()) {
            // The pass that took the whole text in, and the paint it causes.
            view.viewport()->repaint();
            figures.endPassMs.push_back(MsSince(passStart));
        }
        figures.longestPassMs = std::max(figures.longestPassMs, MsSince(passStart));
        if (!bKeys || Clock::now() < due || !view.IsLoading())
            continue;
        if (n++ % 2 == 0)
            Key(view, Qt::Key_X, "x");
        else
            Key(view, Qt::Key_Down);
        QApplication::processEvents();
        view.viewport()->repaint();
        figures.latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - due).count());
        due += std::chrono::milliseconds(100);
    }
    view.viewport()->repaint();
    figures.wholeMs.push_back(MsSince(start));
}

// From the open command to the first screen, and to the whole text in; with the second argument 1,
// keys every 100 ms meanwhile.
void BM_OpenInSlices(benchmark::State& state) {
    const OpenFile file(static_cast<int>(state.range(0)));
    Program& program = TheProgram();
    OpenFigures figures;
    for (auto _ : state) {
        OpenAndWait(program, file.path, state.range(1) != 0, figures);
        state.SetIterationTime(figures.wholeMs.back() / 1000);
        program.Close();
    }
    state.counters["first_screen_ms"] = Median(figures.firstMs);
    state.counters["whole_ms"] = Median(figures.wholeMs);
    state.counters["keys"] = static_cast<double>(figures.latencies.size());
    state.counters["key_median_ms"] = Median(figures.latencies);
    state.counters["key_worst_ms"] = Worst(figures.latencies);
    state.counters["longest_pass_ms"] = figures.longestPassMs;
    state.counters["end_pass_ms"] = Median(figures.endPassMs);
}

// What taking the whole text costs the user-interface thread: the pass of the event loop in which the
// view adopts the document read on the worker, with its paint (median and worst), word wrap off or on
// (the second argument), colouring on.
void BM_OpenAdopt(benchmark::State& state) {
    const OpenFile file(static_cast<int>(state.range(0)));
    Program& program = TheProgram();
    WriteProfileInt(profile::kWordWrap, static_cast<int>(state.range(1)));
    WriteProfileInt(profile::kSyntaxColouring, 1);
    OpenFigures figures;
    for (auto _ : state) {
        OpenAndWait(program, file.path, false, figures);
        state.SetIterationTime(figures.endPassMs.empty() ? 0 : figures.endPassMs.back() / 1000);
        program.Close();
    }
    WriteProfileInt(profile::kWordWrap, 0);
    state.counters["end_pass_ms"] = Median(figures.endPassMs);
    state.counters["end_pass_worst_ms"] = Worst(figures.endPassMs);
    state.counters["whole_ms"] = Median(figures.wholeMs);
}

// The file read whole before the first paint, as every open did before the slices.
void BM_OpenWhole(benchmark::State& state) {
    const OpenFile file(static_cast<int>(state.range(0)));
    Program& program = TheProgram();
    for (auto _ : state) {
        const auto start = Clock::now();
        OpenToFirstPaint(program, file.path, true);
        state.SetIterationTime(MsSince(start) / 1000);
        program.Close();
    }
}

// A bare QScintilla window: the file read, set as the control's text in one call, painted.
void BM_OpenBareQScintilla(benchmark::State& state) {
    const OpenFile file(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto start = Clock::now();
        auto control = std::make_unique<QsciScintilla>();
        control->resize(1000, 700);
        control->show();
        {
            QFile source(file.path);
            source.open(QIODevice::ReadOnly);
            const QByteArray bytes = source.readAll();
            control->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
            control->SendScintilla(QsciScintillaBase::SCI_SETTEXT, bytes.constData());
        }
        QApplication::processEvents();
        control->viewport()->repaint();
        state.SetIterationTime(MsSince(start) / 1000);
        control.reset();
        QApplication::processEvents();
    }
}

// The three sizes, timed by hand, three runs each.
void EachSize(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(100)->Arg(1024)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}

} // namespace

BENCHMARK(BM_OpenInSlices)
    ->ArgsProduct({{1, 100, 1024}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_OpenAdopt)
    ->ArgsProduct({{100, 1024}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_OpenWhole)->Apply(EachSize);
BENCHMARK(BM_OpenBareQScintilla)->Apply(EachSize);
