#pragma once
// The program's main window: the remembering MDI frame with the toolbar, the status bar and the help
// commands.
#include "app/MDIRememberFrame.h"

class CMainFrame : public CMDIRememberFrame {
    Q_OBJECT
public:
    CMainFrame();
    ~CMainFrame() override;

    // Configure Shortcuts: the dialog, then the new keys for the frame and every open view.
    void OnConfigureShortcuts();

protected:
    bool OnCreate() override;
};
