// The help while typing must not slow a key at the end of 100 MB: a key that opens a list of names or
// puts in an end tag, in a shown window with the paint it causes, against a plain key there. The page is
// lower case, open elements and all, so that the case rule and the walk for open elements do their full
// work.
#include "ViewBenchSupport.h"

#include "platform/Profile.h"
#include "resources/ProfileKeys.h"

#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kHundredMB = qsizetype(100) << 20;

// Of 100 MB, or of 100 KB to compare with.
QByteArray Page(bool bBig) {
    return "<!DOCTYPE html>\r\n<html><body><div>\r\n" + MakePage(bBig ? kHundredMB : 100 << 10, false, true) +
           "<ul><li>one<li>two ";
}

void Type(CVelmarkView& view, const QString& keys) {
    for (const QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&view, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&view, &release);
    }
}

struct Keys {
    const char* name;
    const char* before; // typed untimed first
    const char* timed;
    bool bList; // the key opens a list
};
constexpr Keys kKeys[] = {
    {"a plain key", "", "x", false},
    {"'<': the element list", "", "<", true},
    {"'/' after '<': the end tag put in", "<", "/", false},
    {"a blank in a start tag: its attributes", "<img", " ", true},
    {"'>' of a start tag: its end tag behind the caret", "<b", ">", false},
};

// Args: the row of kKeys; 1 for 100 MB, 0 for 100 KB.
void BM_TypingHelpAtTheEndOf100MB(benchmark::State& state) {
    UseScratchProfile();
    WriteProfileInt(profile::kInsertEndTag, 1);
    const Keys& keys = kKeys[state.range(0)];
    ShownDocument window;
    window.view->SetTextBytes(Page(state.range(1) != 0));
    const int nEnd = window.view->GetTextLength();
    window.view->SetSel(nEnd, nEnd);
    window.view->ScrollCaret();
    window.Paint();
    for (auto _ : state) {
        state.PauseTiming();
        Type(*window.view, keys.before);
        window.view->SendScintilla(QsciScintillaBase::SCI_AUTOCCANCEL);
        window.Paint();
        state.ResumeTiming();
        Type(*window.view, keys.timed);
        window.Paint();
        state.PauseTiming();
        if (keys.bList != (window.view->SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE) != 0))
            state.SkipWithError("the list was not as expected");
        window.view->SendScintilla(QsciScintillaBase::SCI_AUTOCCANCEL);
        window.view->SetSel(nEnd, window.view->GetTextLength());
        window.view->ReplaceSel({}, true);
        window.Paint();
        state.ResumeTiming();
    }
    state.SetLabel(std::string(keys.name) + (state.range(1) ? ", 100 MB" : ", 100 KB"));
}

} // namespace

BENCHMARK(BM_TypingHelpAtTheEndOf100MB)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
