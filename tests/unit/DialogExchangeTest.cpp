// The dialog framework on a real dialog: each platform exchange kind both ways, combo items from the
// template, the failure rule, handlers bound to control numbers, Help and Cancel.
#include "DialogTestSupport.h"

#include <QLineEdit>

namespace {
constexpr UINT IDD_EXCHANGE = 9001;

// The numbers tie this text to the exchange calls and handlers below, and the labels are tied to
// the tests as well: a refusal quotes the label without its colon, so renaming "Fruit:" changes
// the expected messages. Only the fruit combo is sorted; 106 and 109 keep the order written here.
const char* kExchangeTemplate = R"({
  "id": 9001, "caption": "Exchange",
  "controls": [
    {"id": 100, "kind": "edit", "label": "Text:"},
    {"id": 101, "kind": "check", "text": "&Check"},
    {"kind": "group", "label": "Side:", "controls": [
      {"id": 102, "kind": "radio", "text": "&Left"},
      {"id": 103, "kind": "radio", "text": "&Right"},
      {"id": 104, "kind": "radio", "text": "&All"}
    ]},
    {"id": 105, "kind": "combo", "label": "Fruit:", "style": ["dropdown", "sorted"],
     "items": ["cherry", "Banana", "apple", "Apricot"]},
    {"id": 106, "kind": "combo", "label": "Size:", "style": ["droplist"], "items": ["Small", "Medium", "Large"]},
    {"id": 107, "kind": "edit", "label": "Number:"},
    {"id": 108, "kind": "button", "text": "&Fill", "beside": 107},
    {"id": 109, "kind": "combo", "label": "Plain:", "style": ["droplist"], "items": ["b", "a"]}
  ]
})";

// Binds one member to each control with a value. The two handlers write from one control into
// another, so a script can tell by the target's text that a handler ran.
class CExchangeDlg : public CDialog {
public:
    // The handlers are bound before any window exists. That works because each lambda looks its
    // controls up when it runs, not when it is bound.
    CExchangeDlg() : CDialog(IDD_EXCHANGE) {
        OnCommand(108, [this] { GetDlgItem(107)->SetWindowText("42"); });
        // Choosing a size overwrites the text field, which takes at most 5 characters: "Large"
        // just fits, while "Medium" with 6 would make OK refuse the text.
        OnSelChange(106, [this] { GetDlgItem(100)->SetWindowText(GetDlgItem(106)->GetWindowText()); });
    }
    // The order is part of what the tests check. A DDV call names no control, so it has to follow
    // the DDX call of the field it checks; and as the first refusal ends the exchange, a bad fruit
    // is reported before a bad number.
    void DoDataExchange(CDataExchange* pDX) override {
        // Control 105 is exchanged twice: here the member is attached to the combo's window,
        // further down its text goes to and from m_strFruit.
        DDX_Control(pDX, 105, m_cbFruit);
        DDX_Text(pDX, 100, m_strText);
        DDV_MaxChars(pDX, m_strText, 5);
        DDX_Check(pDX, 101, m_bCheck);
        // Names the group's first radio button; the member counts from there, so 0 is 102, 1 is
        // 103, 2 is 104 and -1 means none is chosen.
        DDX_Radio(pDX, 102, m_nSide);
        DDX_CBString(pDX, 105, m_strFruit);
        DDV_MaxChars(pDX, m_strFruit, 8);
        DDX_CBString(pDX, 106, m_strSize);
        DDX_CBIndex(pDX, 109, m_nPlain);
        DDX_Text(pDX, 107, m_nNumber);
        DDV_MinMaxInt(pDX, m_nNumber, 1, 99);
    }
    CComboBox m_cbFruit;
    CString m_strText;
    BOOL m_bCheck = FALSE;
    int m_nSide = -1;
    CString m_strFruit, m_strSize;
    int m_nPlain = -1;
    // Starts at the low end of the range 1 to 99, so a field left untouched passes the check.
    int m_nNumber = 1;
};

class DialogExchangeTest : public DialogTest {
protected:
    // Runs once before the fixture's first test, so all of its tests open dialogs from the same
    // registered template.
    static void SetUpTestSuite() { Register(kExchangeTemplate); }
};
} // namespace

TEST_F(DialogExchangeTest, OpeningPutsMembersIntoControls) {
    struct Case {
        const char* name;
        CString fruit, size;
        int side, plain;
        CString fruitShown, sizeShown;
        int fruitSel;
    };
    // Positions count in the sorted list apple, Apricot, Banana, cherry. "ap" fits both of the
    // first two and takes the earlier, position 0. "kiwi" fits none, so the position is -1
    // although the drop-down still shows the word.
    const Case cases[] = {
        {"prefix selects the first match, case ignored", "ap", "medium", 1, 0, "apple", "Medium", 0},
        {"no match: a drop-down shows the text, a drop list nothing", "kiwi", "Huge", 2, 1, "kiwi", "", -1},
        {"empty selects nothing", "", "", -1, -1, "", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CExchangeDlg dlg;
        dlg.m_strText = "hi";
        dlg.m_bCheck = TRUE;
        dlg.m_nSide = c.side;
        dlg.m_strFruit = c.fruit;
        dlg.m_strSize = c.size;
        dlg.m_nPlain = c.plain;
        dlg.m_nNumber = 7;
        // The script runs while DoModal has the dialog open, the only time the controls can be
        // examined. The text is still "hi" even where "Medium" gets selected, so filling the size
        // combo on opening must not run its selection handler.
        op.script = [&](CDialog& d) {
            EXPECT_EQ(Text(d, 100), "hi");
            EXPECT_EQ(d.GetDlgItem(101)->GetCheck(), 1);
            // With a side of -1 no index matches, so all three buttons are expected to be
            // unchecked.
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(d.GetDlgItem(102 + i)->GetCheck(), i == c.side ? 1 : 0) << i;
            EXPECT_EQ(Text(d, 105), c.fruitShown);
            EXPECT_EQ(d.GetDlgItem(105)->GetCurSel(), c.fruitSel);
            EXPECT_EQ(Text(d, 106), c.sizeShown);
            EXPECT_EQ(d.GetDlgItem(109)->GetCurSel(), c.plain);
            EXPECT_EQ(Text(d, 107), "7");
            EXPECT_EQ(d.GetFocusID(), 100u) << "the first field has the focus";
        };
        // The script presses neither OK nor Cancel; a dialog left open at the script's end is
        // expected to come back as cancelled.
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}

TEST_F(DialogExchangeTest, OkReadsControlsIntoMembers) {
    CExchangeDlg dlg;
    op.script = [&](CDialog& d) {
        // This text does not survive: choosing "Large" below runs the handler that replaces it,
        // which is why the member is not "abc" afterwards.
        SetText(d, 100, "abc");
        d.GetDlgItem(101)->Click();
        d.GetDlgItem(103)->Click();
        // Exactly 8 characters, the most this field accepts.
        SetText(d, 105, "my fruit");
        d.ChooseItem(106, "Large");
        d.GetDlgItem(109)->SetCurSel(1);
        // Blanks around a number are allowed; the member becomes 12.
        SetText(d, 107, " 12 ");
        d.ClickButton(IDOK);
    };
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strText, "Large") << "the selection-change handler wrote the size into the text";
    EXPECT_TRUE(dlg.m_bCheck);
    EXPECT_EQ(dlg.m_nSide, 1);
    EXPECT_EQ(dlg.m_strFruit, "my fruit");
    EXPECT_EQ(dlg.m_strSize, "Large");
    EXPECT_EQ(dlg.m_nPlain, 1);
    EXPECT_EQ(dlg.m_nNumber, 12);
    EXPECT_FALSE(dlg.m_cbFruit.IsAttached()) << "the window is gone once DoModal has returned";
}

TEST_F(DialogExchangeTest, ComboItemsComeFromTheTemplateSortedWhereTheStyleSays) {
    CExchangeDlg dlg;
    op.script = [&](CDialog& d) {
        // Uses the attached member itself rather than GetDlgItem, to show that DDX_Control
        // connected it. The pointer stays null when the member has no widget, so the check below
        // fails before anything is called on it.
        auto* pFruit = static_cast<CExchangeDlg&>(d).m_cbFruit.GetWidget()
                           ? &static_cast<CExchangeDlg&>(d).m_cbFruit
                           : nullptr;
        // A failed ASSERT inside a script leaves only the lambda; DoModal and the rest of the test
        // go on.
        ASSERT_NE(pFruit, nullptr) << "DDX_Control attached the member";
        std::vector<CString> items;
        for (int i = 0; i < pFruit->GetCount(); ++i)
            items.push_back(pFruit->GetLBText(i));
        // The sorting ignores case. By character codes "Apricot" and "Banana" would come before
        // "apple".
        EXPECT_EQ(items, (std::vector<CString>{"apple", "Apricot", "Banana", "cherry"}));
        EXPECT_EQ(pFruit->AddString("avocado"), 2) << "added items join the order";
        EXPECT_EQ(d.GetDlgItem(109)->GetLBText(0), "b") << "an unsorted list keeps the template order";
    };
    dlg.DoModal();
}

TEST_F(DialogExchangeTest, FirstRefusalReportsFocusesAndKeepsTheDialogOpen) {
    CExchangeDlg dlg;
    op.script = [&](CDialog& d) {
        // Both fields are wrong, 11 characters where 8 are allowed and 500 where 99 is the most,
        // but only the fruit is reported because it is exchanged first.
        SetText(d, 105, "dragonfruit");
        SetText(d, 107, "500");
        d.ClickButton(IDOK);
        EXPECT_FALSE(d.IsEnded());
        ASSERT_EQ(op.messages.size(), 1u) << "the first refusal stops the exchange";
        EXPECT_EQ(op.messages[0].text, "Please enter no more than 8 characters in \"Fruit\".");
        EXPECT_EQ(op.messages[0].nType, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_EQ(op.messages[0].caption, "Velmark");
        EXPECT_EQ(d.GetFocusID(), 105u);

        SetText(d, 105, "kiwi");
        // The fruit passes now, so the exchange gets as far as the number, which still holds 500.
        // Messages pile up in op, hence index 1 for the new one.
        d.ClickButton(IDOK);
        ASSERT_EQ(op.messages.size(), 2u);
        EXPECT_EQ(op.messages[1].text, "Please enter a whole number from 1 to 99 in \"Number\".");
        EXPECT_EQ(d.GetFocusID(), 107u);
        EXPECT_EQ(static_cast<CExchangeDlg&>(d).m_strFruit, "kiwi")
            << "members before the refusal are stored";

        // Text that is no number at all gets a different message from a number out of range: the
        // conversion fails, so no range is mentioned.
        SetText(d, 107, "12abc");
        d.ClickButton(IDOK);
        EXPECT_EQ(op.messages.back().text, "Please enter a whole number in \"Number\".");
        // The upper limit itself is accepted.
        SetText(d, 107, "99");
        d.ClickButton(IDOK);
        EXPECT_TRUE(d.IsEnded());
    };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nNumber, 99);
}

// The framework's refusals name a field as the user reads it in the dialog.
TEST(FieldNameTest, AFieldIsNamedByTheTextBesideIt) {
    // Parses a template without opening a dialog, since the name is worked out from the template
    // alone. Field 102 has two candidates, the button beside it and the group's title, and the
    // nearer one wins.
    const auto pTemplate = ParseDialogTemplate(QJsonDocument::fromJson(R"({"id": 9009, "caption": "Names",
      "controls": [
        {"id": 100, "kind": "edit", "label": "&Width in %2 units:"},
        {"kind": "group", "label": "Clear Type:", "controls": [
          {"id": 101, "kind": "radio", "text": "&By:"},
          {"id": 102, "kind": "edit", "beside": 101},
          {"id": 103, "kind": "edit"}]},
        {"id": 104, "kind": "edit"},
        {"id": 105, "kind": "check", "text": "Loop &Infinite"}]})")
                                                   .object());
    ASSERT_TRUE(pTemplate);
    const std::pair<UINT, QString> rows[] = {
        {100, "Width in %2 units"}, // no mnemonic mark, no colon, the text as it is
        {102, "By"},                // the radio button it stands beside
        {103, "Clear Type"},        // its group's title
        {104, ""},                  // nothing names it: the plain message
        {105, "Loop Infinite"},
        {999, ""},
    };
    for (const auto& [nID, name] : rows)
        EXPECT_EQ(FieldName(*pTemplate, nID), name) << nID;
}

TEST_F(DialogExchangeTest, MaxCharsStopsTypingButNeverCutsTextOff) {
    CExchangeDlg dlg;
    op.script = [&](CDialog& d) {
        // Typing is imitated on the Qt widget itself, because SetText puts a whole text in and
        // would not meet the limit on keystrokes.
        auto* pEdit = qobject_cast<QLineEdit*>(d.GetDlgItem(100)->GetWidget());
        ASSERT_NE(pEdit, nullptr);
        SetText(d, 100, "abcd");
        // Moves the cursor to the end without selecting, so the inserts append. "e" makes 5
        // characters, the limit; "f" would be the sixth and is dropped.
        pEdit->end(false);
        pEdit->insert("e");
        pEdit->insert("f"); // one keystroke too many
        EXPECT_EQ(Text(d, 100), "abcde");
        // A paste (or a script, or a Browse button) goes in whole, and OK refuses it.
        pEdit->insert("fgh");
        EXPECT_EQ(Text(d, 100), "abcdefgh");
        d.ClickButton(IDOK);
        EXPECT_FALSE(d.IsEnded());
        ASSERT_EQ(op.messages.size(), 1u);
        EXPECT_EQ(op.messages[0].text, "Please enter no more than 5 characters in \"Text\".");
        EXPECT_EQ(d.GetFocusID(), 100u);
        EXPECT_EQ(pEdit->selectedText(), "abcdefgh") << "the text is selected for correction";
        // With everything selected, one backspace empties the field, although it held 8
        // characters, more than the limit.
        pEdit->backspace();
        EXPECT_TRUE(pEdit->text().isEmpty()) << "the text can always be shortened";
        // A QLineEdit takes 32767 characters by default, so 40000 would come back shortened from a
        // field left at that default.
        const CString longText(40000, 'x');
        SetText(d, 105, longText);
        EXPECT_EQ(Text(d, 105), longText) << "no field cuts a long text off unseen";
        // OK would refuse the long fruit text, so the script leaves by Cancel.
        d.ClickButton(IDCANCEL);
    };
    dlg.DoModal();
}

TEST_F(DialogExchangeTest, ButtonHandlersHelpAndCancel) {
    CExchangeDlg dlg;
    op.script = [&](CDialog& d) {
        d.ClickButton(108);
        EXPECT_EQ(Text(d, 107), "42");
        // Button 3 asks for help and leaves the dialog open. The topic is 0x20000 plus the dialog
        // number: 9001 is 0x2329, which gives 0x22329.
        d.ClickButton(3);
        EXPECT_FALSE(d.IsEnded());
        d.GetDialogWindow()->reject(); // Escape or the window's close button
    };
    dlg.m_nNumber = 5;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(op.helpTopics, (std::vector<UINT>{0x20000 + IDD_EXCHANGE}));
    // The number field held "42" when the dialog was rejected; the member keeps the 5 set before
    // opening.
    EXPECT_EQ(dlg.m_nNumber, 5) << "Cancel leaves the members alone";
}

// No template is registered under this number. The test asks only for a result other than IDOK, so
// code that acts on IDOK does nothing.
TEST_F(DialogExchangeTest, MissingTemplateNeverGivesOk) {
    CDialog dlg(8999);
    EXPECT_NE(dlg.DoModal(), IDOK);
}

// A number the template lacks is a fault of the code: the run stops, whatever the exchange kind, on
// opening already.
TEST_F(DialogExchangeTest, ExchangeWithAControlTheTemplateLacksStops) {
    // Takes its exchange as a function, so each wrong call below can be tried without a class of
    // its own.
    struct WrongNumberDlg : CDialog {
        explicit WrongNumberDlg(std::function<void(CDataExchange*)> exchange)
            : CDialog(IDD_EXCHANGE), m_exchange(std::move(exchange)) {}
        void DoDataExchange(CDataExchange* pDX) override { m_exchange(pDX); }
        std::function<void(CDataExchange*)> m_exchange;
    };
    // In this style the child process starts the test program afresh instead of going on from a
    // fork, which matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CString strText;
    int nSide = -1;
    CComboBox combo;
    const std::function<void(CDataExchange*)> exchanges[] = {
        [&](CDataExchange* pDX) { DDX_Text(pDX, 199, strText); },
        [&](CDataExchange* pDX) { DDX_Radio(pDX, 103, nSide); }, // a button, but not the group's first
        [&](CDataExchange* pDX) { DDX_Control(pDX, 199, combo); },
        [&](CDataExchange* pDX) { pDX->PrepareCtrl(199); }, // a dialog's own exchange of a control
    };
    for (const auto& exchange : exchanges)
        EXPECT_DEATH(WrongNumberDlg(exchange).DoModal(), "Dialog 9001 has no control 1[09][39] to exchange");
}

// Looking up a control the template lacks stops the run too, by the same check; asking whether an
// optional control is there (FindDlgItem) does not, and neither does either call without a window.
TEST_F(DialogExchangeTest, LookingUpAControlTheTemplateLacksStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Opens a dialog, runs the given use while its window exists, then cancels.
    const auto lookUp = [this](std::function<void(CDialog&)> use) {
        op.script = [&](CDialog& d) {
            use(d);
            d.ClickButton(IDCANCEL);
        };
        CExchangeDlg().DoModal();
    };
    // The stop happens in the death test's child process, so the lookups that follow still run
    // here.
    EXPECT_DEATH(lookUp([](CDialog& d) { d.GetDlgItem(199); }), "Dialog 9001 has no control 199 to look up");
    lookUp([](CDialog& d) {
        EXPECT_EQ(d.FindDlgItem(199), nullptr);
        EXPECT_NE(d.FindDlgItem(100), nullptr);
        EXPECT_EQ(d.GetDlgItem(100), d.FindDlgItem(100));
        EXPECT_FALSE(d.ClickButton(199)) << "the operators probe with ClickButton";
    });
    // Never opened, so it has no window, and the same lookup gives null instead of stopping the
    // run.
    CExchangeDlg closed;
    EXPECT_EQ(closed.GetDlgItem(199), nullptr);
}
