#include "builders/Frames.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/FramesDlg.h"
#include "builders/TagEditing.h"
#include "editor/VelmarkView.h"
#include "resources/ids/Frames.h"

namespace {
BuiltTags FramesetTags(CVelmarkView& view, const CFramesetDlg& dlg) {
    return {"<FRAMESET" + WriteAttributes(view, dlg) + ">\r\n", "</FRAMESET>"};
}

BuiltTags FrameTags(CVelmarkView& view, const CFrameDlg& dlg) {
    return {"<FRAME" + WriteAttributes(view, dlg) + ">\r\n", {}};
}

constexpr CommandRow kCommands[] = {
    {ID_FRAMESET, InsertFromDialog<CFramesetDlg, FramesetTags>, EditFromDialog<CFramesetDlg, FramesetTags>},
    {ID_FRAME, InsertFromDialog<CFrameDlg, FrameTags>, EditFromDialog<CFrameDlg, FrameTags>},
};
// The editors are known from the start, before any view exists: the element catalogue reads what
// their dialogs write.
[[maybe_unused]] const bool kCommandsRegistered = RegisterTagEditors(kCommands);
} // namespace

void AttachFrameCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
