// Expanding dialogs: opening collapsed, the toggle's text and the captions, the enabled states of the
// two areas, validation of the HTML 3 area while collapsed, and IsExpanded() after the dialog closed.
#include "DialogTestSupport.h"

#include "dialogs/ExpandDialog.h"
#include "dialogs/Validation.h"
#include "resources/ids/Links.h"

#include <QAbstractButton>

namespace {
// The marker divides the fields: 300 before it belongs to the HTML 2 area, and all that follows,
// from 305 on, to the HTML 3 area. The group has a number of its own so that its state can be
// checked too. No toggle is named here, yet the tests find it as control 4.
const char* kExpandTemplate = R"({
  "id": 9003, "caption": "Definition Term/Item/Line Break",
  "controls": [
    {"id": 300, "kind": "edit", "label": "Name:"},
    {"id": 1015, "kind": "marker"},
    {"kind": "group", "id": 305, "label": "Clear Type:", "controls": [
      {"id": 1005, "kind": "radio", "text": "&Left"},
      {"id": 1026, "kind": "radio", "text": "&Right"}
    ]},
    {"id": 301, "kind": "edit", "label": "Width:"}
  ]
})";

class CExpandTestDlg : public CExpandDialog {
public:
    CExpandTestDlg() : CExpandDialog(9003) {}
    // The fields of the HTML 3 area are exchanged whichever layout is showing, so a wrong width is
    // refused even while its field is hidden.
    void DoDataExchange(CDataExchange* pDX) override {
        CExpandDialog::DoDataExchange(pDX);
        DDX_Text(pDX, 300, m_strName);
        DDX_Radio(pDX, 1005, m_nClear);
        DDX_OptionalNumeral(pDX, 301, m_strWidth);
    }
    CString m_strName, m_strWidth;
    int m_nClear = -1;
};

class DialogExpandTest : public DialogTest {
protected:
    static void SetUpTestSuite() { Register(kExpandTemplate); }

    // Checks everything that differs between the two layouts. The caption names the layout now
    // showing and the toggle the one it leads to, so the two always disagree: "(HTML 2)" goes with
    // "HTML&3 >>".
    static void ExpectLayout(CDialog& d, bool bExpanded) {
        const CString base = "Definition Term/Item/Line Break";
        EXPECT_EQ(d.GetWindowText(), base + (bExpanded ? " (HTML 3)" : " (HTML 2)"));
        EXPECT_EQ(Text(d, 4), bExpanded ? "<< HTML&2" : "HTML&3 >>");
        EXPECT_TRUE(d.GetDlgItem(300)->IsWindowEnabled()) << "the HTML 2 area is always enabled";
        EXPECT_TRUE(d.GetDlgItem(4)->IsWindowEnabled());
        for (UINT nID : {305u, 1005u, 1026u, 301u}) {
            EXPECT_EQ(d.GetDlgItem(nID)->IsWindowEnabled(), bExpanded) << nID;
            EXPECT_EQ(d.GetDlgItem(nID)->IsWindowVisible(), bExpanded) << nID;
        }
        EXPECT_FALSE(d.GetDlgItem(1015)->IsWindowVisible()) << "the marker is never shown";
    }
};
} // namespace

TEST_F(DialogExpandTest, TogglesBetweenTheLayouts) {
    CExpandTestDlg dlg;
    op.script = [&](CDialog& d) {
        ExpectLayout(d, false);
        // Kept to compare with: expanding must make the dialog taller, and collapsing must bring
        // back exactly this size, with no room left over for the hidden fields.
        const QSize collapsed = d.GetDialogWindow()->sizeHint();
        d.ClickButton(4);
        ExpectLayout(d, true);
        EXPECT_GT(d.GetDialogWindow()->sizeHint().height(), collapsed.height());
        d.ClickButton(4);
        ExpectLayout(d, false);
        EXPECT_EQ(d.GetDialogWindow()->sizeHint(), collapsed);
        // The third click leaves the dialog expanded when OK closes it, which IsExpanded() has to
        // report afterwards.
        d.ClickButton(4);
        d.ClickButton(IDOK);
    };
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.IsExpanded()) << "the layout at closing stays known";

    // The next run opens collapsed again; closing it collapsed reports so.
    op.script = [&](CDialog& d) {
        ExpectLayout(d, false);
        d.ClickButton(IDOK);
    };
    // Runs the same object again, so the expanded state left by the first run must not carry over.
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(dlg.IsExpanded());
}

TEST_F(DialogExpandTest, ToggleHasItsMnemonics) {
    CExpandTestDlg dlg;
    op.script = [&](CDialog& d) {
        auto* pToggle = qobject_cast<QAbstractButton*>(d.GetDlgItem(4)->GetWidget());
        ASSERT_NE(pToggle, nullptr);
        // Qt takes a button's shortcut from the "&" in its text, so the shortcut has to change
        // each time the toggle's text does.
        EXPECT_EQ(pToggle->shortcut(), QKeySequence("Alt+3"));
        d.ClickButton(4);
        EXPECT_EQ(pToggle->shortcut(), QKeySequence("Alt+2"));
    };
    dlg.DoModal();
}

TEST_F(DialogExpandTest, HtmlThreeFieldsAreValidatedWhileCollapsed) {
    CExpandTestDlg dlg;
    op.script = [&](CDialog& d) {
        d.ClickButton(4);
        d.GetDlgItem(1026)->Click();
        // Puts in a width that is no numeral, then collapses the dialog, so OK meets the bad value
        // in a disabled field.
        SetText(d, 301, "-3");
        d.ClickButton(4);
        d.ClickButton(IDOK);
        EXPECT_FALSE(d.IsEnded());
        ASSERT_EQ(op.messages.size(), 1u);
        EXPECT_EQ(op.messages[0].text, "You can only enter numerals.");
        EXPECT_EQ(d.GetFocusID(), 301u) << "the focus is moved even though the field is disabled";
        EXPECT_FALSE(d.GetDlgItem(301)->IsWindowEnabled());
        // The script can correct the field while it is still disabled; OK then succeeds without
        // expanding first.
        SetText(d, 301, "5");
        d.ClickButton(IDOK);
    };
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(dlg.IsExpanded());
    // The second radio button, 1026, was chosen before collapsing, and its index 1 still reaches
    // the member.
    EXPECT_EQ(dlg.m_nClear, 1) << "HTML 3 values are read but the builder ignores them when collapsed";
    EXPECT_EQ(dlg.m_strWidth, "5");
}

TEST_F(DialogExpandTest, HypertextLinkTemplate) {
    // Dialog 156 as the resource gives it: the relationship combos sorted, the Shape field in the
    // HTML 3 area, Help on topic 0x2009C.
    using namespace IDD_HYPERTEXT_LINK;
    CExpandDialog dlg(ID);
    op.script = [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Hypertext Link (HTML 2)");
        EXPECT_EQ(d.GetDlgItem(IDC_REL)->GetLBText(0), "Banner");
        // Position 11 is the twelfth item, so this checks the sorting well beyond the first entry.
        EXPECT_EQ(d.GetDlgItem(IDC_REL)->GetLBText(11), "Up");
        EXPECT_EQ(Text(d, IDC_BROWSE), "&Browse");
        EXPECT_FALSE(d.GetDlgItem(IDC_SHAPE)->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(IDC_REV)->IsWindowEnabled());
        d.ClickButton(IDC_HELP);
        d.ClickButton(IDCANCEL);
    };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The topic follows from the dialog number: 156 is 0x9C, added to 0x20000.
    EXPECT_EQ(op.helpTopics, (std::vector<UINT>{0x2009C}));
}

TEST_F(DialogExpandTest, OpensOnOkWhenEveryFieldWaitsInTheHtmlThreeArea) {
    // Both dialogs below run the same script and leave their focus here, so each value has to be
    // checked before the next dialog runs.
    UINT nFocus = 0;
    op.script = [&](CDialog& d) {
        nFocus = d.GetFocusID();
        d.EndDialog(IDCANCEL);
    };
    CExpandDialog dlg(137); // the line break: all its fields are HTML 3 ones
    dlg.DoModal();
    // Collapsed, this dialog has no enabled field to take the focus, so it goes to OK.
    EXPECT_EQ(nFocus, static_cast<UINT>(IDOK));
    CExpandTestDlg withField;
    withField.DoModal();
    EXPECT_EQ(nFocus, 300u) << "the first field of the HTML 2 area";
}
