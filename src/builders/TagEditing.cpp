#include "builders/TagEditing.h"

#include "editor/TagCommand.h"
#include "html/ElementCatalogue.h"
#include "html/Standards.h"
#include "resources/resource.h"

#include <map>

using namespace tag_command;
using html::UpperCase;

namespace {

std::map<UINT, RegisteredEditor>& Editors() {
    static std::map<UINT, RegisteredEditor> editors;
    return editors;
}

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

// The new start tag in the document's bytes: the dialog's own attributes as the builder wrote them,
// then those it does not know as they were written.
CString NewStartTag(CVelmarkView& view, const TagEdit& edit) {
    const CString own = edit.after.substr(0, edit.after.size() - 1); // without its '>'
    return view.CommandBytes(own) + UnreadAsWritten(edit.unread) + ">";
}

// The caret keeps its place; inside the tag, its distance from the tag's end (before the '>' stays
// before it).
int CaretAfter(int nCaret, const Tag& tag, int nNewLength) {
    if (nCaret <= tag.nStart)
        return nCaret;
    if (nCaret >= tag.nEnd)
        return nCaret + nNewLength - (tag.nEnd - tag.nStart);
    return std::max(tag.nStart + 1, tag.nStart + nNewLength - (tag.nEnd - nCaret));
}

void Replace(CVelmarkView& view, const Tag& tag, const CString& text, int nCaret) {
    view.SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
    view.SetSel(tag.nStart, tag.nEnd);
    view.ReplaceSel(text, true);
    view.SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
    const int nAt = CaretAfter(nCaret, tag, static_cast<int>(text.size()));
    view.SetSel(nAt, nAt);
    view.ScrollCaret();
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
    const html::ElementBuilder* pBuilder =
        catalogue.ChooseDialog(tag->Element(), UpperNames(*tag), html::DocumentStandard(command.m_text),
                               [](UINT nCommand) { return FindTagEditor(nCommand).has_value(); });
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
    const std::optional<TagEdit> edit = editor->editor(view, tag->Element(), tag->attributes, editor->pszTag);
    // Cancelled, or confirmed as it was read: the text stays byte for byte as it is.
    if (!edit || edit->after == edit->before || edit->after.empty())
        return;
    Replace(view, *tag, NewStartTag(view, *edit), command.m_nEnd);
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

bool SameElement(const CString& startTag, const std::string& element) {
    const std::optional<Tag> tag = html::ParseTag(startTag);
    return tag && tag->Element() == element;
}

void RegisterTagEditor(UINT nCommand, TagEditor editor, const char* pszTag) {
    Editors()[nCommand] = {editor, pszTag};
}

std::optional<RegisteredEditor> FindTagEditor(UINT nCommand) {
    const auto it = Editors().find(nCommand);
    return it == Editors().end() ? std::nullopt : std::optional(it->second);
}

void AttachTagEditing(CVelmarkView& view) {
    view.OnCommand(ID_EDIT_TAG, [&view] { OnEditTag(view); });
}
