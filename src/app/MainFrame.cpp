/*
 * Connects the main window's commands to the parts that carry them out: the results panel, the
 * document checker, the preview and the shortcuts dialog. The constructor only registers handlers;
 * OnCreate builds the bars and then the parts, so the handlers look up the member pointers when
 * they run, not when they are registered. The checker and the search in files both show what they
 * find in the one results panel.
 */
#include "app/MainFrame.h"

#include "app/DocumentChecker.h"
#include "app/FindInFiles.h"
#include "app/PreviewPane.h"
#include "app/ResultsPanel.h"
#include "app/ShortcutsDlg.h"
#include "platform/Document.h"
#include "platform/EditView.h"
#include "platform/KeyBindings.h"
#include "platform/MDIChildWnd.h"
#include "platform/Operator.h"
#include "platform/StatusBar.h"
#include "resources/resource.h"

#include <QToolBar>

CMainFrame::CMainFrame() {
    OnCommand(ID_HELP_INDEX, [this] { OnHelpIndex(); });
    OnCommand(ID_DEFAULT_HELP, [this] { OnHelpIndex(); });
    OnCommand(ID_HELP_USING, [this] { OnHelpUsing(); });
    OnCommand(ID_HELP, [this] { OnHelp(); });
    OnCommand(ID_CONTEXT_HELP, [this] { OnContextHelp(); });
    OnUpdateCommand(ID_CONTEXT_HELP, [this](CCmdUI& cmdUI) { cmdUI.SetCheck(InHelpMode()); });
    OnCommand(ID_VIEW_SHORTCUTS, [this] { OnConfigureShortcuts(); });
    OnCommand(ID_VIEW_PREVIEW, [this] { m_pPreview->OnViewPreview(); });
    OnUpdateCommand(ID_VIEW_PREVIEW, [this](CCmdUI& cmdUI) { cmdUI.SetCheck(m_pPreview->IsOpen()); });
    OnCommand(ID_CHECK_DOCUMENT, [this] { OnCheckDocument(); });
    OnCommand(ID_EDIT_FIND_IN_FILES, [this] { OnFindInFiles(*this, *m_pResults); });
    // The check reads the whole text: a document still loading is checked once it is in.
    OnUpdateCommand(ID_CHECK_DOCUMENT, [this](CCmdUI& cmdUI) {
        const CEditView* view = MDIGetActive() ? MDIGetActive()->GetView() : nullptr;
        cmdUI.Enable(view && !view->IsLoading());
    });
    // One pass registers the command for the next finding, the other for the previous; bNext is
    // captured by value because it ends with its pass.
    for (const bool bNext : {true, false}) {
        const UINT nID = bNext ? ID_NEXT_FINDING : ID_PREVIOUS_FINDING;
        OnCommand(nID, [this, bNext] { m_pResults->GoToNeighbour(bNext); });
        OnUpdateCommand(nID,
                        [this](CCmdUI& cmdUI) { cmdUI.Enable(m_pResults && m_pResults->HasFindings()); });
    }
}

void CMainFrame::OnCheckDocument() {
    CMDIChildWnd* child = MDIGetActive();
    if (!child || !child->GetView() || child->GetView()->IsLoading())
        return;
    const CDocument* pDocument = child->GetDocument();
    m_pChecker->Check(*child->GetView(), pDocument ? pDocument->GetPathName() : QString());
}

void CMainFrame::OnConfigureShortcuts() {
    CShortcutsDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    // Done only after OK, and before the open views are gone through, so that they meet the
    // reloaded keys.
    Commands().ReloadAccelerators();
    for (CMDIChildWnd* child : GetChildren())
        if (child->GetView())
            ReleaseAcceleratorKeys(*child->GetView(), IDR_MAINFRAME);
}

// Defined here, where the checker and the preview are complete types, as deleting them requires.
CMainFrame::~CMainFrame() = default;

bool CMainFrame::OnCreate() {
    CreateStandardBars(IDR_MAINFRAME);
    if (!m_pToolBar || !m_pStatusBar)
        return false;
    // The toolbar may dock on any side; it starts at the top.
    m_pToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_pToolBar->setFloatable(true);
    m_pResults = new CResultsPanel(this);
    addDockWidget(Qt::BottomDockWidgetArea, m_pResults);
    m_pResults->hide();
    // Needs the panel to exist, as it keeps a reference to it. The panel is a child of this
    // window, and Qt deletes children after the window's own members are gone, so the checker goes
    // first.
    m_pChecker = std::make_unique<CDocumentChecker>(*m_pResults);
    m_pPreview = std::make_unique<CPreviewPane>(*this);
    return true;
}
