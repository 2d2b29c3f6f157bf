#include "dialogs/UrlHistory.h"

#include "platform/Control.h"
#include "platform/Profile.h"

#include <algorithm>
#include <string>

namespace {
const CString kSection = profile::kUrlSection;

// Held to the largest size Preferences takes, so that no profile value makes a history loop run
// for long; below 1 the history is off.
int HistorySize() {
    return std::min(GetProfileInt(profile::kUrlNumber), kMaxUrlHistory);
}
CString SlotKey(int i) {
    return std::to_string(i);
}
} // namespace

void AddUrlToHistory(const CString& strUrl) {
    AddUrlToHistory(kSection, strUrl);
}

void AddUrlToHistory(const CString& strSection, const CString& strUrl) {
    if (strUrl.empty())
        return;
    // Another instance may be adding a URL too: each one reads the slots after the other has written.
    CProfileUpdate update;
    const int n = HistorySize();
    if (n < 1)
        return;
    for (int i = 0; i < n; ++i) {
        const CString value = GetProfileString(strSection, SlotKey(i));
        if (value == strUrl)
            return;
        if (value.empty()) {
            WriteProfileString(strSection, SlotKey(i), strUrl);
            return;
        }
    }
    // Every slot holds another URL: the oldest (slot 0) makes room.
    for (int i = 0; i + 1 < n; ++i)
        WriteProfileString(strSection, SlotKey(i), GetProfileString(strSection, SlotKey(i + 1)));
    WriteProfileString(strSection, SlotKey(n - 1), strUrl);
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
    for (int i = std::max(nNewSize, 0); i < std::min(nOldSize, kMaxUrlHistory); ++i)
        DeleteProfileKey(kSection, SlotKey(i));
}
