/*
 * Exposes an editor view's text to assistive clients through Qt's accessibility interfaces.
 * Clients speak in UTF-16 offsets while Scintilla speaks in byte positions, so a request is turned
 * into positions by PositionOf, answered with Scintilla messages, and its results turned back by
 * OffsetOf. Both conversions share a cached mark, a known position and offset pair, which edits
 * before it invalidate. In the other direction, the view's modification and update signals become
 * accessibility events. InstallEditViewAccessibility registers the factory through which Qt
 * obtains this interface for a view.
 */
#include "platform/EditViewAccessible.h"

#include "platform/Document.h"
#include "platform/EditView.h"

#include <algorithm>
#include <cstdlib>

namespace {
using Sci = QsciScintillaBase;
// QString counts UTF-16 code units, so offsets taken from this line index agree with the ones Qt
// passes in and expects back.
constexpr unsigned long kUtf16Index = Sci::SC_LINECHARACTERINDEX_UTF16;

// Returning null for any object that is not a CEditView lets Qt go on to the next factory. Qt
// takes ownership of the interface returned here.
QAccessibleInterface* EditViewFactory(const QString&, QObject* object) {
    auto* pView = qobject_cast<CEditView*>(object);
    return pView ? new CEditViewAccessible(pView) : nullptr;
}
} // namespace

// The local static runs its initialiser once, so repeated calls register nothing more. Call it
// before a view's interface is first requested, because Qt caches the interface it has made for an
// object.
void InstallEditViewAccessibility() {
    // Asked with the most derived class name first, so this factory answers before QScintilla's,
    // which knows only its base class.
    static const bool bInstalled = [] {
        QAccessible::installFactory(EditViewFactory);
        return true;
    }();
    (void)bInstalled;
}

CEditViewAccessible::CEditViewAccessible(CEditView* pView)
    : QAccessibleWidget(pView, QAccessible::EditableText) {
    // The connections use m_connections as their context object, so they end when it is destroyed
    // with this interface. Without it, the lambdas could run with a dangling this while the view
    // lives on.
    QObject::connect(pView, &QsciScintillaBase::SCN_MODIFIED, &m_connections,
                     [this](int nPos, int type, const char* text, int nLength, int, int, int, int, int, int) {
                         OnModified(nPos, type, text, nLength);
                     });
    QObject::connect(pView, &QsciScintillaBase::SCN_UPDATEUI, &m_connections, [this](int) { OnUpdateUi(); });
}

CEditViewAccessible::~CEditViewAccessible() = default;

// The constructor accepts nothing but a CEditView, which is what makes the unchecked cast valid.
// The widget must still exist when a method gets here.
CEditView& CEditViewAccessible::View() const {
    return *static_cast<CEditView*>(widget());
}

long CEditViewAccessible::Send(unsigned msg, unsigned long wParam, long lParam) const {
    return View().SendScintilla(msg, wParam, lParam);
}

// Each cast selects the address of the requested base within this object. A plain this returned as
// void* could point to the wrong base, and the caller has no means to adjust it.
void* CEditViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString CEditViewAccessible::text(QAccessible::Text type) const {
    // The document title stands in as the name when no accessible name was set on the widget and
    // the view has a document.
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty() && View().GetDocument())
        return View().GetDocument()->GetTitle();
    // The text itself is read through the text interface, a piece at a time.
    if (type == QAccessible::Value)
        return {};
    return QAccessibleWidget::text(type);
}

QAccessible::State CEditViewAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = View().isReadOnly();
    s.editable = !s.readOnly;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

// Converts a byte position to an offset by counting code units from a nearby known point. With
// "a", a two-byte "é" and a four-byte emoji at the start of a UTF-8 document, position 7 gives 1 +
// 1 + 2 = 4. Outside UTF-8 documents the clamped position is itself the offset.
int CEditViewAccessible::OffsetOf(int nPos) const {
    CEditView& view = View();
    nPos = std::clamp(nPos, 0, view.GetTextLength());
    if (!view.IsUtf8Document())
        return nPos;
    // The line lookups below depend on this index. Scintilla counts allocations, so it is
    // requested only when absent rather than on each call.
    if (!(Send(Sci::SCI_GETLINECHARACTERINDEX) & kUtf16Index))
        Send(Sci::SCI_ALLOCATELINECHARACTERINDEX, kUtf16Index);
    const auto line =
        static_cast<unsigned long>(Send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(nPos)));
    auto from = static_cast<int>(Send(Sci::SCI_POSITIONFROMLINE, line));
    auto fromOffset = static_cast<int>(Send(Sci::SCI_INDEXPOSITIONFROMLINE, line, kUtf16Index));
    // Start from the mark when it is nearer than the line start, which keeps nearby queries cheap
    // on very long lines. With a line start at 1000 and the mark at 5000, position 5010 needs 10
    // bytes counted instead of 4010.
    if (m_nMarkPos >= 0 && std::abs(nPos - m_nMarkPos) < nPos - from) {
        from = m_nMarkPos;
        fromOffset = m_nMarkOffset;
    }
    const int nLow = std::min(from, nPos);
    const int nHigh = std::max(from, nPos);
    const auto units =
        static_cast<int>(Send(Sci::SCI_COUNTCODEUNITS, static_cast<unsigned long>(nLow), nHigh));
    m_nMarkPos = nPos;
    // The mark may lie after nPos, and then the units between them are subtracted. From a mark at
    // position 5020 and offset 4820, ten ASCII bytes back gives 4810.
    m_nMarkOffset = fromOffset + (nPos >= from ? units : -units);
    return m_nMarkOffset;
}

int CEditViewAccessible::PositionOf(int nOffset) const {
    CEditView& view = View();
    const int length = view.GetTextLength();
    if (!view.IsUtf8Document())
        return std::clamp(nOffset, 0, length);
    // Besides giving the upper limit, characterCount allocates the line index that the next
    // lookups need, so it must come first.
    nOffset = std::clamp(nOffset, 0, characterCount());
    const auto line = static_cast<unsigned long>(
        Send(Sci::SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(nOffset), kUtf16Index));
    auto from = static_cast<int>(Send(Sci::SCI_POSITIONFROMLINE, line));
    auto fromOffset = static_cast<int>(Send(Sci::SCI_INDEXPOSITIONFROMLINE, line, kUtf16Index));
    // The same choice as in OffsetOf, measured in code units. On a line starting at offset 0 with
    // the mark at 4000, a request for 3990 walks 10 units back from the mark.
    if (m_nMarkPos >= 0 && std::abs(nOffset - m_nMarkOffset) < nOffset - fromOffset) {
        from = m_nMarkPos;
        fromOffset = m_nMarkOffset;
    }
    const int nPos = nOffset == fromOffset
                         ? from
                         : static_cast<int>(Send(Sci::SCI_POSITIONRELATIVECODEUNITS,
                                                 static_cast<unsigned long>(from), nOffset - fromOffset));
    m_nMarkPos = nPos;
    m_nMarkOffset = nOffset;
    return nPos;
}

int CEditViewAccessible::characterCount() const {
    CEditView& view = View();
    if (!view.IsUtf8Document())
        return view.GetTextLength();
    if (!(Send(Sci::SCI_GETLINECHARACTERINDEX) & kUtf16Index))
        Send(Sci::SCI_ALLOCATELINECHARACTERINDEX, kUtf16Index);
    // Lines are numbered from zero, so the line count names the line just past the last one, and
    // its index position is the end of the document.
    const auto lines = static_cast<unsigned long>(Send(Sci::SCI_GETLINECOUNT));
    return static_cast<int>(Send(Sci::SCI_INDEXPOSITIONFROMLINE, lines, kUtf16Index));
}

// Offsets are reported for a non-empty selection at index 0. Any other request yields 0 and 0.
void CEditViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    int nStart = 0;
    int nEnd = 0;
    View().GetSel(nStart, nEnd);
    if (selectionIndex != 0 || nStart == nEnd) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = OffsetOf(nStart);
    *endOffset = OffsetOf(nEnd);
}

int CEditViewAccessible::selectionCount() const {
    return View().hasSelectedText() ? 1 : 0;
}

// One selection is supported, so adding one replaces the current selection.
void CEditViewAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void CEditViewAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex != 0)
        return;
    // Collapsing onto the caret drops the selection without moving the caret or changing the text.
    const auto nCaret = static_cast<int>(Send(Sci::SCI_GETCURRENTPOS));
    View().SetSel(nCaret, nCaret);
}

void CEditViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    View().SetSel(PositionOf(startOffset), PositionOf(endOffset));
    View().ScrollCaret();
}

int CEditViewAccessible::cursorPosition() const {
    return OffsetOf(static_cast<int>(Send(Sci::SCI_GETCURRENTPOS)));
}

void CEditViewAccessible::setCursorPosition(int position) {
    const int nPos = PositionOf(position);
    View().SetSel(nPos, nPos);
    View().ScrollCaret();
}

// A copy of the bytes, which leaves the buffer's gap where it is (a pointer into the text would move it).
QString CEditViewAccessible::Decode(int nStart, int nEnd) const {
    const QByteArray bytes = View().bytes(nStart, nEnd);
    return View().DecodeText(bytes.constData(), nEnd - nStart);
}

QString CEditViewAccessible::text(int startOffset, int endOffset) const {
    const int nStart = PositionOf(startOffset);
    const int nEnd = PositionOf(endOffset);
    // A reversed range counts as empty; its ends are not swapped.
    if (nEnd <= nStart)
        return {};
    return Decode(nStart, nEnd);
}

// Finds the unit around nPos and returns it as byte positions, with nEnd just past its last byte.
// A character unit at the end of the document is empty.
void CEditViewAccessible::UnitAt(int nPos, QAccessible::TextBoundaryType boundaryType, int& nStart,
                                 int& nEnd) const {
    const int length = View().GetTextLength();
    const auto charStart = [this](int n) { return View().CharStart(n); };
    nPos = charStart(std::clamp(nPos, 0, length));
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        nStart = nPos;
        nEnd = static_cast<int>(Send(Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(nPos)));
        return;
    case QAccessible::WordBoundary:
        // The word that holds the character at nPos; any other character is a unit of its own.
        nEnd = static_cast<int>(Send(Sci::SCI_WORDENDPOSITION, static_cast<unsigned long>(nPos), 1));
        // The final argument 1 makes the search accept word characters alone, so an unmoved end
        // means that none stands at nPos. In "ab, c", position 1 yields 0 to 2, while position 2
        // is handled as a single character and yields 2 to 3.
        if (nEnd == nPos)
            UnitAt(nPos, QAccessible::CharBoundary, nStart, nEnd);
        else
            nStart = static_cast<int>(Send(Sci::SCI_WORDSTARTPOSITION, static_cast<unsigned long>(nPos), 1));
        return;
    case QAccessible::NoBoundary:
        nStart = 0;
        nEnd = length;
        return;
    default: { // lines, also for sentences and paragraphs
        const auto line =
            static_cast<unsigned long>(Send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(nPos)));
        const int nLineStart = static_cast<int>(Send(Sci::SCI_POSITIONFROMLINE, line));
        // A line's unit includes its line break, since it runs to the start of the next line. The
        // last line has no next one and ends with the document.
        const int nLineEnd = line + 1 < static_cast<unsigned long>(Send(Sci::SCI_GETLINECOUNT))
                                 ? static_cast<int>(Send(Sci::SCI_POSITIONFROMLINE, line + 1))
                                 : length;
        // Longer lines are handed out in pieces, which bounds how much text one request copies and
        // decodes.
        if (nLineEnd - nLineStart <= kPieceBytes) {
            nStart = nLineStart;
            nEnd = nLineEnd;
            return;
        }
        // Pieces are counted from the line start. A position two and a half pieces into the line
        // gives index 2, and the line end cuts the last piece short.
        const int nPiece = (nPos - nLineStart) / kPieceBytes;
        nStart = charStart(nLineStart + nPiece * kPieceBytes);
        nEnd = std::min(nLineEnd, charStart(nLineStart + (nPiece + 1) * kPieceBytes));
        return;
    }
    }
}

// The offsets are filled in first because text takes offsets. Its conversion back to positions is
// cheap, as the mark is already close by.
QString CEditViewAccessible::Unit(int nStart, int nEnd, int* startOffset, int* endOffset) const {
    *startOffset = OffsetOf(nStart);
    *endOffset = OffsetOf(nEnd);
    return text(*startOffset, *endOffset);
}

QString CEditViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
    int nStart = 0;
    int nEnd = 0;
    UnitAt(PositionOf(offset), boundaryType, nStart, nEnd);
    return Unit(nStart, nEnd, startOffset, endOffset);
}

QString CEditViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
    int nStart = 0;
    int nEnd = 0;
    UnitAt(PositionOf(offset), boundaryType, nStart, nEnd);
    if (nStart == 0) {
        *startOffset = *endOffset = 0;
        return {};
    }
    // Stepping back one character from the unit's start lands in the unit before it. In "ab cd",
    // offset 3 is in the word from 3 to 5, so the result is the space from 2 to 3.
    UnitAt(static_cast<int>(Send(Sci::SCI_POSITIONBEFORE, static_cast<unsigned long>(nStart))), boundaryType,
           nStart, nEnd);
    return Unit(nStart, nEnd, startOffset, endOffset);
}

QString CEditViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    int nStart = 0;
    int nEnd = 0;
    UnitAt(PositionOf(offset), boundaryType, nStart, nEnd);
    if (nEnd >= View().GetTextLength()) {
        *startOffset = *endOffset = OffsetOf(nEnd);
        return {};
    }
    // nEnd is both the starting point and an output here, which works because UnitAt takes its
    // position by value.
    UnitAt(nEnd, boundaryType, nStart, nEnd);
    return Unit(nStart, nEnd, startOffset, endOffset);
}

QRect CEditViewAccessible::characterRect(int offset) const {
    const auto nPos = static_cast<unsigned long>(PositionOf(offset));
    const auto x = static_cast<int>(Send(Sci::SCI_POINTXFROMPOSITION, 0, static_cast<long>(nPos)));
    const auto y = static_cast<int>(Send(Sci::SCI_POINTYFROMPOSITION, 0, static_cast<long>(nPos)));
    const auto nAfter = Send(Sci::SCI_POSITIONAFTER, nPos);
    const auto xAfter = static_cast<int>(Send(Sci::SCI_POINTXFROMPOSITION, 0, nAfter));
    const auto height = static_cast<int>(
        Send(Sci::SCI_TEXTHEIGHT, static_cast<unsigned long>(Send(Sci::SCI_LINEFROMPOSITION, nPos))));
    const QPoint topLeft = View().viewport()->mapToGlobal(QPoint(x, y));
    // At a line end the following position is on the next line, so the difference may be negative;
    // the width is then held at 1. Clients expect screen coordinates, hence the mapping from the
    // viewport.
    return {topLeft, QSize(std::max(1, xAfter - x), height)};
}

int CEditViewAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = View().viewport()->mapFromGlobal(point);
    const auto nPos = static_cast<int>(
        Send(Sci::SCI_POSITIONFROMPOINTCLOSE, static_cast<unsigned long>(local.x()), local.y()));
    // Scintilla returns a negative position when no text is close to the point, and that becomes
    // -1 for the client.
    return nPos < 0 ? -1 : OffsetOf(nPos);
}

void CEditViewAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // Scintilla takes the secondary position first and favours the second argument when both ends
    // don't fit, so the start of the range stays in view.
    Send(Sci::SCI_SCROLLRANGE, static_cast<unsigned long>(PositionOf(endIndex)), PositionOf(startIndex));
}

QString CEditViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

void CEditViewAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    CEditView& view = View();
    if (view.isReadOnly())
        return;
    // The edit goes through the view's selection, so whatever the user had selected is lost.
    // Insertion passes an empty range and deletion an empty text.
    view.SetSel(PositionOf(startOffset), PositionOf(endOffset));
    const QByteArray bytes = view.EncodeText(text);
    view.ReplaceSel(CString(bytes.constData(), static_cast<std::size_t>(bytes.size())), true);
}

void CEditViewAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void CEditViewAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

// The mark is checked before the early return because it must stay correct even when no client is
// listening. An edit exactly at the mark leaves the text before it unchanged, so the mark
// survives.
void CEditViewAccessible::OnModified(int nPos, int type, const char* text, int nLength) {
    // The mark holds only for the text before it.
    if (nPos < m_nMarkPos)
        m_nMarkPos = -1;
    if (!QAccessible::isActive() || nLength > kMaxChangeBytes)
        return;
    CEditView& view = View();
    // Events are built from the notifications sent before the change. The offset then refers to
    // the old text, and text about to be deleted can still be read from the buffer.
    if (type & Sci::SC_MOD_BEFOREINSERT) {
        QAccessibleTextInsertEvent event(&view, OffsetOf(nPos),
                                         text ? view.DecodeText(text, nLength) : QString());
        QAccessible::updateAccessibility(&event);
    } else if (type & Sci::SC_MOD_BEFOREDELETE) {
        QAccessibleTextRemoveEvent event(&view, OffsetOf(nPos), Decode(nPos, nPos + nLength));
        QAccessible::updateAccessibility(&event);
    }
}

void CEditViewAccessible::OnUpdateUi() {
    if (!QAccessible::isActive())
        return;
    const auto nCaret = static_cast<int>(Send(Sci::SCI_GETCURRENTPOS));
    const auto nAnchor = static_cast<int>(Send(Sci::SCI_GETANCHOR));
    // This signal also arrives for changes such as scrolling, so nothing is announced unless the
    // caret or anchor moved.
    if (nCaret == m_nCaret && nAnchor == m_nAnchor)
        return;
    CEditView& view = View();
    const int nCaretOffset = OffsetOf(nCaret);
    if (nAnchor != m_nAnchor || nAnchor != nCaret) {
        const int nAnchorOffset = OffsetOf(nAnchor);
        // Selection events carry their ends in ascending order. Selecting backwards from offset 10
        // to 4 reports 4 to 10, and the cursor event below reports 4.
        QAccessibleTextSelectionEvent event(&view, std::min(nCaretOffset, nAnchorOffset),
                                            std::max(nCaretOffset, nAnchorOffset));
        QAccessible::updateAccessibility(&event);
    }
    if (nCaret != m_nCaret) {
        QAccessibleTextCursorEvent event(&view, nCaretOffset);
        QAccessible::updateAccessibility(&event);
    }
    m_nCaret = nCaret;
    m_nAnchor = nAnchor;
}
