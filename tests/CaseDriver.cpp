// Runs one end-to-end case folder: copies it to a scratch folder, runs `velmark --script script.json`
// there, and compares the result with what the folder expects:
// - expected.jsonl: each line is an event that must appear in the transcript, in this order; an expected
//   event matches an actual one when every key it names has the same value: objects are compared the
//   same way, key by key; arrays must have as many elements, each matching; other values are equal.
//   Events in between are not looked at. When an expected event is missing, the driver prints it
//   beside the nearest event it got after the last one that matched, one key a line, differing keys
//   marked.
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

#include <algorithm>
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

QString Compact(const QJsonValue& value) {
    if (value.isUndefined())
        return "(missing)";
    const QJsonArray wrapped{value};
    const QByteArray text = QJsonDocument(wrapped).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(text.mid(1, text.size() - 2));
}

// One row of the side-by-side report: a path into the expected event and both values at it.
struct Row {
    QString path;
    QJsonValue expected;
    QJsonValue actual;
};

// Walks the expected value down to its leaves (objects by key, arrays of equal length by index), so a
// wrong character in one document of a state event shows as one row, not as two long lines.
void Flatten(const QString& path, const QJsonValue& expected, const QJsonValue& actual,
             std::vector<Row>& rows) {
    if (expected.isObject() && actual.isObject()) {
        const QJsonObject e = expected.toObject();
        const QJsonObject a = actual.toObject();
        for (auto it = e.begin(); it != e.end(); ++it)
            Flatten(path.isEmpty() ? it.key() : path + "." + it.key(), it.value(), a.value(it.key()), rows);
        return;
    }
    if (expected.isArray() && actual.isArray() && expected.toArray().size() == actual.toArray().size() &&
        !Matches(expected, actual)) {
        const QJsonArray e = expected.toArray();
        const QJsonArray a = actual.toArray();
        for (qsizetype i = 0; i < e.size(); ++i)
            Flatten(path + "[" + QString::number(i) + "]", e.at(i), a.at(i), rows);
        return;
    }
    rows.push_back({path, expected, actual});
}

std::vector<Row> Compare(const QJsonObject& expected, const QJsonObject& actual) {
    std::vector<Row> rows;
    Flatten(QString(), expected, actual, rows);
    return rows;
}

size_t Differences(const std::vector<Row>& rows) {
    return static_cast<size_t>(std::count_if(
        rows.begin(), rows.end(), [](const Row& row) { return !Matches(row.expected, row.actual); }));
}

// The nearest event is the one of the same kind with the fewest differing keys; the events before
// `from` were used up by earlier expectations and are not offered.
const QJsonObject* Nearest(const QJsonObject& expected, const std::vector<QJsonObject>& actual, size_t from) {
    const QJsonObject* best = nullptr;
    size_t bestDifferences = 0;
    for (size_t i = from; i < actual.size(); ++i) {
        if (expected.contains("event") && actual[i].value("event") != expected.value("event"))
            continue;
        const size_t differences = Differences(Compare(expected, actual[i]));
        if (best == nullptr || differences < bestDifferences) {
            best = &actual[i];
            bestDifferences = differences;
        }
    }
    return best;
}

void ReportMissing(const QJsonObject& expected, const std::vector<QJsonObject>& actual, size_t from) {
    std::fprintf(stderr, "expected event not found (in order):\n  %s\n",
                 QJsonDocument(expected).toJson(QJsonDocument::Compact).constData());
    const QJsonObject* nearest = Nearest(expected, actual, from);
    if (nearest == nullptr) {
        std::fprintf(stderr, "no %s event after the last one that matched\n",
                     qPrintable(Compact(expected.value("event"))));
        return;
    }
    const std::vector<Row> rows = Compare(expected, *nearest);
    int pathWidth = 4;
    int expectedWidth = 8;
    for (const Row& row : rows) {
        pathWidth = std::max(pathWidth, static_cast<int>(row.path.size()));
        expectedWidth = std::max(expectedWidth, static_cast<int>(Compact(row.expected).size()));
    }
    std::fprintf(stderr, "nearest event got:\n    %-*s  %-*s  %s\n", pathWidth, "key", expectedWidth,
                 "expected", "got");
    for (const Row& row : rows)
        std::fprintf(stderr, "  %s %-*s  %-*s  %s\n", Matches(row.expected, row.actual) ? " " : "*",
                     pathWidth, qPrintable(row.path), expectedWidth, qPrintable(Compact(row.expected)),
                     qPrintable(Compact(row.actual)));
}

// The first line where a produced file leaves the expected one, both lines shown.
void ReportFileDifference(const QString& relative, const QByteArray& want, const QByteArray& got) {
    const QList<QByteArray> wantLines = want.split('\n');
    const QList<QByteArray> gotLines = got.split('\n');
    qsizetype line = 0;
    while (line < wantLines.size() && line < gotLines.size() && wantLines[line] == gotLines[line])
        ++line;
    const auto shown = [](const QList<QByteArray>& lines, qsizetype at) {
        return at < lines.size() ? Compact(QString::fromUtf8(lines[at])) : QString("(end of file)");
    };
    std::fprintf(stderr, "%s differs from expected/%s at line %lld:\n  expected %s\n  got      %s\n",
                 qPrintable(relative), qPrintable(relative), static_cast<long long>(line + 1),
                 qPrintable(shown(wantLines, line)), qPrintable(shown(gotLines, line)));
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
        const size_t from = next; // just after the last event that matched
        while (next < actual.size() && !Matches(event, actual[next]))
            ++next;
        if (next == actual.size()) {
            ReportMissing(event, actual, from);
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
        if (!QFile::exists(work + "/" + relative)) {
            std::fprintf(stderr, "%s is missing (expected/%s)\n", qPrintable(relative), qPrintable(relative));
            ok = false;
        } else if (ReadAll(want) != ReadAll(work + "/" + relative)) {
            ReportFileDifference(relative, ReadAll(want), ReadAll(work + "/" + relative));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
