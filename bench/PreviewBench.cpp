// View > Preview. Start-up as the user waits for it, the whole program from its start to its exit with
// the preview never opened, with its peak memory (the figure to set beside the same program built
// without the preview: VELMARK_BENCH_PROGRAM names another program to time). Typing with the preview
// open, each key up to the paint of the view: at the end of 10 MiB (shown on save only) against the pane
// closed, and in 1 and 3 MiB, which the page follows, with the engine rendering the page of the previous key
// while the next one is typed; there the longest pass of the event loop between keys is counted too
// (what taking the text for the page holds the editor up).
#include "BenchFiles.h"

#include "app/MainFrame.h"
#include "app/PreviewPane.h"
#include "app/VelmarkApp.h"
#include "platform/Document.h"
#include "platform/EditView.h"
#include "platform/MDIChildWnd.h"
#include "platform/Profile.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <chrono>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {
// One run of the program (a script of no steps: the whole start, then the exit); its peak memory in KiB.
long RunProgramOnce(const std::string& program, const std::string& script, const std::string& profile) {
    const char* argv[] = {program.c_str(), "--profile", profile.c_str(), "--script", script.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return -1;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : -1;
}

void BM_PreviewStartUpNeverOpened(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string script = dir.filePath("empty.json").toStdString();
    QFile file(QString::fromStdString(script));
    file.open(QIODevice::WriteOnly);
    file.write(R"({"steps": []})");
    file.close();
    const std::string program = qEnvironmentVariableIsSet("VELMARK_BENCH_PROGRAM")
                                    ? qEnvironmentVariable("VELMARK_BENCH_PROGRAM").toStdString()
                                    : std::string(VELMARK_BINARY);
    long nPeak = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        nPeak = RunProgramOnce(program, script, dir.filePath("velmark.ini").toStdString());
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (nPeak < 0)
            state.SkipWithError("the program did not run");
    }
    state.counters["peak_MiB"] = static_cast<double>(nPeak) / 1024;
    state.SetLabel(program);
}
BENCHMARK(BM_PreviewStartUpNeverOpened)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The program with one document open and shown, the preview open or not.
struct PreviewProgram {
    QTemporaryDir profileDir;
    CVelmarkApp app;

    PreviewProgram(const QString& path, bool bPreview) {
        profile::setPath(profileDir.filePath("velmark.ini"));
        app.InitInstance({});
        app.GetMainFrame()->resize(1400, 800);
        app.OpenDocumentFile(path)->FinishLoading();
        app.GetMainFrame()->MDIGetActive()->showMaximized();
        if (bPreview)
            Frame().Preview().OnViewPreview();
        View().setFocus();
        WaitForPage();
    }
    CMainFrame& Frame() { return *app.GetMainFrame(); }
    CEditView& View() { return *Frame().MDIGetActive()->GetView(); }
    // Until the page is loaded (when the pane is open), then until rounds of events take almost nothing.
    void WaitForPage() {
        QElapsedTimer clock;
        clock.start();
        const IPreviewPage* page = Frame().Preview().Page();
        while (page && !page->IsLoaded() && clock.elapsed() < 30000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        for (int quiet = 0; quiet < 5;) {
            QElapsedTimer pass;
            pass.start();
            QApplication::processEvents();
            quiet = pass.nsecsElapsed() < 1000000 ? quiet + 1 : 0;
        }
    }
    void TypeAndPaint() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(&View(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(&View(), &release);
        QApplication::processEvents();
        View().viewport()->repaint();
    }
};

void BM_PreviewTypeAtEnd(benchmark::State& state) {
    const int megabytes = static_cast<int>(state.range(0));
    const bool bPreview = state.range(1) != 0;
    PreviewProgram program(BenchFile(megabytes), bPreview);
    CEditView& view = program.View();
    view.SetSel(view.GetTextLength(), view.GetTextLength());
    double longestPass = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        program.TypeAndPaint();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // The pause passes and the page follows, rendered while the next key comes.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < CPreviewPane::kPauseMs + 50) {
            QElapsedTimer pass;
            pass.start();
            QApplication::processEvents();
            longestPass = std::max(longestPass, pass.nsecsElapsed() / 1e6);
        }
    }
    state.counters["longest_pass_ms"] = longestPass;
    state.SetLabel(QString("%1 MiB, preview %2%3")
                       .arg(megabytes)
                       .arg(bPreview ? "open" : "closed")
                       .arg(bPreview && view.GetTextLength() > CPreviewPane::kLiveLimit ? " (on save)" : "")
                       .toStdString());
}
BENCHMARK(BM_PreviewTypeAtEnd)
    ->Args({10, 0})
    ->Args({10, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({3, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
} // namespace
