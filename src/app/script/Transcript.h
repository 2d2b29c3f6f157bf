#pragma once
// The transcript of a scripted run: one JSON object per line, each carrying the index of the step that
// wrote it.
#include <QFile>
#include <QJsonObject>
#include <QString>

class CTranscript {
public:
    // Writes to the file at path, or to standard output when path is empty. False when it cannot be opened.
    bool Open(const QString& path);
    void SetStep(int nStep) { m_nStep = nStep; }
    int Step() const { return m_nStep; }
    // Writes one event: {"event": name, "step": n, ...fields}.
    void Write(const QString& event, QJsonObject fields = {});

private:
    QFile m_file;
    int m_nStep = -1;
};
