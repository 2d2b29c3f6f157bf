#pragma once
// The keys of the commands. The accelerator table holds the program's own keys, which stay the
// defaults; the user's changes live in the profile, section "Shortcuts": one key per command whose keys
// differ from the table's, named by the command number, its value the keys in Qt's portable text
// separated by blanks (empty when the user took every key away).
//
// The edit control binds many keys of its own (Ctrl+L cuts a line, Ctrl+T swaps lines, Ctrl+U lowers the
// case, ...). The keys of the commands must reach the program's commands instead, so the control's
// bindings of those keys are taken away.
#include "platform/CString.h"
#include "platform/MenuData.h"

#include <QStringList>

#include <map>
#include <utility>
#include <vector>

class QsciScintilla;

// Command number to its keys, in the order they were given.
using ShortcutMap = std::map<UINT, QStringList>;

// The accelerator table's keys.
ShortcutMap DefaultShortcuts(UINT nIDAccelerators);
// The keys in force: the table's, with the user's changes from the profile.
ShortcutMap LoadShortcuts(UINT nIDAccelerators);
// Writes the commands whose keys differ from the table's and removes the entries of the others.
void SaveShortcuts(UINT nIDAccelerators, const ShortcutMap& keys);
// The keys in force as accelerator entries.
std::vector<AcceleratorData> EffectiveAccelerators(UINT nIDAccelerators);

// A key as Qt's portable text ("Ctrl+Shift+Z"), or empty when the text is not one key.
QString NormalizedKey(const QString& text);
// Keys as the profile and the shortcut dialog write them: separated by blanks. Parts that are not a
// key are left out (and listed in pRefused when given).
QString JoinKeys(const QStringList& keys);
QStringList ParseKeys(const QString& text, QStringList* pRefused = nullptr);
// Gives command nID exactly these keys. A key another command had is taken from it: the pairs of key
// and the command that lost it.
std::vector<std::pair<QString, UINT>> AssignKeys(ShortcutMap& keys, UINT nID, const QStringList& newKeys);

void ReleaseAcceleratorKeys(QsciScintilla& editor, UINT nIDAccelerators);

// The key a key press stands for in a field that records keys as they are pressed: a key held with
// Ctrl, Alt or Meta, or a function key (Shift or not), in portable text. Empty for the keys that type or
// edit the field's text, and for a modifier pressed alone.
QString RecordedKey(int nKey, Qt::KeyboardModifiers modifiers);

// The keys desktop programs give Close (Ctrl+W, Word Wrap moving to Ctrl+Shift+W) and Quit (Ctrl+Q),
// where they take no other command's key: each command that changes with the keys it gets, a command
// giving a key up before the one that takes it. Empty when every such key is in place or taken.
std::vector<std::pair<UINT, QStringList>> DesktopKeyChanges(const ShortcutMap& keys);
