// Runs one end-to-end case folder: copies it to a scratch folder, runs `velmark --script script.json`
// there, and compares the result with what the folder expects:
// - expected.jsonl: each line is an event that must appear in the transcript, in this order; an expected
//   event matches an actual one when every key it names has the same value: objects are compared the
//   same way, key by key; arrays must have as many elements, each matching; other values are equal.
//   Events in between are not looked at.
// - expected/: each file must be byte for byte equal to the file at the same path after the run.
// - status: the exit status expected (0 when the file is missing).
// - profile.ini, when present, is the run's profile (--profile); otherwise the run seeds a fresh one.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool Matches(const QJsonValue& expected, const QJsonValue& actual) {
    if (expected.isObject() && actual.isObject()) {
        const QJsonObject e = expected.toObject();
        const QJsonObject a = actual.toObject();
        for (auto it = e.begin(); it != e.end(); ++it)
            if (!a.contains(it.key()) || !Matches(it.value(), a.value(it.key())))
                return false;
        return true;
    }
    if (expected.isArray() && actual.isArray()) {
        const QJsonArray e = expected.toArray();
        const QJsonArray a = actual.toArray();
        if (e.size() != a.size())
            return false;
        for (qsizetype i = 0; i < e.size(); ++i)
            if (!Matches(e.at(i), a.at(i)))
                return false;
        return true;
    }
    return expected == actual;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<QJsonObject> ReadLines(const QString& path, bool& ok) {
    std::vector<QJsonObject> events;
    ok = true;
    for (const QByteArray& line : ReadAll(path).split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject()) {
            std::fprintf(stderr, "%s: not a JSON object: %s\n", qPrintable(path), line.constData());
            ok = false;
            continue;
        }
        events.push_back(doc.object());
    }
    return events;
}

bool CopyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + "/" + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(source, target))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The program stops at an exchange with a control its dialog lacks.
    qputenv("VELMARK_CHECK_CONTROLS", "1");
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmark_case VELMARK CASE_FOLDER\n");
        return 2;
    }
    const QString velmark = QString::fromLocal8Bit(argv[1]);
    const QString caseDir = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QTemporaryDir scratch;
    if (!scratch.isValid() || !CopyTree(caseDir, scratch.path())) {
        std::fprintf(stderr, "cannot copy %s to a scratch folder\n", qPrintable(caseDir));
        return 1;
    }
    const QString work = scratch.path();
    const QString transcriptPath = work + "/transcript.jsonl";

    QProcess process;
    process.setWorkingDirectory(work);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Recovery copies of a run on a profile of its own stay in the scratch folder too.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_STATE_HOME", work + "/.state");
    process.setProcessEnvironment(environment);
    QStringList arguments{"--script", work + "/script.json", "--transcript", transcriptPath};
    if (QFile::exists(work + "/profile.ini"))
        arguments << "--profile" << work + "/profile.ini";
    process.start(velmark, arguments);
    if (!process.waitForFinished(120000)) {
        std::fprintf(stderr, "velmark did not finish\n");
        process.kill();
        return 1;
    }
    bool ok = true;
    const QByteArray statusText = ReadAll(work + "/status").trimmed();
    const int expectedStatus = statusText.isEmpty() ? 0 : statusText.toInt();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != expectedStatus) {
        std::fprintf(stderr, "exit status %d, expected %d\n", process.exitCode(), expectedStatus);
        ok = false;
    }

    bool parsed = true;
    const std::vector<QJsonObject> actual = ReadLines(transcriptPath, parsed);
    const std::vector<QJsonObject> expected = ReadLines(work + "/expected.jsonl", parsed);
    ok = ok && parsed;
    size_t next = 0;
    for (const QJsonObject& event : expected) {
        while (next < actual.size() && !Matches(event, actual[next]))
            ++next;
        if (next == actual.size()) {
            std::fprintf(stderr, "expected event not found (in order):\n  %s\n",
                         QJsonDocument(event).toJson(QJsonDocument::Compact).constData());
            ok = false;
            break;
        }
        ++next;
    }

    const QString expectedFiles = work + "/expected";
    QDirIterator it(expectedFiles, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString want = it.next();
        const QString relative = QDir(expectedFiles).relativeFilePath(want);
        if (ReadAll(want) != ReadAll(work + "/" + relative) || !QFile::exists(work + "/" + relative)) {
            std::fprintf(stderr, "%s differs from expected/%s\n", qPrintable(relative), qPrintable(relative));
            ok = false;
        }
    }

    if (!ok) {
        std::fprintf(stderr, "transcript:\n%s", ReadAll(transcriptPath).constData());
        return 1;
    }
    return 0;
}
