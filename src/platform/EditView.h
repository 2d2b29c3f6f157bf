#pragma once
// The edit view: a QScintilla control offering the multi-line edit operations the program relies on.
// Positions are byte offsets into the document (a CR LF line break counts two); positions beyond the
// end are clamped. The modify flag is the program's own marker: every change of the text sets it,
// whoever makes it (typing, cut, paste, a replacement, the control's own undo).
#include "platform/CString.h"
#include "platform/CmdTarget.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArray>

class CDocument;

class CEditView : public QsciScintilla, public CCmdTarget {
    Q_OBJECT
public:
    explicit CEditView(QWidget* parent = nullptr);
    ~CEditView() override;

    // Largest text the view takes; kept for LimitText, the view itself sets no smaller limit.
    static constexpr int nMaxSize = 0x7fffffff;

    // EM_GETSEL: start is the lower and end the higher position, whatever the direction of the selection.
    void GetSel(int& nStart, int& nEnd) const;
    // EM_SETSEL: the anchor at nStart and the caret at nEnd; nStart == nEnd puts only the caret.
    // An end of -1 means the end of the text. Does not scroll.
    void SetSel(int nStart, int nEnd);
    // EM_SCROLLCARET
    void ScrollCaret();
    // EM_REPLACESEL: replaces the selection with the bytes of text; the caret ends after them.
    // With bCanUndo false the control afterwards has nothing to undo.
    void ReplaceSel(const CString& text, bool bCanUndo);
    // EM_GETMODIFY / EM_SETMODIFY
    bool GetModify() const { return m_bModify; }
    void SetModify(bool bModify) { m_bModify = bModify; }
    // EM_CANUNDO / EM_UNDO: the control's own undo, which may span several levels.
    bool CanUndo() const;
    void Undo();
    // EM_LIMITTEXT
    void LimitText(int nMax) { m_nLimit = nMax; }
    int GetLimitText() const { return m_nLimit; }

    int GetTextLength() const;
    // The whole text as bytes, and replacing it in one step with nothing left to undo (loading a file).
    QByteArray GetTextBytes() const;
    void SetTextBytes(const QByteArray& bytes);
    // Direct read access to the text without a copy; valid until the next change.
    const char* GetTextPointer() const;

    // The document this view shows; the framework sets it when it creates the view.
    CDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CDocument* pDocument) { m_pDocument = pDocument; }

private:
    void OnTextModified(int modificationType);

    bool m_bModify = false;
    int m_nLimit = nMaxSize;
    CDocument* m_pDocument = nullptr;
};
