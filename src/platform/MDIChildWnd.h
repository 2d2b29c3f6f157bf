#pragma once
// A document window: an MDI child holding the one view of its document. It owns the document and
// handles Close (57602), which asks the document to save its changes first.
#include "platform/CmdTarget.h"

#include <QMdiSubWindow>

#include <functional>
#include <memory>

class CDocument;
class CEditView;
class CMultiDocTemplate;

class CMDIChildWnd : public QMdiSubWindow, public CCmdTarget {
    Q_OBJECT
public:
    // nIDTemplate: the resource number of docTemplate (menu, icon, help context).
    CMDIChildWnd(CMultiDocTemplate& docTemplate, UINT nIDTemplate, std::unique_ptr<CDocument> document,
                 CEditView* view);
    ~CMDIChildWnd() override;

    CMultiDocTemplate& GetTemplate() const { return m_template; }
    UINT GetTemplateID() const { return m_nIDTemplate; }
    CDocument* GetDocument() const { return m_document.get(); }
    CEditView* GetView() const { return m_pView; }

    // Closes without asking again (the document's changes have been dealt with).
    void CloseWithoutAsking();
    // Shows the document's title, with a mark while it is modified.
    void UpdateTitle();

    // Told when the title or the modified mark changes.
    std::function<void()> m_onTitleChanged;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CMultiDocTemplate& m_template;
    UINT m_nIDTemplate;
    std::unique_ptr<CDocument> m_document;
    CEditView* m_pView;
    bool m_bAsked = false;
};
