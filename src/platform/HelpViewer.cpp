#include "platform/HelpViewer.h"

#include "platform/HelpContexts.h"
#include "platform/HelpPages.h"
#include "platform/Resources.h"
#include "platform/ScreenPlacement.h"
#include "resources/ids/Strings.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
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
        // Enter in the search field opens the hit chosen with the arrow keys, the first one at first.
        connect(m_search, &QLineEdit::returnPressed, this, [this] { Open(m_results->currentItem()); });
        m_search->installEventFilter(this);
        connect(m_results, &QListWidget::itemActivated, this, &HelpWindow::Open);
        connect(m_results, &QListWidget::itemClicked, this, &HelpWindow::Open);
        auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(close, &QShortcut::activated, this, &QWidget::close);
        back->setEnabled(false);
        forward->setEnabled(false);
        resize(620, 520);
    }

    void Show(UINT nContext) { m_browser->setSource(QUrl(HelpLink(nContext))); }

    // A search hit's page; "Nothing found" is no hit.
    void Open(const QListWidgetItem* item) {
        if (item && item->data(Qt::UserRole).isValid())
            Show(item->data(Qt::UserRole).toUInt());
    }

    // Up and Down in the search field move through the hits, the typing staying where it is.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Hide) {
            Release();
            return false;
        }
        if (watched != m_search || event->type() != QEvent::KeyPress || m_results->count() == 0)
            return QWidget::eventFilter(watched, event);
        const int nKey = static_cast<QKeyEvent*>(event)->key();
        if (nKey != Qt::Key_Down && nKey != Qt::Key_Up)
            return false;
        const int nRow =
            std::clamp(m_results->currentRow() + (nKey == Qt::Key_Down ? 1 : -1), 0, m_results->count() - 1);
        m_results->setCurrentRow(nRow);
        return true;
    }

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
        m_results->setCurrentRow(0);
    }

    // Belongs to the modal dialog it was asked from, so that the dialog's modality does not block it,
    // until that dialog closes: then it stays where it was, on its own (or with the dialog the closed one
    // was opened from), rather than closing with it.
    void BelongTo(QWidget* pOwner) {
        if (parentWidget() == pOwner)
            return;
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
        setParent(pOwner, Qt::Window);
        if (pOwner)
            pOwner->installEventFilter(this);
    }

private:
    void Release() {
        const QRect geometry = this->geometry();
        // A dialog opened from another hands the viewer back to that one, which is modal again now.
        QWidget* pOuter = parentWidget()->parentWidget() ? parentWidget()->parentWidget()->window() : nullptr;
        BelongTo(pOuter && pOuter->isModal() ? pOuter : nullptr);
        setGeometry(geometry);
        show();
    }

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

// The narrowest the viewer is made to keep beside its owner.
constexpr int kNarrowest = 320;

// Beside the owner, never over it: to its right where the screen has room, else to its left, else on
// the side with more room, narrowed to it; only a screen without room for a narrow viewer on either
// side gets it over the owner's right part. Always whole on the owner's screen.
void PlaceBeside(QWidget& viewer, const QWidget* owner) {
    const QRect ownerRect = owner ? owner->frameGeometry() : QRect();
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The window manager's frame: known once a window is shown, so the owner's stands for the viewer's
    // until then.
    const QWidget* framed = viewer.isVisible() || !owner ? &viewer : owner;
    const QSize frame = (framed->frameGeometry().size() - framed->geometry().size()).expandedTo(QSize(0, 0));
    QSize size = (viewer.size() + frame).boundedTo(area.size());
    QPoint at = area.center() - QPoint(size.width() / 2, size.height() / 2);
    if (owner) {
        const int top = ownerRect.top();
        const int nRight = area.right() - ownerRect.right();
        const int nLeft = ownerRect.left() - area.left();
        if (nRight >= size.width())
            at = QPoint(ownerRect.right() + 1, top);
        else if (nLeft >= size.width())
            at = QPoint(ownerRect.left() - size.width(), top);
        else if (std::max(nLeft, nRight) >= kNarrowest) {
            size.setWidth(std::max(nLeft, nRight));
            at = QPoint(nRight >= nLeft ? ownerRect.right() + 1 : area.left(), top);
        } else
            at = QPoint(ownerRect.right() + 1 - size.width(), top);
    }
    at = FitInto(QRect(at, size), area);
    viewer.resize(size - frame);
    viewer.move(at);
}

} // namespace

void OpenHelpViewer(UINT nContext) {
    const bool bNew = !g_viewer;
    if (bNew)
        g_viewer = new HelpWindow;
    // Asked from a dialog: the viewer belongs to that dialog while it is open (BelongTo); otherwise it
    // stands on its own beside the program's window.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == g_viewer)
        modal = nullptr;
    g_viewer->BelongTo(modal);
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
