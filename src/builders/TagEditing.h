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
#include "html/ElementCatalogue.h"

#include <algorithm>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

class CVelmarkView;

// What an editor made of a tag: its start tag as the builder writes it for the attributes as read and
// for the dialog as confirmed (UTF-8, the dialog's own attributes only), and the attributes no field took;
// the lines the builder writes after the start tag, before and after (from the start tag's end to the
// last line's end tag: empty without one), and how many of the lines read it took.
struct TagEdit {
    CString before;
    CString after;
    std::vector<TagAttribute> unread;
    // The link targets the confirmed dialog's tag was written with (RecordLinks once it is confirmed).
    std::vector<LinkTarget> links;
    CString linesBefore;
    CString linesAfter;
    size_t nLines = 0;
};

// An element on a line of its own right after a start tag (or after the line before it), as read: its
// name (upper case), its attributes, its content as written, and where its end tag ends.
struct LineRead {
    std::string element;
    std::vector<TagAttribute> attributes;
    CString content;
    int nEnd = 0;
};

// Whether a leading line can be read into its fields as written: no attributes but an ALIGN (bAlign)
// the builder writes again as it stands.
bool LineHeld(const LineRead& line, bool bAlign);
// A builder's opening text cut into its start tag and the lines after it (see TagEdit).
struct Opening {
    CString startTag;
    CString lines;
};
Opening SplitOpening(const CString& open);

// TagEditor (CommandTable.h) gives nothing when the dialog was cancelled; its pszTag is the element of
// a row that serves several (TagCommandRow).

// The start tag a builder's opening text begins with, up to its '>' (values are in double quotes).
CString LeadingStartTag(const CString& open);
// Whether a start tag the builder wrote is of the element (upper case).
bool SameElement(const CString& startTag, const std::string& element);

// Edit > Edit Tag (ID_EDIT_TAG) on the view.
void AttachTagEditing(CVelmarkView& view);

namespace tag_editing {
// The lines the dialog has, read in their order into its fields; how many it took.
template <class Dlg> size_t ReadLeadingLines(Dlg& dlg, std::span<const LineRead> lines) {
    if constexpr (requires { Dlg::LeadingLines(); }) {
        const auto rows = Dlg::LeadingLines();
        size_t nTaken = 0, nRow = 0;
        for (const LineRead& line : lines) {
            while (nRow < rows.size() && html::UpperCase(rows[nRow].pszElement) != line.element)
                ++nRow;
            if (nRow == rows.size() || !LineHeld(line, rows[nRow].pAlign != nullptr))
                break;
            dlg.*rows[nRow].pText = line.content;
            if (rows[nRow].pAlign)
                dlg.*rows[nRow].pAlign = line.attributes.empty() ? CString() : line.attributes[0].value;
            ++nRow;
            ++nTaken;
        }
        return nTaken;
    } else {
        return 0;
    }
}

template <class Dlg> constexpr bool kHasLines = requires {
    Dlg::LeadingLines();
};

// Fills a new dialog from the attributes and the lines, opens it in the layout they ask for, and builds
// the start tag and lines before and after (build gives a LinkedText). The link targets the tag holds
// are written as they stand (CKeptLinks): only a target the user changed is converted and handed on to
// be recorded.
template <class Dlg, class Build>
std::optional<TagEdit> Run(CVelmarkView& view, const std::string& element,
                           std::span<const TagAttribute> attributes, std::span<const LineRead> lines,
                           Build build) {
    Dlg dlg;
    ReadResult read = ReadAttributes(dlg, attributes);
    const size_t nLines = ReadLeadingLines(dlg, lines);
    if constexpr (std::is_base_of_v<CExpandDialog, Dlg>)
        dlg.m_bExpanded = dlg.m_bOpenExpanded = read.bHtml3;
    std::vector<CString> targets;
    for (const TagAttribute& attribute : attributes)
        targets.push_back(attribute.value);
    TagEdit edit;
    edit.unread = std::move(read.unread);
    edit.nLines = nLines;
    // Only a dialog with lines of its own rewrites what follows its start tag.
    const auto opening = [&](LinkedText built) {
        Opening parts = SplitOpening(built.text);
        if (!kHasLines<Dlg>)
            parts.lines.clear();
        return parts;
    };
    {
        const CKeptLinks kept(targets);
        // A dialog whose layouts write elements of different names (BLOCKQUOTE, BQ) opens in the one
        // that writes the tag's.
        if constexpr (std::is_base_of_v<CExpandDialog, Dlg>)
            if (!SameElement(LeadingStartTag(build(view, dlg).text), element))
                dlg.m_bExpanded = dlg.m_bOpenExpanded = !dlg.m_bExpanded;
        // Lines read that only the HTML 3 layout writes (a list's heading) open it too.
        if constexpr (std::is_base_of_v<CExpandDialog, Dlg>)
            if (nLines > 0 && !dlg.m_bExpanded && opening(build(view, dlg)).lines.empty())
                dlg.m_bExpanded = dlg.m_bOpenExpanded = TRUE;
        const Opening before = opening(build(view, dlg));
        edit.before = before.startTag;
        edit.linesBefore = before.lines;
    }
    if (dlg.DoModal() != IDOK)
        return std::nullopt;
    const CKeptLinks kept(targets);
    LinkedText built = build(view, dlg);
    edit.links = built.links;
    const Opening after = opening(std::move(built));
    edit.after = after.startTag;
    edit.linesAfter = after.lines;
    return edit;
}

template <class Dlg, BuiltTags (*Build)(CVelmarkView&, const Dlg&)>
std::optional<TagEdit> WithBuilder(CVelmarkView& view, const std::string& element,
                                   std::span<const TagAttribute> attributes, std::span<const LineRead> lines,
                                   const char*) {
    return Run<Dlg>(view, element, attributes, lines, [](CVelmarkView& v, const Dlg& dlg) {
        BuiltTags tags = Build(v, dlg);
        return LinkedText{std::move(tags.open), std::move(tags.links)};
    });
}

template <class Dlg>
std::optional<TagEdit> WithTag(CVelmarkView& view, const std::string& element,
                               std::span<const TagAttribute> attributes, std::span<const LineRead> lines,
                               const char* pszTag) {
    return Run<Dlg>(view, element, attributes, lines, [pszTag](CVelmarkView& v, const Dlg& dlg) {
        return CString("<") + pszTag + WriteAttributes(v, dlg) + ">";
    });
}

template <class Dlg>
std::optional<TagEdit> WithTable(CVelmarkView& view, const std::string& element,
                                 std::span<const TagAttribute> attributes, std::span<const LineRead> lines,
                                 const char* pszTag) {
    return Run<Dlg>(view, element, attributes, lines,
                    [pszTag](CVelmarkView& v, const Dlg& dlg) { return TableOpening(v, dlg, pszTag); });
}

// Which of the attributes the dialog's fields take as written.
template <class Dlg> std::vector<bool> Holds(std::span<const TagAttribute> attributes) {
    Dlg dlg;
    return ReadAttributes(dlg, attributes).taken;
}

// An editor of the dialog made of its edit function.
// The attributes the rows write, in the order written (a colour's name at a place of its own is the
// same attribute), each marked where its control lies in the template's HTML 3 area.
template <class Dlg> std::vector<html::RowAttribute> RowAttributes() {
    const Dlg dlg;
    std::vector<html::RowAttribute> written;
    for (const field_detail::WrittenPart<Dlg>& part : field_detail::WriteOrder(Dlg::Fields())) {
        if (part.bName || !part.pRow->pszAttribute)
            continue;
        std::string name = html::UpperCase(part.pRow->pszAttribute);
        if (std::none_of(written.begin(), written.end(),
                         [&](const auto& known) { return known.name == name; }))
            written.push_back({std::move(name), field_detail::InHtml3Area(dlg, *part.pRow)});
    }
    return written;
}

template <class Dlg> constexpr TagEditor Editor(decltype(TagEditor::pfnEdit) pfnEdit) {
    return {pfnEdit, &Holds<Dlg>, &RowAttributes<Dlg>};
}

template <class Dlg> constexpr bool kHasFields = requires {
    Dlg::Fields();
};
} // namespace tag_editing

namespace tag_editing {
template <class Dlg, BuiltTags (*Build)(CVelmarkView&, const Dlg&)> constexpr TagEditor BuilderEditor() {
    if constexpr (kHasFields<Dlg>)
        return Editor<Dlg>(&WithBuilder<Dlg, Build>);
    else
        return {};
}
template <class Dlg> constexpr TagEditor TagRowEditor() {
    if constexpr (kHasFields<Dlg>)
        return Editor<Dlg>(&WithTag<Dlg>);
    else
        return {};
}
} // namespace tag_editing

// The editor of an InsertFromDialog row; none for a dialog without a field table.
template <class Dlg, BuiltTags (*Build)(CVelmarkView&, const Dlg&)>
inline constexpr TagEditor EditFromDialog = tag_editing::BuilderEditor<Dlg, Build>();
// The editor of a row whose builder writes another set than its dialog's rows (it leaves some out by
// the tag or the type chosen): the catalogue keeps that command's list in its data.
constexpr TagEditor WithoutRowAttributes(TagEditor editor) {
    editor.pfnAttributes = nullptr;
    return editor;
}
// The editor of an InsertTagFromDialog row.
template <class Dlg> inline constexpr TagEditor EditTagFromDialog = tag_editing::TagRowEditor<Dlg>();
// The editor of an InsertTableFromDialog row.
template <class Dlg>
inline constexpr TagEditor EditTableFromDialog = tag_editing::Editor<Dlg>(&tag_editing::WithTable<Dlg>);
