#pragma once
// Scripted operation: `velmark --script FILE [--profile PROFILE.ini] [--transcript OUT]` runs the steps
// of a JSON script with every modal moment answered from it, and writes a transcript (docs/scripting.md).
#include <QString>

struct ScriptOptions {
    QString script;
    QString profile;    // empty: a temporary profile seeded from the script
    QString transcript; // empty: standard output
};

// True when the arguments ask for a scripted run; fills options. Looked at before the application
// object exists, so that the offscreen platform can be chosen first.
bool ParseScriptOptions(int argc, char** argv, ScriptOptions& options);

// Runs the script; the exit status: 0 when every step ran, 2 on a script error.
int RunScript(const ScriptOptions& options);
