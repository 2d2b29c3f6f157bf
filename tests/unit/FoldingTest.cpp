// Folding of the elements that span lines: Fold All and Unfold All, a click in the fold margin on an
// element that runs on past the lines coloured so far, and the choice to turn it off. Folding only
// hides lines: the text, the modified mark and the history stay as they were.
#include "RecordingOperator.h"
#include "ViewFixture.h"

#include "platform/Profile.h"
#include "resources/ProfileKeys.h"
#include "resources/resource.h"

#include <QApplication>

namespace {
using Base = QsciScintillaBase;

class FoldingTest : public ViewTest {
protected:
    // A text large enough to be held without style bytes in one colour: head, then filler.
    void LoadLarge(CString text) {
        while (text.size() < static_cast<std::size_t>(CEditView::kSmallText))
            text += "<P>filler</P>\n";
        Load(text);
    }
    void SetUp() override {
        ViewTest::SetUp();
        SetOperator(&op);
        CString text = "<HTML>\n<BODY>\n";
        for (int i = 0; i < kBlocks; ++i)
            text += "<DIV>\nline\n</DIV>\n";
        text += "</BODY>\n</HTML>\n";
        Load(text);
        page = text;
        bModifiedAsLoaded = view->GetModify();
        // Only the first lines are shown, and so coloured.
        view->resize(600, 200);
        view->show();
        QApplication::processEvents();
        view->viewport()->repaint();
    }
    void TearDown() override { SetOperator(nullptr); }

    long Send(unsigned int msg, long line) const {
        return view->SendScintilla(msg, static_cast<unsigned long>(line));
    }
    bool Visible(long line) const { return Send(Base::SCI_GETLINEVISIBLE, line) != 0; }
    bool Header(long line) const {
        return (Send(Base::SCI_GETFOLDLEVEL, line) & Base::SC_FOLDLEVELHEADERFLAG) != 0;
    }
    bool Expanded(long line) const { return Send(Base::SCI_GETFOLDEXPANDED, line) != 0; }
    void ExpectTextAsLoaded() const {
        EXPECT_EQ(Text(), page);
        EXPECT_EQ(view->GetModify(), bModifiedAsLoaded);
        EXPECT_FALSE(view->CanUndo());
    }

    static constexpr int kBlocks = 3000;
    static constexpr long kBodyEnd = 2 + 3 * kBlocks; // the line of </BODY>
    struct CProgressOperator : CRecordingOperator {
        bool Progress(const QString&, qint64 nDone, qint64) override { return nDone < stopAt; }
        qint64 stopAt = LLONG_MAX;
    } op;
    CString page;
    bool bModifiedAsLoaded = false;
};
} // namespace

TEST_F(FoldingTest, FoldAllFoldsEveryElementAndUnfoldAllShowsThemAgain) {
    ASSERT_TRUE(view->IsFolding()) << "on by default";
    EXPECT_TRUE(Enabled(ID_VIEW_FOLD_ALL));
    view->SetSel(static_cast<int>(page.size()) - 20, static_cast<int>(page.size()) - 20);

    op.stopAt = 1; // stopped while the text is read: nothing folds
    view->OnCmdMsg(ID_VIEW_FOLD_ALL);
    EXPECT_TRUE(Visible(kBodyEnd - 100));

    op.stopAt = LLONG_MAX;
    view->OnCmdMsg(ID_VIEW_FOLD_ALL);
    // Every start tag of an element that spans lines heads a fold, the last ones too, never shown.
    for (const long line : {0L, 1L, 2L, kBodyEnd - 3}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(Header(line));
        EXPECT_FALSE(Expanded(line));
    }
    EXPECT_TRUE(Visible(0));
    for (const long line : {1L, kBodyEnd - 100, kBodyEnd + 1})
        EXPECT_FALSE(Visible(line)) << line;
    int nStart = 0;
    int nEnd = 0;
    view->GetSel(nStart, nEnd);
    EXPECT_EQ(nStart, 0) << "the caret leaves the hidden lines for the line that shows them";
    ExpectTextAsLoaded();

    view->OnCmdMsg(ID_VIEW_UNFOLD_ALL);
    for (const long line : {1L, kBodyEnd - 100, kBodyEnd + 1})
        EXPECT_TRUE(Visible(line)) << line;
    ExpectTextAsLoaded();
}

// The control folds as far as it knows the levels, the lines coloured so far; the click folds the
// whole element.
TEST_F(FoldingTest, AClickInTheMarginFoldsAllOfTheElement) {
    const int nBody = static_cast<int>(Send(Base::SCI_POSITIONFROMLINE, 1));
    ASSERT_TRUE(Header(1));
    emit view->SCN_MARGINCLICK(nBody, 0, CVelmarkView::kFoldMargin);
    EXPECT_FALSE(Expanded(1));
    EXPECT_FALSE(Visible(2));
    EXPECT_FALSE(Visible(kBodyEnd - 100));
    EXPECT_FALSE(Visible(kBodyEnd));
    EXPECT_TRUE(Visible(kBodyEnd + 1)) << "</HTML> is outside the element";
    emit view->SCN_MARGINCLICK(nBody, 0, CVelmarkView::kFoldMargin);
    EXPECT_TRUE(Visible(kBodyEnd - 100));
    ExpectTextAsLoaded();
}

TEST_F(FoldingTest, TurnedOffTheMarginGoesAndNothingStaysHidden) {
    view->OnCmdMsg(ID_VIEW_FOLD_ALL);
    ASSERT_FALSE(Visible(1));
    EXPECT_GT(view->marginWidth(CVelmarkView::kFoldMargin), 0);
    WriteProfileInt(profile::kFolding, 0);
    view->OnActivateView(true); // the choice made in Preferences reaches every window
    EXPECT_FALSE(view->IsFolding());
    EXPECT_EQ(view->marginWidth(CVelmarkView::kFoldMargin), 0);
    EXPECT_TRUE(Visible(1));
    EXPECT_FALSE(Enabled(ID_VIEW_FOLD_ALL));
    view->OnCmdMsg(ID_VIEW_FOLD_ALL);
    EXPECT_TRUE(Visible(1));
    ExpectTextAsLoaded();
}

// A large text in one colour is held without style bytes and gets a new document when coloured: the
// control must still hear of the fold changes there, or an element whose start tag goes keeps its
// lines hidden with no box in the margin to show them.
TEST_F(FoldingTest, AFoldLosingItsStartTagShowsItsLinesInADocumentMadeAnew) {
    view->SetSyntaxColouring(FALSE);
    LoadLarge("<DIV>\nline\n</DIV>\n");
    ASSERT_FALSE(view->HasStyleBytes());
    view->SetSyntaxColouring(TRUE);
    ASSERT_TRUE(view->HasStyleBytes());
    view->OnCmdMsg(ID_VIEW_FOLD_ALL);
    ASSERT_FALSE(Visible(1));
    view->SetSel(0, 5);
    view->ReplaceSel("", true);
    view->viewport()->repaint();
    EXPECT_FALSE(Header(0));
    EXPECT_TRUE(Visible(1));
    EXPECT_TRUE(Visible(2));
}

// Colouring switched on a large text makes its document anew: the folds the user closed stay closed,
// each as far as its element goes.
TEST_F(FoldingTest, FoldsStayClosedInADocumentMadeAnew) {
    view->SetSyntaxColouring(FALSE);
    LoadLarge("<DIV>\nline\n<DIV>\nline\n</DIV>\n</DIV>\n");
    view->viewport()->repaint();
    ASSERT_FALSE(view->HasStyleBytes());
    for (const int nLine : {2, 0})
        emit view->SCN_MARGINCLICK(static_cast<int>(Send(Base::SCI_POSITIONFROMLINE, nLine)), 0,
                                   CVelmarkView::kFoldMargin);
    ASSERT_FALSE(Expanded(0));
    view->SetSyntaxColouring(TRUE);
    ASSERT_TRUE(view->HasStyleBytes());
    for (const long line : {0L, 2L})
        EXPECT_FALSE(Expanded(line)) << line;
    for (const long line : {1L, 3L, 5L})
        EXPECT_FALSE(Visible(line)) << line;
    EXPECT_TRUE(Visible(6));
    view->OnCmdMsg(ID_VIEW_UNFOLD_ALL);
    EXPECT_TRUE(Visible(3));
}
