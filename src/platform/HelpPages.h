#pragma once
// The help pages. A few are written as whole HTML pages (help/index.html, help/using.html and
// help/<context>.html); the page of every command and every dialog is put together from data: a
// command's text (help/commands.json, or its inserted texts for a fixed tag) and a dialog's
// description with one line per field (help/dialogs/<number>.json), laid out along its template.
#include "platform/CString.h"
#include "platform/DialogTemplate.h"

#include <QJsonObject>
#include <QString>

#include <vector>

struct HelpPage {
    QString title;
    QString html; // empty when the topic has no page
};

// The page of a help context (HELP_CONTEXT_INDEX, HELP_CONTEXT_USING, a command's or a dialog's).
HelpPage LoadHelpPage(UINT nContext);
// Every topic that has a page: the index, Using Help and the command list first, then every command of the
// menus, then every dialog template. The help viewer searches these.
std::vector<UINT> HelpTopics();
// A command's place in the menus ("Lists > Unordered List..."; empty when no menu has it) and the keys of
// the accelerator table that run it ("Ctrl+J").
QString CommandMenuPath(UINT nCommand);
QString CommandKeys(UINT nCommand);
// Every key of the accelerator table with its command, as a Markdown table in menu order: the README's
// list of keyboard shortcuts.
QString ShortcutTable();
// What a dialog's help page says of a control: its line in the page's "fields", keyed by the control's
// number ("1011") or its name in the template ("IDC_SKIP"); empty when there is none.
QString FieldHelp(const QJsonObject& fields, const DialogControlTemplate& control);
// The entry of a command in help/commands.json, keyed by its number or its name; empty when none.
QJsonObject CommandHelp(UINT nCommand);
// The help link of a context ("qrc:/help/0x2009c.html"); the viewer resolves it through LoadHelpPage.
QString HelpLink(UINT nContext);
// The context a help link names (HELP_CONTEXT_INDEX for anything else).
UINT HelpContextOfLink(const QString& link);
