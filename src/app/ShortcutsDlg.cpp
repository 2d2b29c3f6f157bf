/*
 * Edits a working copy of the command-to-keys map, m_keys, and writes it to the profile only on
 * OK. The list shows the commands that pass the filter; m_shown turns a row back into an index of
 * m_commands, so the two must be rebuilt together. Assign, Default and the Ctrl+A box all end in
 * SetKeys, which changes the map first and then redraws the list, the Keys field and the conflict
 * line from it. The desktop keys bypass SetKeys and change the map in one batch after a question.
 */
#include "app/ShortcutsDlg.h"

#include "platform/MenuData.h"
#include "platform/Operator.h"
#include "platform/Resources.h"
#include "resources/ids/Shell.h"
#include "resources/ids/Strings.h"
#include "resources/resource.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <set>

using namespace IDD_SHORTCUTS;

namespace {
const QString kSelectAllKey = "Ctrl+A";

// Walks the menu depth first, so commands come out in menu order. A popup adds only its label to
// the path: Undo below Edit becomes "Edit > Undo". A command that stands in two menus keeps the
// path met first, because seen refuses its number the second time.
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

// An empty b skips the second arg call, which would find no place marker left in a text that has
// only one.
QString Format(UINT nID, const QString& a, const QString& b = {}) {
    QString text = LoadQString(nID).arg(a);
    return b.isEmpty() ? text : text.arg(b);
}

// The Keys field takes a pressed key combination as its name (RecordedKey) as well as typed text: the
// key goes in at the caret, a blank before it where it follows another.
class CKeyRecorder : public QObject {
public:
    // The edit field is the parent, so Qt deletes the recorder with the field and nobody has to
    // keep the pointer.
    explicit CKeyRecorder(QLineEdit* pEdit) : QObject(pEdit), m_pEdit(pEdit) {
        pEdit->installEventFilter(this);
    }

    // Qt sends ShortcutOverride before KeyPress for the same stroke. Accepting the first makes Qt
    // deliver the stroke as a key press, and only that second event changes the text, so one
    // stroke enters one key. Strokes without a name go on to the field as ordinary typing.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_pEdit ||
            (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString name = RecordedKey(key->key(), key->modifiers());
        if (name.isEmpty())
            return false;
        // Claimed before any shortcut of the dialog (F1, the buttons' access keys) can take it.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            m_pEdit->del(); // a selection gives way to the key
            const int nAt = m_pEdit->cursorPosition();
            const bool bBlank = nAt > 0 && m_pEdit->text().at(nAt - 1) != ' ';
            m_pEdit->insert(bBlank ? " " + name : name);
        }
        return true;
    }

private:
    QLineEdit* m_pEdit;
};

// The words may stand in any order and inside longer words: "undo ed" finds "Edit > Undo". No
// words at all match every name, so an empty filter shows the full list.
bool NameHasWords(const QString& name, const QStringList& words) {
    return std::all_of(words.begin(), words.end(),
                       [&](const QString& word) { return name.contains(word, Qt::CaseInsensitive); });
}
} // namespace

std::vector<std::pair<UINT, QString>> ShortcutCommands(UINT nIDMenu, UINT nIDAccelerators) {
    std::vector<std::pair<UINT, QString>> commands;
    std::set<UINT> seen;
    CollectCommands(LoadMenuResource(nIDMenu), {}, commands, seen);
    // The menu has filled seen already, so only commands missing from it are added here, named by
    // their prompt.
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
    // A command without default keys gets an empty list here, and with no row chosen the number is
    // 0, which SetKeys ignores.
    OnCommand(IDC_DEFAULT, [this] { SetKeys(CurrentCommand(), m_defaults[CurrentCommand()]); });
    OnCommand(IDC_SELECT_ALL_KEY, [this] { OnSelectAllKey(); });
    OnCommand(IDC_DESKTOP_KEYS, [this] { OnDesktopKeys(); });
}

BOOL CShortcutsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (auto* pKeys = qobject_cast<QLineEdit*>(GetDlgItem(IDC_KEYS)->GetWidget()))
        new CKeyRecorder(pKeys);
    if (auto* pFilter = qobject_cast<QLineEdit*>(GetDlgItem(IDC_FILTER)->GetWidget()))
        QObject::connect(pFilter, &QLineEdit::textChanged, pFilter, [this] { OnFilter(); });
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
    // Read before ResetContent, which drops the selection.
    const int nSelected = pList->GetCurSel();
    pList->ResetContent();
    const QStringList words =
        QString::fromStdString(GetDlgItem(IDC_FILTER)->GetWindowText()).split(' ', Qt::SkipEmptyParts);
    m_shown.clear();
    for (size_t i = 0; i < m_commands.size(); ++i)
        if (NameHasWords(m_commands[i].second, words)) {
            // Pushed in step with AddString: row n of the list must be m_shown[n], or
            // CurrentCommand would name the wrong command.
            m_shown.push_back(i);
            pList->AddString(ItemText(m_commands[i].first, m_commands[i].second).toStdString());
        }
    // The row is restored by position, not by command. Row 7 in a list now 5 long becomes row 4,
    // and an empty list gives -1, no selection.
    if (nSelected >= 0)
        pList->SetCurSel(std::min(nSelected, pList->GetCount() - 1));
    // The box follows the map, so it clears itself when Ctrl+A is assigned to another command.
    const auto it = m_keys.find(ID_EDIT_SELECT_ALL);
    GetDlgItem(IDC_SELECT_ALL_KEY)
        ->SetCheck(it != m_keys.end() && it->second.contains(kSelectAllKey) ? 1 : 0);
}

UINT CShortcutsDlg::CurrentCommand() const {
    const int nIndex = GetDlgItem(IDC_COMMAND)->GetCurSel();
    return nIndex >= 0 && nIndex < static_cast<int>(m_shown.size())
               ? m_commands[m_shown[static_cast<size_t>(nIndex)]].first
               : 0;
}

void CShortcutsDlg::OnFilter() {
    // The list starts again at its first command that matches.
    GetDlgItem(IDC_COMMAND)->SetCurSel(-1);
    // With the selection cleared, RefreshList has no old row to restore. If nothing matches,
    // m_shown is empty, so CurrentCommand gives 0.
    RefreshList();
    GetDlgItem(IDC_COMMAND)->SetCurSel(0);
    ShowCurrent();
}

QString CShortcutsDlg::CommandName(UINT nID) const {
    for (const auto& [nCommand, name] : m_commands)
        if (nCommand == nID)
            return name;
    return CommandPrompt(nID);
}

void CShortcutsDlg::OnDesktopKeys() {
    const auto changes = DesktopKeyChanges(m_keys);
    if (changes.empty()) {
        AfxMessageBox(LoadString(IDS_NO_DESKTOP_KEYS), MB_OK | MB_ICONINFORMATION);
        return;
    }
    QStringList lines;
    for (const auto& [nID, keys] : changes)
        lines.append(Format(IDS_COMMAND_KEYS, CommandName(nID), JoinKeys(keys)));
    if (AfxMessageBox(Format(IDS_ASK_DESKTOP_KEYS, lines.join('\n')).toStdString(),
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Nothing has changed up to here, so answering No leaves the map as it was. The list is
    // redrawn once after the batch, not for each command as SetKeys would do.
    for (const auto& [nID, keys] : changes)
        AssignKeys(m_keys, nID, keys);
    RefreshList();
    ShowCurrent();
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
    for (const auto& [key, nFrom] : AssignKeys(m_keys, nID, keys))
        notes.append(Format(IDS_KEY_TAKEN, key, "\"" + CommandName(nFrom) + "\""));
    RefreshList();
    ShowCurrent();
    // Written last, because ShowCurrent empties the conflict line.
    GetDlgItem(IDC_CONFLICTS)->SetWindowText(notes.join(' ').toStdString());
}

void CShortcutsDlg::OnAssign() {
    QStringList refused;
    const QStringList keys =
        ParseKeys(QString::fromStdString(GetDlgItem(IDC_KEYS)->GetWindowText()), &refused);
    // One refused key rejects the whole entry: the map stays unchanged and the typed text stays in
    // the field to be corrected.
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
    // A copy, so the map changes only in SetKeys. The command keeps its other keys, and AssignKeys
    // takes Ctrl+A from its former owner.
    QStringList keys = m_keys[nTo];
    keys.append(kSelectAllKey);
    SetKeys(nTo, keys);
}

void CShortcutsDlg::OnOK() {
    SaveShortcuts(IDR_MAINFRAME, m_keys);
    EndDialog(IDOK);
}
