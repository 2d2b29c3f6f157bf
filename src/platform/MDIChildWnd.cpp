#include "platform/MDIChildWnd.h"

#include "platform/Document.h"
#include "platform/EditView.h"
#include "platform/Resources.h"
#include "resources/resource.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenu>

CMDIChildWnd::CMDIChildWnd(CMultiDocTemplate& docTemplate, UINT nIDTemplate,
                           std::unique_ptr<CDocument> document, CEditView* view)
    : m_template(docTemplate), m_nIDTemplate(nIDTemplate), m_document(std::move(document)), m_pView(view) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view);
    // The window menu's own keys (Ctrl+W closes, Ctrl+F6 moves on) belong to the program's accelerators.
    if (QMenu* menu = systemMenu())
        for (QAction* action : menu->actions())
            action->setShortcuts({});
    setWindowIcon(QIcon(QString(":/icons/doc%1.svg").arg(nIDTemplate)));
    m_document->m_onChanged = [this] { UpdateTitle(); };
    OnCommand(ID_FILE_CLOSE, [this] {
        if (m_document->SaveModified())
            CloseWithoutAsking();
    });
}

CMDIChildWnd::~CMDIChildWnd() {
    // The view goes before its document, which it may still refer to while it is destroyed.
    m_document->m_onChanged = nullptr;
    delete widget();
}

void CMDIChildWnd::CloseWithoutAsking() {
    m_bAsked = true;
    close();
}

void CMDIChildWnd::UpdateTitle() {
    setWindowTitle(m_document->GetTitle() + "[*]");
    setWindowModified(m_document->IsModified());
    if (m_onTitleChanged)
        m_onTitleChanged();
}

void CMDIChildWnd::closeEvent(QCloseEvent* event) {
    if (!m_bAsked && !m_document->SaveModified()) {
        event->ignore();
        return;
    }
    m_bAsked = true;
    QMdiSubWindow::closeEvent(event);
}
