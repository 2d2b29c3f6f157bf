/*
 * Turns the confirmed dialogs of the head elements into tag text and ties them to their menu
 * commands. Each builder function receives a filled dialog, lets WriteAttributes produce the
 * attributes from the dialog's field rows, and returns a start tag with an end tag or none. The
 * command table gives one builder to both the inserting and the editing function of a command, so
 * both write the same form. STYLE alone has an insertion function of its own.
 */
#include "builders/HeadElements.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/HeadElementsDlg.h"
#include "builders/TagEditing.h"
#include "editor/VelmarkView.h"
#include "resources/ids/HeadElements.h"

namespace {
// The literal has no blank after the element name, so each attribute has to bring its own leading
// blank. The empty second member means that no end tag is written.
BuiltTags IsIndexTags(CVelmarkView& view, const CIsIndexDlg& dlg) {
    return {"<ISINDEX" + WriteAttributes(view, dlg) + ">", {}};
}

BuiltTags IsIndexNetscapeTags(CVelmarkView& view, const CIsIndexNetscapeDlg& dlg) {
    return {"<ISINDEX" + WriteAttributes(view, dlg) + ">", {}};
}

BuiltTags BaseTags(CVelmarkView& view, const CBaseDlg& dlg) {
    return {"<BASE" + WriteAttributes(view, dlg) + ">", {}};
}

BuiltTags BaseNetscapeTags(CVelmarkView& view, const CBaseNetscapeDlg& dlg) {
    return {"<BASE" + WriteAttributes(view, dlg) + ">", {}};
}

BuiltTags MetaTags(CVelmarkView& view, const CMetaDlg& dlg) {
    return {"<META" + WriteAttributes(view, dlg) + ">", {}};
}

BuiltTags RangeTags(CVelmarkView& view, const CRangeDlg& dlg) {
    return {"<RANGE" + WriteAttributes(view, dlg) + ">", {}};
}

// The one element here with an end tag, so the STYLE text comes as a pair.
BuiltTags StyleTags(CVelmarkView& view, const CStyleDlg& dlg) {
    return BuiltTags("<STYLE" + WriteAttributes(view, dlg) + ">", "</STYLE>");
}

// Inserts by hand, where the other commands use InsertFromDialog, because of the extra test on the
// notation. Editing an existing STYLE goes through EditFromDialog and does not pass this test.
void OnStyle(CVelmarkView& view) {
    CStyleDlg dlg;
    // Confirmed with no notation chosen, the command does nothing and says nothing.
    if (dlg.DoModal() != IDOK || dlg.m_strNotation.empty())
        return;
    InsertBuiltTags(view, StyleTags(view, dlg));
}

// Each row holds the command, its insertion and its editing function. Dialog and builder are
// template arguments and must match: a builder takes exactly the dialog type named before it.
constexpr CommandRow kCommands[] = {
    {ID_ISINDEX, InsertFromDialog<CIsIndexDlg, IsIndexTags>, EditFromDialog<CIsIndexDlg, IsIndexTags>},
    {ID_ISINDEX_NETSCAPE, InsertFromDialog<CIsIndexNetscapeDlg, IsIndexNetscapeTags>,
     EditFromDialog<CIsIndexNetscapeDlg, IsIndexNetscapeTags>},
    {ID_BASE, InsertFromDialog<CBaseDlg, BaseTags>, EditFromDialog<CBaseDlg, BaseTags>},
    {ID_BASE_NETSCAPE, InsertFromDialog<CBaseNetscapeDlg, BaseNetscapeTags>,
     EditFromDialog<CBaseNetscapeDlg, BaseNetscapeTags>},
    {ID_META, InsertFromDialog<CMetaDlg, MetaTags>, EditFromDialog<CMetaDlg, MetaTags>},
    {ID_RANGE, InsertFromDialog<CRangeDlg, RangeTags>, EditFromDialog<CRangeDlg, RangeTags>},
    {ID_STYLE, OnStyle, EditFromDialog<CStyleDlg, StyleTags>},
};
// The editors are known from the start, before any view exists: the element catalogue reads what
// their dialogs write.
[[maybe_unused]] const bool kCommandsRegistered = RegisterTagEditors(kCommands);
} // namespace

void AttachHeadElementCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
