// The program's exchange and validation rules and the colour entry, on a real dialog: accepted and
// refused inputs, the messages, where the focus goes.
#include "DialogTestSupport.h"

#include "dialogs/Colour.h"
#include "dialogs/Validation.h"

#include <string>

namespace {
// Runs the exchange and validation rules, and the colour functions, mostly through one small
// dialog. The dialog takes its exchange as a function, so a test can plug in any rule; a script
// then types into the fields and presses buttons while DoModal runs. Pressing OK runs the rule,
// which either lets the dialog end or shows a message and keeps it open. The tests compare the
// message, the focus and the member the rule wrote to. The colour conversions are also called
// directly, without a dialog.
constexpr UINT IDD_RULES = 9002;

// The expected messages quote the label of control 200 without its colon, so changing "Field:"
// here changes those texts too.
const char* kRulesTemplate = R"({
  "id": 9002, "caption": "Rules",
  "controls": [
    {"id": 200, "kind": "edit", "label": "Field:"},
    {"id": 201, "kind": "edit", "label": "Hex:"},
    {"id": 203, "kind": "button", "text": "&Select", "beside": 201},
    {"id": 202, "kind": "combo", "label": "Name:", "style": ["droplist"]}
  ]
})";

// A dialog whose exchange is the rule under test, applied to field 200.
class CRuleDlg : public CDialog {
public:
    explicit CRuleDlg(std::function<void(CDataExchange*, CRuleDlg&)> exchange)
        : CDialog(IDD_RULES), m_exchange(std::move(exchange)) {
        OnCommand(203, [this] { ChooseColourInto(this, 201); });
    }
    // The names go into the combo before the base class has its turn, since in MFC the base
    // OnInitDialog runs the first exchange, and a selection by name needs a filled list.
    BOOL OnInitDialog() override {
        FillColourNames(*GetDlgItem(202));
        return CDialog::OnInitDialog();
    }
    // The dialog is passed to the function as an argument, so a rule can be written before any
    // dialog exists and reused for many.
    void DoDataExchange(CDataExchange* pDX) override { m_exchange(pDX, *this); }

    // "unchanged" is a marker: if it survives a refusal, the rule refused before storing; if the
    // input is there instead, it was stored first and refused afterwards.
    CString m_strValue = "unchanged", m_strHex, m_strName;
    std::function<void(CDataExchange*, CRuleDlg&)> m_exchange;
};

using Exchange = std::function<void(CDataExchange*, CRuleDlg&)>;

const char* const kIntMessage = "Please enter a whole number in \"Field\".";

class ValidationTest : public DialogTest {
protected:
    static void SetUpTestSuite() { Register(kRulesTemplate); }

    // Types text into field 200 and presses OK once: the message shown ("" for none) and the member.
    std::pair<std::string, CString> Run(const Exchange& exchange, const CString& text) {
        CRuleDlg dlg(exchange);
        // op is shared by all runs of a test, so messages of the previous case must go before this
        // one is judged.
        op.messages.clear();
        bool bEnded = false;
        op.script = [&](CDialog& d) {
            SetText(d, 200, text);
            d.ClickButton(IDOK);
            bEnded = d.IsEnded();
            if (!bEnded) {
                EXPECT_EQ(d.GetFocusID(), 200u) << "the refused field has the focus";
            }
        };
        dlg.DoModal();
        EXPECT_EQ(bEnded, op.messages.empty()) << "a refusal keeps the dialog open";
        for (const auto& m : op.messages) {
            EXPECT_EQ(m.nType, MB_OK | MB_ICONEXCLAMATION);
            EXPECT_EQ(m.caption, "Velmark");
        }
        return {op.messages.empty() ? "" : op.messages.front().text.toStdString(), dlg.m_strValue};
    }
};
} // namespace

TEST_F(ValidationTest, RulesAcceptAndRefuse) {
    const Exchange numeral = [](CDataExchange* pDX, CRuleDlg& d) { DDX_Numeral(pDX, 200, d.m_strValue); };
    const Exchange optional = [](CDataExchange* pDX, CRuleDlg& d) {
        DDX_OptionalNumeral(pDX, 200, d.m_strValue);
    };
    // The order matters: DDX_Numeral stores the number in the member and the range check then
    // judges that member. So "8" is refused by the range but is still found in the member.
    const Exchange range = [](CDataExchange* pDX, CRuleDlg& d) {
        DDX_Numeral(pDX, 200, d.m_strValue);
        DDV_NumeralRange(pDX, d.m_strValue, 1, 7);
    };
    const Exchange optionalRange = [](CDataExchange* pDX, CRuleDlg& d) {
        DDX_OptionalNumeral(pDX, 200, d.m_strValue);
        DDV_OptionalNumeralRange(pDX, d.m_strValue, 1, 7);
    };
    const Exchange required = [](CDataExchange* pDX, CRuleDlg& d) {
        DDX_RequiredText(pDX, 200, d.m_strValue);
        DDV_MaxTextLength(pDX, d.m_strValue, 1024);
    };
    const Exchange colour = [](CDataExchange* pDX, CRuleDlg& d) { DDX_ColourNumber(pDX, 200, d.m_strValue); };
    const std::string tooLong = "Please enter a non-empty string containing 1024 characters at the most.";
    const std::string badColour = "This is not a valid colour number.";
    // This makes 2048 bytes, which shows that the limit of 1024 counts characters and not bytes.
    CString accented; // 1024 characters of two bytes each
    for (int i = 0; i < 1024; ++i)
        accented += "\xC3\xA9";

    struct Case {
        const char* name;
        const Exchange* rule;
        CString input;
        std::string message; // "" when accepted
        CString member;
    };
    // The same input can end differently: "-3" is stored by the optional rule before it is
    // refused, but the plain numeral rule refuses it without storing, and the wording differs
    // ("can only", "must only"). Numbers are normalised on the way, so "08" becomes "8" before the
    // range check sees it.
    const Case cases[] = {
        {"optional: empty", &optional, "", "", ""},
        {"optional: blanks around", &optional, " 12 ", "", "12"},
        {"optional: leading zeros", &optional, "007", "", "7"},
        {"optional: negative", &optional, "-3", "You can only enter numerals.", "-3"},
        {"optional: trailing letters", &optional, "12abc", kIntMessage, "unchanged"},
        {"optional: a blank only", &optional, " ", kIntMessage, "unchanged"},
        {"numeral: empty", &numeral, "", kIntMessage, "unchanged"},
        {"numeral: zero", &numeral, "0", "", "0"},
        {"numeral: negative", &numeral, "-3", "You must only enter numerals.", "unchanged"},
        {"numeral: too big for a number", &numeral, "99999999999", kIntMessage, "unchanged"},
        {"range: below", &range, "0", "Please enter a whole number from 1 to 7 in \"Field\".", "0"},
        {"range: above", &range, "8", "Please enter a whole number from 1 to 7 in \"Field\".", "8"},
        {"range: upper bound", &range, "7", "", "7"},
        {"optional range: empty", &optionalRange, "", "", ""},
        {"optional range: above", &optionalRange, "08",
         "Please enter a whole number from 1 to 7 in \"Field\".", "8"},
        {"required: empty", &required, "", "You must enter a value.", "unchanged"},
        {"required: a single blank", &required, " ", "", " "},
        {"required: 1024 characters", &required, CString(1024, 'a'), "", CString(1024, 'a')},
        {"required: 1025 characters", &required, CString(1025, 'a'), tooLong, CString(1025, 'a')},
        {"required: 1024 non-ASCII characters", &required, accented, "", accented},
        {"colour: empty", &colour, "", "", ""},
        {"colour: mixed case kept", &colour, "00ff7F", "", "00ff7F"},
        {"colour: with #", &colour, "#00FF7F", badColour, "unchanged"},
        {"colour: not hex", &colour, "00GG00", badColour, "unchanged"},
        {"colour: short", &colour, "FFF", badColour, "unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [message, member] = Run(*c.rule, c.input);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(member, c.member);
    }
}

TEST_F(ValidationTest, ColourPairRefusesTwoColoursAndFocusesTheHexEdit) {
    const Exchange pair = [](CDataExchange* pDX, CRuleDlg& d) {
        DDX_Text(pDX, 200, d.m_strValue);
        DDX_ColourNumber(pDX, 201, d.m_strHex);
        DDX_CBString(pDX, 202, d.m_strName);
        // This check has to come last, as it compares the two members filled by the lines above.
        // Its last argument is the control that gets the focus on a refusal.
        DDV_ColourPair(pDX, d.m_strHex, d.m_strName, 201);
    };
    CRuleDlg dlg(pair);
    op.script = [&](CDialog& d) {
        std::vector<CString> names;
        for (int i = 0; i < d.GetDlgItem(202)->GetCount(); ++i)
            names.push_back(d.GetDlgItem(202)->GetLBText(i));
        EXPECT_EQ(names, std::vector<CString>(g_colourNames.begin(), g_colourNames.end()));
        ASSERT_EQ(names.size(), 17u);
        // The empty first entry is how the user takes back a colour name; the script picks it
        // below to get past the refusal.
        EXPECT_EQ(names[0], "");
        d.ChooseItem(202, "Aqua");
        SetText(d, 201, "00FFFF");
        d.ClickButton(IDOK);
        ASSERT_FALSE(d.IsEnded());
        ASSERT_EQ(op.messages.size(), 1u);
        EXPECT_EQ(op.messages[0].text,
                  "Please clear either the hex value control or the colour list control.  "
                  "You cannot specify two colours at once!");
        EXPECT_EQ(d.GetFocusID(), 201u);
        d.ChooseItem(202, "");
        d.ClickButton(IDOK);
        EXPECT_TRUE(d.IsEnded());
    };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strHex, "00FFFF");
    EXPECT_EQ(dlg.m_strName, "");
}

TEST(ColourTest, HexAndColourValues) {
    // The value holds red in the lowest byte and blue in the highest, the reverse of the hex text:
    // ff, 80, 00 becomes 0x0080FF.
    EXPECT_EQ(HexToColour("ff8000"), 0x0080FFu);
    EXPECT_EQ(HexToColour("0000Ff"), 0xFF0000u);
    // Anything but exactly six hex digits gives 0, which is also the value of black, so the result
    // alone does not tell bad text from "000000".
    for (const char* bad : {"", "red", "#FF8000", "FF80", "GG0000", "ff80000"})
        EXPECT_EQ(HexToColour(bad), 0u) << bad;
    EXPECT_EQ(ColourToHex(0x0080FF), "FF8000");
    EXPECT_EQ(ColourToHex(0xABCDEF), "EFCDAB");
    EXPECT_EQ(ColourToHex(HexToColour("a1b2c3")), "A1B2C3");
}

TEST_F(ValidationTest, ColourButtonSeedsThePickerAndWritesItsChoice) {
    struct Case {
        const char* name;
        CString before;
        QColor chosen; // invalid: the user cancels
        QColor offered;
        CString after;
    };
    // Text that is not a full hex value, such as "red" or "abc", offers black in the picker. A
    // confirmed choice is written back in upper case, so even an unchanged colour turns "ff8000"
    // into "FF8000", whereas a cancel leaves the text as typed.
    const Case cases[] = {
        {"confirmed unchanged", "ff8000", QColor(255, 128, 0), QColor(255, 128, 0), "FF8000"},
        {"a word gives no preset", "red", QColor(1, 2, 3), QColor(0, 0, 0), "010203"},
        {"empty gives no preset", "", QColor(0, 0, 255), QColor(0, 0, 0), "0000FF"},
        {"cancel changes nothing", "abc", QColor(), QColor(0, 0, 0), "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The exchange does nothing here, so whatever changes in the fields comes from the script
        // or the button.
        CRuleDlg dlg([](CDataExchange*, CRuleDlg&) {});
        // The picker's answer has to be set before DoModal, because the button is clicked while
        // the dialog runs.
        op.chosenColour = c.chosen;
        op.script = [&](CDialog& d) {
            d.ChooseItem(202, "Red");
            SetText(d, 201, c.before);
            d.ClickButton(203);
            EXPECT_EQ(op.colourOffered, c.offered);
            EXPECT_EQ(Text(d, 201), c.after);
            EXPECT_EQ(Text(d, 202), "Red") << "the name combo is not touched";
        };
        dlg.DoModal();
    }
}
