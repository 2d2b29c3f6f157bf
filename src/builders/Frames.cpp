#include "builders/Frames.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/FramesDlg.h"
#include "editor/VelmarkView.h"
#include "resources/ids/Frames.h"

namespace {
BuiltTags FramesetTags(CVelmarkView&, const CFramesetDlg& dlg) {
    // The lists go in exactly as the edits hold them.
    return {"<FRAMESET" + QuotedAttribute("ROWS", dlg.m_strRows) + QuotedAttribute("COLS", dlg.m_strCols) +
                ">\r\n",
            "</FRAMESET>"};
}

BuiltTags FrameTags(CVelmarkView& view, const CFrameDlg& dlg) {
    // The width goes before the height, although the dialog checks the height first.
    return {"<FRAME" + LinkAttribute(view, "SRC", dlg.m_strSrc) + QuotedAttribute("NAME", dlg.m_strName) +
                BareAttribute("MARGINWIDTH", dlg.m_strMarginWidth) +
                BareAttribute("MARGINHEIGHT", dlg.m_strMarginHeight) +
                QuotedAttribute("SCROLLING", dlg.m_strScrolling) +
                FlagAttribute("NORESIZE", dlg.m_bNoResize) + ">\r\n",
            {}};
}

constexpr CommandRow kCommands[] = {
    {ID_FRAMESET, InsertFromDialog<CFramesetDlg, FramesetTags>},
    {ID_FRAME, InsertFromDialog<CFrameDlg, FrameTags>},
};
} // namespace

void AttachFrameCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
