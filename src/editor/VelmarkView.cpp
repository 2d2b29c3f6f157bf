#include "editor/VelmarkView.h"

#include "editor/Entities.h"
#include "editor/FixedTags.h"
#include "platform/Document.h"
#include "platform/FindReplaceDialog.h"
#include "platform/Print.h"
#include "resources/ids/Structure.h"
#include "resources/resource.h"

CVelmarkView::CVelmarkView(QWidget* parent) : CEditView(parent) {
    AttachFindReplace(*this);
    AttachPrinting(*this);
    AttachEntityCommands(*this);
    OnCommand(ID_EDIT_UNDO, [this] { OnEditUndo(); });
    OnUpdateCommand(ID_EDIT_UNDO, [this](CCmdUI& cmdUI) { OnUpdateEditUndo(cmdUI); });
    OnCommand(ID_REPEAT_TAGS, [this] { OnRepeatTags(); });
    OnUpdateCommand(ID_REPEAT_TAGS, [this](CCmdUI& cmdUI) { OnUpdateRepeatTags(cmdUI); });
    OnCommand(ID_EDIT_GOTO_LINE, [this] { OnGoToLine(); });
    for (const FixedTag& tag : FixedTags())
        OnCommand(tag.nCommand, [this, &tag] { InsertTags(tag.strOpen, tag.strClose, FALSE); });
    InitDisplaySettings();
}

CVelmarkView::~CVelmarkView() = default;

void CVelmarkView::InsertTags(CString open, CString close, BOOL atStart) {
    m_strLastOpen = std::move(open);
    m_strLastClose = std::move(close);
    if (atStart)
        m_nLastStart = m_nLastEnd = 0;
    else
        GetSel(m_nLastStart, m_nLastEnd);

    // The closing text goes in first so that m_nLastStart stays valid.
    SetSel(m_nLastEnd, m_nLastEnd);
    ScrollCaret();
    ReplaceSel(m_strLastClose, false);

    SetSel(m_nLastStart, m_nLastStart);
    ScrollCaret();
    ReplaceSel(m_strLastOpen, false);

    const int nOpen = static_cast<int>(m_strLastOpen.size());
    SetSel(m_nLastStart + nOpen, m_nLastEnd + nOpen);
    ScrollCaret();

    SetModify(false);
    if (CDocument* pDoc = GetDocument())
        pDoc->SetModifiedFlag();
}

void CVelmarkView::OnInitialUpdate() {
    CDocument* pDoc = GetDocument();
    if (pDoc && pDoc->TakeNewDocumentFlag())
        OnCmdMsg(ID_INSERT_STANDARD_TAGS);
    // Keeps Undo from offering to remove tags that the user did not insert.
    SetModify(true);
}

void CVelmarkView::OnEditUndo() {
    if (CanUndo()) {
        Undo();
        return;
    }
    // Tag removal: the opening text first, after which the closing text begins at m_nLastEnd.
    SetSel(m_nLastStart, m_nLastStart + static_cast<int>(m_strLastOpen.size()));
    ScrollCaret();
    ReplaceSel({}, false);

    SetSel(m_nLastEnd, m_nLastEnd + static_cast<int>(m_strLastClose.size()));
    ScrollCaret();
    ReplaceSel({}, false);

    SetSel(m_nLastStart, m_nLastEnd);
    ScrollCaret();
    if (CDocument* pDoc = GetDocument())
        pDoc->SetModifiedFlag();
}

void CVelmarkView::OnUpdateEditUndo(CCmdUI& cmdUI) {
    cmdUI.Enable(!GetModify() || CanUndo());
}

void CVelmarkView::OnRepeatTags() {
    const CString strOpen = m_strLastOpen;
    const CString strClose = m_strLastClose;
    InsertTags(strOpen, strClose, FALSE);
}

void CVelmarkView::OnUpdateRepeatTags(CCmdUI& cmdUI) {
    cmdUI.Enable(!m_strLastOpen.empty() || !m_strLastClose.empty());
}
