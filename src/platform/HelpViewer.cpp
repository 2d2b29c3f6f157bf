#include "platform/HelpViewer.h"

#include "platform/HelpContexts.h"
#include "platform/MenuData.h"
#include "platform/Resources.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace {

// The bundled page of a topic: help/index.html, help/using.html, or help/<context in hex>.html.
QString PageOf(UINT nContext) {
    if (nContext == HELP_CONTEXT_INDEX)
        return QStringLiteral("qrc:/help/index.html");
    if (nContext == HELP_CONTEXT_USING)
        return QStringLiteral("qrc:/help/using.html");
    return QString("qrc:/help/0x%1.html").arg(nContext, 5, 16, QLatin1Char('0'));
}

// A topic without a page of its own gets a short one: what the command does, and the way back.
QString StandInPage(UINT nContext) {
    QString body;
    if (nContext >= HID_BASE_COMMAND && nContext < HID_BASE_RESOURCE) {
        const QString prompt = CommandPrompt(nContext - HID_BASE_COMMAND);
        body = "<h1>Command " + QString::number(nContext - HID_BASE_COMMAND) + "</h1><p>" +
               (prompt.isEmpty() ? QStringLiteral("No description yet.") : prompt.toHtmlEscaped()) + "</p>";
    } else {
        body = QString("<h1>Help topic 0x%1</h1><p>This topic has no page yet.</p>")
                   .arg(nContext, 5, 16, QLatin1Char('0'));
    }
    return "<html><body>" + body + "<p><a href=\"qrc:/help/index.html\">Contents</a></p></body></html>";
}

QPointer<QTextBrowser> g_viewer;

} // namespace

void OpenHelpViewer(UINT nContext) {
    if (!g_viewer) {
        g_viewer = new QTextBrowser;
        g_viewer->setAttribute(Qt::WA_DeleteOnClose);
        // An open help window does not keep the program running once the main window has closed.
        g_viewer->setAttribute(Qt::WA_QuitOnClose, false);
        g_viewer->setObjectName("HelpViewer");
        g_viewer->setOpenExternalLinks(true);
        g_viewer->resize(560, 480);
        QObject::connect(g_viewer, &QTextBrowser::sourceChanged, g_viewer, [](const QUrl&) {
            g_viewer->setWindowTitle(QString::fromStdString(LoadString(57344)) + " Help - " +
                                     g_viewer->documentTitle());
        });
    }
    // Asked from a dialog's Help button: the page belongs to that dialog (and goes with it), so that
    // the dialog's modality does not block it; otherwise it stands on its own.
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == g_viewer)
        owner = nullptr;
    if (g_viewer->parentWidget() != owner)
        g_viewer->setParent(owner, Qt::Window);
    const QString page = PageOf(nContext);
    if (QFile::exists(QUrl(page).path().prepend(':'))) {
        g_viewer->setSource(QUrl(page));
    } else {
        g_viewer->setHtml(StandInPage(nContext));
        g_viewer->setWindowTitle(QString::fromStdString(LoadString(57344)) + " Help");
    }
    g_viewer->show();
    g_viewer->raise();
    g_viewer->activateWindow();
}
