#pragma once
// The Browse buttons: an open-file picker with the filter of the button's kind, whose chosen file's
// full path replaces the text of the field the button serves.
#include "platform/CString.h"
#include "platform/Operator.h"

#include <QString>

class CDialog;

enum class BrowseKind { HtmlFile, Picture, PageOrPicture, ImageMap, Sound, Video, Program };

// A kind's texts come from the string table (IDS_FILTER_..., IDS_BROWSE_..._TITLE).
struct BrowseKindInfo {
    CString filter; // display text and pattern pairs, each followed by "|", the list ending "||"
    QString title;
    const char* defaultExt;  // "" for none
    const char* initialName; // "" for none
};

const BrowseKindInfo& GetBrowseKind(BrowseKind kind);

// A filter of "text|pattern|...||" pairs in Qt's form "text (pattern pattern);;...": each pattern
// list is split at its semicolons with the blanks around each pattern dropped, and "*.*" (every
// file) becomes "*". The display text keeps its words; a trailing "(...)" in it, which Qt would
// read as the patterns, gives way to the converted ones.
QString ToQtFilter(const CString& filter);

// The picker request of a kind: an Open picker, so only an existing file can be chosen.
FileDialogRequest MakeBrowseRequest(BrowseKind kind);

// The Browse procedure, the picker opening in the active document's folder (ActivePickerFolder): false
// when the user cancelled (the field is left as it was).
bool Browse(CDialog* pDlg, BrowseKind kind, UINT nIDTarget);
