#include "builders/Headings.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/HeadingsDlg.h"
#include "builders/TagEditing.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"

#include <string>

namespace {
// The six heading commands differ only in the digit.
template <int nLevel> BuiltTags HeadingTags(CVelmarkView& view, const CHeadingDlg& dlg) {
    const CString strTag = "H" + std::to_string(nLevel);
    return {"<" + strTag + WriteAttributes(view, dlg) + ">", "</" + strTag + ">"};
}

BuiltTags ParagraphTags(CVelmarkView& view, const CParagraphDlg& dlg) {
    // The start tag alone, in front of the selection.
    return {"<P" + WriteAttributes(view, dlg) + ">", {}};
}

BuiltTags PreformattedTags(CVelmarkView& view, const CPreformattedDlg& dlg) {
    return {"<PRE" + WriteAttributes(view, dlg) + ">", "</PRE>"};
}

BuiltTags BlockQuoteTags(CVelmarkView& view, const CBlockquoteDlg& dlg) {
    // The HTML 2 element has no attributes; the HTML 3 one has another name.
    if (!dlg.IsExpanded())
        return {"<BLOCKQUOTE>", "</BLOCKQUOTE>"};
    return {"<BQ" + WriteAttributes(view, dlg) + ">\r\n", "\r\n</BQ>"};
}

BuiltTags AddressTags(CVelmarkView& view, const CAddressDlg& dlg) {
    return {"<ADDRESS" + WriteAttributes(view, dlg) + ">", "</ADDRESS>"};
}

const CommandRow kCommands[] = {
    {ID_HEADING1, InsertFromDialog<CHeadingDlg, HeadingTags<1>>, EditFromDialog<CHeadingDlg, HeadingTags<1>>},
    {ID_HEADING2, InsertFromDialog<CHeadingDlg, HeadingTags<2>>, EditFromDialog<CHeadingDlg, HeadingTags<2>>},
    {ID_HEADING3, InsertFromDialog<CHeadingDlg, HeadingTags<3>>, EditFromDialog<CHeadingDlg, HeadingTags<3>>},
    {ID_HEADING4, InsertFromDialog<CHeadingDlg, HeadingTags<4>>, EditFromDialog<CHeadingDlg, HeadingTags<4>>},
    {ID_HEADING5, InsertFromDialog<CHeadingDlg, HeadingTags<5>>, EditFromDialog<CHeadingDlg, HeadingTags<5>>},
    {ID_HEADING6, InsertFromDialog<CHeadingDlg, HeadingTags<6>>, EditFromDialog<CHeadingDlg, HeadingTags<6>>},
    {ID_PARAGRAPH, InsertFromDialog<CParagraphDlg, ParagraphTags>,
     EditFromDialog<CParagraphDlg, ParagraphTags>},
    {ID_PREFORMATTED, InsertFromDialog<CPreformattedDlg, PreformattedTags>,
     EditFromDialog<CPreformattedDlg, PreformattedTags>},
    {ID_BLOCKQUOTE, InsertFromDialog<CBlockquoteDlg, BlockQuoteTags>,
     EditFromDialog<CBlockquoteDlg, BlockQuoteTags>},
    {ID_ADDRESS, InsertFromDialog<CAddressDlg, AddressTags>, EditFromDialog<CAddressDlg, AddressTags>},
};
// The editors are known from the start, before any view exists: the element catalogue reads what
// their dialogs write.
[[maybe_unused]] const bool kCommandsRegistered = RegisterTagEditors(kCommands);
} // namespace

void AttachHeadingCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
