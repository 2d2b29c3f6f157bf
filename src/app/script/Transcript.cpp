#include "app/script/Transcript.h"

#include <QJsonDocument>

#include <cstdio>

bool CTranscript::Open(const QString& path) {
    if (path.isEmpty())
        return m_file.open(stdout, QIODevice::WriteOnly);
    m_file.setFileName(path);
    return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void CTranscript::Write(const QString& event, QJsonObject fields) {
    fields.insert("event", event);
    fields.insert("step", m_nStep);
    m_file.write(QJsonDocument(fields).toJson(QJsonDocument::Compact));
    m_file.write("\n");
    // Flushed line by line, so that a reader sees every event up to a crash.
    m_file.flush();
}
