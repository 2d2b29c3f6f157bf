#include "editor/TagTyping.h"

#include "editor/ViewTagText.h"
#include "html/Completion.h"
#include "platform/EditView.h"
#include "platform/Profile.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <cctype>

using namespace html;

namespace {
// The list's separator: no name holds it.
constexpr char kSeparator = '\n';
// Keys that end a name: the list closes, and the key goes in as typed.
constexpr const char* kStopKeys = " \t>/=\"'<";

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == ':' || c == '_';
}
} // namespace

CTagTyping::CTagTyping(CEditView& view) : m_view(view) {}

void CTagTyping::Type(const QKeyEvent& event, const std::function<void()>& typeKey) {
    const QString text = event.text();
    const bool bPlain = !(event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)) &&
                        !m_view.isReadOnly() && !m_view.hasSelectedText() && text.size() == 1;
    const char key = bPlain ? static_cast<char>(text.front().toLatin1()) : 0;
    if (key && TypeOverCompletion(key, typeKey))
        return;
    m_completed = {};
    if (key == '/' && CharBeforeCaret() == '<')
        return AfterSlash(typeKey);
    if (key == '>')
        return AfterGreaterThan(typeKey);
    typeKey();
    if (key == '<')
        AfterLessThan();
    else if (key == ' ')
        AfterBlank();
}

void CTagTyping::AfterLessThan() {
    if (!GetProfileInt(profile::kCompletion))
        return;
    const CViewTagText text(m_view);
    ShowList(ElementNames(DocumentStandard(text), IsLowerCaseDocument(text)), false);
}

void CTagTyping::AfterSlash(const std::function<void()>& typeKey) {
    const bool bClose = GetProfileInt(profile::kCloseEndTag) != 0;
    const bool bComplete = GetProfileInt(profile::kCompletion) != 0;
    if (!bClose && !bComplete)
        return typeKey();
    const EndTagChoice choice = EndTagsAt(CViewTagText(m_view), Caret() - 1);
    if (!bClose || choice.names.empty()) {
        typeKey();
        if (!bComplete || choice.names.empty())
            return;
        // Each name with the '>' that ends its tag, so that taking one completes the tag.
        std::vector<std::string> endTags;
        for (const std::string& name : choice.names)
            endTags.push_back(name + '>');
        ShowList(endTags, true, choice.nPreferred);
        return;
    }
    // The slash and the end tag it completes are one step of the undo history.
    m_view.BeginUndoGroup();
    typeKey();
    const std::string endTag = choice.names[choice.nPreferred] + '>';
    m_completed = {Caret(), endTag, 0};
    m_view.ReplaceSel(endTag, true);
    m_view.EndUndoGroup();
}

bool CTagTyping::TypeOverCompletion(char key, const std::function<void()>& typeKey) {
    Completed& done = m_completed;
    const int nEnd = done.nStart + static_cast<int>(done.text.size());
    if (done.text.empty() || Caret() != nEnd || m_view.GetTextRange(done.nStart, nEnd) != done.text)
        return false;
    const auto fold = [](char c) { return std::toupper(static_cast<unsigned char>(c)); };
    if (fold(key) == fold(done.text[done.nTyped])) {
        // The key was put in with the rest: it is passed over.
        if (++done.nTyped == done.text.size())
            done = {};
        return true;
    }
    if (!IsNameCharacter(key))
        return false;
    // Another name is being written: what was put in of the end tag beyond the keys typed goes.
    const int nTypedEnd = done.nStart + static_cast<int>(done.nTyped);
    done = {};
    m_view.BeginUndoGroup();
    m_view.SetSel(nTypedEnd, nEnd);
    m_view.ReplaceSel({}, true);
    typeKey();
    m_view.EndUndoGroup();
    return true;
}

void CTagTyping::AfterGreaterThan(const std::function<void()>& typeKey) {
    if (!GetProfileInt(profile::kInsertEndTag))
        return typeKey();
    // The '>' and the end tag behind the caret are one step of the undo history.
    m_view.BeginUndoGroup();
    typeKey();
    const int nCaret = Caret();
    if (const std::optional<std::string> endTag = EndTagAfterStartTag(CViewTagText(m_view), nCaret)) {
        m_view.ReplaceSel(*endTag, true);
        m_view.SetSel(nCaret, nCaret);
    }
    m_view.EndUndoGroup();
}

void CTagTyping::AfterBlank() {
    const CViewTagText text(m_view);
    const std::optional<OpenStartTag> tag = StartTagBefore(text, Caret());
    if (!tag || !GetProfileInt(profile::kCompletion))
        return;
    ShowList(AttributeNames(DocumentStandard(text), tag->name, tag->attributes, IsLowerCaseDocument(text)),
             false);
}

void CTagTyping::ShowList(const std::vector<std::string>& names, bool bInOrder, size_t nSelected) {
    // QScintilla places its list on the screen that holds the caret, and fails with none there (a
    // hidden view, a window moved half off the desktop).
    const int nCaret = Caret();
    const QPoint caret(static_cast<int>(m_view.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL,
                                                             static_cast<long>(nCaret))),
                       static_cast<int>(m_view.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL,
                                                             static_cast<long>(nCaret))));
    if (names.empty() || !m_view.isVisible() ||
        !QGuiApplication::screenAt(m_view.viewport()->mapToGlobal(caret)))
        return;
    // Set before each list: QScintilla sets the case rule again whenever its lexer changes.
    m_view.SendScintilla(QsciScintillaBase::SCI_AUTOCSETSEPARATOR, static_cast<unsigned long>(kSeparator));
    m_view.SendScintilla(QsciScintillaBase::SCI_AUTOCSETIGNORECASE, 1UL);
    m_view.SendScintilla(QsciScintillaBase::SCI_AUTOCSETCHOOSESINGLE, 0UL);
    m_view.SendScintilla(QsciScintillaBase::SCI_AUTOCSETAUTOHIDE, 1UL);
    m_view.SendScintilla(QsciScintillaBase::SCI_AUTOCSETCANCELATSTART, 1UL);
    m_view.SendScintilla(QsciScintillaBase::SCI_AUTOCSTOPS, 0UL, kStopKeys);
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : std::string(1, kSeparator)) + name;
    m_view.SendScintilla(QsciScintillaBase::SCI_AUTOCSETORDER,
                         static_cast<unsigned long>(bInOrder ? QsciScintillaBase::SC_ORDER_CUSTOM
                                                             : QsciScintillaBase::SC_ORDER_PERFORMSORT));
    m_view.SendScintilla(QsciScintillaBase::SCI_AUTOCSHOW, 0UL, list.c_str());
    if (nSelected > 0)
        m_view.SendScintilla(QsciScintillaBase::SCI_AUTOCSELECT, 0UL, names[nSelected].c_str());
}

char CTagTyping::CharBeforeCaret() const {
    const int nCaret = Caret();
    return nCaret > 0 ? m_view.GetTextRange(nCaret - 1, nCaret)[0] : 0;
}

int CTagTyping::Caret() const {
    int nStart = 0;
    int nEnd = 0;
    m_view.GetSel(nStart, nEnd);
    return nEnd;
}
