// Experiment
#include "editor/VelmarkView.h"
#include "platform/Profile.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <Qsci/qscilexerhtml.h>
#include <benchmark/benchmark.h>
#include <cstdio>
namespace {
using S = QsciScintillaBase;
QByteArray Make(qsizetype bytes, bool oneLine) {
    const QByteArray piece = "<div class=\"item\"><a href=\"/page/x.html\">Some link text</a> and some words here.</div>";
    QByteArray t; t.reserve(bytes + 200);
    while (t.size() < bytes) { t += piece; if (!oneLine) t += "\r\n"; }
    return t;
}
void BM_Exp(benchmark::State& state) {
    QTemporaryDir dir; profile::setPath(dir.filePath("p.ini"));
    const bool oneLine = state.range(0);
    const bool lexer = state.range(1);
    QByteArray bytes = Make(5 << 20, oneLine);
    for (auto _ : state) {
        QElapsedTimer t; t.start();
        CVelmarkView w;
        if (lexer) w.setLexer(new QsciLexerHTML(&w));
        if (state.range(2)) w.SendScintilla(QsciScintillaBase::SCI_SETPOSITIONCACHE, (unsigned long)state.range(2));
        w.resize(800, 600); w.show(); QApplication::processEvents();
        w.SetTextBytes(bytes);
        w.viewport()->repaint();
        qint64 open = t.nsecsElapsed(); t.restart();
        w.SetSel(100,100); w.viewport()->repaint();
        t.restart();
        for (int i=0;i<10;++i){ w.ReplaceSel("x", true); w.viewport()->repaint(); }
        qint64 type = t.nsecsElapsed()/10; t.restart();
        for (int i=0;i<10;++i){ w.SendScintilla(QsciScintillaBase::SCI_LINESCROLL, oneLine? 10UL:0UL, oneLine?0L:10L); w.viewport()->repaint(); }
        qint64 scroll = t.nsecsElapsed()/10; t.restart();
        w.SetSel(-1,-1); w.ScrollCaret(); w.viewport()->repaint();
        qint64 toEnd = t.nsecsElapsed(); t.restart();
        for (int i=0;i<10;++i){ w.ReplaceSel("x", true); w.viewport()->repaint(); }
        qint64 typeEnd = t.nsecsElapsed()/10;
        printf("%s lexer=%d cache=%d: open+paint %.1f ms, type %.2f ms, scroll %.2f ms, toEnd %.1f ms, typeEnd %.2f ms\n",
            oneLine? "one line  ":"short lines", lexer, (int)state.range(2), open/1e6, type/1e6, scroll/1e6, toEnd/1e6, typeEnd/1e6);
    }
}
}
BENCHMARK(BM_Exp)->ArgsProduct({{0,1},{0,1},{0,65536}})->Iterations(1);
