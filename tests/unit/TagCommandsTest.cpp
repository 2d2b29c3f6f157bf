// Edit > Remove Tag, Select Element, Close Current Tag and Go to Matching Tag on a real view: what each
// does to the text and the selection, what it says it read, and the idle, bounded match highlight.
#include "DialogTestSupport.h"
#include "ViewFixture.h"

#include "editor/MatchHighlight.h"
#include "platform/MenuData.h"
#include "resources/resource.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// A text with its selection marked: "[" and "]" around it, or "|" for the caret alone.
struct Marked {
    CString text;
    int nStart = 0;
    int nEnd = 0;
    explicit Marked(CString marked) {
        if (const size_t bar = marked.find('|'); bar != CString::npos) {
            nStart = nEnd = static_cast<int>(bar);
            marked.erase(bar, 1);
        } else {
            nStart = static_cast<int>(marked.find('['));
            marked.erase(static_cast<size_t>(nStart), 1);
            nEnd = static_cast<int>(marked.find(']'));
            marked.erase(static_cast<size_t>(nEnd), 1);
        }
        text = std::move(marked);
    }
};

class ReportingOperator : public TestOperator {
public:
    void Report(const QString& event, const QJsonObject& fields) override {
        if (event == "tag")
            reports.push_back(fields);
    }
    std::vector<QJsonObject> reports;
};

class TagCommandsTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        SetOperator(&op);
    }
    void TearDown() override { SetOperator(nullptr); }

    // The text with the selection marked as Marked reads it.
    CString MarkedText() const {
        const auto [nStart, nEnd] = Sel();
        CString text = Text();
        if (nStart == nEnd)
            return text.insert(static_cast<size_t>(nStart), "|");
        text.insert(static_cast<size_t>(nEnd), "]");
        return text.insert(static_cast<size_t>(nStart), "[");
    }
    void Put(const char* marked) {
        const Marked m(marked);
        Load(m.text);
        view->SetSel(m.nStart, m.nEnd);
    }

    ReportingOperator op;
};

struct CommandCase {
    UINT nCommand;
    const char* before;
    const char* after;
    const char* element; // of the report, "" for none
    const char* reason;  // of the report, "" when the command did its work
};

} // namespace

TEST_F(TagCommandsTest, EachCommandActsOnTheElementAtTheCaret) {
    const CommandCase cases[] = {
        {ID_EDIT_REMOVE_TAG, "<B>bo|ld</B> x", "[bold] x", "B", ""},
        {ID_EDIT_REMOVE_TAG, "<b>x</b|>", "[x]", "B", ""},
        {ID_EDIT_REMOVE_TAG, "[<B>bold</B>]", "[bold]", "B", ""},
        {ID_EDIT_REMOVE_TAG, "<TR><TD ALIGN='left' x-y=1>a|</TD></TR>", "<TR>[a]</TR>", "TD", ""},
        {ID_EDIT_REMOVE_TAG, "<UL><LI>o|ne<LI>two</UL>", "<UL>[one]<LI>two</UL>", "LI", ""},
        {ID_EDIT_REMOVE_TAG, "<I>x <BR|> y</I>", "<I>x | y</I>", "BR", ""},
        {ID_EDIT_REMOVE_TAG, "plain |text", "plain |text", "", "no element"},
        // A '<' in a quoted value is no tag; a nested table's or list's end tags stay with their own
        // start tags; a stray end tag hides nothing; a "tag" in a comment is the comment's text.
        {ID_EDIT_REMOVE_TAG, "<P><A TITLE=\"a<b>c\" HREF=\"x.htm\">li|nk</A> more", "<P>[link] more", "A",
         ""},
        {ID_EDIT_REMOVE_TAG, "<TR><TD>outer<TABLE><TR><TD>inner</TABLE></TD|></TR>",
         "<TR>[outer<TABLE><TR><TD>inner</TABLE>]</TR>", "TD", ""},
        {ID_EDIT_REMOVE_TAG, "<UL><LI>a<UL><LI>b</UL></LI|></UL>", "<UL>[a<UL><LI>b</UL>]</UL>", "LI", ""},
        {ID_EDIT_REMOVE_TAG, "<DIV>a</FONT> b| c</DIV>", "[a</FONT> b c]", "DIV", ""},
        {ID_EDIT_REMOVE_TAG, "<!-- <B|> --> x </B>", "<!-- <B|> --> x </B>", "", "no element"},
        {ID_EDIT_SELECT_ELEMENT, "<UL><LI><B>o|ne</B></UL>", "<UL><LI>[<B>one</B>]</UL>", "B", ""},
        {ID_EDIT_SELECT_ELEMENT, "<UL><LI>[<B>one</B>]</UL>", "<UL>[<LI><B>one</B>]</UL>", "LI", ""},
        {ID_EDIT_SELECT_ELEMENT, "<UL>[<LI><B>one</B>]</UL>", "[<UL><LI><B>one</B></UL>]", "UL", ""},
        {ID_EDIT_SELECT_ELEMENT, "[<UL><LI><B>one</B></UL>]", "[<UL><LI><B>one</B></UL>]", "", "no element"},
        {ID_EDIT_CLOSE_TAG, "<table><tr><td>a|", "<table><tr><td>a</td>|", "TD", ""},
        {ID_EDIT_CLOSE_TAG, "<TABLE>\r\n<TR><TD>a</TD></TR>\r\n|",
         "<TABLE>\r\n<TR><TD>a</TD></TR>\r\n</TABLE>|", "TABLE", ""},
        {ID_EDIT_CLOSE_TAG, "<UL><LI>one</UL>|", "<UL><LI>one</UL>|", "", "no open element"},
        {ID_EDIT_CLOSE_TAG, "<A HREF=|x>", "<A HREF=|x>", "A", "in a tag"},
        {ID_EDIT_MATCHING_TAG, "<DIV|>a<DIV>b</DIV></DIV>", "<DIV>a<DIV>b</DIV>|</DIV>", "DIV", ""},
        {ID_EDIT_MATCHING_TAG, "<DIV>a<DIV>b</DIV>|</DIV>", "|<DIV>a<DIV>b</DIV></DIV>", "DIV", ""},
        {ID_EDIT_MATCHING_TAG, "<IMG ALT=\"a > b\" |SRC=x>", "<IMG ALT=\"a > b\" |SRC=x>", "IMG",
         "no end tag"},
        {ID_EDIT_MATCHING_TAG, "<P|>x<P>y", "<P|>x<P>y", "P", "no end tag"},
        {ID_EDIT_MATCHING_TAG, "x</B|>", "x</B|>", "B", "no start tag"},
        {ID_EDIT_MATCHING_TAG, "te|xt", "te|xt", "", "no tag"},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nCommand << " on " << c.before);
        Put(c.before);
        op.reports.clear();
        op.messages.clear();
        ASSERT_TRUE(view->OnCmdMsg(c.nCommand));
        EXPECT_EQ(MarkedText(), c.after);
        ASSERT_EQ(op.reports.size(), 1u);
        EXPECT_EQ(op.reports[0]["command"].toInt(), static_cast<int>(c.nCommand));
        EXPECT_EQ(op.reports[0]["element"].toString().toStdString(), c.element);
        EXPECT_EQ(op.reports[0]["reason"].toString().toStdString(), c.reason);
        // The user is told why nothing was done, and only then.
        EXPECT_EQ(op.messages.size(), *c.reason ? 1u : 0u);
    }
}

TEST_F(TagCommandsTest, RemoveTagIsOneUndoStepAndReportsBothTags) {
    const CString text = "<P>a <FONT SIZE=+1>big</FONT> b";
    Put("<P>a <FONT SIZE=+1>b|ig</FONT> b");
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_REMOVE_TAG));
    EXPECT_EQ(Text(), "<P>a big b");
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(op.reports.size(), 1u);
    EXPECT_EQ(op.reports[0]["start"], (QJsonArray{5, 19}));
    EXPECT_EQ(op.reports[0]["end"], (QJsonArray{22, 29}));
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_UNDO));
    EXPECT_EQ(Text(), text);
}

// The tag at the caret and its match are marked once the program is idle; a match further away than
// the highlight's reach is not looked for, though Go to Matching Tag still finds it.
TEST_F(TagCommandsTest, TheMatchIsMarkedWhenIdleWithinItsReach) {
    auto marked = [&](int nPos) {
        return view->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, kMatchIndicator, nPos) != 0;
    };
    // The control tells of a moved caret when it paints.
    auto idle = [] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    view->show();
    const CString near = "<TABLE>\r\n<TR><TD>a</TD></TR>\r\n</TABLE>";
    Load(near);
    view->SetSel(2, 2);
    idle();
    const CMatchHighlight::Marks& marks = view->MatchHighlight().Current();
    EXPECT_EQ(marks.nTagStart, 0);
    EXPECT_EQ(marks.nMatchStart, static_cast<int>(near.rfind("</TABLE>")));
    EXPECT_TRUE(marked(1));
    EXPECT_TRUE(marked(marks.nMatchStart + 2));
    EXPECT_FALSE(marked(10));
    // Out of the tag, the marks go.
    view->SetSel(8, 8);
    idle();
    EXPECT_EQ(view->MatchHighlight().Current().nTagStart, -1);
    EXPECT_FALSE(marked(1));

    const CString far = "<DIV>" + CString(kMatchHighlightReach + 10, 'x') + "</DIV>";
    Load(far);
    view->SetSel(1, 1);
    idle();
    EXPECT_EQ(view->MatchHighlight().Current().nTagStart, -1);
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_MATCHING_TAG));
    EXPECT_EQ(view->ToFilePosition(Sel().first), static_cast<int>(far.size()) - 6);
}

// The Edit menu has the four after Go to Line, behind a separator; no other menu changes.
TEST(TagCommandsMenuTest, TheCommandsFollowGoToLineBehindASeparator) {
    for (const MenuItemData& popup : LoadMenuResource(IDR_HTMLTYPE)) {
        if (popup.label != "&Edit")
            continue;
        std::vector<UINT> after;
        bool bSeen = false;
        for (const MenuItemData& item : popup.items) {
            if (bSeen && after.size() < 6)
                after.push_back(item.nID);
            bSeen = bSeen || item.nID == ID_EDIT_GOTO_LINE;
        }
        EXPECT_EQ(after, (std::vector<UINT>{0, ID_EDIT_TAG, ID_EDIT_REMOVE_TAG, ID_EDIT_SELECT_ELEMENT,
                                            ID_EDIT_CLOSE_TAG, ID_EDIT_MATCHING_TAG}));
        return;
    }
    FAIL() << "no Edit menu";
}
