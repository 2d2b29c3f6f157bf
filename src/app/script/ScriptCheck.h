#pragma once
// The form of a script, checked as a whole before the first step runs, so that a mistaken script does
// nothing at all: every step has one known key with a value of its kind, every number is a whole number
// in range, every "dialogs" entry and dialog action has the parts it needs, and no path or key holds a
// NUL. What only the running program can tell (a selection beyond the text, an entry no moment used) is
// checked when its step runs.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

// The value a kind of step takes.
enum class StepValue {
    Text,         // any string
    Path,         // a string without NUL
    Keys,         // a key sequence: a string without NUL
    Integer,      // a whole number that fits in an int
    Integers,     // a list of such numbers
    Range,        // [start, end], two such numbers
    Milliseconds, // a whole number from 0 to 600000
    SaveTarget,   // true, or a path
    Place,        // {"rect": [l, t, r, b], "show": S}
    True,         // true
};

struct ScriptFault {
    int nStep = -1; // -1: the script as a whole (its profile or its "startup" entries)
    QString message;
};

// formOf gives the value of a kind of step, nullopt for an unknown kind.
std::optional<ScriptFault> CheckScript(const QJsonObject& script,
                                       const std::function<std::optional<StepValue>(const QString&)>& formOf);

// A JSON number that is a whole number and fits in an int.
bool IsWholeNumber(const QJsonValue& value);
