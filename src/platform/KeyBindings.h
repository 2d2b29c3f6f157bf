#pragma once
// The edit control binds many keys of its own (Ctrl+L cuts a line, Ctrl+T swaps lines, Ctrl+U lowers the
// case, ...). The keys of an accelerator table must reach the program's commands instead, so the
// control's bindings of those keys are taken away.
#include "platform/CString.h"

class QsciScintilla;

void ReleaseAcceleratorKeys(QsciScintilla& editor, UINT nIDAccelerators);
