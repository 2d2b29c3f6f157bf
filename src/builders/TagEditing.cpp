#include "builders/TagEditing.h"

#include "editor/TagCommand.h"
#include "editor/VelmarkView.h"
#include "html/ElementCatalogue.h"
#include "html/Standards.h"
#include "resources/resource.h"

#include <map>
#include <memory>

using namespace tag_command;
using html::UpperCase;

namespace {

std::vector<std::string> UpperNames(const Tag& tag) {
    std::vector<std::string> names;
    for (const html::TagAttribute& attribute : tag.attributes)
        names.push_back(UpperCase(attribute.name));
    return names;
}

// An attribute no field took, as the tag had it: its name, and its value in its own quotes.
CString AsWritten(const html::TagAttribute& attribute) {
    CString text = " " + attribute.name;
    if (attribute.bHasValue) {
        const CString quote = attribute.quote ? CString(1, attribute.quote) : CString();
        text += "=" + quote + attribute.value + quote;
    }
    return text;
}

// The attributes no field took, as they were written.
CString UnreadAsWritten(const std::vector<html::TagAttribute>& unread) {
    CString text;
    for (const html::TagAttribute& attribute : unread)
        text += AsWritten(attribute);
    return text;
}

// The start tag Edit Tag works on: the one under the caret, or that of the innermost element around it.
std::optional<Tag> StartTagHere(const TagCommand& command) {
    if (std::optional<Tag> tag = command.m_reader.TagAt(command.m_nEnd); tag && tag->kind == TagKind::Start)
        return tag;
    if (std::optional<Element> element = command.m_reader.ElementAround(command.m_nStart, command.m_nEnd, 0))
        return element->startTag;
    return std::nullopt;
}

// Whether a command's dialog holds a tag's attribute as it was written, each dialog asked once.
std::function<bool(UINT, size_t)> HeldAsWritten(const std::vector<html::TagAttribute>& attributes) {
    auto held = std::make_shared<std::map<UINT, std::vector<bool>>>();
    return [held, &attributes](UINT nCommand, size_t nAttribute) {
        auto it = held->find(nCommand);
        if (it == held->end()) {
            const std::optional<RegisteredEditor> editor = FindTagEditor(nCommand);
            it = held->emplace(nCommand, editor && editor->editor.pfnHolds
                                             ? editor->editor.pfnHolds(attributes)
                                             : std::vector<bool>())
                     .first;
        }
        return nAttribute >= it->second.size() || it->second[nAttribute];
    };
}

// The new start tag in the document's bytes: the dialog's own attributes as the builder wrote them,
// then those it does not know as they were written.
CString NewStartTag(CVelmarkView& view, const TagEdit& edit) {
    const CString own = edit.after.substr(0, edit.after.size() - 1); // without its '>'
    return view.CommandBytes(own) + UnreadAsWritten(edit.unread) + ">";
}

// The elements on lines of their own right after the start tag, as far as they go (a few: no builder
// writes more than one there).
std::vector<LineRead> LinesAfter(const TagCommand& command, const Tag& tag) {
    constexpr size_t kMostLines = 4;
    std::vector<LineRead> lines;
    int nPos = tag.nEnd;
    while (lines.size() < kMostLines) {
        int nLine = nPos;
        const std::string lineEnd = command.m_text.Range(nPos, std::min(nPos + 2, command.m_text.Length()));
        if (lineEnd.starts_with("\r\n"))
            nLine += 2;
        else if (!lineEnd.empty() && (lineEnd[0] == '\n' || lineEnd[0] == '\r'))
            nLine += 1;
        const std::optional<Tag> start =
            nLine > nPos ? command.m_reader.NextTag(nLine, nLine + 1) : std::nullopt;
        if (!start || start->kind != TagKind::Start)
            break;
        // A line is short: its end tag is looked for no further than a tag's own bound.
        const ElementEnd end = command.m_reader.EndOf(
            *start, std::min(command.m_text.Length(), start->nEnd + html::kMaxTagLength));
        if (!end.endTag)
            break;
        lines.push_back({start->Element(), start->attributes,
                         command.m_text.Range(start->nEnd, end.endTag->nStart), end.endTag->nEnd});
        nPos = end.endTag->nEnd;
    }
    return lines;
}

// A stretch of the text and what replaces it.
struct Splice {
    int nStart;
    int nEnd;
    CString text;
};

// The caret keeps its place; inside a replaced stretch, its distance from the stretch's end (before a
// tag's '>' stays before it).
int CaretAfter(int nCaret, const Splice& splice) {
    const int nNewLength = static_cast<int>(splice.text.size());
    if (nCaret <= splice.nStart)
        return nCaret;
    if (nCaret >= splice.nEnd)
        return nCaret + nNewLength - (splice.nEnd - splice.nStart);
    return std::max(splice.nStart + 1, splice.nStart + nNewLength - (splice.nEnd - nCaret));
}

// The splices, in the order of the text, as one Undo step: the last goes in first so that the earlier
// ones' positions stay valid.
void Replace(CVelmarkView& view, const std::vector<Splice>& splices, int nCaret) {
    view.BeginUndoGroup();
    for (auto it = splices.rbegin(); it != splices.rend(); ++it) {
        view.SetSel(it->nStart, it->nEnd);
        view.ReplaceSel(it->text, true);
        nCaret = CaretAfter(nCaret, *it);
    }
    view.EndUndoGroup();
    view.SetSel(nCaret, nCaret);
    view.ScrollCaret();
}

// A dialog that writes another element than the tag's (the other layout of a quotation) renames the
// end tag with it.
std::optional<Splice> RenamedEndTag(const TagEdit& edit, const Tag& tag, const ElementEnd& end) {
    const std::optional<Tag> written = html::ParseTag(edit.after);
    if (!written || !end.endTag || written->Element() == tag.Element())
        return std::nullopt;
    return Splice{end.endTag->nStart, end.endTag->nEnd, "</" + written->Element() + ">"};
}

void OnEditTag(CVelmarkView& view) {
    TagCommand command(view, ID_EDIT_TAG);
    const std::optional<Tag> tag = StartTagHere(command);
    if (!tag) {
        command.Report(nullptr, nullptr, &kNoElement);
        return;
    }
    const html::ElementCatalogue& catalogue = html::ElementCatalogue::Get();
    if (!catalogue.Find(tag->Element())) {
        command.Report(&*tag, nullptr, &kUnknownElement);
        return;
    }
    const html::ElementBuilder* pBuilder = catalogue.ChooseDialog(
        tag->Element(), UpperNames(*tag), html::DocumentStandard(command.m_text),
        [](UINT nCommand) { return FindTagEditor(nCommand).has_value(); }, HeldAsWritten(tag->attributes));
    const std::optional<RegisteredEditor> editor =
        pBuilder ? FindTagEditor(pBuilder->nCommand) : std::nullopt;
    if (!editor) {
        command.Report(&*tag, nullptr, &kNoDialog);
        return;
    }
    const ElementEnd end = command.m_reader.EndOf(*tag, command.m_text.Length());
    command.Report(
        &*tag, end.endTag ? &*end.endTag : nullptr, nullptr,
        {{"dialog", static_cast<int>(pBuilder->nDialog)}, {"builder", static_cast<int>(pBuilder->nCommand)}});
    const std::vector<LineRead> lines = LinesAfter(command, *tag);
    const std::optional<TagEdit> edit =
        editor->editor.pfnEdit(view, tag->Element(), tag->attributes, lines, editor->pszTag);
    if (!edit)
        return;
    RecordLinks(edit->links);
    // Confirmed as it was read: the text stays byte for byte as it is. The start tag and the lines
    // after it are each written again only when they changed.
    if (edit->after.empty())
        return;
    const bool bTagChanged = edit->after != edit->before;
    const bool bLinesChanged = edit->linesAfter != edit->linesBefore;
    if (!bTagChanged && !bLinesChanged)
        return;
    std::vector<Splice> splices;
    if (bTagChanged)
        splices.push_back({tag->nStart, tag->nEnd, NewStartTag(view, *edit)});
    if (bLinesChanged)
        splices.push_back({tag->nEnd, edit->nLines ? lines[edit->nLines - 1].nEnd : tag->nEnd,
                           view.CommandBytes(edit->linesAfter)});
    if (std::optional<Splice> endTag = bTagChanged ? RenamedEndTag(*edit, *tag, end) : std::nullopt)
        splices.push_back(*endTag);
    Replace(view, splices, command.m_nEnd);
    command.Changed();
}

} // namespace

CString LeadingStartTag(const CString& open) {
    bool bQuoted = false;
    for (size_t i = 0; i < open.size(); ++i)
        if (open[i] == '"')
            bQuoted = !bQuoted;
        else if (open[i] == '>' && !bQuoted)
            return open.substr(0, i + 1);
    return {};
}

bool LineHeld(const LineRead& line, bool bAlign) {
    if (line.attributes.empty())
        return true;
    const html::TagAttribute& align = line.attributes[0];
    return bAlign && line.attributes.size() == 1 && UpperCase(align.name) == "ALIGN" &&
           field_detail::Holds(AttributeForm::Bare, false, align);
}

Opening SplitOpening(const CString& open) {
    Opening parts{LeadingStartTag(open), {}};
    parts.lines = open.substr(parts.startTag.size());
    // The line break that ends the opening belongs to what follows the lines.
    if (parts.lines.ends_with("\r\n"))
        parts.lines.resize(parts.lines.size() - 2);
    return parts;
}

bool SameElement(const CString& startTag, const std::string& element) {
    const std::optional<Tag> tag = html::ParseTag(startTag);
    return tag && tag->Element() == element;
}

void AttachTagEditing(CVelmarkView& view) {
    view.OnCommand(ID_EDIT_TAG, [&view] { OnEditTag(view); });
}
