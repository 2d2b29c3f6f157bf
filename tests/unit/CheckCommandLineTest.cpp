// velmark --check FILE...: the compilers' form of each finding, JSON lines, and the exit status, with no
// display at all.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// The initial -1 is none of the exit statuses the tests expect.
struct CheckRun {
    int nExit = -1;
    QString out, err;
};

CheckRun Check(const QString& folder, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The test program's main sets the offscreen platform, which the child would inherit. With
    // that and both display variables removed, a run that needed a display would fail.
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(environment);
    // The tests pass bare file names, which are resolved against this folder and come back
    // unchanged in the findings.
    process.setWorkingDirectory(folder);
    process.start(VELMARK_BINARY, arguments);
    process.waitForFinished(30000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A fatal assertion needs a function returning void, and it leaves only this helper, not the
    // test that called it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QByteArray kHead =
    "<!DOCTYPE html PUBLIC \"-//IETF//DTD HTML 2.0//EN\">\n<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\n";
} // namespace

TEST(CheckCommandLineTest, PrintsFindingsAsCompilersDoAndExitsByWhatItFound) {
    QTemporaryDir dir;
    Write(dir.filePath("clean.html"), kHead + "<P>fine\n</BODY></HTML>\n");
    Write(dir.filePath("bad.html"), kHead + "<P><IMG SRC=\"nothere.gif\" ALT=\"x\">\n</BODY></HTML>\n");

    CheckRun run = Check(dir.path(), {"--check", "clean.html"});
    EXPECT_EQ(run.nExit, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "");

    // The clean file adds no output, and one file with an error is enough for status 1.
    run = Check(dir.path(), {"--check", "clean.html", "bad.html"});
    EXPECT_EQ(run.nExit, 1) << run.err.toStdString();
    EXPECT_EQ(run.out, "bad.html:3:4: error: SRC names a file that does not exist: nothere.gif\n");

    // A "%1" in a file's name is printed as it is.
    Write(dir.filePath("p%1q.html"), kHead + "<P><IMG SRC=\"nothere.gif\" ALT=\"x\">\n</BODY></HTML>\n");
    // Text put together by successive QString::arg calls could have this "%1" replaced by a later
    // value.
    run = Check(dir.path(), {"--check", "p%1q.html"});
    EXPECT_EQ(run.out, "p%1q.html:3:4: error: SRC names a file that does not exist: nothere.gif\n");

    run = Check(dir.path(), {"--check", "--format", "json", "bad.html"});
    EXPECT_EQ(run.nExit, 1);
    // The page has one finding, so the output is one JSON line and parses as a single object; a
    // second line would make the parse fail and leave the object empty.
    const QJsonObject finding = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(finding.value("file").toString(), "bad.html");
    EXPECT_EQ(finding.value("line").toInt(), 3);
    EXPECT_EQ(finding.value("severity").toString(), "error");
    EXPECT_EQ(finding.value("element").toString(), "IMG");
}

TEST(CheckCommandLineTest, UnreadableFilesAndBadUsageExitWithTwo) {
    QTemporaryDir dir;
    Write(dir.filePath("clean.html"), kHead + "<P>fine\n</BODY></HTML>\n");
    // In the first case a readable, clean file follows the missing one, and the status is still 2.
    const struct {
        QStringList arguments;
        QString err;
    } cases[] = {
        {{"--check", "missing.html", "clean.html"},
         "velmark: cannot read missing.html: No such file or directory\n"},
        {{"--check", "."}, "velmark: cannot read .:"},
        {{"--check"}, "velmark: --check needs the files to check\n"},
        {{"--check", "--format", "xml", "clean.html"}, "velmark: --format takes text or json\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CheckRun run = Check(dir.path(), c.arguments);
        EXPECT_EQ(run.nExit, 2);
        // Only the beginning is compared, because the entry for "." ends at the colon and leaves
        // open the reason that follows.
        EXPECT_TRUE(run.err.startsWith(c.err)) << run.err.toStdString();
    }
}
