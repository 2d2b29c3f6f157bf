#include "builders/ExtensionImages.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/ExtensionImagesDlg.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"
#include "resources/ids/ExtensionImages.h"

// Each URL is converted in a statement of its own: the conversions record the URLs in the history,
// and the order of the operands of one expression is not fixed.
namespace {
// Where both images begin: the source (which the dialog requires), ALIGN, ALT, ISMAP, WIDTH, HEIGHT.
CString ImageStart(CVelmarkView& view, const CInlineImageDialog& dlg) {
    CString strOpen = "<IMG" + ConvertedAttribute(view, "SRC", dlg.m_strSrc);
    return strOpen + BareAttribute("ALIGN", dlg.m_strAlign) + QuotedAttribute("ALT", dlg.m_strAlt) +
           FlagAttribute("ISMAP", dlg.m_bIsMap) + BareAttribute("WIDTH", dlg.m_strWidth) +
           BareAttribute("HEIGHT", dlg.m_strHeight);
}

BuiltTags ImageNetscapeTags(CVelmarkView& view, const CImageNetscapeDlg& dlg) {
    CString strOpen = ImageStart(view, dlg);
    strOpen += BareAttribute("BORDER", dlg.m_strBorder) + BareAttribute("VSPACE", dlg.m_strVSpace) +
               BareAttribute("HSPACE", dlg.m_strHSpace);
    strOpen += LinkAttribute(view, "USEMAP", dlg.m_strUseMap);
    return {strOpen + ">", {}};
}

BuiltTags ImageMicrosoftTags(CVelmarkView& view, const CImageMicrosoftDlg& dlg) {
    // The spaces come before the border here, unlike in the Netscape image.
    CString strOpen = ImageStart(view, dlg);
    strOpen += BareAttribute("VSPACE", dlg.m_strVSpace) + BareAttribute("HSPACE", dlg.m_strHSpace) +
               BareAttribute("BORDER", dlg.m_strBorder);
    strOpen += LinkAttribute(view, "DYNSRC", dlg.m_strDynSrc);
    // START is bare even as "Fileopen,Mouseover".
    strOpen += BareAttribute("START", dlg.m_strStart) + FlagAttribute("CONTROLS", dlg.m_bControls) +
               LoopAttribute(dlg.m_bLoopInfinite, dlg.m_strLoop);
    strOpen += LinkAttribute(view, "USEMAP", dlg.m_strUseMap);
    return {strOpen + ">", {}};
}

const CommandRow kCommands[] = {
    {ID_IMAGE_NETSCAPE, InsertFromDialog<CImageNetscapeDlg, ImageNetscapeTags>},
    {ID_IMAGE_MICROSOFT, InsertFromDialog<CImageMicrosoftDlg, ImageMicrosoftTags>},
};
} // namespace

void AttachExtensionImageCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
