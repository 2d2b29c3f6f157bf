#pragma once
// The program's main window: the remembering MDI frame with the toolbar, the status bar and the help
// commands.
#include "app/MDIRememberFrame.h"

#include <memory>

class CPreviewPane;

class CMainFrame : public CMDIRememberFrame {
    Q_OBJECT
public:
    CMainFrame();
    ~CMainFrame() override;

    // Configure Shortcuts: the dialog, then the new keys for the frame and every open view.
    void OnConfigureShortcuts();
    // View > Preview, made with the frame so that its remembered state applies with the bars'.
    CPreviewPane& Preview() const { return *m_pPreview; }

protected:
    bool OnCreate() override;

private:
    std::unique_ptr<CPreviewPane> m_pPreview;
};
