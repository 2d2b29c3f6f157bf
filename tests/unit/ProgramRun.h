#pragma once
// The real program started as a process of its own: a scripted run in a folder, on a profile given by
// the test, with a state folder (recovery copies) of the test's own.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ProgramResult {
    int nExit = -1;
    QString err;
    QByteArray transcript;
};

class ProgramRun {
public:
    // folder holds the scripts and transcripts; stateHome is XDG_STATE_HOME of the runs.
    ProgramRun(const QString& folder, const QString& stateHome) : m_folder(folder) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_STATE_HOME", stateHome);
        m_process.setProcessEnvironment(environment);
        m_process.setWorkingDirectory(folder);
    }
    ~ProgramRun() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Starts `velmark --script NAME.json` with the script given as JSON text; profile may be empty.
    void Start(const QString& name, const QByteArray& script, const QString& profile = {}) {
        m_name = name;
        QFile file(m_folder + "/" + name + ".json");
        file.open(QIODevice::WriteOnly);
        file.write(script);
        file.close();
        QStringList arguments{"--script", file.fileName(), "--transcript", TranscriptPath()};
        if (!profile.isEmpty())
            arguments << "--profile" << profile;
        m_process.start(VELMARK_BINARY, arguments);
        m_process.waitForStarted();
    }
    ProgramResult Finish() {
        ProgramResult result;
        if (!m_process.waitForFinished(120000))
            m_process.kill();
        m_process.waitForFinished();
        result.nExit = m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
        result.err = QString::fromLocal8Bit(m_process.readAllStandardError());
        QFile transcript(TranscriptPath());
        if (transcript.open(QIODevice::ReadOnly))
            result.transcript = transcript.readAll();
        return result;
    }
    ProgramResult Run(const QString& name, const QByteArray& script, const QString& profile = {}) {
        Start(name, script, profile);
        return Finish();
    }
    QProcess& Process() { return m_process; }

private:
    QString TranscriptPath() const { return m_folder + "/" + m_name + ".jsonl"; }

    QString m_folder;
    QString m_name;
    QProcess m_process;
};
