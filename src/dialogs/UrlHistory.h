#pragma once
// The URL history: the link targets used before, kept in the profile section "URLs" under the keys
// "0".."n-1" (oldest first), n being "Editing"/"URLNumber" (default 10; below 1 the history is off;
// above kMaxUrlHistory, the row's largest, it is held to that).
#include "platform/CString.h"
#include "resources/ProfileKeys.h"

#include <initializer_list>
#include <vector>

class CComboBox;

constexpr int kMaxUrlHistory = profile::kUrlNumber.nMax;

// Records a URL (exactly as given, compared case-sensitively) in section "URLs": an empty URL or one
// already present changes nothing; a full history drops its oldest entry.
void AddUrlToHistory(const CString& strUrl);
void AddUrlToHistory(const CString& strSection, const CString& strUrl);

// The listed entries: the slots from 0 up to the first free one.
std::vector<CString> ReadUrlHistory();

// Adds every listed entry to each of the combos, in the order given (a dialog's initialisation).
void FillUrlHistory(std::initializer_list<CComboBox*> combos);

// After the history size changed from nOldSize to nNewSize: removes the keys of the slots beyond the
// new size.
void TrimUrlHistory(int nOldSize, int nNewSize);
