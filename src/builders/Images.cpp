#include "builders/Images.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/ImagesDlg.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"

namespace {
BuiltTags ImageTags(CVelmarkView& view, const CImageDlg& dlg) {
    CString strOpen = "<IMG" + ConvertedAttribute(view, "SRC", dlg.m_strSrc);
    strOpen += BareAttribute("ALIGN", dlg.m_strAlign) + QuotedAttribute("ALT", dlg.m_strAlt) +
               FlagAttribute("ISMAP", dlg.m_bIsMap);
    // The sizes were validated in either layout but are written only from the HTML 3 one.
    if (dlg.IsExpanded())
        strOpen += BareAttribute("WIDTH", dlg.m_strWidth) + BareAttribute("HEIGHT", dlg.m_strHeight) +
                   BareAttribute("UNITS", dlg.m_strUnits);
    return {strOpen + ">", {}};
}

BuiltTags FigureTags(CVelmarkView& view, const CFigureDlg& dlg) {
    // A statement per conversion, so that the source is converted (and recorded) before the map URL.
    CString strOpen = "<FIG" + ConvertedAttribute(view, "SRC", dlg.m_strSrc);
    strOpen += BareAttribute("ALIGN", dlg.m_strAlign) + BareAttribute("WIDTH", dlg.m_strWidth) +
               BareAttribute("HEIGHT", dlg.m_strHeight) + BareAttribute("UNITS", dlg.m_strUnits) +
               ClearAttribute(view, dlg) + FlagAttribute("NOFLOW", dlg.m_bNoFlow);
    strOpen += LinkAttribute(view, "IMAGEMAP", dlg.m_strMapUrl);
    // The caption stands before the selection, the credit after it, just before the end tag.
    strOpen += ">\r\n" + CaptionLine(dlg.m_strCaption, dlg.m_strCaptionAlign);
    CString strClose;
    if (!dlg.m_strCredit.empty())
        strClose = "<CREDIT>" + dlg.m_strCredit + "</CREDIT>\r\n";
    return {strOpen, strClose + "</FIG>\r\n"};
}

BuiltTags OverlayTags(CVelmarkView& view, const CFigureOverlayDlg& dlg) {
    CString strOpen = "<OVERLAY" + ConvertedAttribute(view, "SRC", dlg.m_strSrc);
    strOpen += BareAttribute("X", dlg.m_strX) + BareAttribute("Y", dlg.m_strY) +
               BareAttribute("WIDTH", dlg.m_strWidth) + BareAttribute("HEIGHT", dlg.m_strHeight) +
               BareAttribute("UNITS", dlg.m_strUnits);
    strOpen += LinkAttribute(view, "IMAGEMAP", dlg.m_strMapUrl);
    return {strOpen + ">\r\n", {}};
}

const CommandRow kCommands[] = {
    {ID_IMAGE, InsertFromDialog<CImageDlg, ImageTags>},
    {ID_FIGURE, InsertFromDialog<CFigureDlg, FigureTags>},
    {ID_OVERLAY, InsertFromDialog<CFigureOverlayDlg, OverlayTags>},
};
} // namespace

void AttachImageCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
