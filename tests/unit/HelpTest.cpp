// The help: every dialog and every menu command has a page that names what the user sees, F1 in a
// dialog asks for the dialog's topic, and the viewer opens beside its owner (never over it, and open
// after it), finds pages, opens a hit on Enter and closes on Escape.
#include "DialogTestSupport.h"

#include "platform/HelpContexts.h"
#include "platform/HelpPages.h"
#include "platform/HelpViewer.h"
#include "platform/MenuData.h"
#include "platform/Resources.h"
#include "resources/resource.h"

#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <set>

namespace {

QString PlainText(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

QString UserName(const DialogControlTemplate& control) {
    QString name = control.label.isEmpty() ? control.text : control.label;
    name.replace("&&", "\x01").remove('&').replace("\x01", "&");
    name = name.trimmed();
    if (name.endsWith(':'))
        name.chop(1);
    return name;
}

// Visits every control; bInGroup tells whether it stands in a group described as a whole.
void ForEachControl(const std::vector<DialogControlTemplate>& controls, bool bInGroup,
                    const std::function<void(const DialogControlTemplate&, bool)>& visit) {
    const QJsonObject groups = LoadJsonResource("help/groups.json").object();
    for (const DialogControlTemplate& control : controls) {
        visit(control, bInGroup);
        const QString title = control.label.isEmpty() ? control.text : control.label;
        ForEachControl(control.children, bInGroup || groups.contains(title), visit);
    }
}

} // namespace

TEST(Help, EveryDialogHasAPageNamingEachOfItsControls) {
    int nDialogs = 0;
    for (UINT nContext : HelpTopics()) {
        if (nContext < HID_BASE_RESOURCE || nContext >= HELP_CONTEXT_USING)
            continue;
        ++nDialogs;
        const UINT nDialog = nContext - HID_BASE_RESOURCE;
        const HelpPage page = LoadHelpPage(nContext);
        ASSERT_FALSE(page.html.isEmpty()) << "dialog " << nDialog << " has no help page";
        const QString text = PlainText(page.html);
        const auto pTemplate = LoadDialogTemplate(nDialog);
        ASSERT_TRUE(pTemplate);
        const QJsonObject fields = LoadJsonResource(QString("help/dialogs/%1.json").arg(nDialog))
                                       .object()
                                       .value("fields")
                                       .toObject();
        ForEachControl(pTemplate->controls, false, [&](const DialogControlTemplate& control, bool bInGroup) {
            // Numbered controls and group boxes are what the user reads and sets; unnumbered texts are
            // the dialog's own explanations.
            if (control.kind == DialogControlTemplate::Kind::Marker ||
                (control.nID == 0 && control.kind != DialogControlTemplate::Kind::Group))
                return;
            const QString name = UserName(control);
            EXPECT_TRUE(text.contains(name)) << "the page of dialog " << nDialog << " does not name control "
                                             << control.nID << " \"" << name.toStdString() << "\"";
            // A field without a label of its own is described all the same.
            if (control.nID && control.kind != DialogControlTemplate::Kind::Group && !bInGroup) {
                EXPECT_FALSE(FieldHelp(fields, control).isEmpty())
                    << "dialog " << nDialog << " does not describe control " << control.nID;
            }
        });
        const bool bTwoLayouts =
            std::any_of(pTemplate->controls.begin(), pTemplate->controls.end(),
                        [](const auto& c) { return c.kind == DialogControlTemplate::Kind::Marker; });
        if (bTwoLayouts) {
            EXPECT_TRUE(text.contains("HTML 3 layout")) << "dialog " << nDialog << " has two layouts";
        }
    }
    EXPECT_GT(nDialogs, 0);
}

TEST(Help, EveryMenuCommandHasAPage) {
    for (UINT nContext : HelpTopics()) {
        if (nContext < HID_BASE_COMMAND || nContext >= HID_BASE_RESOURCE)
            continue;
        const HelpPage page = LoadHelpPage(nContext);
        EXPECT_FALSE(page.html.isEmpty()) << "command " << nContext - HID_BASE_COMMAND << " has no page";
        EXPECT_FALSE(page.title.isEmpty());
    }
    // A fixed tag's page says what goes in; a dialog command's page leads to its dialog.
    EXPECT_TRUE(PlainText(LoadHelpPage(HID_BASE_COMMAND + 32774).html).contains("<B>"));
    EXPECT_TRUE(LoadHelpPage(HID_BASE_COMMAND + 32910).html.contains(HelpLink(HID_BASE_RESOURCE + 156)));
    EXPECT_TRUE(PlainText(LoadHelpPage(HID_BASE_COMMAND + 32910).html).contains("Ctrl+J"));
}

class HelpDialogTest : public DialogTest {};

TEST_F(HelpDialogTest, F1InADialogAsksForItsTopic) {
    op.script = [](CDialog& dialog) {
        QWidget* window = dialog.GetWidget();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_F1);
        dialog.EndDialog(IDCANCEL);
    };
    CDialog dialog(183);
    dialog.DoModal();
    EXPECT_EQ(op.helpTopics, std::vector<UINT>{HID_BASE_RESOURCE + 183});
}

TEST(Help, ViewerOpensBesideItsOwnerGoesBackAndFindsPages) {
    QWidget owner;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    owner.setGeometry(area.left() + 10, area.top() + 40, 150, 300);
    owner.show();
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    OpenHelpViewer(HID_BASE_RESOURCE + 156);
    QWidget* viewer = HelpViewerWindow();
    ASSERT_TRUE(viewer);
    EXPECT_GE(viewer->frameGeometry().left(), owner.frameGeometry().right()) << "to the right of its owner";
    EXPECT_TRUE(area.contains(viewer->frameGeometry())) << "whole on the screen";
    auto* browser = viewer->findChild<QTextBrowser*>();
    ASSERT_TRUE(browser);
    EXPECT_TRUE(browser->toPlainText().contains("URL to link to"));
    OpenHelpViewer(HELP_CONTEXT_INDEX);
    EXPECT_TRUE(browser->isBackwardAvailable());
    browser->backward();
    EXPECT_TRUE(browser->toPlainText().contains("URL to link to"));

    auto* search = viewer->findChild<QLineEdit*>("HelpSearch");
    auto* results = viewer->findChild<QListWidget*>("HelpResults");
    ASSERT_TRUE(search && results);
    search->setText("anchor name");
    ASSERT_GT(results->count(), 0);
    EXPECT_EQ(results->item(0)->text(), "Hypertext Anchor");
    search->setText("zzqx");
    ASSERT_EQ(results->count(), 1);
    EXPECT_EQ(results->item(0)->text(), "Nothing found");
    viewer->close();
}

TEST(Help, SearchHitsOpenWithEnterAndEscapeClosesTheViewer) {
    OpenHelpViewer(HELP_CONTEXT_INDEX);
    QPointer<QWidget> viewer = HelpViewerWindow();
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
    auto* search = viewer->findChild<QLineEdit*>("HelpSearch");
    auto* browser = viewer->findChild<QTextBrowser*>();
    ASSERT_TRUE(search && browser);
    search->setText("anchor name");
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(browser->documentTitle(), "Hypertext Anchor") << "the first hit";
    auto* results = viewer->findChild<QListWidget*>("HelpResults");
    ASSERT_GT(results->count(), 1);
    QTest::keyClick(search, Qt::Key_Down);
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(browser->documentTitle(), results->item(1)->text()) << "the hit chosen with Down";
    EXPECT_EQ(search->text(), "anchor name");
    const QString shown = browser->documentTitle();
    search->setText("zzqx");
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(browser->documentTitle(), shown) << "\"Nothing found\" opens no page";
    QTest::keyClick(search, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(!viewer || !viewer->isVisible());
}

// Asked from a dialog, the viewer stands beside it even where the screen is too narrow for its usual
// width, and stays open when the dialog's OK closes it.
TEST_F(HelpDialogTest, ViewerBesideTheDialogOutlivesIt) {
    QRect dialogRect;
    QPointer<QWidget> viewer;
    op.script = [&](CDialog& dialog) {
        QWidget* window = dialog.GetWidget();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        window->show();
        // Room on the right for a narrowed viewer only, less than its usual width; less on the left.
        window->move(area.right() - 400 - window->frameGeometry().width(), area.top() + 10);
        QApplication::processEvents();
        ASSERT_LT(window->frameGeometry().left() - area.left(), 400);
        dialogRect = window->frameGeometry();
        OpenHelpViewer(HID_BASE_RESOURCE + 183);
        viewer = HelpViewerWindow();
        ASSERT_TRUE(viewer);
        EXPECT_FALSE(viewer->frameGeometry().intersects(dialogRect)) << "over the dialog it explains";
        EXPECT_TRUE(area.contains(viewer->frameGeometry()));
        SetText(dialog, 1050, "name");
        dialog.ClickButton(IDOK);
    };
    CDialog dialog(183);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_TRUE(viewer) << "OK closed the help";
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(viewer->frameGeometry().intersects(dialogRect)) << "it stays where it was";
    viewer->close();
}

// Asked from a dialog opened from another, the viewer goes back to the outer one when the inner closes.
TEST_F(HelpDialogTest, ViewerOfAnInnerDialogStaysWithTheOuterOne) {
    QPointer<QWidget> viewer;
    QWidget* outerWindow = nullptr;
    bool bInner = false;
    op.script = [&](CDialog& dialog) {
        dialog.GetWidget()->show();
        if (bInner) {
            OpenHelpViewer(HID_BASE_RESOURCE + 229);
            viewer = HelpViewerWindow();
            dialog.EndDialog(IDCANCEL);
            return;
        }
        outerWindow = dialog.GetWidget();
        // The inner dialog is opened from the outer one, the active window.
        outerWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(outerWindow));
        bInner = true;
        CDialog inner(229);
        inner.DoModal();
        ASSERT_TRUE(viewer);
        EXPECT_EQ(viewer->parentWidget(), outerWindow);
        EXPECT_TRUE(viewer->isVisible());
        dialog.EndDialog(IDCANCEL);
    };
    CDialog outer(183);
    outer.DoModal();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->parentWidget(), nullptr);
    EXPECT_TRUE(viewer->isVisible());
    viewer->close();
}

// No page promises a Help button its dialog does not have.
TEST(Help, OnlyDialogsWithAHelpButtonMentionIt) {
    for (const UINT nDialog : {100u, 183u, 229u, 240u}) {
        const auto pTemplate = LoadDialogTemplate(nDialog);
        ASSERT_TRUE(pTemplate);
        const bool bButton = std::any_of(pTemplate->buttons.begin(), pTemplate->buttons.end(),
                                         [](const DialogButtonTemplate& b) { return b.text == "&Help"; });
        EXPECT_EQ(PlainText(LoadHelpPage(HID_BASE_RESOURCE + nDialog).html).contains("Help (or F1)"), bButton)
            << nDialog;
    }
}

// The README lists the keyboard shortcuts between two markers; the list must be the accelerator table's.
TEST(Help, ReadmeListsTheShortcutsOfTheAcceleratorTable) {
    QFile readme(QString(VELMARK_TEST_DIR) + "/../README.md");
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const QString begin = "<!-- shortcuts: begin -->\n", end = "<!-- shortcuts: end -->";
    const qsizetype from = text.indexOf(begin), to = text.indexOf(end);
    ASSERT_TRUE(from >= 0 && to > from) << "README.md lacks the shortcut markers";
    EXPECT_EQ(text.mid(from + begin.size(), to - from - begin.size()), ShortcutTable())
        << "Put this between the markers of README.md:\n"
        << ShortcutTable().toStdString();
}

// The help data names commands and fields by number or by name: every key stands for a command, none
// twice, and a field is found under either key (its number first).
TEST(Help, PagesKeyCommandsAndFieldsByNumberOrName) {
    const QJsonObject pages = LoadJsonResource("help/commands.json").object();
    std::set<UINT> described;
    for (const QString& key : pages.keys()) {
        const UINT nCommand = CommandOfKey(key);
        EXPECT_FALSE(NameOfCommand(nCommand).isEmpty()) << key.toStdString() << " is no command";
        EXPECT_TRUE(described.insert(nCommand).second) << key.toStdString() << " is described twice";
    }
    EXPECT_EQ(CommandHelp(ID_EDIT_TAG), pages.value("ID_EDIT_TAG").toObject());
    EXPECT_FALSE(CommandHelp(ID_EDIT_TAG).isEmpty());
    EXPECT_TRUE(CommandHelp(0).isEmpty());

    DialogControlTemplate skip;
    skip.nID = 1011;
    skip.name = "IDC_SKIP";
    DialogControlTemplate unnamed;
    unnamed.nID = 1012;
    const QJsonObject byName{{"IDC_SKIP", "by name"}, {"1012", "by number"}};
    EXPECT_EQ(FieldHelp(byName, skip), "by name");
    EXPECT_EQ(FieldHelp(byName, unnamed), "by number");
    EXPECT_EQ(FieldHelp(QJsonObject{{"1011", "number"}, {"IDC_SKIP", "name"}}, skip), "number");
    EXPECT_EQ(FieldHelp(QJsonObject{{"", "nothing"}}, DialogControlTemplate{}), "");

    // A field of the program's own dialogs is described under one key only.
    for (UINT nContext : HelpTopics()) {
        if (nContext < HID_BASE_RESOURCE || nContext >= HELP_CONTEXT_USING)
            continue;
        const UINT nDialog = nContext - HID_BASE_RESOURCE;
        const auto pTemplate = LoadDialogTemplate(nDialog);
        const QJsonObject fields = LoadJsonResource(QString("help/dialogs/%1.json").arg(nDialog))
                                       .object()
                                       .value("fields")
                                       .toObject();
        for (const DialogControlTemplate* pControl : AllControls(*pTemplate))
            EXPECT_FALSE(!pControl->name.isEmpty() && fields.contains(pControl->name) &&
                         fields.contains(QString::number(pControl->nID)))
                << "dialog " << nDialog << " describes " << pControl->name.toStdString() << " twice";
    }
}
