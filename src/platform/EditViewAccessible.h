#pragma once
// What assistive technology sees of an edit view: an editable text with the document's title as its
// name, the caret, the selection and any range of the text, offsets counted in UTF-16 units of the
// whole text as Qt's accessibility expects. QScintilla's own interface answers its updates by counting
// characters from the start of the text on every paint that follows a change; this one never walks
// from the start. A UTF-8 text keeps Scintilla's index of the line starts in UTF-16 units (made on the
// first query, then kept up to date by the control), and an offset is counted from its line's start or
// from the last offset counted, whichever is nearer. In a single-byte text a byte is one unit.
#include <QAccessibleWidget>

class CEditView;

// Makes every edit view answer with the interface below; the view of a document window calls it when
// it is made (the interface reads the view, so the edit view itself cannot).
void InstallEditViewAccessibility();

class CEditViewAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit CEditViewAccessible(CEditView* pView);
    ~CEditViewAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    // Lines longer than kPieceBytes are given in pieces of about that size, so that a document of one
    // long line is never read whole for the line at the caret.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

    // Byte positions and offsets, converted both ways.
    int OffsetOf(int nPos) const;
    int PositionOf(int nOffset) const;

    static constexpr int kPieceBytes = 4096;
    // Changes larger than this are announced by the caret's move alone, not with their text.
    static constexpr int kMaxChangeBytes = 1 << 16;

private:
    CEditView& View() const;
    long Send(unsigned msg, unsigned long wParam = 0, long lParam = 0) const;
    // The range [start, end) in bytes of the text unit of that kind around nPos.
    void UnitAt(int nPos, QAccessible::TextBoundaryType boundaryType, int& nStart, int& nEnd) const;
    QString Decode(int nStart, int nEnd) const;
    QString Unit(int nStart, int nEnd, int* startOffset, int* endOffset) const;
    void OnModified(int nPos, int type, const char* text, int nLength);
    void OnUpdateUi();

    // The last conversion, a starting point for the next one near it; nPos -1 when a change before it
    // made it useless.
    mutable int m_nMarkPos = -1;
    mutable int m_nMarkOffset = 0;
    // The caret and selection last announced.
    int m_nCaret = -1;
    int m_nAnchor = -1;
    // Owns the connections to the view's signals, which go with this interface.
    QObject m_connections;
};
