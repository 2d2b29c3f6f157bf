/*
 * Works out which keys each command has by laying the user's changes from the profile over the
 * accelerator table, and stores only what differs from that table. LoadShortcuts starts from
 * DefaultShortcuts and passes each stored entry through AssignKeys, which takes a key away from
 * its former holders. EffectiveAccelerators flattens the result, and ReleaseAcceleratorKeys clears
 * the same keys in an edit control. Keys are compared as strings, so ParseKeys brings stored text
 * into one spelling first. Nothing is cached here: an edited ShortcutMap shows up in later loads
 * only after SaveShortcuts.
 */
#include "platform/KeyBindings.h"

#include "platform/Profile.h"
#include "resources/ProfileKeys.h"
#include "resources/ids/Framework.h"
#include "resources/resource.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

#include <QKeySequence>

#include <algorithm>
#include <set>

namespace {
const CString kShortcutsSection = profile::kShortcutsSection;

// A key desktop programs give a command; the command of the program's own that has the key by default
// moves to another key first.
struct DesktopKey {
    UINT nCommand;
    const char* key;
    UINT nOwner;          // 0: the key must be free
    const char* ownerKey; // the owner's key instead
};
const DesktopKey kDesktopKeys[] = {
    {ID_FILE_CLOSE, "Ctrl+W", ID_VIEW_WORD_WRAP, "Ctrl+Shift+W"},
    {ID_APP_EXIT, "Ctrl+Q", 0, ""},
};

// Gives 0 when no command has the key, so 0 can't serve as a command number. The map is ordered,
// so with several holders the lowest number wins.
UINT HolderOf(const ShortcutMap& keys, const QString& key) {
    for (const auto& [nID, list] : keys)
        if (list.contains(key))
            return nID;
    return 0;
}
// Keys in portable text hold no blank ("Space" names that key) but may hold a comma ("Ctrl+,").
const QString kSeparator = " ";
} // namespace

// A command with several rows in the table collects its keys in table order. That order counts,
// since SaveShortcuts compares whole lists.
ShortcutMap DefaultShortcuts(UINT nIDAccelerators) {
    ShortcutMap keys;
    for (const AcceleratorData& accel : LoadAcceleratorTable(nIDAccelerators))
        keys[accel.nCommand].append(accel.key);
    return keys;
}

QString JoinKeys(const QStringList& keys) {
    return keys.join(kSeparator);
}

QStringList ParseKeys(const QString& text, QStringList* pRefused) {
    QStringList keys;
    for (const QString& part : text.split(' ', Qt::SkipEmptyParts)) {
        if (const QString key = NormalizedKey(part); !key.isEmpty())
            keys.append(key);
        else if (pRefused)
            pRefused->append(part);
    }
    return keys;
}

// The count check turns away both empty text and sequences of several strokes. Writing the parsed
// key back out gives one spelling, so "ctrl+shift+z" becomes "Ctrl+Shift+Z" and string comparison
// finds it.
QString NormalizedKey(const QString& text) {
    const QKeySequence sequence = QKeySequence::fromString(text.trimmed(), QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return {};
    return sequence.toString(QKeySequence::PortableText);
}

ShortcutMap LoadShortcuts(UINT nIDAccelerators) {
    ShortcutMap keys = DefaultShortcuts(nIDAccelerators);
    const QMap<QString, QString> entries = profile::entriesOf(QString::fromStdString(kShortcutsSection));
    // QMap sorts the names as text, so entry "100" is applied before "99". If both list the same
    // key, the later one, 99, ends up with it.
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        bool bNumber = false;
        const UINT nID = it.key().toUInt(&bNumber);
        if (!bNumber || nID == 0)
            continue;
        // An empty value parses to an empty list, which strips the command of its default keys.
        AssignKeys(keys, nID, ParseKeys(it.value()));
    }
    return keys;
}

void SaveShortcuts(UINT nIDAccelerators, const ShortcutMap& keys) {
    const ShortcutMap defaults = DefaultShortcuts(nIDAccelerators);
    // Commands of both maps are visited. One that has defaults but is absent from keys is stored
    // with an empty value; skipped, it would get its defaults back at the next load.
    std::set<UINT> commands;
    for (const auto& [nID, list] : keys)
        commands.insert(nID);
    for (const auto& [nID, list] : defaults)
        commands.insert(nID);
    CProfileUpdate update; // one rewrite of the profile for the whole table
    for (UINT nID : commands) {
        const auto mine = keys.find(nID);
        const auto table = defaults.find(nID);
        const QStringList now = mine == keys.end() ? QStringList() : mine->second;
        const QStringList was = table == defaults.end() ? QStringList() : table->second;
        const CString name = std::to_string(nID);
        // The comparison includes order: the same keys in another order count as a change and are
        // written.
        if (now == was)
            DeleteProfileKey(kShortcutsSection, name);
        else
            WriteProfileString(kShortcutsSection, name, JoinKeys(now).toStdString());
    }
}

std::vector<AcceleratorData> EffectiveAccelerators(UINT nIDAccelerators) {
    std::vector<AcceleratorData> accelerators;
    for (const auto& [nID, list] : LoadShortcuts(nIDAccelerators))
        for (const QString& key : list)
            accelerators.push_back(AcceleratorData{key, nID});
    return accelerators;
}

// Duplicates in newKeys are dropped, the first place kept. If command 5 holds Ctrl+W and command 7
// is given Ctrl+W twice, 7 ends with it once, 5 keeps an entry with an empty list, and the result
// is the pair (Ctrl+W, 5).
std::vector<std::pair<QString, UINT>> AssignKeys(ShortcutMap& keys, UINT nID, const QStringList& newKeys) {
    std::vector<std::pair<QString, UINT>> taken;
    QStringList mine;
    for (const QString& key : newKeys)
        if (!mine.contains(key))
            mine.append(key);
    for (auto& [nOther, list] : keys) {
        if (nOther == nID)
            continue;
        for (const QString& key : mine)
            if (list.removeAll(key) > 0)
                taken.emplace_back(key, nOther);
    }
    keys[nID] = mine;
    return taken;
}

void ReleaseAcceleratorKeys(QsciScintilla& editor, UINT nIDAccelerators) {
    std::set<int> keys;
    for (const AcceleratorData& accel : EffectiveAccelerators(nIDAccelerators)) {
        const QKeySequence sequence = QKeySequence::fromString(accel.key, QKeySequence::PortableText);
        // The control's commands report their keys as one integer of key and modifiers, so the
        // accelerators are brought to that form for the lookup.
        if (!sequence.isEmpty())
            keys.insert(sequence[0].toCombined());
    }
    // Key 0 means no binding. The main and the alternate key are tested apart, so a command loses
    // only the one that clashes.
    for (QsciCommand* command : editor.standardCommands()->commands()) {
        if (keys.count(command->key()))
            command->setKey(0);
        if (keys.count(command->alternateKey()))
            command->setAlternateKey(0);
    }
}

QString RecordedKey(int nKey, Qt::KeyboardModifiers modifiers) {
    const bool bModifierOnly = nKey == Qt::Key_Control || nKey == Qt::Key_Shift || nKey == Qt::Key_Alt ||
                               nKey == Qt::Key_Meta || nKey == Qt::Key_AltGr || nKey == Qt::Key_unknown;
    const bool bCommandKey = (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    const bool bFunctionKey = nKey >= Qt::Key_F1 && nKey <= Qt::Key_F35;
    // Shift alone isn't enough: Shift+A types a letter and gives empty text, while Ctrl+A and
    // Shift+F3 are recorded.
    if (bModifierOnly || !(bCommandKey || bFunctionKey))
        return {};
    // Other modifiers, such as the keypad's, are masked out; they would add a part to the text and
    // the key would no longer match.
    const auto relevant =
        modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier);
    return QKeySequence(QKeyCombination(relevant, static_cast<Qt::Key>(nKey)))
        .toString(QKeySequence::PortableText);
}

// Each row is judged against keys as passed in, not against changes already listed. With Word Wrap
// on Ctrl+W and Ctrl+Shift+W free, the list is Word Wrap with Ctrl+Shift+W, then Close with Ctrl+W
// added.
std::vector<std::pair<UINT, QStringList>> DesktopKeyChanges(const ShortcutMap& keys) {
    std::vector<std::pair<UINT, QStringList>> changes;
    const auto keysOf = [&keys](UINT nID) {
        const auto it = keys.find(nID);
        return it == keys.end() ? QStringList() : it->second;
    };
    for (const DesktopKey& row : kDesktopKeys) {
        const QString key = row.key;
        const UINT nHolder = HolderOf(keys, key);
        if (nHolder == row.nCommand)
            continue;
        if (nHolder != 0) {
            // Only the program's own owner moves, and only to a key no other command has.
            const QString ownerKey = row.ownerKey;
            const UINT nOwnerKeyHolder = HolderOf(keys, ownerKey);
            // A row with owner 0 stops here for whatever holder it finds. The holder may already
            // have the replacement key itself; it then isn't added twice.
            if (nHolder != row.nOwner || (nOwnerKeyHolder != 0 && nOwnerKeyHolder != nHolder))
                continue;
            QStringList moved = keysOf(nHolder);
            moved.removeAll(key);
            if (!moved.contains(ownerKey))
                moved.append(ownerKey);
            changes.emplace_back(nHolder, moved);
        }
        // keysOf returns a list of its own, so appending to it leaves the caller's map as it was.
        changes.emplace_back(row.nCommand, keysOf(row.nCommand) << key);
    }
    return changes;
}
