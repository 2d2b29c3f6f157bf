#pragma once
// A preview page in Qt WebEngine, kept to local files: the document comes from the editor's text through
// a scheme of its own, whose other paths are the local files beside it; requests to the network are
// refused and counted unless allowed; scripts run only when allowed; nothing the page asks for (new
// windows, downloads, permissions, dialogs, navigation by its links) is granted.
#include "platform/PreviewEngine.h"

#include <QPointF>
#include <QPointer>
#include <QUrl>

class CPreviewSchemeHandler;
class CPreviewRequestFilter;
class CPreviewWebPage;
class QWebEngineProfile;
class QWebEngineView;

// The scheme of the document: its path is the document's file path.
inline constexpr char kPreviewScheme[] = "velmark-preview";

class CWebPreviewPage : public IPreviewPage {
public:
    CWebPreviewPage(QWidget* parent, const PreviewSafety& safety);
    ~CWebPreviewPage() override;

    QWidget* Widget() override;
    void Show(const QByteArray& html, const QByteArray& charset, const QString& path) override;
    void ScrollToElement(const QByteArray& tag, int index) override;
    void SetSafety(const PreviewSafety& safety) override;
    int BlockedRequests() const override;
    bool IsLoaded() const override { return m_bLoaded; }

private:
    void ApplySafety();
    void OnLoadFinished();
    void Changed() const;

    PreviewSafety m_safety;
    // Declared first so that they go last: the profile must outlive the page and view that use it.
    std::unique_ptr<CPreviewSchemeHandler> m_pHandler;
    std::unique_ptr<CPreviewRequestFilter> m_pFilter;
    std::unique_ptr<QWebEngineProfile> m_pProfile;
    QPointer<QWebEngineView> m_pView;
    CPreviewWebPage* m_pPage = nullptr;
    QUrl m_url;
    bool m_bLoaded = false;
    // Where the page was when it was shown again, put back once it has loaded.
    QPointF m_keepScroll;
    // The element to bring into view once the page has loaded.
    QString m_strPendingScroll;
};
