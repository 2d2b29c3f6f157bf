#pragma once
// The program's command line: options, then the files to open. Each argument names one file; an
// argument that is not a file but joined with the ones after it (by blanks) names one, as a path with
// blanks typed without quotes arrives, is taken together.
#include <QString>
#include <QStringList>

struct CommandLine {
    QString profile; // --profile FILE
    QStringList files;
};

// arguments without the program's name.
CommandLine ParseCommandLine(const QStringList& arguments);
