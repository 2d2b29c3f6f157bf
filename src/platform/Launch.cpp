#include "platform/Launch.h"

#include <QFileInfo>
#include <QProcess>

CProgramLine MakeProgramLine(const QString& command, const QString& file) {
    CProgramLine line;
    const QFileInfo whole(command);
    if (whole.isFile() && whole.isExecutable()) {
        line.program = command;
    } else {
        QStringList parts = QProcess::splitCommand(command);
        if (!parts.isEmpty()) {
            line.program = parts.takeFirst();
            line.arguments = parts;
        }
    }
    line.arguments.append(file);
    return line;
}
