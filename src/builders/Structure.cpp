#include "builders/Structure.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/StructureDlg.h"
#include "builders/TagEditing.h"
#include "editor/VelmarkView.h"
#include "html/Standards.h"
#include "platform/Operator.h"

namespace {
const char* const kHeadBlock = "<HEAD>\r\n<TITLE>Put your title here</TITLE>\r\n</HEAD>\r\n";

void OnDocumentType(CVelmarkView& view) {
    CDocTypeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    // "None", or no choice at all, leaves the document and the last insertion alone.
    for (const html::DocTypeLine& line : html::DocTypeLines())
        if (dlg.m_strDocType == line.pszName) {
            InsertBuiltTags(view, line.pszLine, {}, TRUE);
            return;
        }
}

BuiltTags HtmlTags(CVelmarkView& view, const CHtmlDlg& dlg) {
    return {"<HTML" + WriteAttributes(view, dlg) + ">\r\n", "</HTML>"};
}

BuiltTags BodyTags(CVelmarkView& view, const CBodyDlg& dlg) {
    return {"<BODY" + WriteAttributes(view, dlg) + ">\r\n", "</BODY>\r\n"};
}

void OnStandardTags(CVelmarkView& view) {
    // Each step runs whether or not the one before it was confirmed.
    OnDocumentType(view);
    InsertFromDialog<CHtmlDlg, HtmlTags>(view);
    InsertBuiltTags(view, kHeadBlock, {});
    InsertFromDialog<CBodyDlg, BodyTags>(view);
}

BuiltTags CommentTags(CVelmarkView&, const CCommentDlg& dlg) {
    return {"<!--- " + dlg.m_strComment + " --->\r\n", {}};
}

BuiltTags IdClassLangTags(CVelmarkView& view, const CIdClassLangDlg& dlg) {
    // Attributes for a start tag the user has open at the caret: no angle brackets of their own, and
    // an empty result is still an insertion (Repeat repeats it).
    return {WriteAttributes(view, dlg), {}};
}

const CommandRow kCommands[] = {
    {ID_DOCUMENT_TYPE, OnDocumentType},
    {ID_HTML, InsertFromDialog<CHtmlDlg, HtmlTags>, EditFromDialog<CHtmlDlg, HtmlTags>},
    {ID_BODY, InsertFromDialog<CBodyDlg, BodyTags>, EditFromDialog<CBodyDlg, BodyTags>},
    {ID_INSERT_STANDARD_TAGS, OnStandardTags},
    {ID_COMMENT, InsertFromDialog<CCommentDlg, CommentTags>},
    {ID_ID_CLASS_LANG, InsertFromDialog<CIdClassLangDlg, IdClassLangTags>},
};
// The editors are known from the start, before any view exists: the element catalogue reads what
// their dialogs write.
[[maybe_unused]] const bool kCommandsRegistered = RegisterTagEditors(kCommands);
} // namespace

void AttachStructureCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
