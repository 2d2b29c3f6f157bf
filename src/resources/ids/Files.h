#pragma once
// Dialog and control numbers of the file-safety dialogs: a document's file changed by another program.
#include "resources/ids/Common.h"

namespace IDD_FILE_CHANGED {
inline constexpr UINT ID = 240;
inline constexpr UINT IDC_RELOAD = 1; // ends the dialog with IDOK; Escape ends it with IDCANCEL
inline constexpr UINT IDC_TEXT = 2400;
inline constexpr UINT IDC_SAVE_AS = 2401;
inline constexpr UINT IDC_KEEP_MINE = 2402;
} // namespace IDD_FILE_CHANGED
