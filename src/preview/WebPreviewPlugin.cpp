#include "preview/WebPreviewPlugin.h"

#include "preview/WebPreviewPage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QOpenGLContext>
#include <QWebEngineUrlScheme>

#include <unistd.h>

// The toolkit's own, which the engine's start would call had the program asked for shared contexts
// before its application existed (Qt::AA_ShareOpenGLContexts). Asked then, the toolkit loads the GL
// libraries at every start; made here, they are loaded when the preview is first opened.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {
// The engine takes the global share context for granted (it crashes without one).
void ShareContextForTheEngine() {
    if (QOpenGLContext::globalShareContext())
        return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create(); // may fail where there is no GL (offscreen); the engine then renders in software
    qt_gl_set_global_share_context(context);
}
} // namespace

CWebPreviewPlugin::CWebPreviewPlugin() {
    // The engine's sandbox refuses to start as root (CI runs as root); any other user keeps it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    ShareContextForTheEngine();
    // WebRTC sends its UDP from the engine's network layer, where the request filter never sees it: the
    // engine is told to send none but through a proxy. Set for the engine's life, it holds whatever
    // Preferences allow later; the page's scripts are also kept from WebRTC while the network is not
    // allowed (TCP to a relay server would pass here).
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") +
                                              " --force-webrtc-ip-handling-policy=disable_non_proxied_udp");
    // The document's own scheme must be known before the engine starts.
    QWebEngineUrlScheme scheme(kPreviewScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QString CWebPreviewPlugin::MissingPackage() const {
    // The engine renders in a helper process of its own package.
    const QString helper =
        qEnvironmentVariableIsSet("QTWEBENGINE_PROCESS_PATH")
            ? qEnvironmentVariable("QTWEBENGINE_PROCESS_PATH")
            : QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/QtWebEngineProcess";
    return QFileInfo(helper).isExecutable() ? QString() : QStringLiteral("libqt6webenginecore6-bin");
}

std::unique_ptr<IPreviewPage> CWebPreviewPlugin::CreatePage(QWidget* parent, const PreviewSafety& safety) {
    return std::make_unique<CWebPreviewPage>(parent, safety);
}
