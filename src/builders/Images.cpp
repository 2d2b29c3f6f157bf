#include "builders/Images.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/ImagesDlg.h"
#include "builders/TagEditing.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"

#include <utility>

namespace {
BuiltTags ImageTags(CVelmarkView& view, const CImageDlg& dlg) {
    return {"<IMG" + WriteAttributes(view, dlg) + ">", {}};
}

BuiltTags FigureTags(CVelmarkView& view, const CFigureDlg& dlg) {
    // The caption stands before the selection, the credit after it, just before the end tag.
    LinkedText open =
        "<FIG" + WriteAttributes(view, dlg) + ">\r\n" + CaptionLine(dlg.m_strCaption, dlg.m_strCaptionAlign);
    CString strClose;
    if (!dlg.m_strCredit.empty())
        strClose = "<CREDIT>" + dlg.m_strCredit + "</CREDIT>\r\n";
    return {std::move(open), strClose + "</FIG>\r\n"};
}

BuiltTags OverlayTags(CVelmarkView& view, const CFigureOverlayDlg& dlg) {
    return {"<OVERLAY" + WriteAttributes(view, dlg) + ">\r\n", {}};
}

const CommandRow kCommands[] = {
    {ID_IMAGE, InsertFromDialog<CImageDlg, ImageTags>, EditFromDialog<CImageDlg, ImageTags>},
    {ID_FIGURE, InsertFromDialog<CFigureDlg, FigureTags>, EditFromDialog<CFigureDlg, FigureTags>},
    {ID_OVERLAY, InsertFromDialog<CFigureOverlayDlg, OverlayTags>,
     EditFromDialog<CFigureOverlayDlg, OverlayTags>},
};
// The editors are known from the start, before any view exists: the element catalogue reads what
// their dialogs write.
[[maybe_unused]] const bool kCommandsRegistered = RegisterTagEditors(kCommands);
} // namespace

void AttachImageCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
