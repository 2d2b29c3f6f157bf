/*
 * Runs the Edit menu's tag commands. Each handler builds a fresh TagCommand, which captures the
 * selection and text length, then asks its reader for an element or tag; finding none, it reports
 * a refusal and leaves the text alone. Removing and closing a tag edit the text and mark the
 * document modified, while the other two only move the selection.
 */
#include "editor/TagCommands.h"

#include "editor/TagCommand.h"
#include "resources/resource.h"

using namespace html;
using namespace tag_command;

namespace {

void OnRemoveTag(CEditView& view) {
    TagCommand command(view, ID_EDIT_REMOVE_TAG);
    const std::optional<Element> element = command.ElementHere();
    if (!element) {
        command.Report(nullptr, nullptr, &kNoElement);
        return;
    }
    // Reported before the edits, while the tags' positions still fit the text from which the view
    // works out file positions.
    command.Report(*element);
    const Tag& start = element->startTag;
    const int nStartLength = start.nEnd - start.nStart;
    // Also taken before the edits, as Extent may return the text length captured when the command
    // was built.
    int nContentEnd = command.Extent(*element);
    // One undo step; the end tag goes first so that the start tag's position stays valid.
    view.BeginUndoGroup();
    if (const std::optional<Tag>& end = element->end.endTag) {
        view.SetSel(end->nStart, end->nEnd);
        view.ReplaceSel({}, true);
        nContentEnd = end->nStart;
    }
    view.SetSel(start.nStart, start.nEnd);
    view.ReplaceSel({}, true);
    view.EndUndoGroup();
    // nContentEnd still counts the start tag now gone: with a start tag at 10 to 13 and an end tag
    // at 15, the content ends up selected at 10 to 12.
    view.SetSel(start.nStart, std::max(start.nStart, nContentEnd - nStartLength));
    view.ScrollCaret();
    command.Changed();
}

void OnSelectElement(CEditView& view) {
    TagCommand command(view, ID_EDIT_SELECT_ELEMENT);
    const std::optional<Element> element =
        command.m_reader.ElementAround(command.m_nStart, command.m_nEnd, 0);
    if (!element) {
        command.Report(nullptr, nullptr, &kNoElement);
        return;
    }
    command.Report(*element);
    view.SetSel(element->startTag.nStart, command.Extent(*element));
    view.ScrollCaret();
}

void OnCloseCurrentTag(CEditView& view) {
    TagCommand command(view, ID_EDIT_CLOSE_TAG);
    const int nCaret = command.m_nEnd;
    // Only a caret strictly inside a tag is refused: for a tag at 10 to 13 that means 11 and 12.
    if (std::optional<Tag> tag = command.m_reader.TagAt(nCaret);
        tag && tag->nStart < nCaret && nCaret < tag->nEnd) {
        command.Report(tag->kind == TagKind::Start ? &*tag : nullptr,
                       tag->kind == TagKind::End ? &*tag : nullptr, &kInTag);
        return;
    }
    const std::optional<Element> element = command.m_reader.OpenElementAt(nCaret, 0);
    if (!element) {
        command.Report(nullptr, nullptr, &kNoOpenElement);
        return;
    }
    const CString endTag = "</" + element->startTag.name + ">";
    // Collapsing the selection to its end makes ReplaceSel insert, so selected text is kept.
    view.SetSel(nCaret, nCaret);
    view.ReplaceSel(endTag, true);
    Tag written;
    written.kind = TagKind::End;
    written.name = element->startTag.name;
    written.nStart = nCaret;
    written.nEnd = nCaret + static_cast<int>(endTag.size());
    command.Report(&element->startTag, &written);
    view.ScrollCaret();
    command.Changed();
}

void OnGoToMatchingTag(CEditView& view) {
    TagCommand command(view, ID_EDIT_MATCHING_TAG);
    const std::optional<Tag> tag = command.m_reader.TagAt(command.m_nEnd);
    if (!tag || !tag->IsElement()) {
        command.Report(nullptr, nullptr, &kNoTag);
        return;
    }
    std::optional<Tag> match;
    if (tag->kind == TagKind::Start) {
        match = command.m_reader.EndOf(*tag, command.m_text.Length()).endTag;
        command.Report(&*tag, match ? &*match : nullptr, match ? nullptr : &kNoEndTag);
    } else {
        match = command.m_reader.StartOf(*tag, 0);
        command.Report(match ? &*match : nullptr, &*tag, match ? nullptr : &kNoStartTag);
    }
    // The branch above has already told the user that the partner is missing.
    if (!match)
        return;
    view.SetSel(match->nStart, match->nStart);
    view.ScrollCaret();
}

} // namespace

void AttachTagCommands(CEditView& view) {
    view.OnCommand(ID_EDIT_REMOVE_TAG, [&view] { OnRemoveTag(view); });
    view.OnCommand(ID_EDIT_SELECT_ELEMENT, [&view] { OnSelectElement(view); });
    view.OnCommand(ID_EDIT_CLOSE_TAG, [&view] { OnCloseCurrentTag(view); });
    view.OnCommand(ID_EDIT_MATCHING_TAG, [&view] { OnGoToMatchingTag(view); });
}
