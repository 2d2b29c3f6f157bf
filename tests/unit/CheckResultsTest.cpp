// Check Document in the running program: the check of the editor's text runs in the background, its
// findings follow the text as the user edits, and Next and Previous Finding select their tags.
#include "ShellFixture.h"

#include "app/ResultsPanel.h"
#include "platform/EditView.h"
#include "platform/MDIChildWnd.h"
#include "resources/resource.h"

#include <QAbstractItemModel>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

namespace {
const QByteArray kPage =
    "<!DOCTYPE html PUBLIC \"-//IETF//DTD HTML 2.0//EN\">\n<HTML><HEAD><TITLE>t</TITLE></HEAD>\n"
    "<BODY>\n<P><A HREF=\"#one\">a</A>\n<P><A HREF=\"#two\">b</A>\n</BODY></HTML>\n";

class CheckResultsTest : public ShellTest {
protected:
    CEditView& OpenPage() {
        Start({WriteFile("page.html", kPage)});
        CMDIChildWnd* child = Frame().MDIGetActive();
        EXPECT_TRUE(child && child->GetView());
        return *child->GetView();
    }
    QAbstractItemModel& Rows() const { return *Frame().GetResultsPanel()->findChild<QTreeView*>()->model(); }
    // Runs the check and waits for its thread's findings.
    void CheckAndWait() {
        ASSERT_TRUE(Commands().RunCommand(ID_CHECK_DOCUMENT));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Frame().GetResultsPanel()->HasFindings(); }, 5000));
    }
    QString Selected(CEditView& view) const {
        int nStart = 0;
        int nEnd = 0;
        view.GetSel(nStart, nEnd);
        return QString::fromUtf8(view.GetTextBytes().mid(nStart, nEnd - nStart));
    }
};
} // namespace

TEST_F(CheckResultsTest, FindingsFollowEditsMadeDuringAndAfterTheCheck) {
    CEditView& view = OpenPage();
    ASSERT_TRUE(Commands().RunCommand(ID_CHECK_DOCUMENT));
    // Typed while the check runs: three lines go in before both findings.
    view.SetSel(0, 0);
    view.ReplaceSel("<!-- 1 -->\n<!-- 2 -->\n<!-- 3 -->\n", true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Frame().GetResultsPanel()->HasFindings(); }, 5000));
    ASSERT_EQ(Rows().rowCount(), 2);
    EXPECT_EQ(Rows().index(0, 1).data().toInt(), 7);
    EXPECT_EQ(Rows().index(1, 1).data().toInt(), 8);
    EXPECT_EQ(Rows().index(0, 4).data().toString(), "A");
    // ...and after it: a line taken out before the second.
    const int nLine = view.GetTextBytes().indexOf("<P><A HREF=\"#two");
    view.SetSel(nLine - 1, nLine);
    view.ReplaceSel("", true);
    EXPECT_EQ(Rows().index(1, 1).data().toInt(), 7);
    EXPECT_EQ(Rows().index(1, 2).data().toInt(), 27);

    view.SetSel(0, 0);
    ASSERT_TRUE(Commands().RunCommand(ID_NEXT_FINDING));
    EXPECT_EQ(Selected(view), "<A HREF=\"#one\">");
    ASSERT_TRUE(Commands().RunCommand(ID_NEXT_FINDING));
    EXPECT_EQ(Selected(view), "<A HREF=\"#two\">");
    ASSERT_TRUE(Commands().RunCommand(ID_NEXT_FINDING)); // round the end
    EXPECT_EQ(Selected(view), "<A HREF=\"#one\">");
    ASSERT_TRUE(Commands().RunCommand(ID_PREVIOUS_FINDING));
    EXPECT_EQ(Selected(view), "<A HREF=\"#two\">");
}

TEST_F(CheckResultsTest, ACleanPageSaysSoAndUnsavedChangesAreChecked) {
    CEditView& view = OpenPage();
    // The anchors the links name, typed but not saved.
    view.SetSel(view.GetTextLength(), view.GetTextLength());
    const int nBody = view.GetTextBytes().indexOf("</BODY>");
    view.SetSel(nBody, nBody);
    view.ReplaceSel("<A NAME=\"one\">1</A><A NAME=\"two\">2</A>\n", true);
    ASSERT_TRUE(Commands().RunCommand(ID_CHECK_DOCUMENT));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Rows().rowCount() == 1; }, 5000));
    EXPECT_EQ(Rows().index(0, 3).data().toString(), "The page is clean: no problems found.");
    EXPECT_FALSE(Frame().GetResultsPanel()->HasFindings());
    EXPECT_FALSE(Commands().QueryCommand(ID_NEXT_FINDING).m_bEnabled);
}
