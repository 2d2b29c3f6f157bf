// What the user waits for while editing: the program itself (main frame, document window, status bar,
// toolbar), a document opened from a file, each operation followed by the events it causes and the paint
// of the view, then the clock stops. Typed character, caret move, ten characters selected with
// Shift+Right, Bold through its command, Repeat and Undo, at the start, middle and end of 1, 10 and 100
// MiB, with word wrap off and on. Run under xcb with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 and an
// accessibility bus for the figures with assistive technology active (see bench/README).
#include "BenchFiles.h"

#include "app/MainFrame.h"
#include "app/VelmarkApp.h"
#include "editor/VelmarkView.h"
#include "platform/MDIChildWnd.h"
#include "platform/Profile.h"
#include "resources/resource.h"

#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>

namespace {
constexpr UINT kBoldCommand = 32774; // a fixed-tag command: "<B>" and "</B>"

// The application on a scratch profile, with at most one document open.
struct Program {
    QTemporaryDir profileDir;
    CVelmarkApp app;
    int nOpenSize = 0;
    bool bWrap = false;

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
    // The document of size MiB, open and shown, with word wrap as asked and its wrapping done.
    CVelmarkView& Open(int size, bool bWrapOn) {
        if (nOpenSize != size) {
            app.GetMainFrame()->CloseAllDocuments();
            app.OpenDocumentFile(BenchFile(size));
            nOpenSize = size;
            if (CMDIChildWnd* pChild = app.GetMainFrame()->MDIGetActive())
                pChild->showMaximized();
        }
        CVelmarkView& view = *View();
        view.SetWordWrap(bWrapOn);
        view.setFocus();
        Settle(view);
        return view;
    }
    // Lets the background work (wrapping) finish: until rounds of events take almost nothing.
    static void Settle(CVelmarkView& view) {
        view.viewport()->repaint();
        for (int quiet = 0; quiet < 5;) {
            QElapsedTimer timer;
            timer.start();
            QApplication::processEvents();
            quiet = timer.nsecsElapsed() < 1000000 ? quiet + 1 : 0;
        }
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

const Operation kOperations[] = {
    {"TypeCharacter", [](CVelmarkView& v, int pos) { v.SetSel(pos, pos); },
     [](CVelmarkView& v) { Key(v, Qt::Key_X, Qt::NoModifier, "x"); }, [](CVelmarkView& v) { v.Undo(); }},
    {"CaretMove", [](CVelmarkView& v, int pos) { v.SetSel(pos, pos); },
     [](CVelmarkView& v) { Key(v, Qt::Key_Right); }, Nothing},
    {"Select10", [](CVelmarkView& v, int pos) { v.SetSel(pos, pos); },
     [](CVelmarkView& v) {
         for (int i = 0; i < 10; ++i) {
             Key(v, Qt::Key_Right, Qt::ShiftModifier);
             Paint(v);
         }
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
};

void RunOperation(benchmark::State& state, const Operation& op, int size, int percent, bool bWrap) {
    CVelmarkView& view = TheProgram().Open(size, bWrap);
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
    state.SetLabel(QString("%1 MiB at %2%, wrap %3, accessibility %4")
                       .arg(size)
                       .arg(percent)
                       .arg(bWrap ? "on" : "off")
                       .arg(QAccessible::isActive() ? "on" : "off")
                       .toStdString());
}

// Registered by document size first, so that each document is opened once.
const bool kRegistered = [] {
    for (int size : {1, 10, 100})
        for (const Operation& op : kOperations)
            for (bool bWrap : {false, true})
                for (int percent : {0, 50, 100}) {
                    const std::string name = std::string("BM_Edit") + op.name + "/" + std::to_string(size) +
                                             "MiB/" + std::to_string(percent) + "%/wrap" +
                                             (bWrap ? "On" : "Off");
                    benchmark::RegisterBenchmark(name.c_str(),
                                                 [&op, size, percent, bWrap](benchmark::State& s) {
                                                     RunOperation(s, op, size, percent, bWrap);
                                                 })
                        ->UseManualTime()
                        ->Unit(benchmark::kMillisecond)
                        ->Iterations(20);
                }
    return true;
}();

} // namespace
