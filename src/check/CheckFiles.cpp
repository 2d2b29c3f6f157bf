/*
 * Runs the document check over a list of files in turn and prints the findings as text lines or
 * compact JSON, in the order the check gave them. Each file is read whole, its encoding is decided
 * from its bytes, and it is handed on with the folders for resolving its links. Findings go to one
 * stream and read failures to the other, and the worst outcome becomes the return value.
 */
#include "check/CheckFiles.h"

#include "check/DocumentCheck.h"
#include "check/ProgramVocabulary.h"
#include "platform/FileIO.h"
#include "platform/Resources.h"
#include "platform/TextEncoding.h"
#include "resources/ids/Strings.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QByteArray TextLine(const QString& file, const Finding& finding) {
    // Put together, not through arg(): a "%1" in a file's name or a message stays as it is.
    return (file + ':' + QString::number(finding.nLine) + ':' + QString::number(finding.nColumn) + ": " +
            SeverityName(finding.severity) + ": " + QString::fromStdString(finding.message) + '\n')
        .toUtf8();
}

QByteArray JsonLine(const QString& file, const Finding& finding) {
    const QJsonObject object{{"file", file},
                             {"line", finding.nLine},
                             {"column", finding.nColumn},
                             {"offset", finding.nOffset},
                             {"severity", SeverityName(finding.severity)},
                             {"message", QString::fromStdString(finding.message)},
                             {"element", QString::fromStdString(finding.element)}};
    // Compact output escapes line breaks inside strings, so a finding stays on one line.
    // QJsonObject orders its keys by name, not as listed above.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}
} // namespace

int CheckFiles(const QStringList& files, CheckFormat format, const QString& siteRoot, std::FILE* out,
               std::FILE* err) {
    int nStatus = 0;
    for (const QString& file : files) {
        QByteArray bytes;
        QString reason;
        // Only a regular file, within the size a document takes, as Open reads it.
        if (!ReadWholeFile(file, bytes, reason)) {
            std::fprintf(err, "%s\n", qPrintable(LoadQString(IDS_CHECK_CANNOT_READ).arg(file, reason)));
            nStatus = 2;
            continue;
        }
        CheckRequest request;
        request.text = bytes.toStdString();
        bytes.clear();
        // Bytes that are not valid UTF-8 are read by the checking library as Windows-1252.
        request.bUtf8 = IsValidUtf8(request.text.data(), request.text.size());
        request.links = {QFileInfo(file).absolutePath().toStdString(), siteRoot.toStdString()};
        const Findings findings = CheckDocument(request, ProgramVocabulary());
        for (const Finding& finding : findings) {
            const QByteArray line =
                format == CheckFormat::Json ? JsonLine(file, finding) : TextLine(file, finding);
            std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), out);
        }
        // A 1 never replaces a 2: an unreadable file followed by one with findings gives 2, and so
        // does the reverse order.
        if (!findings.empty() && nStatus == 0)
            nStatus = 1;
    }
    return nStatus;
}
