/*
 * Builds a help page from a context number, either by reading a finished HTML resource or by
 * assembling one from JSON data, menus, accelerators and dialog templates. LoadHelpPage tries the
 * finished page first and otherwise picks a builder by the number's range; a builder that lacks
 * its data returns a page with empty html, which callers must test for. One table of menu
 * commands, built on first use and kept, feeds the command pages, the command list, the shortcut
 * table and the topic list. Links and resource paths share one naming scheme, so a link can be
 * turned back into its context.
 */
#include "platform/HelpPages.h"

#include "platform/DialogTemplate.h"
#include "platform/HelpContexts.h"
#include "platform/MenuData.h"
#include "platform/Resources.h"
#include "resources/ids/Common.h"
#include "resources/ids/Strings.h"
#include "resources/resource.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <set>

namespace {

// The order matters: a command found in several of these menus keeps the path it has in the first.
constexpr UINT kMenus[] = {IDR_MAINFRAME, IDR_HTMLTYPE, IDR_HTMTYPE};

QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// Every command of the menus with its label (without "..."), in menu order, once each.
const std::vector<std::pair<UINT, QString>>& MenuCommands() {
    // Built once, on the first call, and kept for the rest of the run; the references handed out
    // stay valid.
    static const std::vector<std::pair<UINT, QString>> commands = [] {
        std::vector<std::pair<UINT, QString>> list;
        std::set<UINT> seen;
        // A std::function because the lambda calls itself for nested popups, passing down the path
        // so far, as in "Lists > Unordered List...".
        std::function<void(const std::vector<MenuItemData>&, const QString&)> walk =
            [&](const std::vector<MenuItemData>& items, const QString& path) {
                for (const MenuItemData& item : items) {
                    // The insert into seen comes last in the test, so an item skipped as a
                    // separator-like zero or a recent file does not mark its number as listed.
                    if (item.IsPopup())
                        walk(item.items,
                             path.isEmpty() ? PlainLabel(item.label) : path + " > " + PlainLabel(item.label));
                    else if (item.nID && !item.bRecentFiles && seen.insert(item.nID).second)
                        list.emplace_back(item.nID, path + " > " + PlainLabel(item.label));
                }
            };
        for (UINT nMenu : kMenus)
            walk(LoadMenuResource(nMenu), {});
        return list;
    }();
    return commands;
}

// The result starts with a tag, which is how CommandPage knows not to wrap it in a paragraph
// again. Empty when no row has the command.
QString FixedTagText(UINT nCommand) {
    for (const QJsonValue& row : LoadJsonResource("fixedtags.json").array()) {
        const QJsonObject tag = row.toObject();
        if (static_cast<UINT>(tag.value("command").toInt()) == nCommand)
            return "<p>" +
                   LoadQString(IDS_HELP_FIXED_TAG)
                       .arg("<code>" + Escaped(tag.value("open").toString()) + "</code>",
                            "<code>" + Escaped(tag.value("close").toString()) + "</code>") +
                   "</p>";
    }
    return {};
}

QJsonObject DialogHelp(UINT nDialog) {
    return LoadJsonResource(QString("help/dialogs/%1.json").arg(nDialog)).object();
}

QString DialogTitle(UINT nDialog) {
    const auto pTemplate = LoadDialogTemplate(nDialog);
    // Without a template the title falls back to a text holding the dialog's number.
    return pTemplate ? PlainLabel(pTemplate->caption) : LoadQString(IDS_HELP_DIALOG_NUMBER).arg(nDialog);
}

// One row per field of the template, in its order: the name the user sees and what the field is for. A
// group described as a whole (help/groups.json, by its title) gets one row for all its fields.
void FieldRows(const std::vector<DialogControlTemplate>& controls, const QJsonObject& fields, QString& rows) {
    const QJsonObject groups = LoadJsonResource("help/groups.json").object();
    for (const DialogControlTemplate& control : controls) {
        if (control.kind == DialogControlTemplate::Kind::Group) {
            // The key into groups.json is the label, or the text when the label is empty; it must
            // match the title there exactly.
            const QString title = control.label.isEmpty() ? control.text : control.label;
            if (const QString text = groups.value(title).toString(); !text.isEmpty()) {
                rows += "<tr><td valign=\"top\"><b>" + Escaped(ControlName(control)) + "</b></td><td>" +
                        text + "</td></tr>";
                // The children are left out here, since the one row stands for them all.
                continue;
            }
            // A group without a description of its own adds no row; its fields go into the same
            // table, at any depth.
            FieldRows(control.children, fields, rows);
            continue;
        }
        const QString text = FieldHelp(fields, control);
        // Markers and fields without help text get no row, so a field missing from the JSON simply
        // does not appear.
        if (control.kind == DialogControlTemplate::Kind::Marker || text.isEmpty())
            continue;
        rows += "<tr><td valign=\"top\"><b>" + Escaped(ControlName(control)) + "</b></td><td>" + text +
                "</td></tr>";
    }
}

HelpPage DialogPage(UINT nDialog) {
    const auto pTemplate = LoadDialogTemplate(nDialog);
    const QJsonObject help = DialogHelp(nDialog);
    // Both the template and the JSON description are needed; with either missing the topic has no
    // page.
    if (!pTemplate || help.isEmpty())
        return {};
    HelpPage page;
    page.title = DialogTitle(nDialog);
    // An alias of page.html, so what is appended below is already in the page that is returned.
    QString& html = page.html;
    html = "<h1>" + Escaped(page.title) + "</h1><p>" + help.value("about").toString() + "</p>";
    QString rows;
    FieldRows(pTemplate->controls, help.value("fields").toObject(), rows);
    if (!rows.isEmpty())
        html += "<h2>" + LoadQString(IDS_HELP_FIELDS) + "</h2><table cellspacing=\"4\">" + rows + "</table>";
    if (help.contains("layouts"))
        html +=
            "<h2>" + LoadQString(IDS_HELP_LAYOUTS) + "</h2><p>" + help.value("layouts").toString() + "</p>";
    // The example is escaped because it is shown literally; "about", "layouts" and the field texts
    // go in as they are and may carry markup.
    if (help.contains("example"))
        html += "<h2>" + LoadQString(IDS_HELP_EXAMPLE) + "</h2><pre>" +
                Escaped(help.value("example").toString()) + "</pre>";
    // What OK does differs for the settings dialogs and for a dialog opened from another one.
    const QString buttons = help.value("buttons").toString(LoadQString(IDS_HELP_DIALOG_BUTTONS));
    // A dialog without a Help button (About, Go to Line) still shows its page on F1.
    const bool bHelpButton =
        std::any_of(pTemplate->buttons.begin(), pTemplate->buttons.end(),
                    [](const DialogButtonTemplate& button) { return button.nID == IDC_HELP; });
    html += "<p>" + buttons + " " + LoadQString(bHelpButton ? IDS_HELP_F1 : IDS_HELP_F1_ONLY) + "</p>";
    return page;
}

HelpPage CommandPage(UINT nCommand) {
    const QString path = CommandMenuPath(nCommand);
    const QJsonObject entry = CommandHelp(nCommand);
    QString body = entry.value("text").toString();
    // The entry's own text wins; the inserted tags stand in only when it has none.
    if (body.isEmpty())
        body = FixedTagText(nCommand);
    // A command that no menu shows gets no page, even when commands.json describes it.
    if (path.isEmpty() || body.isEmpty())
        return {};
    HelpPage page;
    // The last part of the path, less any trailing dots: "Lists > Unordered List..." gives
    // "Unordered List".
    page.title = path.section(" > ", -1);
    if (page.title.endsWith("..."))
        page.title.chop(3);
    page.html = "<h1>" + Escaped(page.title) + "</h1><p><i>" + Escaped(path) + "</i>";
    if (const QString keys = CommandKeys(nCommand); !keys.isEmpty())
        page.html += "<br>" + LoadQString(IDS_HELP_KEYS).arg(Escaped(keys));
    page.html += "</p>";
    if (const QString prompt = CommandPrompt(nCommand); !prompt.isEmpty())
        page.html += "<p>" + Escaped(prompt) + "</p>";
    page.html += body.startsWith('<') ? body : "<p>" + body + "</p>";
    // The entry's dialog number becomes a link to that dialog's page: 156 is context 0x2009c, thus
    // "qrc:/help/0x2009c.html".
    if (entry.contains("dialog")) {
        const UINT nDialog = static_cast<UINT>(entry.value("dialog").toInt());
        const QString link = "<a href=\"" + HelpLink(HID_BASE_RESOURCE + nDialog) + "\">" +
                             Escaped(DialogTitle(nDialog)) + "</a>";
        page.html += "<p>" + LoadQString(IDS_HELP_OPENS_DIALOG).arg(link) + "</p>";
    }
    return page;
}

HelpPage CommandListPage() {
    const QString title = LoadQString(IDS_HELP_COMMANDS);
    HelpPage page{title, "<h1>" + title + "</h1><p>" + LoadQString(IDS_HELP_COMMANDS_ABOUT) + "</p>"};
    QString menu;
    for (const auto& [nID, path] : MenuCommands()) {
        const QString popup = path.section(" > ", 0, 0);
        // A heading starts whenever the first part of the path changes, which relies on the menu
        // order keeping a popup's commands together.
        if (popup != menu) {
            page.html += (menu.isEmpty() ? "" : "</ul>") + QString("<h2>") + Escaped(popup) + "</h2><ul>";
            menu = popup;
        }
        page.html += "<li><a href=\"" + HelpLink(HID_BASE_COMMAND + nID) + "\">" +
                     Escaped(path.section(" > ", 1)) + "</a></li>";
    }
    page.html += "</ul>";
    return page;
}

// A page written whole: its title is that of the HTML document.
HelpPage WrittenPage(const QString& resource) {
    QFile file(":/" + resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    HelpPage page;
    page.html = QString::fromUtf8(file.readAll());
    // The dot does not match a line break, so the title element has to stand on one line;
    // otherwise the title stays empty.
    static const QRegularExpression title("<title>(.*)</title>");
    page.title = title.match(page.html).captured(1);
    return page;
}

QString ResourceOf(UINT nContext) {
    if (nContext == HELP_CONTEXT_INDEX)
        return "help/index.html";
    if (nContext == HELP_CONTEXT_USING)
        return "help/using.html";
    // Lower-case hexadecimal, padded to five digits: command 57636 is context 0x1e124, thus
    // "help/0x1e124.html". HelpContextOfLink reads this form back, so the two must change
    // together.
    return QString("help/0x%1.html").arg(nContext, 5, 16, QLatin1Char('0'));
}

} // namespace

QString FieldHelp(const QJsonObject& fields, const DialogControlTemplate& control) {
    const QString number = QString::number(control.nID);
    // The number goes before the name. Controls with number 0 can be found by name only.
    if (control.nID != 0 && fields.contains(number))
        return fields.value(number).toString();
    return control.name.isEmpty() ? QString() : fields.value(control.name).toString();
}

QJsonObject CommandHelp(UINT nCommand) {
    const QJsonObject pages = LoadJsonResource("help/commands.json").object();
    const QString number = QString::number(nCommand);
    // An entry under the number hides one under the name; with neither, the object is empty.
    return pages.contains(number) ? pages.value(number).toObject()
                                  : pages.value(NameOfCommand(nCommand)).toObject();
}

QString CommandMenuPath(UINT nCommand) {
    for (const auto& [nID, path] : MenuCommands())
        if (nID == nCommand)
            return path;
    return {};
}

QString CommandKeys(UINT nCommand) {
    QStringList keys;
    // A command may have several keys; they are joined in table order.
    for (const AcceleratorData& accelerator : LoadAcceleratorTable(128))
        if (accelerator.nCommand == nCommand)
            keys.append(accelerator.key);
    return keys.join(", ");
}

QString ShortcutTable() {
    QString table = "| Keys | Command |\n|---|---|\n";
    // The path is copied because replace works in place, and a "|" in it is escaped so that it
    // does not end the Markdown cell.
    for (const auto& [nID, path] : MenuCommands())
        if (const QString keys = CommandKeys(nID); !keys.isEmpty())
            table += "| " + keys + " | " + QString(path).replace("...", "").replace('|', "\\|") + " |\n";
    // Keys of commands that no menu shows (help, the next window) by their prompts.
    std::set<UINT> listed;
    // CommandKeys already gives all keys of a command, so listed keeps one with two keys from
    // getting two rows.
    for (const AcceleratorData& accelerator : LoadAcceleratorTable(128))
        if (CommandMenuPath(accelerator.nCommand).isEmpty() && listed.insert(accelerator.nCommand).second)
            table += "| " + CommandKeys(accelerator.nCommand) + " | " + CommandPrompt(accelerator.nCommand) +
                     " |\n";
    return table;
}

HelpPage LoadHelpPage(UINT nContext) {
    // A written page takes precedence over an assembled one for the same context, and is returned
    // unwrapped.
    HelpPage page = WrittenPage(ResourceOf(nContext));
    if (!page.html.isEmpty())
        return page;
    // The command list is tested first and lies above the dialog range, which ends before
    // HELP_CONTEXT_USING. Contexts outside all ranges leave the page empty.
    if (nContext == HELP_CONTEXT_COMMANDS)
        page = CommandListPage();
    else if (nContext >= HID_BASE_RESOURCE && nContext < HELP_CONTEXT_USING)
        page = DialogPage(nContext - HID_BASE_RESOURCE);
    else if (nContext >= HID_BASE_COMMAND && nContext < HID_BASE_RESOURCE)
        page = CommandPage(nContext - HID_BASE_COMMAND);
    // Only assembled pages get this frame; the help viewer takes its window title from the title
    // element.
    if (!page.html.isEmpty())
        page.html = "<html><head><title>" + Escaped(page.title) + "</title></head><body>" + page.html +
                    "<p><a href=\"" + HelpLink(HELP_CONTEXT_INDEX) + "\">" + LoadQString(IDS_HELP_CONTENTS) +
                    "</a></p></body></html>";
    return page;
}

std::vector<UINT> HelpTopics() {
    // Numbers are collected without loading their pages, so a caller must still expect empty html
    // for some.
    std::vector<UINT> topics{HELP_CONTEXT_INDEX, HELP_CONTEXT_USING, HELP_CONTEXT_COMMANDS};
    for (const auto& [nID, path] : MenuCommands())
        topics.push_back(HID_BASE_COMMAND + nID);
    std::vector<UINT> dialogs;
    for (const QString& name : QDir(":/dialogs").entryList({"*.json"}, QDir::Files))
        dialogs.push_back(name.section('.', 0, 0).toUInt());
    // The directory lists names as text, "1000.json" before "156.json"; sorting the numbers puts
    // 156 first.
    std::sort(dialogs.begin(), dialogs.end());
    for (UINT nDialog : dialogs)
        topics.push_back(HID_BASE_RESOURCE + nDialog);
    return topics;
}

QString HelpLink(UINT nContext) {
    return "qrc:/" + ResourceOf(nContext);
}

UINT HelpContextOfLink(const QString& link) {
    const QString name = QUrl(link).fileName();
    if (name == "using.html")
        return HELP_CONTEXT_USING;
    static const QRegularExpression topic("^0x([0-9a-fA-F]+)\\.html$");
    const QRegularExpressionMatch match = topic.match(name);
    // "0x2009c.html" gives 0x2009c. A number too large for UINT converts to 0, which is the index
    // as well.
    return match.hasMatch() ? match.captured(1).toUInt(nullptr, 16) : HELP_CONTEXT_INDEX;
}
