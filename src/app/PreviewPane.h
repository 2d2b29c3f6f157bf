#pragma once
// View > Preview (32970, F12): a pane beside the document windows showing the active document's page as
// the editor holds it, unsaved changes included, in a browser engine loaded on first use (a plugin
// library, platform/PreviewEngine.h), so that the program costs nothing more until the pane is opened.
// The page follows a pause in the typing and keeps its scroll position; when the caret moves to another
// element the page brings that element into view. A document larger than kLiveLimit is shown again only
// when it is saved, and the pane says so. What the page may load or run comes from Preferences.
#include "app/PreviewElement.h"
#include "platform/PreviewEngine.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class CEditView;
class CMDIFrameWnd;
class QDockWidget;
class QLabel;
class QPluginLoader;

class CPreviewPane : public QObject {
    Q_OBJECT
public:
    // Documents up to this size follow the typing; larger ones follow their saves.
    static constexpr int kLiveLimit = 4 * 1024 * 1024;
    // The pause after a change or a caret move before the page follows it.
    static constexpr int kPauseMs = 300;

    explicit CPreviewPane(CMDIFrameWnd& frame);
    ~CPreviewPane() override;

    bool IsOpen() const;
    // The command: opens or closes the pane; when the engine cannot be loaded, says what to install.
    void OnViewPreview();
    // The settings may have changed: an open page is shown again when what it may do has.
    void OnSettingsChanged();

    QDockWidget* Dock() const { return m_pDock; }
    // The page, once the engine has been loaded.
    IPreviewPage* Page() const { return m_pPage.get(); }
    // The line above the page: what it lacks or leaves out, empty when nothing.
    QString Notice() const;

private:
    void OnVisibilityChanged(bool bVisible);
    // Loads the engine and makes the page; false with the package to install.
    bool Start(QString& missing);
    // Follows the active document window.
    void Follow();
    void Watch(CEditView* view);
    void Later();
    void Refresh();
    void ShowText();
    void ScrollToCaret();
    void UpdateNotice();
    bool IsLive() const;

    CMDIFrameWnd& m_frame;
    QDockWidget* m_pDock;
    QLabel* m_pNotice;
    std::unique_ptr<QPluginLoader> m_pLoader;
    IPreviewEngine* m_pEngine = nullptr;
    std::unique_ptr<IPreviewPage> m_pPage;
    QString m_strMissing;
    QPointer<CEditView> m_pView;
    QMetaObject::Connection m_changes;
    QMetaObject::Connection m_caretMoves;
    QMetaObject::Connection m_saves;
    QTimer m_pause;
    bool m_bTextChanged = false;
    bool m_bCaretMoved = false;
    PreviewElement m_caretElement;
    // What the page shown last was allowed.
    PreviewSafety m_safety;
};
