// Check Document: the check of a page of 1 and 10 MB (structure, declared standard, local links), and
// what the user waits for meanwhile: keys typed at the end of a 10 MB document while its check runs,
// each up to the paint it causes (the worst and the median key).
#include "check/DocumentCheck.h"
#include "check/ProgramVocabulary.h"

#include "app/MainFrame.h"
#include "app/VelmarkApp.h"
#include "platform/EditView.h"
#include "platform/MDIChildWnd.h"
#include "platform/Profile.h"
#include "resources/resource.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {
// A page of the program's own kind: paragraphs, links to anchors and files, images and tables.
QByteArray CheckPage(qint64 size) {
    QByteArray page =
        "<!DOCTYPE html PUBLIC \"-//IETF//DTD HTML 3.0//EN\">\n<HTML>\n<HEAD>\n<TITLE>Bench</TITLE>\n"
        "</HEAD>\n<BODY>\n";
    for (int i = 0; page.size() < size; ++i)
        page +=
            QString("<H2><A NAME=\"s%1\">Section %1</A></H2>\n<P>Some <B>bold</B> and <I>italic</I> text, a "
                    "<A HREF=\"#s%1\">link here</A> and <A HREF=\"page%2.html\">one away</A>.\n"
                    "<TABLE BORDER=1><TR><TD>cell<TD><IMG SRC=\"img/%1.gif\" ALT=\"x\"></TABLE>\n")
                .arg(i)
                .arg(i % 7)
                .toUtf8();
    return page + "</BODY>\n</HTML>\n";
}

QString CheckPageFile(int megabytes) {
    const QString path = QDir::temp().filePath(QString("velmark-bench-check-%1mb.html").arg(megabytes));
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(CheckPage(qint64(megabytes) << 20));
    }
    return path;
}

void BM_CheckDocument(benchmark::State& state) {
    QFile file(CheckPageFile(static_cast<int>(state.range(0))));
    file.open(QIODevice::ReadOnly);
    CheckRequest request;
    request.text = file.readAll().toStdString();
    request.links.folder = QDir::tempPath().toStdString();
    std::size_t nFindings = 0;
    for (auto _ : state)
        nFindings = CheckDocument(request, ProgramVocabulary()).size();
    state.SetLabel(std::to_string(nFindings) + " findings");
}
BENCHMARK(BM_CheckDocument)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keys typed every 20 ms at the end of the document for 4 s from the start of its check: the snapshot,
// the check in the background (about 2.5 s) and the findings' arrival.
void BM_CheckTypingWhileChecking(benchmark::State& state) {
    QTemporaryDir profileDir;
    profile::setPath(profileDir.filePath("velmark.ini"));
    CVelmarkApp app;
    app.InitInstance({CheckPageFile(10)});
    app.GetMainFrame()->resize(1000, 760);
    app.GetMainFrame()->show();
    QApplication::processEvents();
    CEditView* view = app.GetMainFrame()->MDIGetActive()->GetView();
    view->SetSel(view->GetTextLength(), view->GetTextLength());
    std::vector<double> keys;
    for (auto _ : state) {
        QElapsedTimer whole;
        whole.start();
        app.GetMainFrame()->Commands().RunCommand(ID_CHECK_DOCUMENT);
        while (whole.elapsed() < 4000) {
            QElapsedTimer key;
            key.start();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
            QApplication::sendEvent(view, &press);
            QApplication::processEvents();
            view->viewport()->repaint();
            keys.push_back(key.nsecsElapsed() / 1e6);
            while (key.elapsed() < 20)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
    std::sort(keys.begin(), keys.end());
    state.counters["median_ms"] = keys[keys.size() / 2];
    state.counters["worst_ms"] = keys.back();
    state.counters["keys"] = static_cast<double>(keys.size());
    app.GetMainFrame()->CloseAllDocuments();
}
BENCHMARK(BM_CheckTypingWhileChecking)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
