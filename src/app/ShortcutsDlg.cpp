#include "app/ShortcutsDlg.h"

#include "platform/MenuData.h"
#include "platform/Operator.h"
#include "platform/Resources.h"
#include "resources/ids/Shell.h"
#include "resources/ids/Strings.h"
#include "resources/resource.h"

#include <set>

using namespace IDD_SHORTCUTS;

namespace {
constexpr UINT ID_ANCHOR = 32911;
const QString kSelectAllKey = "Ctrl+A";

void CollectCommands(const std::vector<MenuItemData>& items, const QString& path,
                     std::vector<std::pair<UINT, QString>>& commands, std::set<UINT>& seen) {
    for (const MenuItemData& item : items) {
        if (item.bSeparator || item.bRecentFiles)
            continue;
        const QString name = path.isEmpty() ? PlainLabel(item.label) : path + " > " + PlainLabel(item.label);
        if (item.IsPopup())
            CollectCommands(item.items, name, commands, seen);
        else if (seen.insert(item.nID).second)
            commands.emplace_back(item.nID, name);
    }
}

QString Format(UINT nID, const QString& a, const QString& b = {}) {
    QString text = LoadQString(nID).arg(a);
    return b.isEmpty() ? text : text.arg(b);
}
} // namespace

std::vector<std::pair<UINT, QString>> ShortcutCommands(UINT nIDMenu, UINT nIDAccelerators) {
    std::vector<std::pair<UINT, QString>> commands;
    std::set<UINT> seen;
    CollectCommands(LoadMenuResource(nIDMenu), {}, commands, seen);
    for (const auto& [nID, keys] : DefaultShortcuts(nIDAccelerators))
        if (seen.insert(nID).second)
            commands.emplace_back(nID, CommandPrompt(nID));
    return commands;
}

CShortcutsDlg::CShortcutsDlg(CWnd* pParentWnd)
    : CDialog(IDD_SHORTCUTS::ID, pParentWnd), m_keys(LoadShortcuts(IDR_MAINFRAME)),
      m_commands(ShortcutCommands(IDR_HTMLTYPE, IDR_MAINFRAME)), m_defaults(DefaultShortcuts(IDR_MAINFRAME)) {
    OnSelChange(IDC_COMMAND, [this] { ShowCurrent(); });
    OnCommand(IDC_ASSIGN, [this] { OnAssign(); });
    OnCommand(IDC_DEFAULT, [this] { SetKeys(CurrentCommand(), m_defaults[CurrentCommand()]); });
    OnCommand(IDC_SELECT_ALL_KEY, [this] { OnSelectAllKey(); });
}

BOOL CShortcutsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    RefreshList();
    GetDlgItem(IDC_COMMAND)->SetCurSel(0);
    ShowCurrent();
    return TRUE;
}

QString CShortcutsDlg::ItemText(UINT nID, const QString& name) const {
    const auto it = m_keys.find(nID);
    return it == m_keys.end() || it->second.isEmpty() ? name : name + "   (" + it->second.join(", ") + ")";
}

void CShortcutsDlg::RefreshList() {
    CWnd* pList = GetDlgItem(IDC_COMMAND);
    const int nSelected = pList->GetCurSel();
    pList->ResetContent();
    for (const auto& [nID, name] : m_commands)
        pList->AddString(ItemText(nID, name).toStdString());
    if (nSelected >= 0)
        pList->SetCurSel(nSelected);
    const auto it = m_keys.find(ID_EDIT_SELECT_ALL);
    GetDlgItem(IDC_SELECT_ALL_KEY)
        ->SetCheck(it != m_keys.end() && it->second.contains(kSelectAllKey) ? 1 : 0);
}

UINT CShortcutsDlg::CurrentCommand() const {
    const int nIndex = GetDlgItem(IDC_COMMAND)->GetCurSel();
    return nIndex >= 0 && nIndex < static_cast<int>(m_commands.size())
               ? m_commands[static_cast<size_t>(nIndex)].first
               : 0;
}

void CShortcutsDlg::ShowCurrent() {
    const auto it = m_keys.find(CurrentCommand());
    GetDlgItem(IDC_KEYS)->SetWindowText(
        JoinKeys(it == m_keys.end() ? QStringList() : it->second).toStdString());
    GetDlgItem(IDC_CONFLICTS)->SetWindowText({});
}

void CShortcutsDlg::SetKeys(UINT nID, const QStringList& keys) {
    if (nID == 0)
        return;
    QStringList notes;
    for (const auto& [key, nFrom] : AssignKeys(m_keys, nID, keys)) {
        QString from = CommandPrompt(nFrom);
        for (const auto& [nCommand, name] : m_commands)
            if (nCommand == nFrom)
                from = name;
        notes.append(Format(IDS_KEY_TAKEN, key, "\"" + from + "\""));
    }
    RefreshList();
    ShowCurrent();
    GetDlgItem(IDC_CONFLICTS)->SetWindowText(notes.join(' ').toStdString());
}

void CShortcutsDlg::OnAssign() {
    QStringList refused;
    const QStringList keys =
        ParseKeys(QString::fromStdString(GetDlgItem(IDC_KEYS)->GetWindowText()), &refused);
    if (!refused.isEmpty()) {
        GetDlgItem(IDC_CONFLICTS)->SetWindowText(Format(IDS_NOT_A_KEY, refused.join(' ')).toStdString());
        return;
    }
    SetKeys(CurrentCommand(), keys);
}

void CShortcutsDlg::OnSelectAllKey() {
    // Checked: Select All takes Ctrl+A; cleared: the key goes back to the anchor, whose it is.
    const bool bSelectAll = GetDlgItem(IDC_SELECT_ALL_KEY)->GetCheck() != 0;
    const UINT nTo = bSelectAll ? ID_EDIT_SELECT_ALL : ID_ANCHOR;
    QStringList keys = m_keys[nTo];
    keys.append(kSelectAllKey);
    SetKeys(nTo, keys);
}

void CShortcutsDlg::OnOK() {
    SaveShortcuts(IDR_MAINFRAME, m_keys);
    EndDialog(IDOK);
}
