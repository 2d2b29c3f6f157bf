#pragma once
// The application: start-up, the two document types and the application's own commands.
#include "platform/MDIFrameWnd.h"
#include "platform/WinApp.h"

#include <QStringList>

class CMainFrame;
class CVelmarkView;

class CVelmarkApp : public CWinApp {
public:
    CVelmarkApp();
    ~CVelmarkApp() override;

    // Starts the program with its command line (without the program's name); false to end at once.
    bool InitInstance(const QStringList& arguments, int nCmdShow = SW_SHOW);

    CMainFrame* GetMainFrame() const;

private:
    void OnAppAbout();
    CVelmarkView* NewView();
};
