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

#include <functional>
#include <memory>

namespace {
using Kind = DialogControlTemplate::Kind;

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
    for (const DialogControlTemplate& control : dialog.controls)
        if (control.kind == Kind::Group && control.label == "Clear Type:")
            return &control;
    return nullptr;
}

std::vector<UINT> ChildIDs(const DialogControlTemplate& group) {
    std::vector<UINT> ids;
    for (const DialogControlTemplate& child : group.children)
        ids.push_back(child.nID);
    return ids;
}

class TableClearDlg : public CDialog, public CClearTypeFields {
public:
    TableClearDlg() : CDialog(9175) {}
    void DoDataExchange(CDataExchange* pDX) override { DDX_ClearType(pDX, *this, ClearTypeNumbering::Table); }
};

class ListsDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(tempProfile.IsValid());
    }
    ScopedProfile tempProfile;
};
} // namespace

TEST_F(ListsDialogTest, TemplatesIncludeTheClearGroupInEitherNumbering) {
    for (UINT nID : {132u, 133u, 135u, 136u, 137u, 139u, 140u, 141u, 142u, 146u}) {
        SCOPED_TRACE(nID);
        const auto pTemplate = LoadDialogTemplate(nID);
        ASSERT_NE(pTemplate, nullptr);
        const DialogControlTemplate* pGroup = FindClearGroup(*pTemplate);
        ASSERT_NE(pGroup, nullptr);
        EXPECT_EQ(ChildIDs(*pGroup), (std::vector<UINT>{1005, 1026, 1027, 1008, 1010, 1020}));
        EXPECT_EQ(pGroup->children.back().items, (QStringList{"pixels", "en"}));
    }
    Register(R"({"id": 9175, "caption": "Table", "controls": [
        {"id": 1020, "kind": "combo", "label": "Width units:", "items": ["percent"]},
        {"include": "fragments/clear-type.json", "numbering": "table"}]})");
    const auto pTable = LoadDialogTemplate(9175);
    const DialogControlTemplate* pGroup = FindClearGroup(*pTable);
    ASSERT_NE(pGroup, nullptr);
    EXPECT_EQ(ChildIDs(*pGroup), (std::vector<UINT>{1005, 1027, 1028, 1008, 1010, 1075}));
    EXPECT_EQ(pGroup->children.back().nBeside, 1008u);
    EXPECT_EQ(pTable->controls.front().items, QStringList{"percent"});
}

TEST_F(ListsDialogTest, BadIncludesAreReported) {
    for (
        const char* json : {
            R"({"id": 9176, "controls": [{"include": "fragments/missing.json"}]})",
            R"({"id": 9176, "controls": [{"include": "fragments/clear-type.json", "numbering": "figure"}]})",
            R"({"id": 9176, "controls": [{"id": "$right", "kind": "radio"}]})",
            R"({"id": 9176, "controls": [{"id": 1, "kind": "combo", "items": {"include": "nothing.json"}}]})",
        }) {
        SCOPED_TRACE(json);
        QString errors;
        ParseDialogTemplate(QJsonDocument::fromJson(json).object(), &errors);
        EXPECT_FALSE(errors.isEmpty());
    }
}

TEST_F(ListsDialogTest, DingbatComboListsTheFortyOneNamesInResourceOrder) {
    for (UINT nID : {132u, 135u, 139u}) {
        SCOPED_TRACE(nID);
        const DialogControlTemplate* pCombo = FindControl(LoadDialogTemplate(nID)->controls, 1004);
        ASSERT_NE(pCombo, nullptr);
        ASSERT_EQ(pCombo->items.size(), 41);
        EXPECT_EQ(pCombo->items.front(), "ftp");
        EXPECT_EQ(pCombo->items.at(5), "folder");
        EXPECT_EQ(pCombo->items.back(), "uuencoded.document");
        EXPECT_TRUE(pCombo->bDropList && pCombo->bSorted);
    }
}

TEST_F(ListsDialogTest, TableNumberingExchangesItsOwnButtonsAndUnitList) {
    Register(R"({"id": 9175, "caption": "Table", "controls": [
        {"id": 1020, "kind": "combo", "label": "Width units:", "style": ["droplist"], "items": ["percent"]},
        {"include": "fragments/clear-type.json", "numbering": "table"}]})");
    TableClearDlg dlg;
    op.script = [](CDialog& d) {
        d.GetDlgItem(1027)->SetCheck(1); // "&Right" in this numbering
        d.GetDlgItem(1010)->SetWindowText("007");
        d.ChooseItem(1075, "en");
        d.ChooseItem(1020, "percent");
        d.ClickButton(1);
    };
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nClear, 1);
    EXPECT_EQ(dlg.m_strClearBy, "7");
    EXPECT_EQ(dlg.m_strClearUnits, "en");
}

TEST_F(ListsDialogTest, PictureFieldsListTheHistoryAndBrowseForPictures) {
    WriteProfileString("URLs", "0", "zeta.gif");
    WriteProfileString("URLs", "1", "Alpha.gif");
    const std::function<std::unique_ptr<CDialog>()> makers[] = {
        [] { return std::make_unique<CUnorderedListDlg>(); },
        [] { return std::make_unique<CListItemDlg>(); },
        [] { return std::make_unique<CHeadingDlg>(); },
    };
    for (const auto& make : makers) {
        op.fileRequests.clear();
        op.chosenFile = "/srv/site/dot.gif";
        std::unique_ptr<CDialog> pDlg = make();
        SCOPED_TRACE(pDlg->GetTemplateID());
        op.script = [](CDialog& d) {
            CWnd* pCombo = d.GetDlgItem(1002);
            ASSERT_EQ(pCombo->GetCount(), 2);
            EXPECT_EQ(pCombo->GetLBText(0), "Alpha.gif");
            EXPECT_EQ(pCombo->GetLBText(1), "zeta.gif");
            d.ClickButton(4);
            d.ClickButton(1003);
            EXPECT_EQ(pCombo->GetWindowText(), "/srv/site/dot.gif");
        };
        pDlg->DoModal();
        ASSERT_EQ(op.fileRequests.size(), 1u);
        EXPECT_EQ(op.fileRequests[0].filter, ToQtFilter(GetBrowseKind(BrowseKind::Picture).filter));
    }
}
