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

// What the options ask before any window exists: --help and --version answer and end the run, and an
// option nobody knows is an error. Qt's own options (-platform, -style, ...) are let through for the
// toolkit. Everything after "--" is a file.
struct OptionCheck {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    QString text; // the help or version text, or the error line
};
// arguments without the program's name.
OptionCheck CheckOptions(const QStringList& arguments);

// velmark --check FILE... [--format text|json] [--profile FILE]: the files to check and how to print
// the findings. False when the arguments hold no --check.
struct CheckRun {
    QStringList files;
    bool bJson = false;
    QString profile;
    QString error; // a usage fault: printed, and the run ends with status 2
};
bool ParseCheckRun(const QStringList& arguments, CheckRun& run);
