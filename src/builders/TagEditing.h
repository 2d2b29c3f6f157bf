#pragma once
// Edit > Edit Tag: the start tag at the caret opened in the dialog that builds its element, every field
// filled from its attributes through the dialog's field table (ReadAttributes), and written again by
// the element's own builder. A command's row carries its editor (EditFromDialog, EditTagFromDialog):
// the builder run once on the tag as read and once on the dialog as confirmed, so that the command
// changes the text only when the two differ.
#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/FieldTable.h"
#include "dialogs/ExpandDialog.h"

#include <optional>
#include <span>
#include <type_traits>
#include <vector>

class CVelmarkView;

// What an editor made of a tag: its start tag as the builder writes it for the attributes as read and
// for the dialog as confirmed (UTF-8, the dialog's own attributes only), and the attributes no field took.
struct TagEdit {
    CString before;
    CString after;
    std::vector<TagAttribute> unread;
};

// TagEditor (CommandTable.h) gives nothing when the dialog was cancelled; its pszTag is the element of
// a row that serves several (TagCommandRow).

// The start tag a builder's opening text begins with, up to its '>' (values are in double quotes).
CString LeadingStartTag(const CString& open);
// Whether a start tag the builder wrote is of the element (upper case).
bool SameElement(const CString& startTag, const std::string& element);

// The editors of the commands, as their rows attach them; nothing for a command without one.
void RegisterTagEditor(UINT nCommand, TagEditor editor, const char* pszTag = nullptr);
struct RegisteredEditor {
    TagEditor editor;
    const char* pszTag;
};
std::optional<RegisteredEditor> FindTagEditor(UINT nCommand);

// Edit > Edit Tag (ID_EDIT_TAG) on the view.
void AttachTagEditing(CVelmarkView& view);

namespace tag_editing {
// Fills a new dialog from the attributes, opens it in the layout they ask for, and builds the start
// tag before and after. The link targets the tag holds are written as they stand (CKeptLinks): only a
// target the user changed is converted and recorded.
template <class Dlg, class Build>
std::optional<TagEdit> Run(CVelmarkView& view, const std::string& element,
                           std::span<const TagAttribute> attributes, Build build) {
    Dlg dlg;
    ReadResult read = ReadAttributes(dlg, attributes);
    if constexpr (std::is_base_of_v<CExpandDialog, Dlg>)
        dlg.m_bExpanded = dlg.m_bOpenExpanded = read.bHtml3;
    std::vector<CString> targets;
    for (const TagAttribute& attribute : attributes)
        targets.push_back(attribute.value);
    TagEdit edit;
    edit.unread = std::move(read.unread);
    {
        const CKeptLinks kept(targets);
        edit.before = LeadingStartTag(build(view, dlg));
        // A dialog whose layouts write elements of different names (BLOCKQUOTE, BQ) opens in the one
        // that writes the tag's.
        if constexpr (std::is_base_of_v<CExpandDialog, Dlg>)
            if (!SameElement(edit.before, element)) {
                dlg.m_bExpanded = dlg.m_bOpenExpanded = !dlg.m_bExpanded;
                edit.before = LeadingStartTag(build(view, dlg));
            }
    }
    if (dlg.DoModal() != IDOK)
        return std::nullopt;
    const CKeptLinks kept(targets);
    edit.after = LeadingStartTag(build(view, dlg));
    return edit;
}

template <class Dlg, BuiltTags (*Build)(CVelmarkView&, const Dlg&)>
std::optional<TagEdit> WithBuilder(CVelmarkView& view, const std::string& element,
                                   std::span<const TagAttribute> attributes, const char*) {
    return Run<Dlg>(view, element, attributes,
                    [](CVelmarkView& v, const Dlg& dlg) { return Build(v, dlg).open; });
}

template <class Dlg>
std::optional<TagEdit> WithTag(CVelmarkView& view, const std::string& element,
                               std::span<const TagAttribute> attributes, const char* pszTag) {
    return Run<Dlg>(view, element, attributes, [pszTag](CVelmarkView& v, const Dlg& dlg) {
        return CString("<") + pszTag + WriteAttributes(v, dlg) + ">";
    });
}

template <class Dlg> constexpr bool kHasFields = requires {
    Dlg::Fields();
};
} // namespace tag_editing

namespace tag_editing {
template <class Dlg, BuiltTags (*Build)(CVelmarkView&, const Dlg&)> constexpr TagEditor BuilderEditor() {
    if constexpr (kHasFields<Dlg>)
        return &WithBuilder<Dlg, Build>;
    else
        return nullptr;
}
template <class Dlg> constexpr TagEditor TagRowEditor() {
    if constexpr (kHasFields<Dlg>)
        return &WithTag<Dlg>;
    else
        return nullptr;
}
} // namespace tag_editing

// The editor of an InsertFromDialog row; none for a dialog without a field table.
template <class Dlg, BuiltTags (*Build)(CVelmarkView&, const Dlg&)>
inline constexpr TagEditor EditFromDialog = tag_editing::BuilderEditor<Dlg, Build>();
// The editor of an InsertTagFromDialog row.
template <class Dlg> inline constexpr TagEditor EditTagFromDialog = tag_editing::TagRowEditor<Dlg>();
