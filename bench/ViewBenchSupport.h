#pragma once
// A document window as the user sees it: a CVelmarkDoc with its real view (or the platform's edit
// view, which knows nothing of HTML) in a shown window of 800 by 600 pixels, on a scratch profile, each
// operation followed by the paint it causes.
#include "app/VelmarkDoc.h"
#include "editor/VelmarkView.h"
#include "platform/Profile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <type_traits>

// The benchmarks' own profile, so that a setting they make never reaches the user's.
inline void UseScratchProfile() {
    static QTemporaryDir dir;
    profile::setPath(dir.filePath("velmark-bench.ini"));
}

template <typename View = CVelmarkView> struct ShownDocument : QWidget {
    CVelmarkDoc doc;
    View* view = new View(this);
    ShownDocument() {
        doc.SetView(view);
        view->SetDocument(&doc);
        resize(800, 600);
        show();
        QApplication::processEvents();
    }
    void resizeEvent(QResizeEvent*) override { view->resize(size()); }
    // The events the operation caused, then the paint of the view.
    void Paint() {
        QApplication::processEvents();
        view->viewport()->repaint();
    }
    bool Open(const QString& path) {
        const bool bOk = doc.OnOpenDocument(path);
        if constexpr (std::is_same_v<View, CVelmarkView>)
            view->OnInitialUpdate();
        Paint();
        return bOk;
    }
};

// Opening path in a new shown window up to its first paint; closing it is not timed.
template <typename View = CVelmarkView> void MeasureOpen(benchmark::State& state, const QString& path) {
    for (auto _ : state) {
        auto window = std::make_unique<ShownDocument<View>>();
        window->Open(path);
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// A file of the given bytes in the temporary folder, written once per run.
inline QString WriteBenchFile(const QString& name, const QByteArray& bytes) {
    const QString path = QDir::temp().filePath(name);
    QFile file(path);
    if (file.size() != bytes.size() && file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// HTML as pages have it, in lines with CR LF ends or all on one line (minified), about size bytes: one
// piece over and over, or pieces that differ in their numbers as real pages do (which the control's
// cache of measured runs helps far less with).
inline QByteArray MakePage(qsizetype size, bool bOneLine, bool bVaried = false) {
    const QByteArray piece = "<div class=\"item\"><a href=\"/page/x.html\">Some link text</a> and "
                             "&amp; words <!-- note --></div>";
    QByteArray text;
    text.reserve(size + 2 * piece.size());
    for (int i = 0; text.size() < size; ++i) {
        if (bVaried)
            text += "<div id=\"item" + QByteArray::number(i) + "\" class=\"c" + QByteArray::number(i % 97) +
                    "\"><a href=\"/p/" + QByteArray::number(i * 7919 % 100003) + ".html\">Entry " +
                    QByteArray::number(i) + "</a> costs " + QByteArray::number(i % 1000) + " units</div>";
        else
            text += piece;
        if (!bOneLine)
            text += "\r\n";
    }
    return text;
}
