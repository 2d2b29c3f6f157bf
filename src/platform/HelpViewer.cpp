#include "platform/HelpViewer.h"

#include "platform/HelpContexts.h"
#include "platform/HelpPages.h"
#include "platform/Resources.h"
#include "platform/ScreenPlacement.h"
#include "resources/ids/Strings.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString WindowTitle(const QString& page) {
    const QString help = LoadQString(IDS_HELP_TITLE).arg(LoadQString(AFX_IDS_APP_TITLE));
    return page.isEmpty() ? help : help + " - " + page;
}

// Pages come from LoadHelpPage, whether written whole or put together from data.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::HtmlResource && name.scheme() == "qrc" &&
            name.path().startsWith("/help/")) {
            const HelpPage page = LoadHelpPage(HelpContextOfLink(name.toString()));
            if (!page.html.isEmpty())
                return page.html;
            return LoadQString(IDS_HELP_NO_PAGE).arg(HelpLink(HELP_CONTEXT_INDEX));
        }
        return QTextBrowser::loadResource(type, name);
    }
};

class HelpWindow : public QWidget {
public:
    HelpWindow() {
        setObjectName("HelpViewer");
        setAttribute(Qt::WA_DeleteOnClose);
        // An open help window does not keep the program running once the main window has closed.
        setAttribute(Qt::WA_QuitOnClose, false);
        auto* back = Button(LoadQString(IDS_HELP_BACK), "go-previous", QKeySequence::Back);
        auto* forward = Button(LoadQString(IDS_HELP_FORWARD), "go-next", QKeySequence::Forward);
        auto* contents = Button(LoadQString(IDS_HELP_CONTENTS), "go-home", QKeySequence());
        m_search = new QLineEdit;
        m_search->setObjectName("HelpSearch");
        m_search->setPlaceholderText(LoadQString(IDS_HELP_SEARCH));
        m_search->setClearButtonEnabled(true);
        auto* bar = new QHBoxLayout;
        bar->addWidget(back);
        bar->addWidget(forward);
        bar->addWidget(contents);
        bar->addWidget(m_search, 1);
        m_results = new QListWidget;
        m_results->setObjectName("HelpResults");
        m_results->hide();
        m_browser = new HelpBrowser;
        m_browser->setOpenExternalLinks(true);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(bar);
        layout->addWidget(m_results, 1);
        layout->addWidget(m_browser, 3);
        connect(back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
        connect(forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
        connect(contents, &QToolButton::clicked, this, [this] { Show(HELP_CONTEXT_INDEX); });
        connect(m_browser, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
        connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
        connect(m_browser, &QTextBrowser::sourceChanged, this,
                [this] { setWindowTitle(WindowTitle(m_browser->documentTitle())); });
        connect(m_search, &QLineEdit::textChanged, this, &HelpWindow::Search);
        connect(m_results, &QListWidget::itemActivated, this,
                [this](QListWidgetItem* item) { Show(item->data(Qt::UserRole).toUInt()); });
        connect(m_results, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { Show(item->data(Qt::UserRole).toUInt()); });
        back->setEnabled(false);
        forward->setEnabled(false);
        resize(620, 520);
    }

    void Show(UINT nContext) { m_browser->setSource(QUrl(HelpLink(nContext))); }

    // Every page whose text holds all the words typed, titles first.
    void Search(const QString& text) {
        m_results->clear();
        const QStringList words = text.simplified().split(' ', Qt::SkipEmptyParts);
        m_results->setVisible(!words.isEmpty());
        if (words.isEmpty())
            return;
        if (m_index.empty())
            for (UINT nContext : HelpTopics()) {
                const HelpPage page = LoadHelpPage(nContext);
                QTextDocument document;
                document.setHtml(page.html);
                if (!page.html.isEmpty())
                    m_index.push_back({nContext, page.title, document.toPlainText()});
            }
        std::vector<const Entry*> inTitle, inText;
        for (const Entry& entry : m_index) {
            const auto holds = [&](const QString& where) {
                return std::all_of(words.begin(), words.end(),
                                   [&](const QString& w) { return where.contains(w, Qt::CaseInsensitive); });
            };
            if (holds(entry.title))
                inTitle.push_back(&entry);
            else if (holds(entry.text))
                inText.push_back(&entry);
        }
        for (const auto* list : {&inTitle, &inText})
            for (const Entry* entry : *list) {
                auto* item = new QListWidgetItem(entry->title, m_results);
                item->setData(Qt::UserRole, entry->nContext);
            }
        if (m_results->count() == 0)
            new QListWidgetItem(LoadQString(IDS_HELP_NOTHING_FOUND), m_results);
    }

private:
    struct Entry {
        UINT nContext;
        QString title;
        QString text;
    };

    QToolButton* Button(const QString& text, const char* icon, const QKeySequence& key) {
        auto* button = new QToolButton;
        button->setText(text);
        button->setIcon(QIcon::fromTheme(icon));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setShortcut(key);
        button->setAutoRaise(true);
        return button;
    }

    QTextBrowser* m_browser = nullptr;
    QLineEdit* m_search = nullptr;
    QListWidget* m_results = nullptr;
    std::vector<Entry> m_index;
};

QPointer<HelpWindow> g_viewer;

// Beside the owner: to its right where the screen has room, else to its left, else over its right
// part; always whole on the owner's screen.
void PlaceBeside(QWidget& viewer, const QWidget* owner) {
    const QRect ownerRect = owner ? owner->frameGeometry() : QRect();
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QSize size = viewer.size().boundedTo(area.size());
    QPoint at = area.center() - QPoint(size.width() / 2, size.height() / 2);
    if (owner) {
        const int top = ownerRect.top();
        if (ownerRect.right() + 1 + size.width() <= area.right() + 1)
            at = QPoint(ownerRect.right() + 1, top);
        else if (ownerRect.left() - size.width() >= area.left())
            at = QPoint(ownerRect.left() - size.width(), top);
        else
            at = QPoint(ownerRect.right() + 1 - size.width(), top);
    }
    at = FitInto(QRect(at, size), area);
    viewer.resize(size);
    viewer.move(at);
}

} // namespace

void OpenHelpViewer(UINT nContext) {
    const bool bNew = !g_viewer;
    if (bNew)
        g_viewer = new HelpWindow;
    // Asked from a dialog: the page belongs to that dialog (and goes with it), so that the dialog's
    // modality does not block it; otherwise it stands on its own beside the program's window.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == g_viewer)
        modal = nullptr;
    if (g_viewer->parentWidget() != modal)
        g_viewer->setParent(modal, Qt::Window);
    g_viewer->Show(nContext);
    if (bNew || modal) {
        QWidget* owner = modal ? modal : QApplication::activeWindow();
        PlaceBeside(*g_viewer, owner == g_viewer ? nullptr : owner);
    }
    g_viewer->show();
    g_viewer->raise();
    g_viewer->activateWindow();
}

QWidget* HelpViewerWindow() {
    return g_viewer;
}
