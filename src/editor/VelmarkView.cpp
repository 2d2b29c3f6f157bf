#include "editor/VelmarkView.h"

#include "editor/Entities.h"
#include "editor/TagCommands.h"
#include "html/FixedTags.h"
#include "platform/Document.h"
#include "platform/EditViewAccessible.h"
#include "platform/FindReplaceDialog.h"
#include "platform/MenuData.h"
#include "platform/Print.h"
#include "platform/Profile.h"
#include "platform/TextEncoding.h"
#include "resources/ids/Structure.h"
#include "resources/resource.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <memory>

CVelmarkView::CVelmarkView(QWidget* parent) : CEditView(parent) {
    InstallEditViewAccessibility();
    AttachFindReplace(*this);
    AttachPrinting(*this);
    AttachEntityCommands(*this);
    OnCommand(ID_EDIT_UNDO, [this] { OnEditUndo(); });
    OnUpdateCommand(ID_EDIT_UNDO, [this](CCmdUI& cmdUI) { OnUpdateEditUndo(cmdUI); });
    OnCommand(ID_EDIT_REDO, [this] { OnEditRedo(); });
    OnCommand(ID_REPEAT_TAGS, [this] { OnRepeatTags(); });
    OnUpdateCommand(ID_REPEAT_TAGS, [this](CCmdUI& cmdUI) { OnUpdateRepeatTags(cmdUI); });
    OnCommand(ID_EDIT_GOTO_LINE, [this] { OnGoToLine(); });
    AttachTagCommands(*this);
    for (const FixedTag& tag : FixedTags())
        OnCommand(tag.nCommand, [this, &tag] { InsertCommandTags(tag.strOpen, tag.strClose, FALSE); });
    InitDisplaySettings();
}

CVelmarkView::~CVelmarkView() = default;

void CVelmarkView::keyPressEvent(QKeyEvent* event) {
    m_tagTyping.Type(*event, [this, event] { CEditView::keyPressEvent(event); });
}

void CVelmarkView::InsertTags(CString open, CString close, BOOL atStart) {
    m_strLastOpen = std::move(open);
    m_strLastClose = std::move(close);
    if (atStart)
        m_nLastStart = m_nLastEnd = 0;
    else
        GetSel(m_nLastStart, m_nLastEnd);

    // Both texts make one step of the undo history.
    BeginUndoGroup();
    // The closing text goes in first so that m_nLastStart stays valid.
    SetSel(m_nLastEnd, m_nLastEnd);
    ScrollCaret();
    ReplaceSel(m_strLastClose, true);

    SetSel(m_nLastStart, m_nLastStart);
    ScrollCaret();
    ReplaceSel(m_strLastOpen, true);
    EndUndoGroup();

    SelectInsertion();
    if (CDocument* pDoc = GetDocument())
        pDoc->SetModifiedFlag();
}

CString CVelmarkView::CommandBytes(const CString& text) const {
    return WithLineEnds(EncodeText(QString::fromStdString(text)), LineEnd().c_str()).toStdString();
}

void CVelmarkView::InsertCommandTags(const CString& open, const CString& close, BOOL atStart) {
    InsertTags(CommandBytes(open), CommandBytes(close), atStart);
}

void CVelmarkView::SelectInsertion() {
    const int nOpen = static_cast<int>(m_strLastOpen.size());
    SetSel(m_nLastStart + nOpen, m_nLastEnd + nOpen);
    ScrollCaret();
    SetModify(false);
}

void CVelmarkView::OnInitialUpdate() {
    CDocument* pDoc = GetDocument();
    // The new document's flag is taken either way: the standard tags are asked for only once.
    if (pDoc && pDoc->TakeNewDocumentFlag() && GetProfileInt(profile::kStandardTags) != 0)
        OnCmdMsg(ID_INSERT_STANDARD_TAGS);
    // Keeps Undo from offering to remove tags that the user did not insert.
    SetModify(true);
}

void CVelmarkView::OnEditUndo() {
    // The modify flag clear: nothing has changed the text since the insertion, whose step is the last.
    const bool bTagRemoval = !GetModify();
    const bool bTagStep = !m_strLastOpen.empty() || !m_strLastClose.empty();
    if (!bTagRemoval || bTagStep) {
        m_bUndoing = true;
        Undo();
        m_bUndoing = false;
    }
    if (!bTagRemoval) {
        if (m_nRedoToTags >= 0)
            ++m_nRedoToTags;
        return;
    }
    // The removal leaves the text that had been wrapped selected, and the flag set (by the change):
    // the next Undo goes on into the history before the insertion.
    SetSel(m_nLastStart, m_nLastEnd);
    ScrollCaret();
    SetModify(true);
    m_nRedoToTags = bTagStep ? 0 : -1;
}

void CVelmarkView::OnEditRedo() {
    if (!CanRedo() || isReadOnly())
        return;
    m_bUndoing = true;
    Redo();
    m_bUndoing = false;
    if (m_nRedoToTags > 0) {
        --m_nRedoToTags;
    } else if (m_nRedoToTags == 0) {
        // The tags are back: as right after their insertion, so that Undo removes them again.
        m_nRedoToTags = -1;
        SelectInsertion();
    }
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

void CVelmarkView::contextMenuEvent(QContextMenuEvent* event) {
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (!menu)
        return;
    menu->addSeparator();
    connect(menu->addAction(CommandTooltip(ID_EDIT_TAG) + "..."), &QAction::triggered, this,
            [this] { OnCmdMsg(ID_EDIT_TAG); });
    menu->exec(event->globalPos());
}
