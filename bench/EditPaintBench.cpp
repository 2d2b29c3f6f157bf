// What the user waits for while editing: the program itself (main frame, document window, status bar,
// toolbar), a document opened from a file, each operation followed by the events it causes and the paint
// of the view, then the clock stops. A typed character, a caret move, ten characters selected with
// Shift+Right, Bold through its command, Repeat, Undo and Find Next (F3) of a text and of a regular
// expression, at the start, middle and end of 1, 10 and 100 MiB, with word wrap off and on; Replace All of
// about 100,000 and 1.3 million matches, of a text and of an expression with a capture; the
// open of 100 MiB with word wrap on up to its first paint; the toolbar's idle update.
//
// The figures with assistive technology active come from the same program under X with an
// accessibility bus: bench/with-accessibility.sh build/bench/velmark_bench --benchmark_filter=BM_Edit
// (the label of each figure says whether accessibility was on).
#include "BenchFiles.h"

#include "app/MainFrame.h"
#include "app/VelmarkApp.h"
#include "editor/VelmarkView.h"
#include "platform/Document.h"
#include "platform/FindReplaceDialog.h"
#include "platform/IdlePacer.h"
#include "platform/MDIChildWnd.h"
#include "platform/MDIFrameWnd.h"
#include "platform/Profile.h"
#include "resources/resource.h"

#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {
constexpr UINT kBoldCommand = 32774; // a fixed-tag command: "<B>" and "</B>"

void Paint(CVelmarkView& view);

// Until rounds of events take almost nothing and no input holds the background work back (a held
// slice is not done).
void WaitUntilQuiet() {
    for (int quiet = 0; quiet < 5;) {
        QElapsedTimer timer;
        timer.start();
        QApplication::processEvents();
        quiet = timer.nsecsElapsed() < 1000000 && !CIdlePacer::Instance().IsHolding() ? quiet + 1 : 0;
    }
}

// The application on a scratch profile, with at most one document open.
struct Program {
    QTemporaryDir profileDir;
    CVelmarkApp app;
    QString openPath;

    Program() {
        profile::setPath(profileDir.filePath("velmark.ini"));
        app.InitInstance({});
        app.GetMainFrame()->resize(1000, 760);
        QApplication::processEvents();
    }
    CVelmarkView* View() const {
        CMDIChildWnd* pChild = app.GetMainFrame()->MDIGetActive();
        return pChild ? dynamic_cast<CVelmarkView*>(pChild->GetView()) : nullptr;
    }
    void Close() {
        app.GetMainFrame()->CloseAllDocuments();
        QApplication::processEvents();
        openPath.clear();
    }
    // The document at path, open and shown in a maximized document window.
    CVelmarkView& OpenShown(const QString& path) {
        Close();
        // Read whole before the figures begin: these measure the editing of a loaded text (the load
        // itself is measured in OpenBench.cpp).
        app.OpenDocumentFile(path)->FinishLoading();
        openPath = path;
        app.GetMainFrame()->MDIGetActive()->showMaximized();
        CVelmarkView& view = *View();
        view.setFocus();
        Paint(view);
        return view;
    }
    // The document, open and shown, with word wrap as asked and its wrapping done.
    CVelmarkView& Open(const QString& path, bool bWrapOn) {
        if (openPath != path)
            OpenShown(path);
        CVelmarkView& view = *View();
        view.SetWordWrap(bWrapOn);
        view.setFocus();
        Settle(view);
        return view;
    }
    // The background work (wrapping) done: the control wraps every line at once when asked to make
    // sure the last line can be shown, which is much quicker than waiting for its idle wrapping; then
    // until rounds of events take almost nothing.
    static void Settle(CVelmarkView& view) {
        const auto lines =
            static_cast<unsigned long>(view.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT));
        view.SendScintilla(QsciScintillaBase::SCI_ENSUREVISIBLE, lines - 1);
        view.viewport()->repaint();
        WaitUntilQuiet();
        view.viewport()->repaint();
    }
};

Program& TheProgram() {
    static Program* program = new Program; // left to the end of the process, as the window system is
    return *program;
}

// The events the operation caused, then the paint it makes the view do.
void Paint(CVelmarkView& view) {
    QApplication::processEvents();
    view.viewport()->repaint();
}

void Key(CVelmarkView& view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
         const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&view, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&view, &release);
}

struct Operation {
    const char* name;
    // Untimed preparation (the caret at pos), the timed operation, and the untimed restoration.
    std::function<void(CVelmarkView&, int)> prepare;
    std::function<void(CVelmarkView&)> run;
    std::function<void(CVelmarkView&)> restore;
};

void Nothing(CVelmarkView&) {}

// Go to Line's target: the line of the operation's position, the caret starting at the top.
int g_nGoToLine = 1;

const Operation kOperations[] = {
    {"TypeCharacter", [](CVelmarkView& v, int pos) { v.SetSel(pos, pos); },
     [](CVelmarkView& v) { Key(v, Qt::Key_X, Qt::NoModifier, "x"); }, [](CVelmarkView& v) { v.Undo(); }},
    {"CaretMove", [](CVelmarkView& v, int pos) { v.SetSel(pos, pos); },
     [](CVelmarkView& v) { Key(v, Qt::Key_Right); }, Nothing},
    // Ten presses of Shift+Right, as they come from a held key faster than the view paints.
    {"Select10", [](CVelmarkView& v, int pos) { v.SetSel(pos, pos); },
     [](CVelmarkView& v) {
         for (int i = 0; i < 10; ++i)
             Key(v, Qt::Key_Right, Qt::ShiftModifier);
     },
     Nothing},
    {"Bold", [](CVelmarkView& v, int pos) { v.SetSel(pos, pos + 4); },
     [](CVelmarkView& v) { v.OnCmdMsg(kBoldCommand); }, [](CVelmarkView& v) { v.OnCmdMsg(ID_EDIT_UNDO); }},
    {"Repeat",
     [](CVelmarkView& v, int pos) {
         v.SetSel(pos, pos + 4);
         v.OnCmdMsg(kBoldCommand);
         v.OnCmdMsg(ID_EDIT_UNDO);
         Paint(v);
     },
     [](CVelmarkView& v) { v.OnCmdMsg(ID_REPEAT_TAGS); }, [](CVelmarkView& v) { v.OnCmdMsg(ID_EDIT_UNDO); }},
    {"Undo",
     [](CVelmarkView& v, int pos) {
         v.SetSel(pos, pos + 4);
         v.OnCmdMsg(kBoldCommand);
         Paint(v);
     },
     [](CVelmarkView& v) { v.OnCmdMsg(ID_EDIT_UNDO); }, Nothing},
    // From the end the search goes round to the start of the text.
    {"FindNext",
     [](CVelmarkView& v, int pos) {
         LastFind().strFind = "bold";
         v.SetSel(pos, pos);
     },
     [](CVelmarkView& v) { v.OnCmdMsg(ID_EDIT_REPEAT); }, Nothing},
    // Find Next of a regular expression: the text it sees is decoded a window at a time.
    {"FindNextRegex",
     [](CVelmarkView& v, int pos) {
         LastFind().strFind = "b(o)ld";
         LastFind().bRegex = true;
         v.SetSel(pos, pos);
     },
     [](CVelmarkView& v) { v.OnCmdMsg(ID_EDIT_REPEAT); }, [](CVelmarkView&) { LastFind().bRegex = false; }},
    // Go to Line from the top, the line brought to the middle of the view.
    {"GoToLine",
     [](CVelmarkView& v, int pos) {
         g_nGoToLine = static_cast<int>(v.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                                        static_cast<unsigned long>(pos))) +
                       1;
         v.SetSel(0, 0);
         v.ScrollCaret();
     },
     [](CVelmarkView& v) { v.GoToLine(g_nGoToLine); }, Nothing},
};

void RunOperation(benchmark::State& state, const Operation& op, const QString& path, int percent,
                  bool bWrap) {
    CVelmarkView& view = TheProgram().Open(path, bWrap);
    const int length = view.GetTextLength();
    const int pos = static_cast<int>(qint64(length - 20) * percent / 100);
    for (auto _ : state) {
        op.prepare(view, pos);
        Paint(view);
        const auto start = std::chrono::steady_clock::now();
        op.run(view);
        Paint(view);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        op.restore(view);
        Paint(view);
    }
    state.SetLabel(QString("%1 MiB%2 at %3%, wrap %4, accessibility %5")
                       .arg(length >> 20)
                       .arg(view.IsUtf8Document() ? "" : " Windows-1252")
                       .arg(percent)
                       .arg(bWrap ? "on" : "off")
                       .arg(QAccessible::isActive() ? "on" : "off")
                       .toStdString());
}

// Replace All of "bold" (once in every line) by "strong" through the Replace dialog's button, then the
// paint; the Undo of it, in one step, is timed too. With bRegex the expression b(o)ld by str\1ng.
void RunReplaceAll(benchmark::State& state, const QString& path, bool bWrap, bool bRegex) {
    CVelmarkView& view = TheProgram().Open(path, bWrap);
    ShowFindReplaceDialog(view, true);
    CFindReplaceDialog& dialog = *FindReplaceDialog();
    dialog.m_pFind->setText(bRegex ? "b(o)ld" : "bold");
    dialog.m_pReplace->setText(bRegex ? "str\\1ng" : "strong");
    dialog.m_pRegex->setChecked(bRegex);
    double undoSeconds = 0;
    int nCount = 0;
    for (auto _ : state) {
        view.SetSel(0, 0);
        Paint(view);
        auto start = std::chrono::steady_clock::now();
        nCount = dialog.OnReplaceAll().nReplaced;
        Paint(view);
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        Program::Settle(view);
        start = std::chrono::steady_clock::now();
        view.OnCmdMsg(ID_EDIT_UNDO);
        Paint(view);
        end = std::chrono::steady_clock::now();
        undoSeconds += std::chrono::duration<double>(end - start).count();
        Program::Settle(view);
    }
    dialog.m_pRegex->setChecked(false);
    dialog.close();
    state.counters["matches"] = nCount;
    state.counters["undo_ms"] = undoSeconds * 1000 / static_cast<double>(state.iterations());
    state.SetLabel(
        QString("%1 MiB, wrap %2").arg(view.GetTextLength() >> 20).arg(bWrap ? "on" : "off").toStdString());
}

// Find Next of an expression whose only match is the text's last character: from the start every
// window of the text is decoded and searched.
const Operation kFindFarRegex = {"FindNextRegexFar",
                                 [](CVelmarkView& v, int pos) {
                                     LastFind().strFind = "[\\s\\S]\\z";
                                     LastFind().bRegex = true;
                                     v.SetSel(pos, pos);
                                 },
                                 [](CVelmarkView& v) { v.OnCmdMsg(ID_EDIT_REPEAT); },
                                 [](CVelmarkView&) { LastFind().bRegex = false; }};

// Fold All of 100 MiB, which colours all of the text first (only the first lines were shown, and so
// coloured), then the paint; Unfold All untimed. A fresh window each time, so the text is not coloured.
void BM_FoldAll(benchmark::State& state) {
    Program& program = TheProgram();
    for (auto _ : state) {
        program.Close();
        CVelmarkView& view = program.Open(BenchFile(100), false);
        Paint(view);
        const auto start = std::chrono::steady_clock::now();
        view.OnCmdMsg(ID_VIEW_FOLD_ALL);
        Paint(view);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        view.OnCmdMsg(ID_VIEW_UNFOLD_ALL);
        Paint(view);
    }
    program.Close();
}

// Opening 100 MiB with word wrap on, up to the first paint of the document window; the lines not shown
// are wrapped in the background when the program is idle, and how long that goes on is a counter.
void BM_OpenWrapped(benchmark::State& state) {
    Program& program = TheProgram();
    program.Close();
    WriteProfileInt("Settings", "WordWrap", 1); // what a new view takes
    double backgroundSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        CVelmarkView& view = program.OpenShown(BenchFile(100));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        WaitUntilQuiet();
        backgroundSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - end).count();
        view.SetWordWrap(FALSE);
        program.Close();
    }
    WriteProfileInt("Settings", "WordWrap", 0);
    state.counters["background_s"] = backgroundSeconds / static_cast<double>(state.iterations());
}

// Keys while the program works in the background: 100 MiB opened with word wrap on, then for ten
// seconds a key every 100 ms (or 500 ms), a typed character and a move down a line in turn (so that no line
// grows until it wraps, which costs the control 100-200 ms at this size the first time, and is not background
// work). A key arriving while a slice of
// background work runs waits for it, so each latency runs from the key's due time (which the loop
// notices only between passes of the event loop) to the paint it causes. The median, the worst and the
// longest pass of the event loop are counters.
void BM_KeysWhileWrapping(benchmark::State& state, int intervalMs) {
    const std::chrono::milliseconds interval(intervalMs);
    using Clock = std::chrono::steady_clock;
    Program& program = TheProgram();
    program.Close();
    WriteProfileInt("Settings", "WordWrap", 1);
    std::vector<double> latencies;
    std::vector<double> handling; // from the key's handling to its paint, without the wait before it
    double longestPassMs = 0;
    for (auto _ : state) {
        CVelmarkView& view = program.OpenShown(BenchFile(100));
        const auto opened = Clock::now();
        auto due = opened + interval;
        for (int n = 0; Clock::now() - opened < std::chrono::seconds(10);) {
            const auto passStart = Clock::now();
            QApplication::processEvents();
            const auto now = Clock::now();
            longestPassMs =
                std::max(longestPassMs, std::chrono::duration<double, std::milli>(now - passStart).count());
            if (now < due)
                continue;
            const auto handled = Clock::now();
            if (n++ % 2 == 0)
                Key(view, Qt::Key_X, Qt::NoModifier, "x");
            else
                Key(view, Qt::Key_Down);
            Paint(view);
            latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - due).count());
            handling.push_back(std::chrono::duration<double, std::milli>(Clock::now() - handled).count());
            due += interval;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - opened).count());
        view.SetWordWrap(FALSE);
        program.Close();
    }
    WriteProfileInt("Settings", "WordWrap", 0);
    std::sort(latencies.begin(), latencies.end());
    state.counters["keys"] = static_cast<double>(latencies.size());
    state.counters["median_ms"] = latencies.empty() ? 0 : latencies[latencies.size() / 2];
    state.counters["worst_ms"] = latencies.empty() ? 0 : latencies.back();
    state.counters["longest_pass_ms"] = longestPassMs;
    std::sort(handling.begin(), handling.end());
    state.counters["median_handling_ms"] = handling.empty() ? 0 : handling[handling.size() / 2];
    state.counters["worst_handling_ms"] = handling.empty() ? 0 : handling.back();
}

// The toolbar and indicators brought up to date, as every 200 ms when idle, at the end of 100 MiB.
void BM_IdleUpdate(benchmark::State& state) {
    CVelmarkView& view = TheProgram().Open(BenchFile(100), false);
    view.SetSel(view.GetTextLength() - 10, view.GetTextLength() - 5);
    for (auto _ : state)
        TheProgram().app.GetMainFrame()->Commands().UpdateToolBar();
}

void Register(const std::string& name, const std::function<void(benchmark::State&)>& run, int iterations) {
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations);
}

// Registered by document first, so that each document is opened once.
const bool kRegistered = [] {
    for (int size : {1, 8, 10, 100}) {
        for (bool bWrap : {false, true}) {
            for (bool bRegex : {false, true})
                if (size == 8 || size == 100)
                    Register(
                        std::string(bRegex ? "BM_ReplaceAllRegex/" : "BM_ReplaceAll/") +
                            std::to_string(size) + "MiB/wrap" + (bWrap ? "On" : "Off"),
                        [size, bWrap, bRegex](benchmark::State& s) {
                            RunReplaceAll(s, BenchFile(size), bWrap, bRegex);
                        },
                        size == 100 ? 1 : 3);
            if (size == 8)
                continue;
            for (const Operation& op : kOperations)
                for (int percent : {0, 50, 100})
                    Register(
                        std::string("BM_Edit") + op.name + "/" + std::to_string(size) + "MiB/" +
                            std::to_string(percent) + "%/wrap" + (bWrap ? "On" : "Off"),
                        [&op, size, percent, bWrap](benchmark::State& s) {
                            RunOperation(s, op, BenchFile(size), percent, bWrap);
                        },
                        20);
        }
    }
    // The single-byte display path, at the end of 100 MiB.
    for (const Operation& op : kOperations)
        Register(
            std::string("BM_Edit") + op.name + "/100MiB-1252/100%/wrapOff",
            [&op](benchmark::State& s) { RunOperation(s, op, BenchFile(100, true), 100, false); }, 20);
    for (int percent : {0, 100})
        Register(
            "BM_EditFindNextRegexFar/100MiB/" + std::to_string(percent) + "%/wrapOff",
            [percent](benchmark::State& s) {
                RunOperation(s, kFindFarRegex, BenchFile(100), percent, false);
            },
            5);
    Register("BM_FoldAll/100MiB", BM_FoldAll, 2);
    benchmark::RegisterBenchmark("BM_IdleUpdate", BM_IdleUpdate)->Unit(benchmark::kMicrosecond);
    Register("BM_OpenWrapped", BM_OpenWrapped, 1);
    // Keys as typed, and with pauses between them long enough for the background work to go on.
    for (int intervalMs : {100, 500})
        Register(
            "BM_KeysWhileWrapping/every" + std::to_string(intervalMs) + "ms",
            [intervalMs](benchmark::State& s) { BM_KeysWhileWrapping(s, intervalMs); }, 1);
    return true;
}();

} // namespace
