// The composable dialog pieces: a URL field's rules, history and Browse in a plain dialog, numbered
// labels enabled with their field, an expanding dialog's toggle taken from its template, and the
// edit control's selection and replacement.
#include "DialogTestSupport.h"
#include "ScopedProfile.h"

#include "dialogs/ExpandDialog.h"
#include "dialogs/UrlField.h"
#include "platform/Profile.h"
#include "resources/ids/Common.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {
// These numbers are written out again in the template text below, which cannot use the constants;
// change both together.
constexpr UINT IDD_FIELDS = 9010;
constexpr UINT IDC_SIZE = 1025;
constexpr UINT IDC_SIZE_LABEL = 1115;
constexpr UINT IDC_SCRIPT = 1004;

// Holds two URL fields set up differently. m_src has a Browse button, the rule under test and the
// history; m_script has 0 in place of a button number and lists no history. Only m_src is
// exchanged, so nothing typed into the script field reaches a member.
class CUrlFieldDlg : public CDialog {
public:
    explicit CUrlFieldDlg(UrlRule rule)
        : CDialog(IDD_FIELDS), m_src(*this, IDC_SRC, IDC_BROWSE, BrowseKind::Picture, rule),
          m_script(*this, IDC_SCRIPT, 0, BrowseKind::HtmlFile, UrlRule::Optional, false) {}
    void DoDataExchange(CDataExchange* pDX) override { m_src.Exchange(pDX, m_strSrc); }

    CUrlField m_src;
    CUrlField m_script;
    CString m_strSrc;
};

class DialogFieldsTest : public DialogTest {
protected:
    static void SetUpTestSuite() {
        Register(R"({"id": 9010, "caption": "Fields", "controls": [
            {"id": 1002, "kind": "combo", "label": "Image Src:", "style": ["dropdown", "sorted"]},
            {"id": 1003, "kind": "button", "text": "&Browse", "beside": 1002},
            {"id": 1004, "kind": "combo", "label": "Script URL:"},
            {"id": 1025, "kind": "edit", "label": "Size:", "labelId": 1115, "labelDisabled": true}]})");
    }
    // The base class is set up first. A failed ASSERT here keeps the test body from running, so no
    // test works without a valid temporary profile.
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(tempProfile.IsValid());
    }
    // GoogleTest makes a new fixture object for each test, so each test gets a ScopedProfile of
    // its own.
    ScopedProfile tempProfile;
};
} // namespace

TEST_F(DialogFieldsTest, UrlRulesAcceptAndRefuse) {
    const CString k1024(1024, 'u');
    CString accented;
    // The limit counts characters, not bytes: this text is exactly at 1024 characters and must
    // pass, though a byte count would see 2048 and refuse it.
    for (int i = 0; i < 1024; ++i)
        accented += "\xC3\xA9"; // 1024 characters in 2048 bytes
    // A message has three meanings: null for accepted, empty for refused with wording that is not
    // compared, and any other text for refused with exactly that wording.
    struct Case {
        UrlRule rule;
        CString text;
        const char* message; // nullptr: accepted
    };
    // Each limited rule is tried at 1024 characters and at 1025. A single blank counts as a value
    // for the Required rule, so only the empty text is missing.
    const Case cases[] = {
        {UrlRule::Optional, "", nullptr},
        {UrlRule::Optional, k1024 + k1024, nullptr},
        {UrlRule::MaxChars, "", nullptr},
        {UrlRule::MaxChars, accented, nullptr},
        {UrlRule::MaxChars, k1024 + "x", ""}, // the framework's own wording
        {UrlRule::Required, "", "You must enter a value."},
        {UrlRule::Required, " ", nullptr},
        {UrlRule::Required, accented, nullptr},
        {UrlRule::Required, k1024 + "x",
         "Please enter a non-empty string containing 1024 characters at the most."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.rule) << " " << c.text.size());
        // op outlives the single case, so its messages are cleared to let each refusal count as
        // exactly one.
        op.messages.clear();
        CUrlFieldDlg dlg(c.rule);
        op.script = [&](CDialog& d) {
            SetText(d, IDC_SRC, c.text);
            d.ClickButton(IDOK);
            if (c.message) {
                EXPECT_EQ(d.GetFocusID(), IDC_SRC);
            }
        };
        // A refused OK leaves the dialog open and the script has nothing more to do, so DoModal is
        // expected to return IDCANCEL for those cases.
        EXPECT_EQ(dlg.DoModal(), c.message ? IDCANCEL : IDOK);
        if (!c.message) {
            EXPECT_TRUE(op.messages.empty());
            EXPECT_EQ(dlg.m_strSrc, c.text);
        } else {
            ASSERT_EQ(op.messages.size(), 1u);
            if (*c.message) {
                EXPECT_EQ(op.messages[0].text, c.message);
            }
        }
    }
}

TEST_F(DialogFieldsTest, UrlFieldListsTheHistoryAndBrowsesInAPlainDialog) {
    // Stored against the alphabet on purpose: the combo is sorted, so "Alpha.gif" has to come
    // first although it is entry 1.
    WriteProfileString("URLs", "0", "zeta.gif");
    WriteProfileString("URLs", "1", "Alpha.gif");
    // The file the operator hands back when Browse asks for one.
    op.chosenFile = "/srv/site/dot.gif";
    CUrlFieldDlg dlg(UrlRule::MaxChars);
    op.script = [&](CDialog& d) {
        CWnd* pCombo = d.GetDlgItem(IDC_SRC);
        ASSERT_EQ(pCombo->GetCount(), 2);
        EXPECT_EQ(pCombo->GetLBText(0), "Alpha.gif");
        EXPECT_EQ(d.GetDlgItem(IDC_SCRIPT)->GetCount(), 0) << "a field that lists no history";
        d.ClickButton(IDC_BROWSE);
        EXPECT_EQ(pCombo->GetWindowText(), "/srv/site/dot.gif");
        d.ClickButton(IDOK);
    };
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strSrc, "/srv/site/dot.gif");
    ASSERT_EQ(op.fileRequests.size(), 1u);
    // The request must carry the filter of the kind given to the field's constructor, here
    // pictures.
    EXPECT_EQ(op.fileRequests[0].filter, ToQtFilter(GetBrowseKind(BrowseKind::Picture).filter));
}

TEST_F(DialogFieldsTest, NumberedLabelStartsDisabledAndFollowsItsField) {
    // A plain CDialog with no handlers, so the label's disabled start can only come from the
    // template.
    CDialog dlg(IDD_FIELDS);
    op.script = [&](CDialog& d) {
        CWnd* pLabel = d.GetDlgItem(IDC_SIZE_LABEL);
        ASSERT_NE(pLabel, nullptr);
        EXPECT_EQ(pLabel->GetWindowText(), "Size:");
        EXPECT_FALSE(pLabel->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(IDC_SIZE)->IsWindowEnabled()) << "only the label starts disabled";
        EXPECT_EQ(d.GetFieldLabel(IDC_SIZE), pLabel);
        // This field has a label too, but without a number of its own, so there is no label
        // control to return.
        EXPECT_EQ(d.GetFieldLabel(IDC_SRC), nullptr);
        // Disabling comes first because the label already starts disabled: the field has to join
        // it, and then both have to come back together.
        for (BOOL bEnable : {FALSE, TRUE}) {
            d.EnableField(IDC_SIZE, bEnable);
            EXPECT_EQ(d.GetDlgItem(IDC_SIZE)->IsWindowEnabled(), bEnable);
            EXPECT_EQ(pLabel->IsWindowEnabled(), bEnable);
        }
        EXPECT_NE(d.GetDlgItem(IDC_SIZE)->GetWidget(), pLabel->GetWidget());
    };
    dlg.DoModal();

    QString errors;
    // Only parsed, never registered: labelId without a label has to be reported as an error.
    ParseDialogTemplate(
        QJsonDocument::fromJson(R"({"id": 9011, "controls": [{"id": 1, "kind": "edit", "labelId": 2}]})")
            .object(),
        &errors);
    EXPECT_FALSE(errors.isEmpty()) << "a label number needs a label";
}

TEST_F(DialogFieldsTest, ExpandingDialogTakesMarkerAndToggleFromTheTemplate) {
    // Uses toggle 9 and marker 1016 where the other expanding template has 4 and 1015, so numbers
    // fixed in the code would fail here.
    Register(R"({"id": 9012, "caption": "Own toggle", "toggle": 9,
        "buttons": [{"id": 1, "text": "OK"}, {"id": 2, "text": "Cancel"}, {"id": 9, "text": "HTML&3 >>"}],
        "controls": [{"id": 300, "kind": "edit", "label": "Name:"}, {"id": 1016, "kind": "marker"},
                     {"id": 301, "kind": "edit", "label": "Width:"}]})");
    CExpandDialog dlg(9012);
    op.script = [&](CDialog& d) {
        EXPECT_FALSE(d.GetDlgItem(301)->IsWindowEnabled());
        d.ClickButton(9);
        EXPECT_TRUE(d.GetDlgItem(301)->IsWindowEnabled());
        EXPECT_EQ(Text(d, 9), "<< HTML&2");
        d.ClickButton(IDOK);
    };
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.IsExpanded());
    EXPECT_EQ(dlg.m_nMarkerID, 1016u);
    EXPECT_EQ(dlg.m_nToggleID, 9u);
}

TEST(EditControlTest, SelectionAndReplacementInEitherKindOfEdit) {
    QLineEdit line;
    QPlainTextEdit text;
    struct Step {
        int nStart, nEnd;
        CString insert;
        CString after;
    };
    // The steps build on each other, starting from "abc". The end position is not part of the
    // selection: 1 to 2 replaces only the "b". In the third step both ends are clamped to 5, the
    // length of "aXcde", and 0 to -1 selects everything.
    const Step steps[] = {
        {3, 3, "de", "abcde"},   // at the end: appended
        {1, 2, "X", "aXcde"},    // a selection is replaced
        {50, 60, "!", "aXcde!"}, // beyond the end: clamped to it
        {0, -1, "\xC3\xA9", "\xC3\xA9"},
    };
    for (QWidget* pWidget : {static_cast<QWidget*>(&line), static_cast<QWidget*>(&text)}) {
        CEdit edit(pWidget, 1);
        edit.SetWindowText("abc");
        for (const Step& step : steps) {
            SCOPED_TRACE(step.after);
            edit.SetSel(step.nStart, step.nEnd);
            edit.ReplaceSel(step.insert);
            EXPECT_EQ(edit.GetWindowText(), step.after);
        }
        // The text left is one accented letter of two bytes, and the length has to be 1; a byte
        // count would place SetSel wrongly after it.
        EXPECT_EQ(edit.GetWindowTextLength(), 1) << "counted in the positions SetSel takes";
    }
    // A limit on typing does not cut off what is put in at once.
    CEdit edit(&line, 1);
    // The line edit still holds the single letter from the loop. Adding "long" makes 5 characters
    // against a limit of 2, and all of them stay.
    edit.LimitText(2);
    edit.SetSel(1, 1);
    edit.ReplaceSel("long");
    EXPECT_EQ(edit.GetWindowText(), "\xC3\xA9long");
}

TEST(EditControlTest, CaretStaysInViewWhenTextIsAppended) {
    QPlainTextEdit text;
    // Far too low for a hundred lines, so the end can only be seen after scrolling.
    text.resize(200, 60);
    text.show();
    CEdit edit(&text, 1);
    for (int i = 0; i < 100; ++i) {
        // Equal ends at the text's length put the caret behind the last character with nothing
        // selected, so ReplaceSel appends.
        edit.SetSel(edit.GetWindowTextLength(), edit.GetWindowTextLength());
        edit.ReplaceSel("line\n");
    }
    EXPECT_GT(text.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(text.viewport()->rect().contains(text.cursorRect().center()));
    // Moving the caret alone has to scroll as well: back at the start, the view returns to the
    // top.
    edit.SetSel(0, 0);
    EXPECT_EQ(text.verticalScrollBar()->value(), 0);
}
