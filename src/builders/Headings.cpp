#include "builders/Headings.h"

#include "builders/BuilderSupport.h"
#include "builders/HeadingsDlg.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"

#include <string>

void OnHeading(CVelmarkView& view, int nLevel) {
    CHeadingDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    const CString strTag = "H" + std::to_string(nLevel);
    CString strOpen = "<" + strTag;
    if (dlg.IsExpanded())
        strOpen += view.BuildBlockAttributes(dlg.m_strAlign, dlg.m_strClearBy, dlg.m_strDingbat,
                                             dlg.m_bNoWrap, dlg.m_nClear, dlg.m_strSrc, dlg.m_strClearUnits,
                                             dlg.m_strSkip, dlg.m_strSeqNum);
    InsertBuiltTags(view, strOpen + ">", "</" + strTag + ">");
}

void OnParagraph(CVelmarkView& view) {
    CParagraphDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    CString strOpen = "<P";
    // CLEAR comes before ALIGN here, unlike in the headings.
    if (dlg.IsExpanded())
        strOpen += ClearAttribute(view, dlg) + BareAttribute("ALIGN", dlg.m_strAlign) +
                   FlagAttribute("NOWRAP", dlg.m_bNoWrap);
    // The start tag alone, in front of the selection.
    InsertBuiltTags(view, strOpen + ">", {});
}

void OnPreformatted(CVelmarkView& view) {
    CPreformattedDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    // WIDTH is HTML 2 and goes in from either layout.
    CString strOpen = "<PRE" + BareAttribute("WIDTH", dlg.m_strWidth);
    if (dlg.IsExpanded())
        strOpen += ClearAttribute(view, dlg);
    InsertBuiltTags(view, strOpen + ">", "</PRE>");
}

void OnBlockQuote(CVelmarkView& view) {
    CBlockquoteDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    // The HTML 2 element has no attributes; the HTML 3 one has another name.
    if (!dlg.IsExpanded()) {
        InsertBuiltTags(view, "<BLOCKQUOTE>", "</BLOCKQUOTE>");
        return;
    }
    // The credit comes first inside the quotation, on its own line.
    const CString strOpen = "<BQ" + ClearAttribute(view, dlg) + FlagAttribute("NOWRAP", dlg.m_bNoWrap) +
                            LeadingElement("CREDIT", dlg.m_strCredit);
    InsertBuiltTags(view, strOpen + ">\r\n", "\r\n</BQ>");
}

void OnAddress(CVelmarkView& view) {
    CAddressDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    CString strOpen = "<ADDRESS";
    if (dlg.IsExpanded())
        strOpen += ClearAttribute(view, dlg) + FlagAttribute("NOWRAP", dlg.m_bNoWrap);
    InsertBuiltTags(view, strOpen + ">", "</ADDRESS>");
}

void AttachHeadingCommands(CVelmarkView& view) {
    // Levels 1 to 6 are the commands 32809 to 32814.
    for (int nLevel = 1; nLevel <= 6; ++nLevel)
        view.OnCommand(32808 + nLevel, [&view, nLevel] { OnHeading(view, nLevel); });
    view.OnCommand(32799, [&view] { OnParagraph(view); });
    view.OnCommand(32802, [&view] { OnPreformatted(view); });
    view.OnCommand(32804, [&view] { OnBlockQuote(view); });
    view.OnCommand(32805, [&view] { OnAddress(view); });
}
