#pragma once
// What the commands that read the tags back share: the reader over the view's text as the command
// found it, and the report of what was read (a `tag` event for the operator, a message for the user
// when there is nothing to act on).
#include "editor/ViewTagText.h"
#include "platform/Document.h"
#include "platform/Operator.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace tag_command {
using html::Element;
using html::ElementEnd;
using html::Tag;
using html::TagKind;
using html::TagReader;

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
constexpr Refusal kNoDialog{"no dialog", IDS_NO_DIALOG_FOR_TAG};
constexpr Refusal kUnknownElement{"unknown element", IDS_UNKNOWN_ELEMENT};

// A command's reading of the view: the reader over its text as it stands.
class TagCommand {
public:
    TagCommand(CEditView& view, UINT nCommand)
        : m_view(view), m_text(view), m_reader(m_text), m_nCommand(nCommand) {
        m_view.GetSel(m_nStart, m_nEnd);
    }

    // Tells the operator what was read (a `tag` event: the element, the file positions of the tags
    // found, why nothing was done) and the user why nothing was done.
    // extra: fields of the command's own (Edit Tag's dialog).
    void Report(const Tag* pStart, const Tag* pEnd, const Refusal* pRefusal = nullptr,
                const QJsonObject& extra = {}) {
        const Tag* pNamed = pStart ? pStart : pEnd;
        const QString element = pNamed ? QString::fromStdString(pNamed->Element()) : QString();
        QJsonObject fields{{"command", static_cast<int>(m_nCommand)},
                           {"element", pNamed ? QJsonValue(element) : QJsonValue()},
                           {"start", FilePositions(pStart)},
                           {"end", FilePositions(pEnd)},
                           {"reason", pRefusal ? QJsonValue(pRefusal->pszReason) : QJsonValue()}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            fields.insert(it.key(), it.value());
        Operator().Report("tag", fields);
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

    CEditView& m_view;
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

} // namespace tag_command
