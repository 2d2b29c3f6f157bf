// Find and Replace on the view, the dialog's buttons and the edit commands' update handlers.
#include "RecordingOperator.h"
#include "ViewFixture.h"

#include "platform/FindReplaceDialog.h"
#include "resources/resource.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <vector>

class FindTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        SetOperator(&op);
    }
    void TearDown() override {
        delete FindReplaceDialog();
        LastFind() = CFindState();
        SetOperator(nullptr);
    }

    CRecordingOperator op;
};

TEST_F(FindTest, FindText) {
    struct Case {
        const char* name;
        int caret;
        QString find;
        bool bNext, bCase, bWord;
        std::pair<int, int> sel; // {-1,-1}: not found, selection unchanged
    };
    //                       0         1         2         3
    //                       0123456789012345678901234567890123
    const CString text = "<B>bold</B> Bold bolder <b>BOLD</b>";
    const Case cases[] = {
        {"forward from the caret", 0, "bold", true, false, false, {3, 7}},
        {"forward skips what lies before", 5, "bold", true, false, false, {12, 16}},
        {"match case", 5, "BOLD", true, true, false, {27, 31}},
        {"whole word skips bolder", 13, "bold", true, false, true, {27, 31}},
        {"backward", 20, "bold", false, false, false, {12, 16}},
        {"forward goes round the end", 30, "bold", true, false, false, {3, 7}},
        {"backward goes round the start", 2, "</b>", false, true, false, {31, 35}},
        {"not found", 0, "italic", true, false, false, {-1, -1}},
        {"empty text finds nothing", 0, "", true, false, false, {-1, -1}},
    };
    Load(text);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->SetSel(c.caret, c.caret);
        const bool bFound = view->FindText(c.find, c.bNext, c.bCase, c.bWord);
        EXPECT_EQ(bFound, c.sel.first >= 0);
        EXPECT_EQ(Sel(), bFound ? c.sel : std::make_pair(c.caret, c.caret));
    }
}

TEST_F(FindTest, ReplaceAndReplaceAll) {
    Load("a cat, a Cat, a category");
    view->SetSel(0, 0);
    // The first Replace only finds; the next replaces the found one and moves on.
    EXPECT_TRUE(view->ReplaceText("cat", "dog", true, false, true));
    EXPECT_EQ(Sel(), std::make_pair(2, 5));
    EXPECT_TRUE(view->ReplaceText("cat", "dog", true, false, true));
    EXPECT_EQ(view->GetTextBytes(), "a dog, a Cat, a category");
    EXPECT_EQ(Sel(), std::make_pair(9, 12));

    EXPECT_EQ(view->ReplaceAll("cat", "kitten", false, false), 2);
    EXPECT_EQ(view->GetTextBytes(), "a dog, a kitten, a kittenegory");
    view->Undo();
    EXPECT_EQ(view->GetTextBytes(), "a dog, a Cat, a category") << "Replace All is one undo step";
    EXPECT_EQ(view->ReplaceAll("cat", "cat and cat", false, false), 2)
        << "replacements are not searched again";
    EXPECT_EQ(view->ReplaceAll("zebra", "x", false, false), 0);
}

TEST_F(FindTest, Windows1252DocumentSearchesItsOwnBytes) {
    Load("price \x80 5, \x93quoted\x94");
    ASSERT_FALSE(view->IsUtf8Document());
    EXPECT_TRUE(view->FindText(QString::fromUtf8("\xE2\x82\xAC"), true, true, false));
    EXPECT_EQ(Sel(), std::make_pair(6, 7));
    EXPECT_EQ(view->ReplaceAll(QString::fromUtf8("\xE2\x80\x9C"), "'", true, false), 1);
    EXPECT_EQ(view->GetTextBytes(), "price \x80 5, 'quoted\x94");
}

TEST_F(FindTest, DialogAndFindNext) {
    Load("one two one two");
    view->SetSel(4, 7); // "two" selected: the text to find
    view->OnCmdMsg(ID_EDIT_FIND);
    CFindReplaceDialog* dialog = FindReplaceDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->m_pFind->text(), "two");
    dialog->OnFindNext();
    EXPECT_EQ(Sel(), std::make_pair(12, 15));
    view->SetSel(0, 0);
    view->OnCmdMsg(ID_EDIT_REPEAT);
    EXPECT_EQ(Sel(), std::make_pair(4, 7)) << "F3 repeats the last search";

    dialog->m_pFind->setText("three");
    dialog->OnFindNext();
    EXPECT_EQ(op.messages, QStringList{"Cannot find \"three\"."});
    EXPECT_EQ(Sel(), std::make_pair(4, 7));

    view->OnCmdMsg(ID_EDIT_REPLACE);
    ASSERT_EQ(FindReplaceDialog(), dialog) << "one dialog at a time";
    dialog->m_pFind->setText("one");
    dialog->m_pReplace->setText("1");
    dialog->OnReplaceAll();
    EXPECT_EQ(view->GetTextBytes(), "1 two 1 two");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(FindTest, FindNextWithoutASearchOpensTheDialog) {
    Load("text");
    view->OnCmdMsg(ID_EDIT_REPEAT);
    EXPECT_TRUE(FindReplaceDialog());
    EXPECT_TRUE(op.messages.isEmpty());
}

TEST_F(FindTest, ClipboardCommands) {
    Load("hello world");
    QApplication::clipboard()->clear();
    view->SetSel(3, 3);
    EXPECT_FALSE(Enabled(ID_EDIT_CUT));
    EXPECT_FALSE(Enabled(ID_EDIT_COPY));
    EXPECT_FALSE(Enabled(ID_EDIT_PASTE));
    EXPECT_TRUE(Enabled(ID_EDIT_SELECT_ALL));

    view->SetSel(0, 5);
    EXPECT_TRUE(Enabled(ID_EDIT_CUT));
    view->OnCmdMsg(ID_EDIT_CUT);
    EXPECT_EQ(view->GetTextBytes(), " world");
    EXPECT_TRUE(Enabled(ID_EDIT_PASTE));
    view->SetSel(6, 6);
    view->OnCmdMsg(ID_EDIT_PASTE);
    EXPECT_EQ(view->GetTextBytes(), " worldhello");
    view->OnCmdMsg(ID_EDIT_SELECT_ALL);
    EXPECT_EQ(Sel(), std::make_pair(0, 11));
}

TEST_F(FindTest, ReplaceAllReportsProgressAndCanBeStopped) {
    struct CProgressOperator : CRecordingOperator {
        bool Progress(const QString&, qint64 nDone, qint64 nTotal) override {
            done.push_back(nDone);
            total = nTotal;
            return nDone < stopAt;
        }
        std::vector<qint64> done;
        qint64 total = 0;
        qint64 stopAt = 0;
    } progress;
    SetOperator(&progress);
    CString text;
    for (int i = 0; i < 10000; ++i)
        text += "<b>x</b>\r\n";
    Load(text);

    progress.stopAt = 30000; // the user stops a third of the way through
    EXPECT_EQ(view->ReplaceAll("<b>", "<strong>", false, false), -1);
    EXPECT_EQ(Text(), text) << "a stopped Replace All leaves the text as it was";
    EXPECT_FALSE(view->CanUndo());
    EXPECT_TRUE(progress.messages.isEmpty());
    EXPECT_EQ(progress.done.back(), progress.total) << "the progress ends";

    progress.done.clear();
    progress.stopAt = progress.total + 1;
    EXPECT_EQ(view->ReplaceAll("<b>", "<strong>", false, false), 10000);
    EXPECT_TRUE(std::is_sorted(progress.done.begin(), progress.done.end()));
    EXPECT_GT(progress.done.size(), 2u);
    EXPECT_EQ(progress.done.back(), progress.total);
    EXPECT_EQ(Text().substr(0, 23), "<strong>x</b>\r\n<strong>");
    view->Undo();
    EXPECT_EQ(Text(), text);
}
