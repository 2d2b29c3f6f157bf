#include "builders/Headings.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/HeadingsDlg.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"

#include <string>

namespace {
// The six heading commands differ only in the digit.
template <int nLevel> BuiltTags HeadingTags(CVelmarkView& view, const CHeadingDlg& dlg) {
    const CString strTag = "H" + std::to_string(nLevel);
    CString strOpen = "<" + strTag;
    if (dlg.IsExpanded())
        strOpen += view.BuildBlockAttributes(dlg.m_strAlign, dlg.m_strClearBy, dlg.m_strDingbat,
                                             dlg.m_bNoWrap, dlg.m_nClear, dlg.m_strSrc, dlg.m_strClearUnits,
                                             dlg.m_strSkip, dlg.m_strSeqNum);
    return {strOpen + ">", "</" + strTag + ">"};
}

BuiltTags ParagraphTags(CVelmarkView& view, const CParagraphDlg& dlg) {
    CString strOpen = "<P";
    // CLEAR comes before ALIGN here, unlike in the headings.
    if (dlg.IsExpanded())
        strOpen += ClearAttribute(view, dlg) + BareAttribute("ALIGN", dlg.m_strAlign) +
                   FlagAttribute("NOWRAP", dlg.m_bNoWrap);
    // The start tag alone, in front of the selection.
    return {strOpen + ">", {}};
}

BuiltTags PreformattedTags(CVelmarkView& view, const CPreformattedDlg& dlg) {
    // WIDTH is HTML 2 and goes in from either layout.
    CString strOpen = "<PRE" + BareAttribute("WIDTH", dlg.m_strWidth);
    if (dlg.IsExpanded())
        strOpen += ClearAttribute(view, dlg);
    return {strOpen + ">", "</PRE>"};
}

BuiltTags BlockQuoteTags(CVelmarkView& view, const CBlockquoteDlg& dlg) {
    // The HTML 2 element has no attributes; the HTML 3 one has another name.
    if (!dlg.IsExpanded())
        return {"<BLOCKQUOTE>", "</BLOCKQUOTE>"};
    // The credit comes first inside the quotation, on its own line.
    const CString strOpen = "<BQ" + ClearAttribute(view, dlg) + FlagAttribute("NOWRAP", dlg.m_bNoWrap) +
                            LeadingElement("CREDIT", dlg.m_strCredit);
    return {strOpen + ">\r\n", "\r\n</BQ>"};
}

BuiltTags AddressTags(CVelmarkView& view, const CAddressDlg& dlg) {
    CString strOpen = "<ADDRESS";
    if (dlg.IsExpanded())
        strOpen += ClearAttribute(view, dlg) + FlagAttribute("NOWRAP", dlg.m_bNoWrap);
    return {strOpen + ">", "</ADDRESS>"};
}

const CommandRow kCommands[] = {
    {ID_HEADING1, InsertFromDialog<CHeadingDlg, HeadingTags<1>>},
    {ID_HEADING1 + 1, InsertFromDialog<CHeadingDlg, HeadingTags<2>>},
    {ID_HEADING1 + 2, InsertFromDialog<CHeadingDlg, HeadingTags<3>>},
    {ID_HEADING1 + 3, InsertFromDialog<CHeadingDlg, HeadingTags<4>>},
    {ID_HEADING1 + 4, InsertFromDialog<CHeadingDlg, HeadingTags<5>>},
    {ID_HEADING6, InsertFromDialog<CHeadingDlg, HeadingTags<6>>},
    {ID_PARAGRAPH, InsertFromDialog<CParagraphDlg, ParagraphTags>},
    {ID_PREFORMATTED, InsertFromDialog<CPreformattedDlg, PreformattedTags>},
    {ID_BLOCKQUOTE, InsertFromDialog<CBlockquoteDlg, BlockQuoteTags>},
    {ID_ADDRESS, InsertFromDialog<CAddressDlg, AddressTags>},
};
} // namespace

void AttachHeadingCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
