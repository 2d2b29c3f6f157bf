#pragma once
// The main frame of a multiple-document program: the document windows in an MDI area, the menu of the
// active document type (or the frame's own while none is open), accelerators, toolbar and status bar,
// and the routing of commands: active view, its document, the document window, this frame, the app.
#include "platform/CmdTarget.h"
#include "platform/CommandSurface.h"

#include <QMainWindow>

#include <vector>

class CDocument;
class CMDIChildWnd;
class CRecentFileList;
class CStatusBar;
class QMdiArea;
class QMimeData;
class QToolBar;

// Show states of ActivateFrame.
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;
constexpr int SW_SHOWMINNOACTIVE = 7;

// What the frame asks of the application, which makes itself the frame's host (SetFrameHost) while it
// exists: the last target of the command route, the recent-file list of the File menu, and the opening of
// files dropped on the frame.
class CFrameHost {
public:
    virtual CCmdTarget* CommandTarget() = 0;
    virtual CRecentFileList* GetRecentFileList() const = 0;
    virtual CDocument* OpenDocumentFile(const QString& path) = 0;

protected:
    ~CFrameHost() = default;
};
void SetFrameHost(CFrameHost* pHost);
CFrameHost* GetFrameHost();

class CMDIFrameWnd : public QMainWindow, public CCmdTarget {
    Q_OBJECT
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    // Makes the frame from resource nID: title (string nID), menu, accelerators, then OnCreate.
    bool LoadFrame(UINT nIDResource);
    // Shows the frame in the given state.
    virtual void ActivateFrame(int nCmdShow = SW_SHOW);

    QMdiArea* MdiArea() const { return m_pMdiArea; }
    CMDIChildWnd* MDIGetActive() const;
    std::vector<CMDIChildWnd*> GetChildren() const;
    void AddChild(CMDIChildWnd* child);
    void ActivateChild(CMDIChildWnd* child);
    // Takes away a document window that never came to life (its document could not be read).
    void DestroyChild(CMDIChildWnd* child);
    // Asks every document to save its changes; false when one refused (nothing is closed then).
    bool SaveAllModified();
    // Closes every document window without asking again.
    void CloseAllDocuments();

    CCommandSurface& Commands() { return m_commands; }
    std::vector<CCmdTarget*> RoutingTargets() const;
    CStatusBar* GetStatusBar() const { return m_pStatusBar; }
    QToolBar* GetToolBar() const { return m_pToolBar; }

    // The state of the toolbar and the status bar (visibility, docking), kept in the profile section name.
    void SaveBarState(const CString& name) const;
    void LoadBarState(const CString& name);

    // The help commands of the framework.
    void OnHelpIndex();
    void OnHelpUsing();
    void OnHelp();
    void OnContextHelp();
    bool InHelpMode() const { return m_bHelpMode; }
    void ExitHelpMode();

    void OnUpdateFrameTitle();
    // The caret's line and column in the status bar (the frame does it when idle).
    void UpdateCaretPosition();
    // The status bar says while the active document is still loading, how far it is, and that it is
    // read-only until then.
    void UpdateLoadingText();
    // Files dropped on widget (a view) open as documents instead of going into its text.
    void AcceptFileDrops(QWidget* widget);
    void OpenDroppedFiles(const QMimeData* mime);

protected:
    // Makes the bars; false fails the creation.
    virtual bool OnCreate();
    // Closing asked for (the window's close button, Exit): true to go on and destroy the window.
    virtual bool OnClose();
    // The window is going away for good.
    virtual void OnDestroy();

    void CreateStandardBars(UINT nIDToolbar);

    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    CStatusBar* m_pStatusBar = nullptr;
    QToolBar* m_pToolBar = nullptr;
    UINT m_nIDResource = 0;

public:
    // Looks, once the event at hand is done, whether another program changed the child's file.
    void CheckFileLater(CMDIChildWnd* child);

private:
    void OnChildActivated();
    void ArrangeIcons();
    void RegisterFrameCommands();
    UINT HelpContextOfActiveWindow() const;

    QMdiArea* m_pMdiArea;
    CCommandSurface m_commands;
    bool m_bHelpMode = false;
    bool m_bDestroyed = false;
};
