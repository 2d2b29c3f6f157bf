/*
 * Turns the JSON of a dialog into a CDialogTemplate and answers lookups on it by number or by
 * name. LoadDialogTemplate looks in a shared registry first, then reads the resource, has
 * ParseDialogTemplate build the tree and keeps the result. Parsing recurses through group children
 * and included fragments; problems are gathered as text while the parse goes on, so a faulty entry
 * still yields a template. The lookups walk the finished tree, which is const from then on, and
 * hand out pointers into it.
 */
#include "platform/DialogTemplate.h"

#include "platform/Resources.h"
#include "resources/ids/Common.h"
#include "resources/ids/Strings.h"

#include <QFile>
#include <QJsonArray>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>

namespace {
using Kind = DialogControlTemplate::Kind;

// The map is a static inside the function, so it exists from the first call on, even when that
// call comes from another file's static initialisation. It is returned by reference because
// registering and loading both write to it.
std::map<UINT, std::shared_ptr<const CDialogTemplate>>& Registry() {
    static std::map<UINT, std::shared_ptr<const CDialogTemplate>> registry;
    return registry;
}

// Includes are followed at depths 0 to 7 and refused at 8, so a chain of fragments ends after
// eight levels.
constexpr int kMaxIncludeDepth = 8;

void ParseControls(const QJsonArray& array, std::vector<DialogControlTemplate>& controls, QStringList& errors,
                   int nDepth = 0);

// The result is a reference, so a missing resource needs an object that outlives the call: the
// static empty document. Its object() and array() are empty, which lets callers go on without a
// check of their own.
const QJsonDocument& LoadFragment(const QString& name, QStringList& errors) {
    static const QJsonDocument none;
    if (!QFile::exists(":/" + name)) {
        errors << QString("%1: no such resource").arg(name);
        return none;
    }
    return LoadJsonResource(name);
}

// A fragment's "$name" numbers (ids, "beside") replaced by those of the chosen numbering.
QJsonValue Renumber(const QJsonValue& value, const QJsonObject& numbering) {
    // The whole string must be the placeholder: with {"width": 1012}, "$width" becomes 1012, while
    // "$height" stays a string, which ParseControl reports when it is an id. The replacement is
    // not searched for placeholders again.
    if (value.isString() && value.toString().startsWith('$') && numbering.contains(value.toString().mid(1)))
        return numbering.value(value.toString().mid(1));
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& element : value.toArray())
            array.append(Renumber(element, numbering));
        return array;
    }
    if (value.isObject()) {
        // toObject() gives a copy, so the fragment itself keeps its placeholders and can be
        // included again with another numbering. Values are replaced, keys are not.
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = Renumber(it.value(), numbering);
        return object;
    }
    return value;
}

// Combo items written out, or {"include": "list.json"} naming a resource that holds them.
QJsonArray ItemList(const QJsonValue& value, QStringList& errors) {
    // A value that is neither an object nor an array, such as a missing "items", gives an empty
    // list.
    if (value.isObject())
        return LoadFragment(value.toObject().value("include").toString(), errors).array();
    return value.toArray();
}

// A style sets one flag of the control ("dropdown", the default, undoes "droplist").
struct StyleRow {
    const char* pszName;
    bool DialogControlTemplate::*pFlag;
    bool bValue;
};
// Styles are applied in the order the template lists them, so of two that set the same flag the
// later one wins: "droplist" followed by "dropdown" leaves bDropList false.
const StyleRow kStyles[] = {
    {"sorted", &DialogControlTemplate::bSorted, true},
    {"droplist", &DialogControlTemplate::bDropList, true},
    {"dropdown", &DialogControlTemplate::bDropList, false},
    {"autoscroll", &DialogControlTemplate::bAutoScroll, true},
    {"multiline", &DialogControlTemplate::bMultiLine, true},
    {"newgroup", &DialogControlTemplate::bNewGroup, true},
    {"disabled", &DialogControlTemplate::bDisabled, true},
    {"lefttext", &DialogControlTemplate::bLeftText, true},
    {"wide", &DialogControlTemplate::bWide, true},
};

// An unknown name leaves kind untouched, so the control keeps the default, Static.
bool ParseKind(const QString& name, Kind& kind) {
    static const std::map<QString, Kind> kinds = {
        {"edit", Kind::Edit},     {"combo", Kind::Combo},   {"check", Kind::Check}, {"radio", Kind::Radio},
        {"button", Kind::Button}, {"static", Kind::Static}, {"group", Kind::Group}, {"marker", Kind::Marker},
    };
    const auto it = kinds.find(name);
    if (it == kinds.end())
        return false;
    kind = it->second;
    return true;
}

DialogControlTemplate ParseControl(const QJsonObject& object, QStringList& errors, int nDepth) {
    DialogControlTemplate control;
    control.nID = static_cast<UINT>(object.value("id").toInt());
    // toInt() turns a string into 0, so a placeholder that no numbering replaced would otherwise
    // pass for an unnumbered control.
    if (object.value("id").isString())
        errors << QString("control \"%1\": no such number here").arg(object.value("id").toString());
    if (!ParseKind(object.value("kind").toString(), control.kind))
        errors << QString("control %1: unknown kind \"%2\"")
                      .arg(control.nID)
                      .arg(object.value("kind").toString());
    control.name = object.value("name").toString();
    control.label = object.value("label").toString();
    control.nLabelID = static_cast<UINT>(object.value("labelId").toInt());
    control.bLabelDisabled = object.value("labelDisabled").toBool();
    if (control.nLabelID != 0 && control.label.isEmpty())
        errors << QString("control %1: a label number without a label").arg(control.nID);
    control.text = object.value("text").toString();
    for (const QJsonValue& item : ItemList(object.value("items"), errors))
        control.items << item.toString();
    for (const QJsonValue& style : object.value("style").toArray()) {
        const QString name = style.toString();
        const auto it = std::find_if(std::begin(kStyles), std::end(kStyles),
                                     [&name](const StyleRow& row) { return name == row.pszName; });
        if (it == std::end(kStyles))
            errors << QString("control %1: unknown style \"%2\"").arg(control.nID).arg(name);
        else
            control.*it->pFlag = it->bValue;
    }
    control.nBeside = static_cast<UINT>(object.value("beside").toInt());
    // The depth is passed on unchanged: it counts includes, not group boxes, so nesting groups
    // does not use up the limit.
    ParseControls(object.value("controls").toArray(), control.children, errors, nDepth);
    return control;
}

// Appends to controls, so the controls of a fragment become siblings in the place of the include
// entry, in the same order.
void ParseControls(const QJsonArray& array, std::vector<DialogControlTemplate>& controls, QStringList& errors,
                   int nDepth) {
    for (const QJsonValue& value : array) {
        const QJsonObject object = value.toObject();
        if (!object.contains("include")) {
            controls.push_back(ParseControl(object, errors, nDepth));
            continue;
        }
        // A fragment that includes itself, directly or not, would never end.
        if (nDepth >= kMaxIncludeDepth) {
            errors << QString("%1: fragments nested too deep").arg(object.value("include").toString());
            continue;
        }
        const QJsonObject fragment = LoadFragment(object.value("include").toString(), errors).object();
        QJsonObject numbering;
        if (fragment.contains("numberings")) {
            // A missing "numbering" falls back to the fragment's own default. When the name is
            // unknown, the numbering stays empty and the placeholders remain.
            const QString name = object.value("numbering").toString(fragment.value("default").toString());
            const QJsonValue chosen = fragment.value("numberings").toObject().value(name);
            if (!chosen.isObject())
                errors << QString("%1: no numbering \"%2\"").arg(object.value("include").toString(), name);
            numbering = chosen.toObject();
        }
        // Numbers are put in before parsing, while the controls are still JSON. This also reaches
        // the include entries inside the fragment, so an outer numbering can choose the numbering
        // of an inner one.
        ParseControls(Renumber(fragment.value("controls"), numbering).toArray(), controls, errors,
                      nDepth + 1);
    }
}

// Searches depth first in template order and returns the first marker, also one inside a group
// box. The pointer leads into the vector and holds only while that is not changed.
const DialogControlTemplate* FindMarker(const std::vector<DialogControlTemplate>& controls) {
    for (const DialogControlTemplate& control : controls) {
        if (control.kind == Kind::Marker)
            return &control;
        if (const DialogControlTemplate* pMarker = FindMarker(control.children))
            return pMarker;
    }
    return nullptr;
}
} // namespace

// Never returns nullptr: what was wrong is told through errors alone. The controls must be parsed
// before the buttons, because the default row depends on whether they hold a marker.
std::shared_ptr<const CDialogTemplate> ParseDialogTemplate(const QJsonObject& object, QString* errors) {
    QStringList problems;
    auto pTemplate = std::make_shared<CDialogTemplate>();
    pTemplate->nID = static_cast<UINT>(object.value("id").toInt());
    pTemplate->name = object.value("name").toString();
    pTemplate->caption = object.value("caption").toString();
    ParseControls(object.value("controls").toArray(), pTemplate->controls, problems);
    // A "buttons" entry, even an empty array, replaces the whole default row, toggle included.
    if (object.contains("buttons")) {
        for (const QJsonValue& value : object.value("buttons").toArray()) {
            const QJsonObject button = value.toObject();
            pTemplate->buttons.push_back({static_cast<UINT>(button.value("id").toInt()),
                                          button.value("text").toString(), button.value("name").toString()});
        }
    } else {
        pTemplate->buttons = {{IDC_OK, LoadQString(IDS_BUTTON_OK), "IDC_OK"},
                              {IDC_CANCEL, LoadQString(IDS_BUTTON_CANCEL), "IDC_CANCEL"},
                              {IDC_HELP, LoadQString(IDS_BUTTON_HELP), "IDC_HELP"}};
        if (FindMarker(pTemplate->controls))
            pTemplate->buttons.push_back({IDC_HTML3_TOGGLE, LoadQString(IDS_EXPAND), "IDC_HTML3_TOGGLE"});
    }
    if (const DialogControlTemplate* pMarker = FindMarker(pTemplate->controls)) {
        pTemplate->nMarkerID = pMarker->nID;
        pTemplate->nToggleID = static_cast<UINT>(object.value("toggle").toInt(IDC_HTML3_TOGGLE));
    }
    if (pTemplate->nID == 0)
        problems << "no dialog number";
    // Written on success too, so text left from an earlier parse does not linger.
    if (errors)
        *errors = problems.join('\n');
    return pTemplate;
}

void RegisterDialogTemplate(std::shared_ptr<const CDialogTemplate> pTemplate) {
    // std::move is only a cast here: the pointer is emptied by the assignment itself, after nID
    // has been read for the key. A template already under that number is replaced, but those who
    // still hold it keep it alive.
    if (pTemplate)
        Registry()[pTemplate->nID] = std::move(pTemplate);
}

// A registered template wins over the resource of the same number. Failures are not remembered, so
// a number without a template is looked up anew at each call.
std::shared_ptr<const CDialogTemplate> LoadDialogTemplate(UINT nID) {
    auto& registry = Registry();
    if (const auto it = registry.find(nID); it != registry.end())
        return it->second;
    const QString name = QString("dialogs/%1.json").arg(nID);
    if (!QFile::exists(":/" + name))
        return nullptr;
    const QJsonDocument& doc = LoadJsonResource(name);
    if (!doc.isObject())
        return nullptr;
    auto pTemplate = ParseDialogTemplate(doc.object());
    // Filed under the number asked for, which is the one in the resource's name, not under the
    // "id" inside it, so the next call finds it.
    registry[nID] = pTemplate;
    return pTemplate;
}

QString PlainLabel(QString label) {
    label = label.section('\t', 0, 0);
    // A doubled mark stands for a real ampersand and is parked as \x01 while the single ones are
    // removed. "R&&D &file\tF2" loses its tab part, becomes "R\x01D &file", then "R\x01D file" and
    // ends as "R&D file".
    label.replace("&&", "\x01").remove('&').replace("\x01", "&");
    return label.trimmed();
}

QString ControlName(const DialogControlTemplate& control) {
    QString name = PlainLabel(control.label.isEmpty() ? control.text : control.label);
    if (name.endsWith(':'))
        name.chop(1);
    return name;
}

namespace {
// The name of field nID among controls (one level and the groups below it); pGroup holds them.
std::optional<QString> FieldNameIn(const std::vector<DialogControlTemplate>& controls, UINT nID,
                                   const DialogControlTemplate* pGroup) {
    for (const DialogControlTemplate& control : controls) {
        // A group is searched but never matched by its own number. An empty result from inside
        // still ends the search, since it means the field was found without a name; nullopt means
        // it is not in this branch.
        if (control.kind == DialogControlTemplate::Kind::Group) {
            if (auto name = FieldNameIn(control.children, nID, &control))
                return name;
            continue;
        }
        if (control.nID != nID)
            continue;
        QString name = ControlName(control);
        // The neighbour is sought on the same level only, and just its own label or text counts:
        // an unlabelled button beside a field labelled "&File:" is named "File".
        if (name.isEmpty() && control.nBeside != 0)
            for (const DialogControlTemplate& other : controls)
                if (other.nID == control.nBeside)
                    name = ControlName(other);
        if (name.isEmpty() && pGroup)
            name = ControlName(*pGroup);
        return name;
    }
    return std::nullopt;
}
} // namespace

QString FieldName(const CDialogTemplate& dialogTemplate, UINT nID) {
    // Number 0 is shared by the unnumbered controls, so searching for it would return the name of
    // whichever comes first.
    return nID == 0 ? QString() : FieldNameIn(dialogTemplate.controls, nID, nullptr).value_or(QString());
}

namespace {
// Puts a control before its children, which gives template order. The pointers lead into the
// template, so the caller must keep it alive while using them.
void Collect(const std::vector<DialogControlTemplate>& controls,
             std::vector<const DialogControlTemplate*>& out) {
    for (const DialogControlTemplate& control : controls) {
        out.push_back(&control);
        Collect(control.children, out);
    }
}
} // namespace

std::vector<const DialogControlTemplate*> AllControls(const CDialogTemplate& dialogTemplate) {
    std::vector<const DialogControlTemplate*> out;
    Collect(dialogTemplate.controls, out);
    return out;
}

UINT ControlOfName(const CDialogTemplate& dialogTemplate, const QString& name) {
    if (name.isEmpty())
        return 0;
    // Controls come before buttons, so a name used by both gives the control. Unnumbered ones are
    // passed over because 0 is the answer for not found.
    for (const DialogControlTemplate* pControl : AllControls(dialogTemplate))
        if (pControl->nID != 0 && pControl->name == name)
            return pControl->nID;
    for (const DialogButtonTemplate& button : dialogTemplate.buttons)
        if (button.name == name)
            return button.nID;
    return 0;
}
