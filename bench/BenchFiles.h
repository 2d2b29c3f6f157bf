#pragma once
// Documents for the benchmarks: HTML-ish lines of about 80 bytes with CR LF ends, written once into the
// temporary folder and kept there between runs.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

inline QByteArray BenchLines(qint64 size) {
    const QByteArray line =
        "<P>The quick brown fox jumps over the lazy dog, again and again and bold.</P>\r\n";
    QByteArray text;
    text.reserve(size + line.size());
    while (text.size() < size)
        text += line;
    text.truncate(size);
    return text;
}

// The file of megabytes MiB, whole lines but the last, made when it is missing or of another size. A
// Windows-1252 one has a curly quote (0x93, not UTF-8) in its first line and is then held in single bytes.
inline QString BenchFile(int megabytes, bool bWindows1252 = false) {
    const qint64 size = qint64(megabytes) << 20;
    const QString path = QDir::temp().filePath(
        QString("velmark-bench-%1mb%2.htm").arg(megabytes).arg(bWindows1252 ? "-1252" : ""));
    if (QFileInfo(path).size() != size) {
        QByteArray text = BenchLines(size);
        if (bWindows1252)
            text[3] = '\x93';
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
    return path;
}
