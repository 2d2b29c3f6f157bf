#pragma once
// Configure Shortcuts (dialog 230, View menu): every command with its keys (a filter by words of their
// names), the keys of the chosen command to change, take away or add to, typed or pressed, the table's
// keys back with Default, Ctrl+A for Select All in one click, and the keys desktop programs use where
// they are free (asked first). A key given to one command is taken from the command that had it, and
// the dialog says so. OK writes the changes to the profile ("Shortcuts").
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
    void OnFilter();
    void OnDesktopKeys();
    void RefreshList();
    QString CommandName(UINT nID) const;

    std::vector<std::pair<UINT, QString>> m_commands;
    std::vector<size_t> m_shown; // the commands the filter lets through, as indices of m_commands
    ShortcutMap m_defaults;
};
