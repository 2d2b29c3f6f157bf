#pragma once
// The program's main window: the remembering MDI frame with the toolbar, the status bar, the help
// commands, Check Document's results panel and the preview pane.
#include "app/MDIRememberFrame.h"

#include <memory>

class CDocumentChecker;
class CResultsPanel;
class CPreviewPane;

class CMainFrame : public CMDIRememberFrame {
    Q_OBJECT
public:
    CMainFrame();
    ~CMainFrame() override;

    // Configure Shortcuts: the dialog, then the new keys for the frame and every open view.
    void OnConfigureShortcuts();
    // Check Document of the active document, and the results' Next and Previous Finding.
    void OnCheckDocument();
    CResultsPanel* GetResultsPanel() const { return m_pResults; }
    // View > Preview, made with the frame so that its remembered state applies with the bars'.
    CPreviewPane& Preview() const { return *m_pPreview; }

protected:
    bool OnCreate() override;

private:
    CResultsPanel* m_pResults = nullptr;
    std::unique_ptr<CDocumentChecker> m_pChecker;
    std::unique_ptr<CPreviewPane> m_pPreview;
};
