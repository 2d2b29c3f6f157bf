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
#include "PassClock.h"
#include "ViewBenchSupport.h"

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

#include <Qsci/qscilexerhtml.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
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

// What keys go to while the background work runs: the program's view of the document opened from its
// file (coloured or not), or a bare QScintilla window of the view's size holding the file's bytes (with
// QScintilla's HTML lexer, or none), with word wrap on either way. The program's pacer holds the bare
// window's idle work after input too (it knows a control's idle timer by its class alone).
struct KeysTarget {
    std::function<QsciScintilla&(const QString& path)> open;
    std::function<void()> close;
};

KeysTarget ProgramTarget(bool bColour) {
    return {[bColour](const QString& path) -> QsciScintilla& {
                Program& program = TheProgram();
                program.Close();
                WriteProfileInt("Settings", "WordWrap", 1);
                WriteProfileInt("Settings", "SyntaxColouring", bColour ? 1 : 0);
                return program.OpenShown(path);
            },
            [] {
                Program& program = TheProgram();
                program.View()->SetWordWrap(FALSE);
                program.Close();
                WriteProfileInt("Settings", "WordWrap", 0);
                WriteProfileInt("Settings", "SyntaxColouring", 1);
            }};
}

KeysTarget BareTarget(bool bLexer) {
    static std::unique_ptr<QsciScintilla> editor;
    return {[bLexer](const QString& path) -> QsciScintilla& {
                // The size the program's view has in its maximized document window.
                TheProgram().OpenShown(BenchFile(1));
                const QSize size = TheProgram().View()->size();
                TheProgram().Close();
                editor = std::make_unique<QsciScintilla>();
                editor->resize(size);
                if (bLexer)
                    editor->setLexer(new QsciLexerHTML(editor.get()));
                QFile file(path);
                file.open(QIODevice::ReadOnly);
                const QByteArray bytes = file.readAll();
                editor->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT,
                                      static_cast<unsigned long>(bytes.size()), bytes.constData());
                editor->setWrapMode(QsciScintilla::WrapWord);
                editor->show();
                editor->setFocus();
                QApplication::processEvents();
                editor->viewport()->repaint();
                return *editor;
            },
            [] {
                editor.reset();
                QApplication::processEvents();
            }};
}

// Minified HTML: all on one line, which the program shows in pieces.
QString MinifiedFile() {
    static const QString path =
        WriteBenchFile("velmark-bench-minified-100mb.html", MakePage(qsizetype(100) << 20, true, true));
    return path;
}

// Paragraphs of about 300 bytes, one to a line, each wrapped to three or four lines on screen.
QString ParagraphsFile() {
    static const QString path = [] {
        QByteArray text = BenchLines(qsizetype(100) << 20);
        // Three line ends of every four become spaces.
        for (qsizetype at = 0, n = 0; (at = text.indexOf("\r\n", at)) >= 0; at += 2)
            if (++n % 4 != 0)
                text.replace(at, 2, "  ");
        return WriteBenchFile("velmark-bench-paragraphs-100mb.htm", text);
    }();
    return path;
}

void Press(QsciScintilla& editor, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&editor, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&editor, &release);
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * values.size()))];
}

// Keys while the program works in the background: the file opened with word wrap on, then for ten
// seconds a key every 100 ms (or 500 ms), a typed character and a move down a line in turn (so that no line
// grows until it wraps, which costs the control 100-200 ms at this size the first time, and is not background
// work). A key arriving while a slice of background work runs waits for it, so each latency runs from the
// key's due time (which the loop notices only between passes of the event loop) to the paint it causes.
// Counters: the median and the worst latency, the same without the wait (handling), the longest pass
// of the event loop, and the control's slices of idle work (how many, the median, the 99th percentile
// and the longest); the label names the sources of the longest dispatches of events ("class/event type
// longest ms (count)").
void BM_KeysWhileWrapping(benchmark::State& state, const KeysTarget& target, const QString& path,
                          int intervalMs) {
    const std::chrono::milliseconds interval(intervalMs);
    using Clock = std::chrono::steady_clock;
    std::vector<double> latencies;
    std::vector<double> handling; // from the key's handling to its paint, without the wait before it
    double longestPassMs = 0;
    CBenchApplication* pApp = CBenchApplication::Instance();
    for (auto _ : state) {
        QsciScintilla& editor = target.open(path);
        if (pApp)
            pApp->Reset();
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
                Press(editor, Qt::Key_X, "x");
            else
                Press(editor, Qt::Key_Down);
            QApplication::processEvents();
            editor.viewport()->repaint();
            latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - due).count());
            handling.push_back(std::chrono::duration<double, std::milli>(Clock::now() - handled).count());
            due += interval;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - opened).count());
        target.close();
    }
    state.counters["keys"] = static_cast<double>(latencies.size());
    state.counters["median_ms"] = Percentile(latencies, 0.5);
    state.counters["worst_ms"] = Percentile(latencies, 1);
    state.counters["longest_pass_ms"] = longestPassMs;
    state.counters["median_handling_ms"] = Percentile(handling, 0.5);
    state.counters["worst_handling_ms"] = Percentile(handling, 1);
    if (!pApp)
        return;
    std::string label;
    for (const CBenchApplication::Source& source : pApp->Sources()) {
        if (source.name == "QsciScintillaQt/" + std::to_string(QEvent::Timer)) {
            state.counters["slices"] = source.count;
            state.counters["slice_median_ms"] = source.At(0.5);
            state.counters["slice_99%_ms"] = source.At(0.99);
            state.counters["slice_longest_ms"] = source.longestMs;
        }
        if (label.size() < 120)
            label += QString("%1 %2 (%3) ")
                         .arg(QString::fromStdString(source.name))
                         .arg(source.longestMs, 0, 'f', 1)
                         .arg(source.count)
                         .toStdString();
    }
    state.SetLabel(label);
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
    // Keys as typed, and with pauses between them long enough for the background work to go on: in the
    // program coloured and not, in minified HTML, and in the bare QScintilla window beside it.
    const std::pair<const char*, std::function<KeysTarget()>> targets[] = {
        {"", [] { return ProgramTarget(true); }},
        {"/colouringOff", [] { return ProgramTarget(false); }},
        {"/bareQScintillaHtml", [] { return BareTarget(true); }},
        {"/bareQScintilla", [] { return BareTarget(false); }},
    };
    for (int intervalMs : {100, 500}) {
        for (const auto& [suffix, target] : targets)
            Register(
                "BM_KeysWhileWrapping/every" + std::to_string(intervalMs) + "ms" + suffix,
                [intervalMs, target](benchmark::State& s) {
                    BM_KeysWhileWrapping(s, target(), BenchFile(100), intervalMs);
                },
                1);
        using File = QString (*)();
        for (const auto& [suffix, file] : {std::pair<const char*, File>{"/minified", MinifiedFile},
                                           std::pair<const char*, File>{"/paragraphs", ParagraphsFile}})
            Register(
                "BM_KeysWhileWrapping/every" + std::to_string(intervalMs) + "ms" + suffix,
                [intervalMs, file](benchmark::State& s) {
                    BM_KeysWhileWrapping(s, ProgramTarget(true), file(), intervalMs);
                },
                1);
    }
    return true;
}();

} // namespace
