#include "platform/EditView.h"

#include <algorithm>

namespace {
// Only the notifications sent before a change are asked for. QScintilla answers the after-change
// notifications by counting characters from the start of the text (for accessibility), which made one
// insertion near the end of a large document cost hundreds of milliseconds.
constexpr int kModEventMask = QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;
} // namespace

CEditView::CEditView(QWidget* parent) : QsciScintilla(parent) {
    SendScintilla(SCI_SETMODEVENTMASK, kModEventMask);
    SendScintilla(SCI_SETEOLMODE, SC_EOL_CRLF);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int type, const char*, int, int, int, int, int, int, int) { OnTextModified(type); });
}

CEditView::~CEditView() = default;

void CEditView::OnTextModified(int modificationType) {
    if (modificationType & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE))
        m_bModify = true;
}

void CEditView::GetSel(int& nStart, int& nEnd) const {
    nStart = static_cast<int>(SendScintilla(SCI_GETSELECTIONSTART));
    nEnd = static_cast<int>(SendScintilla(SCI_GETSELECTIONEND));
}

void CEditView::SetSel(int nStart, int nEnd) {
    const int length = GetTextLength();
    if (nEnd < 0)
        nEnd = length;
    nStart = std::clamp(nStart, 0, length);
    nEnd = std::clamp(nEnd, 0, length);
    SendScintilla(SCI_SETANCHOR, static_cast<unsigned long>(nStart));
    SendScintilla(SCI_SETCURRENTPOS, static_cast<unsigned long>(nEnd));
}

void CEditView::ScrollCaret() { SendScintilla(SCI_SCROLLCARET); }

void CEditView::ReplaceSel(const CString& text, bool bCanUndo) {
    int nStart = 0;
    int nEnd = 0;
    GetSel(nStart, nEnd);
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(nStart), static_cast<long>(nEnd));
    if (bCanUndo) {
        SendScintilla(SCI_BEGINUNDOACTION);
        SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(text.size()), text.data());
        SendScintilla(SCI_ENDUNDOACTION);
    } else {
        // The undo history must go as well: its positions no longer match the text.
        SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
        SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(text.size()), text.data());
        SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
        SendScintilla(SCI_EMPTYUNDOBUFFER);
    }
    SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(nStart + static_cast<int>(text.size())));
}

bool CEditView::CanUndo() const { return SendScintilla(SCI_CANUNDO) != 0; }

void CEditView::Undo() { SendScintilla(SCI_UNDO); }

int CEditView::GetTextLength() const { return static_cast<int>(SendScintilla(SCI_GETLENGTH)); }

const char* CEditView::GetTextPointer() const {
    return static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
}

QByteArray CEditView::GetTextBytes() const { return QByteArray(GetTextPointer(), GetTextLength()); }

void CEditView::SetTextBytes(const QByteArray& bytes) {
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    SendScintilla(SCI_CLEARALL);
    // Sizing the buffer first spares the copies of a growing gap buffer.
    SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(bytes.size() + 1));
    SendScintilla(SCI_APPENDTEXT, static_cast<uintptr_t>(bytes.size()), bytes.constData());
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETEMPTYSELECTION, 0UL);
}
