#include "platform/DialogTemplate.h"

#include "platform/Resources.h"

#include <QFile>
#include <QJsonArray>

#include <map>

namespace {
using Kind = DialogControlTemplate::Kind;

std::map<UINT, std::shared_ptr<const CDialogTemplate>>& Registry() {
    static std::map<UINT, std::shared_ptr<const CDialogTemplate>> registry;
    return registry;
}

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

DialogControlTemplate ParseControl(const QJsonObject& object, QStringList& errors) {
    DialogControlTemplate control;
    control.nID = static_cast<UINT>(object.value("id").toInt());
    if (!ParseKind(object.value("kind").toString(), control.kind))
        errors << QString("control %1: unknown kind \"%2\"")
                      .arg(control.nID)
                      .arg(object.value("kind").toString());
    control.label = object.value("label").toString();
    control.text = object.value("text").toString();
    for (const QJsonValue& item : object.value("items").toArray())
        control.items << item.toString();
    for (const QJsonValue& style : object.value("style").toArray()) {
        const QString name = style.toString();
        if (name == "sorted")
            control.bSorted = true;
        else if (name == "droplist")
            control.bDropList = true;
        else if (name == "dropdown")
            control.bDropList = false;
        else if (name == "autoscroll")
            control.bAutoScroll = true;
        else if (name == "multiline")
            control.bMultiLine = true;
        else if (name == "newgroup")
            control.bNewGroup = true;
        else if (name == "disabled")
            control.bDisabled = true;
        else
            errors << QString("control %1: unknown style \"%2\"").arg(control.nID).arg(name);
    }
    control.nBeside = static_cast<UINT>(object.value("beside").toInt());
    for (const QJsonValue& child : object.value("controls").toArray())
        control.children.push_back(ParseControl(child.toObject(), errors));
    return control;
}

bool HasMarker(const std::vector<DialogControlTemplate>& controls) {
    for (const DialogControlTemplate& control : controls)
        if (control.kind == Kind::Marker || HasMarker(control.children))
            return true;
    return false;
}
} // namespace

std::shared_ptr<const CDialogTemplate> ParseDialogTemplate(const QJsonObject& object, QString* errors) {
    QStringList problems;
    auto pTemplate = std::make_shared<CDialogTemplate>();
    pTemplate->nID = static_cast<UINT>(object.value("id").toInt());
    pTemplate->caption = object.value("caption").toString();
    for (const QJsonValue& control : object.value("controls").toArray())
        pTemplate->controls.push_back(ParseControl(control.toObject(), problems));
    if (object.contains("buttons")) {
        for (const QJsonValue& value : object.value("buttons").toArray()) {
            const QJsonObject button = value.toObject();
            pTemplate->buttons.push_back(
                {static_cast<UINT>(button.value("id").toInt()), button.value("text").toString()});
        }
    } else {
        pTemplate->buttons = {{1, "OK"}, {2, "Cancel"}, {3, "&Help"}};
        if (HasMarker(pTemplate->controls))
            pTemplate->buttons.push_back({4, "HTML&3 >>"});
    }
    if (pTemplate->nID == 0)
        problems << "no dialog number";
    if (errors)
        *errors = problems.join('\n');
    return pTemplate;
}

void RegisterDialogTemplate(std::shared_ptr<const CDialogTemplate> pTemplate) {
    if (pTemplate)
        Registry()[pTemplate->nID] = std::move(pTemplate);
}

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
    registry[nID] = pTemplate;
    return pTemplate;
}
