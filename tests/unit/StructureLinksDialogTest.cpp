// The URL fields of the structure and link dialogs, which a scripted run cannot look into: the combo
// lists the history in alphabetical order, and Browse offers the kind of file the field asks for.
#include "DialogTestSupport.h"
#include "ScopedProfile.h"

#include "builders/LinksDlg.h"
#include "builders/StructureDlg.h"
#include "dialogs/Browse.h"
#include "platform/Profile.h"

#include <functional>
#include <memory>

namespace {
// Seeds a URL history, then runs real dialogs modally and checks what their combo boxes hold. Each
// test builds a dialog, stores its checks in op.script, and calls DoModal, during which the script
// acts on the open dialog. What Browse asked for is recorded in op.fileRequests and compared after
// the dialog returns.
class StructureLinksDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // A fatal failure here leaves SetUp before the history is written, and the test body does
        // not run.
        ASSERT_TRUE(tempProfile.IsValid());
        // Stored out of alphabetical order, so a combo that merely kept the stored order would
        // show zeta.htm first and fail.
        WriteProfileString("URLs", "0", "zeta.htm");
        WriteProfileString("URLs", "1", "Alpha.gif");
        WriteProfileString("URLs", "2", "mid.htm");
    }
    ScopedProfile tempProfile;
};
} // namespace

TEST_F(StructureLinksDialogTest, UrlFieldsListTheHistoryAndBrowseTheirKind) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CDialog>()> make;
        UINT nCombo;
        bool bHtml3; // the field is in the HTML 3 layout
        BrowseKind kind;
    };
    const Case cases[] = {
        {"body", [] { return std::make_unique<CBodyDlg>(); }, IDD_BODY::IDC_BACKGROUND, true,
         BrowseKind::Picture},
        {"link", [] { return std::make_unique<CHypertextLinkDlg>(); }, IDC_URL, false, BrowseKind::HtmlFile},
        {"netscape link", [] { return std::make_unique<CHypertextLinkNetscapeDlg>(); }, IDC_URL, false,
         BrowseKind::HtmlFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // op outlives the loop pass, so requests left from an earlier case would break the count
        // of one below.
        op.fileRequests.clear();
        op.chosenFile = "/srv/site/picked.htm";
        std::unique_ptr<CDialog> pDlg = c.make();
        // Capturing by reference is sound because DoModal runs within this loop pass, while c is
        // alive. A failed ASSERT in here leaves only the lambda, not the test.
        op.script = [&](CDialog& d) {
            CWnd* pCombo = d.GetDlgItem(c.nCombo);
            ASSERT_NE(pCombo, nullptr);
            ASSERT_EQ(pCombo->GetCount(), 3);
            EXPECT_EQ(pCombo->GetLBText(0), "Alpha.gif");
            EXPECT_EQ(pCombo->GetLBText(1), "mid.htm");
            EXPECT_EQ(pCombo->GetLBText(2), "zeta.htm");
            if (c.bHtml3)
                d.ClickButton(IDC_HTML3_TOGGLE);
            // Gives the field other text first, so the next check shows that Browse replaced it
            // with the chosen path.
            pCombo->SetWindowText("typed");
            d.ClickButton(IDC_BROWSE);
            EXPECT_EQ(pCombo->GetWindowText(), "/srv/site/picked.htm");
        };
        pDlg->DoModal();
        ASSERT_EQ(op.fileRequests.size(), 1u);
        EXPECT_EQ(op.fileRequests[0].filter, ToQtFilter(GetBrowseKind(c.kind).filter));
        EXPECT_EQ(op.fileRequests[0].title, GetBrowseKind(c.kind).title);
    }
}

TEST_F(StructureLinksDialogTest, RelationshipCombosOfferTheTwelveNamesAlphabetically) {
    const QStringList alphabetical{"Banner", "Bookmark", "Copyright", "Glossary",   "Help", "Home",
                                   "Index",  "Next",     "Previous",  "StyleSheet", "ToC",  "Up"};
    const std::function<std::unique_ptr<CDialog>()> makers[] = {
        [] { return std::make_unique<CHypertextLinkDlg>(); },
        [] { return std::make_unique<CHypertextLinkNetscapeDlg>(); },
    };
    for (const auto& make : makers) {
        std::unique_ptr<CDialog> pDlg = make();
        SCOPED_TRACE(pDlg->GetTemplateID());
        op.script = [&](CDialog& d) {
            // Both dialogs are looked up with the same two control IDs.
            for (UINT nCombo : {IDD_HYPERTEXT_LINK::IDC_REL, IDD_HYPERTEXT_LINK::IDC_REV}) {
                SCOPED_TRACE(nCombo);
                CWnd* pCombo = d.GetDlgItem(nCombo);
                ASSERT_NE(pCombo, nullptr);
                QStringList items;
                for (int i = 0; i < pCombo->GetCount(); ++i)
                    items << QString::fromStdString(pCombo->GetLBText(i));
                // Comparing whole lists makes a missing, extra or misplaced name fail.
                EXPECT_EQ(items, alphabetical);
            }
        };
        pDlg->DoModal();
    }
}
