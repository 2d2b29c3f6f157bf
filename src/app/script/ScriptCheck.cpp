/*
 * Walks a parsed script from the outside in and hands back the first fault as a text, or nothing
 * when the form is right. CheckScript takes the profile, then the startup entries, then the steps
 * in order. The helpers return a bare message, and the callers above them put the dialog or list
 * entry in front of it, so that CheckScript has only the step number to add. No state is kept and
 * the script is not changed. The kinds of step come in through formOf, so this code knows the
 * forms of values but not the names of steps.
 */
#include "app/script/ScriptCheck.h"

#include <cmath>
#include <limits>

namespace {

using Fault = std::optional<QString>;

// JSON can write a NUL as an escape and QString keeps it, but an interface that takes a C string
// would end there and see a shorter path or key.
bool HasNul(const QString& text) {
    return text.contains(QChar(0));
}

// An empty text passes, since just the type and the NUL are looked at. Key sequences use this test
// too; whether one names real keys is found out when the step runs.
bool IsPath(const QJsonValue& value) {
    return value.isString() && !HasNul(value.toString());
}

// A negative nCount lets the list have any length: [] passes with -1 and fails with 2. One element
// such as 2.5 refuses the whole list.
bool IsWholeNumbers(const QJsonValue& value, qsizetype nCount) {
    if (!value.isArray())
        return false;
    const QJsonArray list = value.toArray();
    if (nCount >= 0 && list.size() != nCount)
        return false;
    for (const QJsonValue& element : list)
        if (!IsWholeNumber(element))
            return false;
    return true;
}

// The fault of a step's value, if it has one.
Fault CheckValue(const QString& key, StepValue form, const QJsonValue& value) {
    const auto fault = [&key](const char* what) { return QString("\"%1\" takes %2").arg(key, what); };
    switch (form) {
    case StepValue::Text:
        return value.isString() ? Fault() : fault("a text");
    case StepValue::Path:
        return IsPath(value) ? Fault() : fault("a path (a text without NUL)");
    case StepValue::Keys:
        return IsPath(value) ? Fault() : fault("a key sequence (a text without NUL)");
    case StepValue::Integer:
        return IsWholeNumber(value) ? Fault() : fault("a whole number");
    case StepValue::Integers:
        return IsWholeNumbers(value, -1) ? Fault() : fault("a list of whole numbers");
    case StepValue::Range:
        return IsWholeNumbers(value, 2) ? Fault() : fault("[start, end], two whole numbers");
    case StepValue::Milliseconds:
        // The test for a whole number has to come first: toInt gives 0 for a text or for 2.5, and
        // 0 lies within the range.
        return IsWholeNumber(value) && value.toInt() >= 0 && value.toInt() <= 600000
                   ? Fault()
                   : fault("a whole number of milliseconds from 0 to 600000");
    case StepValue::SaveTarget:
        // The comparison wants the JSON boolean. false and 1 are refused, while the text "true"
        // counts as a path of that name.
        return value == QJsonValue(true) || IsPath(value) ? Fault() : fault("true or a path");
    case StepValue::Place:
        // A missing "rect" reads as an undefined value, which is no list and so fails. "show" may
        // be absent; if present it need only be a text here, and the step itself refuses a state
        // it does not know.
        return value.isObject() && IsWholeNumbers(value.toObject().value("rect"), 4) &&
                       (!value.toObject().contains("show") || value.toObject().value("show").isString())
                   ? Fault()
                   : fault("{\"rect\": [left, top, right, bottom], \"show\": S} with whole numbers");
    case StepValue::True:
        return value == QJsonValue(true) ? Fault() : fault("true");
    }
    return Fault();
}

// One action of a dialog entry. A verb this check does not know is left to the dialog that meets it.
Fault CheckAction(const QJsonValue& value) {
    // toArray gives an empty list for a value of another type, so converting before the type is
    // tested does no harm.
    const QJsonArray action = value.toArray();
    if (!value.isArray() || action.isEmpty() || !action.at(0).isString())
        return QString("a dialog action must be a list that starts with its verb");
    const QString verb = action.at(0).toString();
    if (verb == "ok" || verb == "cancel")
        return action.size() == 1 ? Fault() : QString("[\"%1\"] takes nothing more").arg(verb);
    // The button must be a number by now; one still given by name is refused.
    if (verb == "click")
        return action.size() == 2 && IsWholeNumber(action.at(1))
                   ? Fault()
                   : QString("[\"click\", C] takes the number of a button");
    if (verb == "inspect") {
        // The list may be empty: ["inspect", []] passes just as ["inspect"] does.
        const bool bWhich = action.size() == 2 && IsWholeNumbers(action.at(1), -1);
        return action.size() == 1 || bWhich
                   ? Fault()
                   : QString("[\"inspect\"] takes nothing or a list of control numbers");
    }
    if (verb == "set") {
        const bool bValue = action.size() == 3 && (action.at(2).isString() || action.at(2).isBool());
        return action.size() == 3 && IsWholeNumber(action.at(1)) && bValue
                   ? Fault()
                   : QString("[\"set\", C, V] takes a control number and a text, true or false");
    }
    return Fault();
}

// An entry answering a picker: {"choose": ...} or {"cancel": true}.
Fault CheckPicker(const QJsonObject& entry, const QString& kind,
                  const std::function<bool(const QJsonValue&)>& isChoice, const char* what) {
    // A true "cancel" settles the entry, whatever "choose" holds. With "cancel" absent or false
    // the choice decides, and a missing choice is an undefined value that none of the callers'
    // tests accept.
    if (entry.value("cancel") == QJsonValue(true))
        return Fault();
    if (isChoice(entry.value("choose")))
        return Fault();
    return QString("a %1 entry takes \"choose\": %2, or \"cancel\": true").arg(kind, what);
}

// The type of "dialog" picks the rules: a whole number is a dialog with an optional list of
// actions, a text is one of the named moments. A missing key, 1.5 or true turns into an empty name
// through toString, matches no branch and ends at the last message.
Fault CheckEntry(const QJsonValue& value) {
    if (!value.isObject())
        return QString("a dialogs entry must be an object");
    const QJsonObject entry = value.toObject();
    const QJsonValue kind = entry.value("dialog");
    if (IsWholeNumber(kind)) {
        if (!entry.contains("do"))
            return Fault();
        if (!entry.value("do").isArray())
            return QString("\"do\" of dialog %1 must be a list of actions").arg(kind.toInt());
        for (const QJsonValue& action : entry.value("do").toArray())
            if (const Fault fault = CheckAction(action))
                return QString("dialog %1: %2").arg(kind.toInt()).arg(*fault);
        return Fault();
    }
    const QString name = kind.toString();
    if (name == "message") {
        const QString answer = entry.value("answer").toString();
        return answer == "yes" || answer == "no" || answer == "cancel" || answer == "ok"
                   ? Fault()
                   : QString("a message entry takes \"answer\": \"yes\", \"no\", \"cancel\" or \"ok\"");
    }
    if (name == "file" || name == "printer")
        return CheckPicker(entry, name, IsPath, "a path (a text without NUL)");
    // For a colour and a font the type of the choice is all that is tested here.
    if (name == "colour")
        return CheckPicker(
            entry, name, [](const QJsonValue& v) { return v.isString(); }, "\"RRGGBB\"");
    if (name == "font")
        return CheckPicker(
            entry, name, [](const QJsonValue& v) { return v.isObject(); }, "an object");
    if (name == "find" || name == "replace") {
        if (!entry.value("find").isString())
            return QString("a %1 entry takes \"find\": the text to find").arg(name);
        const QJsonValue action = entry.value("action");
        // A find entry has nothing to replace, so "next" is its one action. An absent action is
        // accepted, but one that is present and not a text becomes an empty name and is refused.
        const QStringList actions =
            name == "find" ? QStringList{"next"} : QStringList{"next", "replace", "all"};
        if (entry.contains("action") && !actions.contains(action.toString()))
            return QString("unknown find action \"%1\"").arg(action.toString());
        if (entry.contains("regex") && !entry.value("regex").isBool())
            return QString("\"regex\" of a %1 entry must be true or false").arg(name);
        return Fault();
    }
    return QString("\"dialog\" must be a dialog number or \"message\", \"file\", \"colour\", \"font\", "
                   "\"printer\", \"find\", \"replace\"");
}

// Serves both the "dialogs" of a step and the "startup" of the script; key tells them apart in the
// message. An action ["ok", 1] for dialog 120 in the first entry comes out as: dialogs entry 0:
// dialog 120: ["ok"] takes nothing more.
Fault CheckEntries(const QJsonValue& entries, const char* key) {
    if (!entries.isArray())
        return QString("\"%1\" must be a list").arg(key);
    const QJsonArray list = entries.toArray();
    for (qsizetype i = 0; i < list.size(); ++i)
        if (const Fault fault = CheckEntry(list.at(i)))
            return QString("%1 entry %2: %3").arg(key).arg(i).arg(*fault);
    return Fault();
}

Fault CheckStep(const QJsonValue& value,
                const std::function<std::optional<StepValue>(const QString&)>& formOf) {
    if (!value.isObject())
        return QString("a step must be a JSON object");
    const QJsonObject step = value.toObject();
    // The entries are looked at before the step's own key, so a step with a mistake in both
    // reports the entry.
    if (step.contains("dialogs"))
        if (const Fault fault = CheckEntries(step.value("dialogs"), "dialogs"))
            return fault;
    // "dialogs" may go with any kind of step and is not a kind itself, so exactly one other key
    // must remain. QJsonObject does not keep the order of the script, so two keys could not be run
    // in the order they were written.
    QStringList keys = step.keys();
    keys.removeAll("dialogs");
    if (keys.size() != 1)
        return keys.isEmpty() ? QString("the step has no key")
                              : QString("the step has more than one key (%1)").arg(keys.join(", "));
    const QString& key = keys.front();
    const std::optional<StepValue> form = formOf(key);
    if (!form)
        return QString("unknown step \"%1\"").arg(key);
    return CheckValue(key, *form, step.value(key));
}

// Values are limited to what SeedProfile can write as text: "a" and 42 pass; true, null, 1.5 and
// nested objects do not. The check runs even when RunScript is given a profile of its own and
// leaves this object unused.
Fault CheckProfile(const QJsonValue& value) {
    if (!value.isObject())
        return QString("the \"profile\" is not an object");
    const QJsonObject sections = value.toObject();
    for (auto section = sections.begin(); section != sections.end(); ++section) {
        if (HasNul(section.key()) || section.key().isEmpty())
            return QString("a profile section name is empty or holds a NUL");
        if (!section.value().isObject())
            return QString("the profile section \"%1\" is not an object").arg(section.key());
        const QJsonObject keys = section.value().toObject();
        for (auto key = keys.begin(); key != keys.end(); ++key) {
            if (HasNul(key.key()) || key.key().isEmpty())
                return QString("a key of profile section \"%1\" is empty or holds a NUL").arg(section.key());
            if (!key.value().isString() && !IsWholeNumber(key.value()))
                return QString("the profile value %1/%2 is neither a text nor a whole number")
                    .arg(section.key(), key.key());
        }
    }
    return Fault();
}

} // namespace

// JSON has one number type, so the double is judged: 3.0 passes as 3, 2.5 fails against its floor,
// and 2147483648 is whole but one above the largest int. A double holds every int exactly, so the
// comparisons are exact at both ends. After this test toInt returns the number itself and never
// its default.
bool IsWholeNumber(const QJsonValue& value) {
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return std::isfinite(number) && std::floor(number) == number &&
           number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

std::optional<ScriptFault>
CheckScript(const QJsonObject& script,
            const std::function<std::optional<StepValue>(const QString&)>& formOf) {
    // An absent "profile" or "startup" is accepted, but a present one must have its form, so null
    // is refused. Both report step -1, as they belong to no step.
    if (script.contains("profile"))
        if (const Fault fault = CheckProfile(script.value("profile")))
            return ScriptFault{-1, *fault};
    if (script.contains("startup"))
        if (const Fault fault = CheckEntries(script.value("startup"), "startup"))
            return ScriptFault{-1, *fault};
    // value gives an undefined value for a missing key, so this covers a missing "steps" and one
    // of another type. An empty list passes and makes a script without steps.
    if (!script.value("steps").isArray())
        return ScriptFault{-1, QString("the script has no \"steps\" list")};
    const QJsonArray steps = script.value("steps").toArray();
    // The loop stops at the first fault, so nStep is the lowest index, counted from 0, whose step
    // fails.
    for (qsizetype i = 0; i < steps.size(); ++i)
        if (const Fault fault = CheckStep(steps.at(i), formOf))
            return ScriptFault{static_cast<int>(i), *fault};
    return std::nullopt;
}
