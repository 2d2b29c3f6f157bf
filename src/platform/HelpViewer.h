#pragma once
// The program's help viewer: a window beside its owner showing the help pages, with Back, Forward,
// Contents and a search over every page.
#include "platform/CString.h"

class QWidget;

// Shows the help page of a context number (0 for the index).
void OpenHelpViewer(UINT nContext);
// The open viewer window (nullptr when none is open): for tests.
QWidget* HelpViewerWindow();
