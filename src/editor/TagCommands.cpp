#include "editor/TagCommands.h"

#include "editor/VelmarkView.h"
#include "editor/ViewTagText.h"
#include "platform/Document.h"
#include "platform/Operator.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"
#include "resources/resource.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace html;

namespace {

// The reasons a `tag` event gives when a command found nothing to act on, each with the message the
// user reads.
struct Refusal {
    const char* pszReason;
    UINT nMessage;
};
constexpr Refusal kNoTag{"no tag", IDS_NO_TAG_AT_CARET};
constexpr Refusal kNoElement{"no element", IDS_NO_ELEMENT_AROUND};
constexpr Refusal kNoOpenElement{"no open element", IDS_NO_OPEN_ELEMENT};
constexpr Refusal kInTag{"in a tag", IDS_CARET_IN_TAG};
constexpr Refusal kNoEndTag{"no end tag", IDS_NO_END_TAG};
constexpr Refusal kNoStartTag{"no start tag", IDS_NO_START_TAG};

// A command's reading of the view: the reader over its text as it stands.
class TagCommand {
public:
    TagCommand(CVelmarkView& view, UINT nCommand)
        : m_view(view), m_text(view), m_reader(m_text), m_nCommand(nCommand) {
        m_view.GetSel(m_nStart, m_nEnd);
    }

    // Tells the operator what was read (a `tag` event: the element, the file positions of the tags
    // found, why nothing was done) and the user why nothing was done.
    void Report(const Tag* pStart, const Tag* pEnd, const Refusal* pRefusal = nullptr) {
        const Tag* pNamed = pStart ? pStart : pEnd;
        const QString element = pNamed ? QString::fromStdString(pNamed->Element()) : QString();
        Operator().Report("tag", {{"command", static_cast<int>(m_nCommand)},
                                  {"element", pNamed ? QJsonValue(element) : QJsonValue()},
                                  {"start", FilePositions(pStart)},
                                  {"end", FilePositions(pEnd)},
                                  {"reason", pRefusal ? QJsonValue(pRefusal->pszReason) : QJsonValue()}});
        if (!pRefusal)
            return;
        QString message = LoadQString(pRefusal->nMessage);
        message.replace("%1", element);
        AfxMessageBox(message.toStdString(), MB_OK | MB_ICONINFORMATION);
    }
    void Report(const Element& element, const Refusal* pRefusal = nullptr) {
        Report(&element.startTag, element.end.endTag ? &*element.end.endTag : nullptr, pRefusal);
    }

    // The element a command acts on: with a whole element selected that one, else the element of the
    // tag at the caret or the innermost one around the selection.
    std::optional<Element> ElementHere() const {
        if (m_nStart != m_nEnd)
            if (std::optional<Tag> tag = m_reader.TagAt(m_nStart);
                tag && tag->kind == TagKind::Start && tag->nStart == m_nStart) {
                Element element{*tag, m_reader.EndOf(*tag, m_text.Length())};
                if (Extent(element) == m_nEnd)
                    return element;
            }
        return m_reader.ElementAround(m_nStart, m_nEnd, 0);
    }
    // Where an element ends; one never ended runs to the end of the text.
    int Extent(const Element& element) const {
        return element.end.how == ElementEnd::How::Unknown ? m_text.Length() : element.Extent();
    }
    // The text changed: the document is modified.
    void Changed() const {
        if (CDocument* pDoc = m_view.GetDocument())
            pDoc->SetModifiedFlag();
    }

    CVelmarkView& m_view;
    const CViewTagText m_text;
    const TagReader m_reader;
    const UINT m_nCommand;
    int m_nStart = 0;
    int m_nEnd = 0;

private:
    QJsonValue FilePositions(const Tag* pTag) const {
        if (!pTag)
            return QJsonValue();
        return QJsonArray{m_view.ToFilePosition(pTag->nStart), m_view.ToFilePosition(pTag->nEnd)};
    }
};

void OnRemoveTag(CVelmarkView& view) {
    TagCommand command(view, ID_EDIT_REMOVE_TAG);
    const std::optional<Element> element = command.ElementHere();
    if (!element) {
        command.Report(nullptr, nullptr, &kNoElement);
        return;
    }
    command.Report(*element);
    const Tag& start = element->startTag;
    const int nStartLength = start.nEnd - start.nStart;
    int nContentEnd = command.Extent(*element);
    // One undo step; the end tag goes first so that the start tag's position stays valid.
    view.SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
    if (const std::optional<Tag>& end = element->end.endTag) {
        view.SetSel(end->nStart, end->nEnd);
        view.ReplaceSel({}, true);
        nContentEnd = end->nStart;
    }
    view.SetSel(start.nStart, start.nEnd);
    view.ReplaceSel({}, true);
    view.SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
    view.SetSel(start.nStart, std::max(start.nStart, nContentEnd - nStartLength));
    view.ScrollCaret();
    command.Changed();
}

void OnSelectElement(CVelmarkView& view) {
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

void OnCloseCurrentTag(CVelmarkView& view) {
    TagCommand command(view, ID_EDIT_CLOSE_TAG);
    const int nCaret = command.m_nEnd;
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

void OnGoToMatchingTag(CVelmarkView& view) {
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
    if (!match)
        return;
    view.SetSel(match->nStart, match->nStart);
    view.ScrollCaret();
}

} // namespace

void AttachTagCommands(CVelmarkView& view) {
    view.OnCommand(ID_EDIT_REMOVE_TAG, [&view] { OnRemoveTag(view); });
    view.OnCommand(ID_EDIT_SELECT_ELEMENT, [&view] { OnSelectElement(view); });
    view.OnCommand(ID_EDIT_CLOSE_TAG, [&view] { OnCloseCurrentTag(view); });
    view.OnCommand(ID_EDIT_MATCHING_TAG, [&view] { OnGoToMatchingTag(view); });
}
