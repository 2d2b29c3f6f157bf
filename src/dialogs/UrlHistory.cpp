#include "dialogs/UrlHistory.h"

#include "platform/Control.h"
#include "platform/Profile.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <string>

namespace {
const CString kSection = profile::kUrlSection;

// Below 1 the history is off.
int HistorySize() {
    return GetProfileInt(profile::kUrlNumber);
}
CString SlotKey(int i) {
    return std::to_string(i);
}
} // namespace

void AddUrlToHistory(const CString& strUrl) {
    AddUrlToHistory(kSection, strUrl);
}

namespace {
// The slot a key of the section names (the slot number in decimal, without leading zeros), or -1.
int SlotOf(const QString& key) {
    bool bNumber = false;
    const int i = key.toInt(&bNumber);
    return bNumber && i >= 0 && QString::number(i) == key ? i : -1;
}

// Writes the slots whose text changed. Keys beyond the history size go: the section is removed and
// written again with the slots and its other keys.
void WriteSlots(const CString& strSection, const std::vector<CString>& before,
                const std::vector<CString>& after) {
    const QMap<QString, QString> entries = profile::entriesOf(QString::fromStdString(strSection));
    const QStringList keys = entries.keys();
    const int n = static_cast<int>(after.size());
    const bool bBeyond =
        std::any_of(keys.begin(), keys.end(), [n](const QString& key) { return SlotOf(key) >= n; });
    std::vector<std::pair<CString, CString>> others;
    for (const QString& key : keys)
        if (bBeyond && SlotOf(key) < 0)
            others.emplace_back(key.toStdString(), entries.value(key).toStdString());
    if (bBeyond)
        DeleteProfileSection(strSection);
    for (const auto& [key, value] : others)
        WriteProfileString(strSection, key, value);
    for (std::size_t i = 0; i < after.size(); ++i)
        if (bBeyond ? !after[i].empty() : after[i] != before[i])
            WriteProfileString(strSection, SlotKey(static_cast<int>(i)), after[i]);
}
} // namespace

void AddUrlToHistory(const CString& strSection, const CString& strUrl) {
    if (strUrl.empty())
        return;
    // Another instance may be adding a URL too: each one reads the slots after the other has written.
    // One that cannot have the lock writes nothing over the other's addition: its own holds for the
    // session, unsaved, as any change refused then.
    CProfileUpdate update;
    const int n = HistorySize();
    if (n < 1)
        return;
    std::vector<CString> before;
    for (int i = 0; i < n; ++i)
        before.push_back(GetProfileString(strSection, SlotKey(i)));
    std::vector<CString> after = before;
    const auto found = std::find_if(after.begin(), after.end(),
                                    [&](const CString& value) { return value == strUrl || value.empty(); });
    if (found != after.end() && *found == strUrl)
        return;
    if (found != after.end()) {
        *found = strUrl;
    } else {
        // Every slot holds another URL: the oldest (slot 0) makes room.
        after.erase(after.begin());
        after.push_back(strUrl);
    }
    WriteSlots(strSection, before, after);
}

std::vector<CString> ReadUrlHistory() {
    std::vector<CString> entries;
    const int n = HistorySize();
    for (int i = 0; i < n; ++i) {
        CString value = GetProfileString(kSection, SlotKey(i));
        if (value.empty())
            break;
        entries.push_back(std::move(value));
    }
    return entries;
}

void FillUrlHistory(std::initializer_list<CComboBox*> combos) {
    for (const CString& entry : ReadUrlHistory())
        for (CComboBox* pCombo : combos)
            if (pCombo)
                pCombo->AddString(entry);
}

void TrimUrlHistory(int nOldSize, int nNewSize) {
    CProfileUpdate update;
    for (int i = std::max(nNewSize, 0); i < std::min(nOldSize, kMaxUrlHistory); ++i)
        DeleteProfileKey(kSection, SlotKey(i));
}
