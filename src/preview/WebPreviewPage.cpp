#include "preview/WebPreviewPage.h"

#include <QBuffer>
#include <QFile>
#include <QMetaObject>
#include <QMimeDatabase>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <atomic>
#include <filesystem>

// Serves the document from the editor's text at its own path, and the local files beside it.
class CPreviewSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    void SetDocument(const QByteArray& html, const QByteArray& charset, const QString& path, bool bFiles) {
        m_html = html;
        m_charset = charset;
        m_strPath = path;
        m_bFiles = bFiles;
    }

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const QString path = job->requestUrl().path();
        if (path == m_strPath) {
            auto* buffer = new QBuffer(job);
            buffer->setData(m_html);
            buffer->open(QIODevice::ReadOnly);
            job->reply("text/html;charset=" + m_charset, buffer);
            return;
        }
        // A document never saved has no folder; otherwise only regular files are read (a pipe would
        // block the program).
        std::error_code error;
        if (!m_bFiles || !std::filesystem::is_regular_file(path.toStdString(), error)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto* file = new QFile(path, job);
        if (!file->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        job->reply(QMimeDatabase().mimeTypeForFile(path).name().toUtf8(), file);
    }

private:
    QByteArray m_html;
    QByteArray m_charset;
    QString m_strPath;
    bool m_bFiles = false;
};

// Lets local requests through, and the web's only when the user allows it; counts what it refuses.
class CPreviewRequestFilter : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QString scheme = info.requestUrl().scheme();
        if (IsLocal(scheme) || (m_bAllowNetwork && IsWeb(scheme)))
            return;
        info.block(true);
        ++m_nBlocked;
        if (m_onBlocked)
            QMetaObject::invokeMethod(this, m_onBlocked, Qt::QueuedConnection);
    }

    std::atomic<bool> m_bAllowNetwork = false;
    std::atomic<int> m_nBlocked = 0;
    std::function<void()> m_onBlocked;

private:
    static bool IsLocal(const QString& scheme) {
        return scheme == kPreviewScheme || scheme == "file" || scheme == "data" || scheme == "blob" ||
               scheme == "about";
    }
    static bool IsWeb(const QString& scheme) {
        return scheme == "http" || scheme == "https" || scheme == "ws" || scheme == "wss";
    }
};

// The page: only the program navigates its main frame, and what the page asks of the user goes unseen.
class CPreviewWebPage : public QWebEnginePage {
public:
    CPreviewWebPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
        connect(this, &QWebEnginePage::featurePermissionRequested, this,
                [this](const QUrl& origin, Feature feature) {
                    setFeaturePermission(origin, feature, PermissionDeniedByUser);
                });
        connect(this, &QWebEnginePage::fullScreenRequested, this,
                [](QWebEngineFullScreenRequest request) { request.reject(); });
        connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
                [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
        connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
                [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    }

    QUrl m_expected;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        // Frames follow their links (the request filter still holds them to local files); the page
        // itself shows only the document, at most moving to one of its own anchors.
        return !isMainFrame || url.adjusted(QUrl::RemoveFragment) == m_expected;
    }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
};

namespace {
// WebRTC and WebTransport open their sockets in the engine's network layer without a request the filter
// could refuse, so while the network is not allowed the page's scripts find no way to make them: the
// script runs in the page's own world before any of the page's, in every frame. A frame's first, empty
// document gets no script of the program's, so its parent clears every frame whenever a node is put
// into the document (the event comes at once, after the frame's window is made).
QWebEngineScript NoSocketsScript() {
    QWebEngineScript script;
    script.setName(QStringLiteral("velmark-no-sockets"));
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(QStringLiteral(R"((function () {
  const names = ['RTCPeerConnection', 'webkitRTCPeerConnection', 'RTCDataChannel', 'RTCIceTransport',
                 'WebTransport'];
  const cleared = new WeakSet();
  function clear(w) {
    try {
      if (cleared.has(w.document))
        return;
      cleared.add(w.document);
      for (const name of names)
        delete w[name];
      w.addEventListener('DOMNodeInserted', () => {
        for (let i = 0; i < w.length; ++i)
          clear(w[i]);
      }, true);
    } catch (error) {} // a frame of another origin is not reached
  }
  clear(window);
})();)"));
    return script;
}

QUrl DocumentUrl(const QString& path) {
    QUrl url;
    url.setScheme(kPreviewScheme);
    // A document never saved gets a path of no folder that exists.
    url.setPath(path.isEmpty() ? QStringLiteral("/") : path);
    return url;
}
} // namespace

CWebPreviewPage::CWebPreviewPage(QWidget* parent, const PreviewSafety& safety)
    : m_safety(safety), m_pHandler(std::make_unique<CPreviewSchemeHandler>()),
      m_pFilter(std::make_unique<CPreviewRequestFilter>()),
      m_pProfile(std::make_unique<QWebEngineProfile>()) {
    // A profile without a storage name keeps nothing on disk: no cache, cookies or storage.
    m_pProfile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_pProfile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    m_pProfile->setSpellCheckEnabled(false);
    m_pProfile->installUrlSchemeHandler(kPreviewScheme, m_pHandler.get());
    m_pProfile->setUrlRequestInterceptor(m_pFilter.get());
    QObject::connect(m_pProfile.get(), &QWebEngineProfile::downloadRequested, m_pProfile.get(),
                     [](QWebEngineDownloadRequest* download) { download->cancel(); });
    m_pFilter->m_onBlocked = [this] { Changed(); };

    m_pView = new QWebEngineView(parent);
    m_pPage = new CPreviewWebPage(m_pProfile.get(), m_pView);
    m_pView->setPage(m_pPage);
    m_pView->setContextMenuPolicy(Qt::NoContextMenu);
    m_pView->setAcceptDrops(false);
    QObject::connect(m_pPage, &QWebEnginePage::loadFinished, m_pView, [this](bool) { OnLoadFinished(); });
    ApplySafety();
}

CWebPreviewPage::~CWebPreviewPage() {
    delete m_pView;
}

QWidget* CWebPreviewPage::Widget() {
    return m_pView;
}

void CWebPreviewPage::ApplySafety() {
    QWebEngineSettings* settings = m_pPage->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, m_safety.bAllowScripts);
    // The engine's own rule for local pages would refuse remote requests before the filter sees them:
    // the filter decides, and counts what it refuses.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    m_pFilter->m_bAllowNetwork = m_safety.bAllowNetwork;
    QWebEngineScriptCollection& scripts = m_pPage->scripts();
    const QWebEngineScript noSockets = NoSocketsScript();
    for (const QWebEngineScript& script : scripts.find(noSockets.name()))
        scripts.remove(script);
    if (!m_safety.bAllowNetwork)
        scripts.insert(noSockets);
    for (const auto attribute :
         {QWebEngineSettings::PluginsEnabled, QWebEngineSettings::JavascriptCanOpenWindows,
          QWebEngineSettings::JavascriptCanAccessClipboard, QWebEngineSettings::JavascriptCanPaste,
          QWebEngineSettings::LocalStorageEnabled, QWebEngineSettings::WebGLEnabled,
          QWebEngineSettings::Accelerated2dCanvasEnabled, QWebEngineSettings::AutoLoadIconsForPage,
          QWebEngineSettings::ScreenCaptureEnabled, QWebEngineSettings::PdfViewerEnabled,
          QWebEngineSettings::NavigateOnDropEnabled, QWebEngineSettings::AllowWindowActivationFromJavaScript,
          QWebEngineSettings::HyperlinkAuditingEnabled, QWebEngineSettings::DnsPrefetchEnabled,
          // A page loading must not take the keyboard from the editor.
          QWebEngineSettings::FocusOnNavigationEnabled})
        settings->setAttribute(attribute, false);
}

void CWebPreviewPage::SetSafety(const PreviewSafety& safety) {
    if (safety == m_safety)
        return;
    m_safety = safety;
    ApplySafety();
}

void CWebPreviewPage::Show(const QByteArray& html, const QByteArray& charset, const QString& path) {
    const QUrl url = DocumentUrl(path);
    // Shown again before the last showing loaded, the page keeps the position saved then.
    if (url != m_url)
        m_keepScroll = {};
    else if (m_bLoaded)
        m_keepScroll = m_pPage->scrollPosition();
    m_url = url;
    m_bLoaded = false;
    m_pFilter->m_nBlocked = 0;
    m_pHandler->SetDocument(html, charset, url.path(), !path.isEmpty());
    m_pPage->m_expected = url;
    m_pPage->load(url);
}

void CWebPreviewPage::ScrollToElement(const QByteArray& tag, int index) {
    // The name comes from the document's text: only a plain tag name goes into the script.
    for (const char c : tag)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return;
    m_strPendingScroll =
        QStringLiteral("(function(){var e=document.getElementsByTagName('%1')[%2];"
                       "if(!e)return;var r=e.getBoundingClientRect();"
                       "if(r.bottom<0||r.top>window.innerHeight)e.scrollIntoView({block:'center'});})();")
            .arg(QString::fromLatin1(tag))
            .arg(index);
    if (m_bLoaded) {
        m_pPage->runJavaScript(m_strPendingScroll, QWebEngineScript::ApplicationWorld);
        m_strPendingScroll.clear();
    }
}

void CWebPreviewPage::OnLoadFinished() {
    m_bLoaded = true;
    // The program's own scripts run apart from the page's, also while the page may run none.
    QString script = QStringLiteral("window.scrollTo(%1,%2);").arg(m_keepScroll.x()).arg(m_keepScroll.y());
    script += m_strPendingScroll;
    m_strPendingScroll.clear();
    m_pPage->runJavaScript(script, QWebEngineScript::ApplicationWorld);
    Changed();
}

int CWebPreviewPage::BlockedRequests() const {
    return m_pFilter->m_nBlocked;
}

void CWebPreviewPage::Changed() const {
    if (m_onChanged)
        m_onChanged();
}
