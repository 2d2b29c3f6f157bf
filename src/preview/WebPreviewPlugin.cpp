#include "preview/WebPreviewPlugin.h"

#include "preview/WebPreviewPage.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QWebEngineUrlScheme>

#include <unistd.h>

CWebPreviewPlugin::CWebPreviewPlugin() {
    // The engine's sandbox refuses to start as root (CI runs as root); any other user keeps it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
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
