// Minified pages: 5 MB of HTML on one line against the same bytes in short lines, through the real
// view in a shown window. The long line is shown in pieces. Each figure is the operation and its paint:
// opening (also for 50 MB), scrolling a screen's height down or a screen's width to the right, typing
// a character in the middle of the text, a tag command after typing (50 MB), Find Next, Replace All, keys
// that act on lines, and Edit > Paste of the whole page. Run together: --benchmark_filter=LongLine
#include "ViewBenchSupport.h"

#include "resources/ids/Framework.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

namespace {
constexpr qsizetype kSize = qsizetype(5) << 20;

// Args of each benchmark: short lines (0) or one line (1); one piece repeated (0) or pieces that
// differ (1).
QString File(const benchmark::State& state, qsizetype size = kSize) {
    const bool bOneLine = state.range(0) != 0;
    const bool bVaried = state.range(1) != 0;
    return WriteBenchFile(QString("velmark-bench-%1mb-%2-%3.html")
                              .arg(size >> 20)
                              .arg(bOneLine ? "one-line" : "lines", bVaried ? "varied" : "repeated"),
                          MakePage(size, bOneLine, bVaried));
}

std::string Label(const benchmark::State& state) {
    return std::string(state.range(0) ? "one line" : "short lines") +
           (state.range(1) ? ", varied" : ", repeated");
}

// Arg for each: short lines (0) or one line (1).
void BM_LongLineOpen(benchmark::State& state) {
    UseScratchProfile();
    MeasureOpen(state, File(state));
    state.SetLabel(Label(state));
}

void BM_LongLineOpenLarge(benchmark::State& state) {
    UseScratchProfile();
    MeasureOpen(state, File(state, qsizetype(50) << 20));
    state.SetLabel(Label(state) + ", 50 MB");
}

// Third arg: a screen's height down (0) or a screen's width to the right (1).
void BM_LongLineScroll(benchmark::State& state) {
    UseScratchProfile();
    ShownDocument<> window;
    window.Open(File(state));
    CVelmarkView& view = *window.view;
    const bool bRight = state.range(2) != 0;
    for (auto _ : state) {
        if (bRight)
            view.SendScintilla(QsciScintillaBase::SCI_LINESCROLL, 80UL, 0L);
        else
            view.SendScintilla(QsciScintillaBase::SCI_LINESCROLL, 0UL, 30L);
        window.Paint();
    }
    state.SetLabel(Label(state) + (bRight ? ", right" : ", down"));
}

void BM_LongLineType(benchmark::State& state) {
    UseScratchProfile();
    ShownDocument<> window;
    window.Open(File(state));
    CVelmarkView& view = *window.view;
    const int nMiddle = view.GetTextLength() / 2;
    view.SetSel(nMiddle, nMiddle);
    view.ScrollCaret();
    window.Paint();
    for (auto _ : state) {
        view.ReplaceSel("x", true);
        window.Paint();
    }
    state.SetLabel(Label(state));
}
// Bold (a fixed tag, 32774) right after typing in the middle of 50 MB, with its paint. The command
// looks for the document's first line end before its texts go in: in short lines it is found at once,
// on one line the whole text is read for one (after each change, as there is none to keep).
void BM_LongLineTagAfterTyping(benchmark::State& state) {
    UseScratchProfile();
    ShownDocument<> window;
    window.Open(File(state, qsizetype(50) << 20));
    CVelmarkView& view = *window.view;
    const int nMiddle = view.GetTextLength() / 2;
    view.SetSel(nMiddle, nMiddle);
    view.ScrollCaret();
    window.Paint();
    for (auto _ : state) {
        view.SetSel(nMiddle, nMiddle);
        view.ReplaceSel("x", true);
        view.SetSel(nMiddle, nMiddle + 1);
        view.OnCmdMsg(32774);
        window.Paint();
    }
    state.SetLabel(Label(state) + ", 50 MB");
}
// Find Next of a text that is not there (the whole text searched, and every soft break looked
// across), and Replace All of one tag, one match in every line or every piece; its Undo is not timed.
void BM_LongLineFind(benchmark::State& state) {
    UseScratchProfile();
    ShownDocument<> window;
    window.Open(File(state));
    CVelmarkView& view = *window.view;
    for (auto _ : state) {
        view.FindText("no such text", true, false, false);
        window.Paint();
    }
    state.SetLabel(Label(state));
}

void BM_LongLineReplaceAll(benchmark::State& state) {
    UseScratchProfile();
    ShownDocument<> window;
    window.Open(File(state));
    CVelmarkView& view = *window.view;
    for (auto _ : state) {
        view.ReplaceAll("</a>", "</A>", true, false);
        window.Paint();
        state.PauseTiming();
        view.Undo();
        window.Paint();
        state.ResumeTiming();
    }
    state.SetLabel(Label(state));
}
// A key that acts on lines, pressed in the middle of the text: Home (0), End (1), Tab (2) or line
// duplicate (3); the caret goes back and an edit is undone untimed. On the one line it acts on the
// file's line, all 5 MB of it.
void BM_LongLineKey(benchmark::State& state) {
    UseScratchProfile();
    ShownDocument<> window;
    window.Open(File(state));
    CVelmarkView& view = *window.view;
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {{"Home", Qt::Key_Home, Qt::NoModifier},
                        {"End", Qt::Key_End, Qt::NoModifier},
                        {"Tab", Qt::Key_Tab, Qt::NoModifier},
                        {"Ctrl+D", Qt::Key_D, Qt::ControlModifier},
                        {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier},
                        {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier}};
    const Key& key = keys[state.range(2)];
    const int nMiddle = view.CharStart(view.GetTextLength() / 2);
    for (auto _ : state) {
        state.PauseTiming();
        view.SetSel(nMiddle, nMiddle);
        view.ScrollCaret();
        window.Paint();
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers);
        QApplication::sendEvent(&view, &press);
        window.Paint();
        state.PauseTiming();
        while (view.CanUndo())
            view.Undo();
        state.ResumeTiming();
    }
    state.SetLabel(Label(state) + ", " + key.name);
}

// Edit > Paste of the 5 MB into an empty document (one line goes in as pieces, short lines as the
// control pastes them), then a character typed after it; the clipboard's text and the Undo are not timed.
void BM_LongLinePaste(benchmark::State& state) {
    UseScratchProfile();
    QFile file(File(state));
    file.open(QIODevice::ReadOnly);
    QApplication::clipboard()->setText(QString::fromUtf8(file.readAll()));
    ShownDocument<> window;
    CVelmarkView& view = *window.view;
    window.Paint();
    const bool bType = state.range(2) != 0;
    for (auto _ : state) {
        if (bType)
            state.PauseTiming();
        view.OnCmdMsg(ID_EDIT_PASTE);
        window.Paint();
        if (bType) {
            view.SetSel(view.GetTextLength() / 2, view.GetTextLength() / 2);
            view.ScrollCaret();
            window.Paint();
            state.ResumeTiming();
            view.ReplaceSel("x", true);
            window.Paint();
        }
        state.PauseTiming();
        while (view.CanUndo())
            view.Undo();
        window.Paint();
        state.ResumeTiming();
    }
    state.SetLabel(Label(state) + (bType ? ", typing after it" : ""));
}
} // namespace

BENCHMARK(BM_LongLineOpen)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LongLineOpenLarge)->ArgsProduct({{0, 1}, {1}})->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LongLineScroll)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_LongLineType)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LongLineTagAfterTyping)
    ->ArgsProduct({{0, 1}, {1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_LongLineFind)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LongLineReplaceAll)->ArgsProduct({{0, 1}, {1}})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LongLineKey)
    ->ArgsProduct({{0, 1}, {1}, {0, 1, 2, 3, 4, 5}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_LongLinePaste)->ArgsProduct({{0, 1}, {1}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(3);
