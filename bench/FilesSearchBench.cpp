// Find in Files: 1,000 files of 100 KB (100 MB) in a folder tree, listed, read and searched for a text
// and for a regular expression, as the search's thread does it.
#include "BenchFiles.h"

#include "editor/FilesSearch.h"
#include "platform/FileIO.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

namespace {
// Returns the root of a tree of ten folders with 100 copies of one page each, written on the first
// call and left in the temporary folder for later calls and runs.
QString SiteFolder() {
    const QString root = QDir::temp().filePath("velmark-bench-site");
    // The last file the loops write, so its presence stands for the whole tree. After a change to
    // the page or the counts, the old folder must be deleted to be rebuilt.
    if (QFileInfo::exists(root + "/d9/p99.html"))
        return root;
    const QByteArray page = BenchLines(100 * 1024);
    for (int d = 0; d < 10; ++d) {
        QDir().mkpath(QString("%1/d%2").arg(root).arg(d));
        for (int p = 0; p < 100; ++p) {
            QFile file(QString("%1/d%2/p%3.html").arg(root).arg(d).arg(p));
            file.open(QIODevice::WriteOnly);
            file.write(page);
        }
    }
    return root;
}

void SearchFolder(benchmark::State& state, const FilesQuery& query) {
    const QString folder = SiteFolder();
    QRegularExpression expression;
    QString error;
    // Built once, outside the timed loop.
    MakeSearchExpression(query, expression, error);
    std::size_t nMatches = 0;
    for (auto _ : state) {
        // Reset in each pass, so the label gives the matches of one pass, not their sum over the
        // iterations.
        nMatches = 0;
        for (const QString& path : ListFiles(folder, "*.htm *.html")) {
            QByteArray bytes;
            QString reason;
            ReadWholeFile(path, bytes, reason);
            nMatches += SearchBytes(path, bytes, expression).size();
        }
    }
    state.SetLabel(std::to_string(nMatches) + " matches");
}

void BM_FilesSearchText(benchmark::State& state) {
    SearchFolder(state, {"lazy dog", "", false, false, false});
}
// Wall-clock time counts the waits for the disk, which CPU time leaves out.
BENCHMARK(BM_FilesSearchText)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FilesSearchMissing(benchmark::State& state) {
    SearchFolder(state, {"nowhere at all", "", true, true, false});
}
BENCHMARK(BM_FilesSearchMissing)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FilesSearchExpression(benchmark::State& state) {
    // The optional slash lets one pattern take both <P> and </P>.
    SearchFolder(state, {"<(/?)P>", "", false, false, true});
}
BENCHMARK(BM_FilesSearchExpression)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
