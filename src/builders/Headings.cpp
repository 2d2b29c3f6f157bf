#include "builders/Headings.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/HeadingsDlg.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"

#include <string>

namespace {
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

// The six commands differ only in the digit.
template <int nLevel> void OnHeadingLevel(CVelmarkView& view) {
    OnHeading(view, nLevel);
}

const CommandRow kCommands[] = {
    {ID_HEADING1, OnHeadingLevel<1>},     {ID_HEADING1 + 1, OnHeadingLevel<2>},
    {ID_HEADING1 + 2, OnHeadingLevel<3>}, {ID_HEADING1 + 3, OnHeadingLevel<4>},
    {ID_HEADING1 + 4, OnHeadingLevel<5>}, {ID_HEADING6, OnHeadingLevel<6>},
    {ID_PARAGRAPH, OnParagraph},          {ID_PREFORMATTED, OnPreformatted},
    {ID_BLOCKQUOTE, OnBlockQuote},        {ID_ADDRESS, OnAddress},
};
} // namespace

void AttachHeadingCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
