#pragma once
// Names in a script, put in place of their numbers before the script's form is checked: a "command"
// step and a "query" may name commands as the menu data does ("ID_EDIT_TAG"), and the actions of a
// dialog entry ("set", "click", "inspect") the controls of that dialog as its template does
// ("IDC_WIDTH"). A name that stands for nothing is a mistake of the script's form. Numbers stay as
// they are, so the transcript is the same whichever a script uses.
#include "app/script/ScriptCheck.h"
#include "platform/CString.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

struct ScriptNames {
    std::function<UINT(const QString& name)> command;               // 0: no command has the name
    std::function<UINT(UINT nDialog, const QString& name)> control; // 0: the dialog has no such control
};

// The program's own: the menu data's command names and the names of the dialog templates' controls.
ScriptNames ProgramNames();

// Replaces the names in script by their numbers; the fault of the first name that stands for nothing.
std::optional<ScriptFault> ResolveScriptNames(QJsonObject& script, const ScriptNames& names);
