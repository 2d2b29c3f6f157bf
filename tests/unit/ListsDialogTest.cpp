// What the scripted runs of the list and heading commands cannot look into: the templates the
// "Clear Type:" fragment and the dingbat list are included into, the group's exchange in its table
// numbering, and the picture fields' history and Browse kind.
#include "DialogTestSupport.h"
#include "ScopedProfile.h"

#include "builders/ClearType.h"
#include "builders/HeadingsDlg.h"
#include "builders/ListsDlg.h"
#include "dialogs/Browse.h"
#include "platform/Profile.h"
#include "resources/ids/Headings.h"
#include "resources/ids/Lists.h"

#include <functional>
#include <memory>

namespace {
using Kind = DialogControlTemplate::Kind;

// Searches depth first and looks at a control before its children, so with duplicate numbers the
// first in template order wins. The result points into the vector passed in, and is null when no
// level holds the number.
const DialogControlTemplate* FindControl(const std::vector<DialogControlTemplate>& controls, UINT nID) {
    for (const DialogControlTemplate& control : controls) {
        if (control.nID == nID)
            return &control;
        if (const DialogControlTemplate* pChild = FindControl(control.children, nID))
            return pChild;
    }
    return nullptr;
}

// The group box of the fragment, by its label.
const DialogControlTemplate* FindClearGroup(const CDialogTemplate& dialog) {
    // Only the top level is searched: a group nested inside another control would not be found.
    for (const DialogControlTemplate& control : dialog.controls)
        if (control.kind == Kind::Group && control.label == "Clear Type:")
            return &control;
    return nullptr;
}

// Takes direct children only and keeps their order, so comparing the result checks the order of
// the controls as well as which ones are there.
std::vector<UINT> ChildIDs(const DialogControlTemplate& group) {
    std::vector<UINT> ids;
    for (const DialogControlTemplate& child : group.children)
        ids.push_back(child.nID);
    return ids;
}

// The smallest dialog that exchanges the group in table numbering. Its template number has to be
// registered before DoModal, as the test using it does.
class TableClearDlg : public CDialog, public CClearTypeFields {
public:
    TableClearDlg() : CDialog(9175) {}
    void DoDataExchange(CDataExchange* pDX) override { DDX_ClearType(pDX, *this, ClearTypeNumbering::Table); }
};

class ListsDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test writes profile
        // entries without a valid temporary profile.
        ASSERT_TRUE(tempProfile.IsValid());
    }
    ScopedProfile tempProfile;
};
} // namespace

TEST_F(ListsDialogTest, TemplatesIncludeTheClearGroupInEitherNumbering) {
    for (UINT nID : {IDD_UNORDERED_LIST::ID, IDD_ORDERED_LIST::ID, IDD_LIST_ITEM::ID, IDD_DEFINITION_LIST::ID,
                     IDD_CLEAR_TYPE::ID, IDD_HEADING::ID, IDD_PARAGRAPH::ID, IDD_PREFORMATTED::ID,
                     IDD_ADDRESS::ID, IDD_BLOCKQUOTE::ID}) {
        SCOPED_TRACE(nID);
        const auto pTemplate = LoadDialogTemplate(nID);
        ASSERT_NE(pTemplate, nullptr);
        const DialogControlTemplate* pGroup = FindClearGroup(*pTemplate);
        ASSERT_NE(pGroup, nullptr);
        EXPECT_EQ(ChildIDs(*pGroup), (std::vector<UINT>{IDC_CLEAR_LEFT, IDC_CLEAR_RIGHT, IDC_CLEAR_ALL,
                                                        IDC_CLEAR_BY, IDC_CLEAR_AMOUNT, IDC_CLEAR_UNITS}));
        EXPECT_EQ(pGroup->children.back().items, (QStringList{"pixels", "en"}));
    }
    // The combo before the include has items of its own, to show that the fragment's unit list
    // leaves them alone.
    Register(R"({"id": 9175, "caption": "Table", "controls": [
        {"id": 1020, "kind": "combo", "label": "Width units:", "items": ["percent"]},
        {"include": "fragments/clear-type.json", "numbering": "table"}]})");
    const auto pTable = LoadDialogTemplate(9175);
    const DialogControlTemplate* pGroup = FindClearGroup(*pTable);
    ASSERT_NE(pGroup, nullptr);
    // Only the right and all buttons and the unit list change their numbers; left, by and the
    // amount keep the same ones in both numberings.
    EXPECT_EQ(ChildIDs(*pGroup),
              (std::vector<UINT>{IDC_CLEAR_LEFT, IDC_CLEAR_RIGHT_TABLE, IDC_CLEAR_ALL_TABLE, IDC_CLEAR_BY,
                                 IDC_CLEAR_AMOUNT, IDC_CLEAR_UNITS_TABLE}));
    EXPECT_EQ(pGroup->children.back().nBeside, IDC_CLEAR_BY);
    EXPECT_EQ(pTable->controls.front().items, QStringList{"percent"});
}

TEST_F(ListsDialogTest, BadIncludesAreReported) {
    // In turn: a fragment that does not exist, an unknown numbering, a "$" name used outside a
    // fragment, and an item list that does not exist.
    for (
        const char* json : {
            R"({"id": 9176, "controls": [{"include": "fragments/missing.json"}]})",
            R"({"id": 9176, "controls": [{"include": "fragments/clear-type.json", "numbering": "figure"}]})",
            R"({"id": 9176, "controls": [{"id": "$right", "kind": "radio"}]})",
            R"({"id": 9176, "controls": [{"id": 1, "kind": "combo", "items": {"include": "nothing.json"}}]})",
        }) {
        SCOPED_TRACE(json);
        // Declared inside the loop, so an earlier case's message cannot satisfy a later one.
        QString errors;
        ParseDialogTemplate(QJsonDocument::fromJson(json).object(), &errors);
        EXPECT_FALSE(errors.isEmpty());
    }
}

TEST_F(ListsDialogTest, DingbatComboListsTheFortyOneNamesInResourceOrder) {
    for (UINT nID : {IDD_UNORDERED_LIST::ID, IDD_LIST_ITEM::ID, IDD_HEADING::ID}) {
        SCOPED_TRACE(nID);
        // The heading dialog's number is used for all three templates, so they must share it.
        const DialogControlTemplate* pCombo =
            FindControl(LoadDialogTemplate(nID)->controls, IDD_HEADING::IDC_DINGBAT);
        ASSERT_NE(pCombo, nullptr);
        // Stops here on a wrong count, before position 5 and the last item are read.
        ASSERT_EQ(pCombo->items.size(), 41);
        EXPECT_EQ(pCombo->items.front(), "ftp");
        EXPECT_EQ(pCombo->items.at(5), "folder");
        EXPECT_EQ(pCombo->items.back(), "uuencoded.document");
        // The sorted flag does not reorder the template's own items: "ftp" stays ahead of "folder"
        // in them.
        EXPECT_TRUE(pCombo->bDropList && pCombo->bSorted);
    }
}

TEST_F(ListsDialogTest, TableNumberingExchangesItsOwnButtonsAndUnitList) {
    Register(R"({"id": 9175, "caption": "Table", "controls": [
        {"id": 1020, "kind": "combo", "label": "Width units:", "style": ["droplist"], "items": ["percent"]},
        {"include": "fragments/clear-type.json", "numbering": "table"}]})");
    TableClearDlg dlg;
    op.script = [](CDialog& d) {
        d.GetDlgItem(IDC_CLEAR_RIGHT_TABLE)->SetCheck(1);
        d.GetDlgItem(IDC_CLEAR_AMOUNT)->SetWindowText("007");
        d.ChooseItem(IDC_CLEAR_UNITS_TABLE, "en");
        // A choice in the other combo must not reach the clear units, which stay "en".
        d.ChooseItem(1020, "percent");
        d.ClickButton(IDOK);
    };
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // The buttons count from 0 in the order left, right, all, so right gives 1.
    EXPECT_EQ(dlg.m_nClear, 1);
    // The amount does not come back as typed: "007" loses its leading zeros.
    EXPECT_EQ(dlg.m_strClearBy, "7");
    EXPECT_EQ(dlg.m_strClearUnits, "en");
}

TEST_F(ListsDialogTest, PictureFieldsListTheHistoryAndBrowseForPictures) {
    // Stored in the reverse of the expected order, so the combo must sort the entries rather than
    // list them by key.
    WriteProfileString("URLs", "0", "zeta.gif");
    WriteProfileString("URLs", "1", "Alpha.gif");
    const std::function<std::unique_ptr<CDialog>()> makers[] = {
        [] { return std::make_unique<CUnorderedListDlg>(); },
        [] { return std::make_unique<CListItemDlg>(); },
        [] { return std::make_unique<CHeadingDlg>(); },
    };
    for (const auto& make : makers) {
        // Emptied on each pass, so the single request expected below belongs to this dialog.
        op.fileRequests.clear();
        op.chosenFile = "/srv/site/dot.gif";
        std::unique_ptr<CDialog> pDlg = make();
        SCOPED_TRACE(pDlg->GetTemplateID());
        op.script = [](CDialog& d) {
            CWnd* pCombo = d.GetDlgItem(IDC_SRC);
            // A failure here leaves only the script, not the test. Later passes also expect two
            // entries, so a file browsed for earlier must not have joined the history.
            ASSERT_EQ(pCombo->GetCount(), 2);
            EXPECT_EQ(pCombo->GetLBText(0), "Alpha.gif");
            EXPECT_EQ(pCombo->GetLBText(1), "zeta.gif");
            d.ClickButton(IDC_HTML3_TOGGLE);
            d.ClickButton(IDC_BROWSE);
            EXPECT_EQ(pCombo->GetWindowText(), "/srv/site/dot.gif");
        };
        pDlg->DoModal();
        ASSERT_EQ(op.fileRequests.size(), 1u);
        // Compared with the picture kind's own filter, so a change to that filter needs no change
        // here.
        EXPECT_EQ(op.fileRequests[0].filter, ToQtFilter(GetBrowseKind(BrowseKind::Picture).filter));
    }
}
