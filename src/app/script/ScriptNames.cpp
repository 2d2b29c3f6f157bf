/*
 * Rewrites a script in place, putting numbers where commands and controls are named. Qt's JSON
 * containers are values, so each level takes a copy out, changes it through element references and
 * stores it back into the level above; a new level needs the same store, or its numbers stay in
 * the copy. Values of another shape than expected are passed over, so a fault from here is always
 * a name that the lookups do not know. The lookups come in through ScriptNames, which keeps this
 * walk apart from the menu and template data.
 */
#include "app/script/ScriptNames.h"

#include "platform/DialogTemplate.h"
#include "platform/MenuData.h"

#include <QJsonArray>

namespace {

using Fault = std::optional<QString>;

// A text in place of a number becomes the number it names; anything else is left to the check of the
// script's form.
Fault Replace(QJsonValueRef value, const std::function<UINT(const QString&)>& lookUp,
              const std::function<QString(const QString&)>& fault) {
    // Numbers pass untouched, even 2.5, which the check of the form refuses later.
    if (!value.isString())
        return std::nullopt;
    const QString name = value.toString();
    const UINT nFound = lookUp(name);
    // Both lookups answer 0 for a name they do not know, so 0 can never be the number of a name.
    if (nFound == 0)
        return fault(name);
    value = static_cast<int>(nFound);
    return std::nullopt;
}

// Elements are replaced one by one, so a list may mix names and numbers.
Fault ReplaceAll(QJsonValueRef value, const std::function<UINT(const QString&)>& lookUp,
                 const std::function<QString(const QString&)>& fault) {
    if (!value.isArray())
        return std::nullopt;
    QJsonArray list = value.toArray();
    for (QJsonValueRef element : list)
        if (const Fault found = Replace(element, lookUp, fault))
            return found;
    value = list;
    return std::nullopt;
}

// The controls named in the actions of a dialog entry.
Fault ResolveEntry(QJsonValueRef value, const ScriptNames& names) {
    QJsonObject entry = value.toObject();
    // Controls belong to a numbered dialog. Entries such as "message" or "file" have no actions to
    // resolve and are left alone.
    if (!value.isObject() || !IsWholeNumber(entry.value("dialog")) || !entry.value("do").isArray())
        return std::nullopt;
    const UINT nDialog = static_cast<UINT>(entry.value("dialog").toInt());
    // Bound to this entry's dialog, so a control's name is sought in that dialog alone.
    const auto lookUp = [&](const QString& name) { return names.control(nDialog, name); };
    const auto fault = [nDialog](const QString& name) {
        return QString("dialog %1 has no control named \"%2\"").arg(nDialog).arg(name);
    };
    QJsonArray actions = entry.value("do").toArray();
    for (QJsonValueRef action : actions) {
        QJsonArray parts = action.toArray();
        const QString verb = parts.isEmpty() ? QString() : parts.at(0).toString();
        // "ok", "cancel" and a bare "inspect" have no second part that could hold a name.
        if (parts.size() < 2)
            continue;
        // Only the second part can name a control. The value of a "set" keeps its text, even if it
        // reads like a control's name.
        const Fault found = verb == "set" || verb == "click" ? Replace(parts[1], lookUp, fault)
                            : verb == "inspect"              ? ReplaceAll(parts[1], lookUp, fault)
                                                             : Fault();
        if (found)
            return found;
        action = parts;
    }
    entry["do"] = actions;
    value = entry;
    return std::nullopt;
}

Fault ResolveEntries(QJsonValueRef value, const ScriptNames& names, const char* list) {
    if (!value.isArray())
        return std::nullopt;
    QJsonArray entries = value.toArray();
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (const Fault fault = ResolveEntry(entries[i], names))
            return QString("%1 entry %2: %3").arg(list).arg(i).arg(*fault);
    value = entries;
    return std::nullopt;
}

Fault ResolveStep(QJsonValueRef value, const ScriptNames& names) {
    if (!value.isObject())
        return std::nullopt;
    QJsonObject step = value.toObject();
    // The outer lambda fixes the key and the inner one takes the name, which is the one-argument
    // form Replace wants. The key is held as a bare pointer, so it has to be a string literal or
    // outlive the call.
    const auto fault = [](const char* key) {
        return [key](const QString& name) {
            return QString("\"%1\" takes a whole number or a command's name; no command is named \"%2\"")
                .arg(key, name);
        };
    };
    Fault found;
    // contains must come first, since the subscript of a QJsonObject inserts a null for a missing
    // key, and the step would then have a key too many. One branch is enough, because a step with
    // both keys is refused by CheckStep.
    if (step.contains("command"))
        found = Replace(step["command"], names.command, fault("command"));
    else if (step.contains("query"))
        found = ReplaceAll(step["query"], names.command, fault("query"));
    if (!found && step.contains("dialogs"))
        found = ResolveEntries(step["dialogs"], names, "dialogs");
    value = step;
    return found;
}

} // namespace

ScriptNames ProgramNames() {
    // A dialog number without a template gives 0 as well, so it is reported as a dialog that has
    // no such control.
    return {CommandOfName, [](UINT nDialog, const QString& name) {
                const auto pTemplate = LoadDialogTemplate(nDialog);
                return pTemplate ? ControlOfName(*pTemplate, name) : 0u;
            }};
}

std::optional<ScriptFault> ResolveScriptNames(QJsonObject& script, const ScriptNames& names) {
    if (script.contains("startup"))
        if (const Fault fault = ResolveEntries(script["startup"], names, "startup"))
            return ScriptFault{-1, *fault};
    if (!script.value("steps").isArray())
        return std::nullopt;
    QJsonArray steps = script.value("steps").toArray();
    for (qsizetype i = 0; i < steps.size(); ++i)
        if (const Fault fault = ResolveStep(steps[i], names))
            return ScriptFault{static_cast<int>(i), *fault};
    script["steps"] = steps;
    return std::nullopt;
}
