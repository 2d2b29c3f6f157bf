#pragma once
// Configure Shortcuts (dialog 230, View menu): every command with its keys, the keys of the chosen
// command to change, take away or add to, the table's keys back with Default, and Ctrl+A for Select
// All in one click. A key given to one command is taken from the command that had it, and the dialog
// says so. OK writes the changes to the profile ("Shortcuts").
#include "platform/Dialog.h"
#include "platform/KeyBindings.h"

#include <QString>

#include <utility>
#include <vector>

// Every command the user can give a key to: the menu path of each menu command ("Edit > Undo") and
// the prompt of the commands that only have a key.
std::vector<std::pair<UINT, QString>> ShortcutCommands(UINT nIDMenu, UINT nIDAccelerators);

class CShortcutsDlg : public CDialog {
public:
    explicit CShortcutsDlg(CWnd* pParentWnd = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

    ShortcutMap m_keys;

private:
    UINT CurrentCommand() const;
    QString ItemText(UINT nID, const QString& name) const;
    void ShowCurrent();
    void SetKeys(UINT nID, const QStringList& keys);
    void OnAssign();
    void OnSelectAllKey();
    void RefreshList();

    std::vector<std::pair<UINT, QString>> m_commands;
    ShortcutMap m_defaults;
};
