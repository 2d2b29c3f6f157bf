#pragma once
// Starting an external program on a file without a shell in between, so that no file name can
// change what runs.
#include <QString>
#include <QStringList>

struct CProgramLine {
    QString program;
    QStringList arguments;
};

// The program a command text names and the arguments it gives: the whole text when it names an
// executable file (blanks and all), otherwise the text split into words at blanks, a stretch in double
// or single quotes staying in its word. The file is appended as one more argument, whole. An empty program
// means the text names nothing.
CProgramLine MakeProgramLine(const QString& command, const QString& file);
