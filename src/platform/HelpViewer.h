#pragma once
// The program's help viewer: a window showing the bundled HTML help pages.
#include "platform/CString.h"

// Shows the help page of a context number (0 for the index).
void OpenHelpViewer(UINT nContext);
