/*
 * Reads menus, accelerator tables and toolbars from JSON resources into plain structs, and
 * translates between command numbers, names and strings. The three loaders share one path: Cached
 * looks in the loader's own static map and, on a miss, takes the array from Entry and parses it
 * element by element. The vectors are handed out by reference and stay for the rest of the run.
 * The maps have no lock, so the loaders belong on one thread.
 */
#include "platform/MenuData.h"

#include "platform/Resources.h"
#include "resources/ids/Commands.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <iterator>
#include <map>

namespace {

// Absent keys read as false, 0 or empty, so a popup, which has no "id", gets nID 0, as IsPopup
// expects. Popups nest to any depth through the recursion.
MenuItemData ParseItem(const QJsonObject& object) {
    MenuItemData item;
    item.bSeparator = object.value("separator").toBool();
    item.nID = static_cast<UINT>(object.value("id").toInt());
    item.label =
        object.contains("popup") ? object.value("popup").toString() : object.value("label").toString();
    item.bGrayed = object.value("grayed").toBool();
    item.bInactive = object.value("inactive").toBool();
    item.bRecentFiles = object.value("recentFiles").toBool();
    item.bWindowList = object.value("windowList").toBool();
    for (const QJsonValue& child : object.value("items").toArray())
        item.items.push_back(ParseItem(child.toObject()));
    return item;
}

// An alias is followed once: with "130": "128" the array under "128" is returned, but an alias of
// an alias, like an unknown number, gives an empty array.
QJsonArray Entry(const QString& file, UINT nID) {
    const QJsonObject all = LoadJsonResource(file).object();
    QJsonValue value = all.value(QString::number(nID));
    // A resource identical to another names it instead of repeating it.
    if (value.isString())
        value = all.value(value.toString());
    return value.toArray();
}

// Inserting into a std::map moves no existing element, so references given out earlier stay valid.
// An empty result is cached too.
template <typename T, typename Parse>
const std::vector<T>& Cached(std::map<UINT, std::vector<T>>& cache, const QString& file, UINT nID,
                             Parse parse) {
    auto it = cache.find(nID);
    if (it == cache.end()) {
        std::vector<T> items;
        for (const QJsonValue& value : Entry(file, nID))
            items.push_back(parse(value.toObject()));
        it = cache.emplace(nID, std::move(items)).first;
    }
    return it->second;
}

// "Open a file\nOpen" gives the prompt "Open a file" and the tooltip "Open"; without a newline the
// whole text is the prompt.
QString StringPart(UINT nID, bool bTooltip) {
    const QString text = LoadQString(nID);
    const auto newline = text.indexOf('\n');
    if (bTooltip)
        return newline < 0 ? QString() : text.mid(newline + 1);
    return newline < 0 ? text : text.left(newline);
}

} // namespace

const std::vector<MenuItemData>& LoadMenuResource(UINT nID) {
    static std::map<UINT, std::vector<MenuItemData>> cache;
    return Cached(cache, "menus.json", nID, ParseItem);
}

const std::vector<AcceleratorData>& LoadAcceleratorTable(UINT nID) {
    static std::map<UINT, std::vector<AcceleratorData>> cache;
    return Cached(cache, "accelerators.json", nID, [](const QJsonObject& o) {
        return AcceleratorData{o.value("key").toString(), static_cast<UINT>(o.value("command").toInt())};
    });
}

const std::vector<ToolbarButtonData>& LoadToolbarResource(UINT nID) {
    static std::map<UINT, std::vector<ToolbarButtonData>> cache;
    return Cached(cache, "toolbar.json", nID, [](const QJsonObject& o) {
        return ToolbarButtonData{static_cast<UINT>(o.value("command").toInt()), o.value("icon").toString()};
    });
}

QString CommandPrompt(UINT nID) {
    return StringPart(nID, false);
}
QString CommandTooltip(UINT nID) {
    return StringPart(nID, true);
}

UINT CommandOfName(const QString& name) {
    const auto it = std::find_if(std::begin(kNamedCommands), std::end(kNamedCommands),
                                 [&name](const NamedCommand& command) { return name == command.szName; });
    return it == std::end(kNamedCommands) ? 0 : it->nID;
}

QString NameOfCommand(UINT nID) {
    const auto it = std::find_if(std::begin(kNamedCommands), std::end(kNamedCommands),
                                 [nID](const NamedCommand& command) { return command.nID == nID; });
    return it == std::end(kNamedCommands) ? QString() : QString(it->szName);
}

// The number is returned without checking that such a command exists.
UINT CommandOfKey(const QString& key) {
    bool bNumber = false;
    const UINT nID = key.toUInt(&bNumber);
    return bNumber ? nID : CommandOfName(key);
}
