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

// Loads short texts or megabytes of generated ones into a view, drives searches and replacements
// through the view, the dialog or edit commands, then compares the selection, text and returned
// count. The fixture's operator records messages, so a test can read what the user would have been
// told. The dialog and the last search are reached through free functions and outlive a single
// test, which is why teardown resets them. Positions are byte offsets into the document, and a
// selection is a half-open pair.
class FindTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        SetOperator(&op);
    }
    void TearDown() override {
        // A test that opened no dialog gives null here, which delete accepts. Clearing the last
        // search matters to the test that expects Find Next to have nothing to repeat.
        delete FindReplaceDialog();
        LastFind() = CFindState();
        // op is a member of the fixture and dies with it, so the operator is unset before that.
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
    // Searching backward from 20 skips the "bold" inside "bolder" (17 to 21), because it ends past
    // the caret, and settles on 12 to 16. Searching forward from 30 is already inside "BOLD" (27
    // to 31), so it wraps to 3. Whole word from 13 rejects 17 to 21, as "er" follows.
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
        // A successful case leaves its match selected, so the caret is put back before the next
        // search.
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
    // The caret at 0 selects no match, so nothing is replaced yet and the text keeps its "cat" at
    // 2 to 5.
    EXPECT_EQ(Sel(), std::make_pair(2, 5));
    EXPECT_TRUE(view->ReplaceText("cat", "dog", true, false, true));
    EXPECT_EQ(view->GetTextBytes(), "a dog, a Cat, a category");
    // "dog" is as long as "cat", so the following "Cat" is still at 9 to 12. "category" is passed
    // over later by whole word.
    EXPECT_EQ(Sel(), std::make_pair(9, 12));

    // Whole word is off here, so the start of "category" counts as the second match and becomes
    // "kittenegory".
    EXPECT_EQ(view->ReplaceAll("cat", "kitten", false, false), 2);
    EXPECT_EQ(view->GetTextBytes(), "a dog, a kitten, a kittenegory");
    view->Undo();
    EXPECT_EQ(view->GetTextBytes(), "a dog, a Cat, a category") << "Replace All is one undo step";
    // The replacement contains the search text twice. Searching the inserted text again would
    // raise the count above 2 or go on without end.
    EXPECT_EQ(view->ReplaceAll("cat", "cat and cat", false, false), 2)
        << "replacements are not searched again";
    EXPECT_EQ(view->ReplaceAll("zebra", "x", false, false), 0);
}

// In Windows-1252 the euro sign is the single byte 80 and the opening quote is 93, both in
// hexadecimal. The search text arrives as Unicode and has to be converted to those bytes before it
// can match.
TEST_F(FindTest, Windows1252DocumentSearchesItsOwnBytes) {
    Load("price \x80 5, \x93quoted\x94");
    ASSERT_FALSE(view->IsUtf8Document());
    EXPECT_TRUE(view->FindText(QString::fromUtf8("\xE2\x82\xAC"), true, true, false));
    // "price " takes six bytes, so the euro sign is at 6 and one byte long; in UTF-8 it would take
    // three.
    EXPECT_EQ(Sel(), std::make_pair(6, 7));
    // The closing quote is a different character, byte 94, so one replacement is made and that
    // byte remains.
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
    // The search starts from the selected "two" at 4 to 7, so it moves on to the second one
    // instead of finding the same text again.
    EXPECT_EQ(Sel(), std::make_pair(12, 15));
    view->SetSel(0, 0);
    view->OnCmdMsg(ID_EDIT_REPEAT);
    EXPECT_EQ(Sel(), std::make_pair(4, 7)) << "F3 repeats the last search";

    dialog->m_pFind->setText("three");
    dialog->OnFindNext();
    // A failed search reports through the operator and leaves the earlier selection in place, as
    // the next check shows.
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
    // Paste depends on the clipboard's content, which may be left from an earlier test, so it is
    // emptied first.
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
    // After the cut " world" is six bytes long, so 6 is its end. Pasting five more gives the 11
    // bytes that Select All covers below.
    view->SetSel(6, 6);
    view->OnCmdMsg(ID_EDIT_PASTE);
    EXPECT_EQ(view->GetTextBytes(), " worldhello");
    view->OnCmdMsg(ID_EDIT_SELECT_ALL);
    EXPECT_EQ(Sel(), std::make_pair(0, 11));
}

TEST_F(FindTest, ReplaceAllReportsProgressAndCanBeStopped) {
    // Returning false asks for a stop. With stopAt at its initial 0 the first report would already
    // do so, therefore each Replace All below sets it beforehand.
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
    // One line is 10 bytes, so the text has 100000 bytes and 10000 matches.
    for (int i = 0; i < 10000; ++i)
        text += "<b>x</b>\r\n";
    Load(text);

    progress.stopAt = 30000; // the user stops a third of the way through
    // A stop returns -1, which keeps it apart from 0, the result when nothing matches.
    EXPECT_EQ(view->ReplaceAll("<b>", "<strong>", false, false), -1);
    EXPECT_EQ(Text(), text) << "a stopped Replace All leaves the text as it was";
    EXPECT_FALSE(view->CanUndo());
    EXPECT_TRUE(progress.messages.isEmpty());
    EXPECT_EQ(progress.done.back(), progress.total) << "the progress ends";

    progress.done.clear();
    // The last report equals the total, so the limit has to be one higher for that report to
    // return true as well. The total comes from the stopped run over the same text.
    progress.stopAt = progress.total + 1;
    EXPECT_EQ(view->ReplaceAll("<b>", "<strong>", false, false), 10000);
    EXPECT_TRUE(std::is_sorted(progress.done.begin(), progress.done.end()));
    // More than two reports means progress is also told between the start and the end.
    EXPECT_GT(progress.done.size(), 2u);
    EXPECT_EQ(progress.done.back(), progress.total);
    // A replaced line is 15 bytes, and the next "<strong>" adds 8, which makes 23.
    EXPECT_EQ(Text().substr(0, 23), "<strong>x</b>\r\n<strong>");
    view->Undo();
    EXPECT_EQ(Text(), text);
}

// Replace All over megabytes goes in by pieces, leaving long stretches without a match where they are,
// and is still one undo step, which brings back the text and the pieces of its long lines.
TEST_F(FindTest, ReplaceAllOverMegabytesIsOneUndoStep) {
    QByteArray text;
    const auto addLines = [&text](const QByteArray& line, qsizetype nBytes) {
        // The end is computed once, before the loop. Whole lines are added, so a stretch may run
        // over its size by less than one line.
        for (const qsizetype nEnd = text.size() + nBytes; text.size() < nEnd;)
            text += line;
    };
    addLines("<p><b>x</b> and some text\r\n", 5 << 20);
    addLines("plain words only\r\n", 200 << 10); // no match in more than a piece's gap
    // This text has no line break, so about 20 KiB form one line, long enough for the view to show
    // it in pieces.
    addLines("<i>y</i> <b>z</b> long line ", 20 << 10);
    text += "\r\n";
    addLines("<b>x</b>\r\n", 1 << 20);
    Load(text.toStdString());
    const std::vector<int> breaks = view->SoftBreakPositions();
    // Without any soft break the later comparisons of the pieces would prove nothing.
    ASSERT_FALSE(breaks.empty());
    QByteArray expected = text;
    expected.replace("<b>", "<strong>");

    EXPECT_EQ(view->ReplaceAll("<b>", "<strong>", true, false), text.count("<b>"));
    // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of text.
    EXPECT_TRUE(view->GetTextBytes() == expected);
    // Each replacement adds five bytes and shifts the breaks behind it, so their number is
    // compared here and their positions after Undo.
    EXPECT_EQ(view->SoftBreakPositions().size(), breaks.size()) << "the long line stays in pieces";
    view->Undo();
    EXPECT_TRUE(view->GetTextBytes() == text);
    EXPECT_EQ(view->SoftBreakPositions(), breaks);
    // One Undo has emptied the history, so neither the pieces of text nor the soft breaks left
    // steps of their own.
    EXPECT_FALSE(view->CanUndo());
    view->Redo();
    EXPECT_TRUE(view->GetTextBytes() == expected);
}

// Regular expressions: the same syntax and replacement rules as Find and Replace in Files, positions
// in the document's bytes (here UTF-8 with characters of two and three bytes before the matches).
TEST_F(FindTest, RegularExpressions) {
    struct Case {
        const char* name;
        QString find;
        QString replace;
        bool bCase, bWord;
        std::pair<int, int> first; // the first match from the start, {-1,-1}: none
        int nReplaced;
        const char* replaced; // the text after Replace All
    };
    // é (0-1), € (2-4), a space, <B>one</B> (6-15), a space, <b>two</b> (17-26), CR LF, Two (29-31).
    const CString text = "\xC3\xA9\xE2\x82\xAC <B>one</B> <b>two</b>\r\nTwo";
    // clang-format off
    const Case cases[] = {
        {"captures and the whole match", "<(b)>(\\w+)</\\1>", "\\2=\\0\\\\", true, false, {17, 27}, 1,
         "\xC3\xA9\xE2\x82\xAC <B>one</B> two=<b>two</b>\\\r\nTwo"},
        {"case folds", "<(b)>(\\w+)</\\1>", "[\\2]", false, false, {6, 16}, 2,
         "\xC3\xA9\xE2\x82\xAC [one] [two]\r\nTwo"},
        {"whole word", "tw.", "2", false, true, {20, 23}, 2, "\xC3\xA9\xE2\x82\xAC <B>one</B> <b>2</b>\r\n2"},
        {"line starts, a letter of two bytes", "^\\w+", "L", true, false, {0, 2}, 2,
         "L\xE2\x82\xAC <B>one</B> <b>two</b>\r\nL"},
        {"characters before a match", "\\W\\s", "_", true, false, {2, 6}, 3,
         "\xC3\xA9_<B>one</B_<b>two</b_\nTwo"},
        {"empty matches are none", "x*", "y", true, false, {-1, -1}, 0, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is loaded anew for every case, so no case depends on the previous one's
        // replacements or history.
        Load(text);
        view->SetSel(0, 0);
        const bool bFound = view->FindText(c.find, true, c.bCase, c.bWord, true);
        EXPECT_EQ(Sel(), bFound ? c.first : std::make_pair(0, 0));
        EXPECT_EQ(bFound, c.first.first >= 0);
        // A case without a match has a null expected text, which must not reach the comparison
        // below.
        if (!bFound)
            continue;
        // For "\W\s" the three matches are the euro sign with its space, "> " at 15, and ">" with
        // the CR at 26. The last takes half of the line break, so a lone LF remains. "^\w+"
        // matches at 0 and again at 29, after the line break.
        EXPECT_EQ(view->ReplaceAll(c.find, c.replace, c.bCase, c.bWord, true), c.nReplaced);
        EXPECT_EQ(Text(), c.replaced);
        view->Undo();
        EXPECT_EQ(Text(), text) << "one undo step";
    }
    // Backwards from the end: the last match, round the start to the end.
    Load(text);
    view->SetSel(32, 32);
    ASSERT_TRUE(view->FindText("t\\w+", false, false, false, true));
    EXPECT_EQ(Sel(), std::make_pair(29, 32));
    ASSERT_TRUE(view->FindText("<b>", false, true, false, true));
    EXPECT_EQ(Sel(), std::make_pair(17, 20));
    // Only the letter é precedes position 2, so the backward search has to wrap to "Two" at the
    // end.
    view->SetSel(2, 2);
    ASSERT_TRUE(view->FindText("t\\w+", false, false, false, true));
    EXPECT_EQ(Sel(), std::make_pair(29, 32)) << "round the start";
    // "T" matches the first letter of the selected "Two", but a replacement needs a match that
    // covers the selection.
    EXPECT_FALSE(view->ReplaceSelectedMatch("T", "x", false, false, true)) << "not the whole selection";
    // Replace takes the selected match with its captures and finds the next.
    EXPECT_TRUE(view->ReplaceText("(t)(\\w+)", "\\2\\1", true, false, false, true));
    EXPECT_EQ(Text(), "\xC3\xA9\xE2\x82\xAC <B>one</B> <b>two</b>\r\nwoT");
    EXPECT_EQ(Sel(), std::make_pair(20, 23));
}

// The dialog: its box, a bad pattern's message (nothing searched, nothing changed) and Find Next.
TEST_F(FindTest, DialogRegularExpression) {
    Load("a1 b22 c333");
    view->OnCmdMsg(ID_EDIT_REPLACE);
    CFindReplaceDialog* dialog = FindReplaceDialog();
    ASSERT_TRUE(dialog);
    dialog->m_pRegex->setChecked(true);
    dialog->m_pFind->setText("(\\d+");
    dialog->m_pReplace->setText("x");
    EXPECT_EQ(dialog->OnReplaceAll().nReplaced, 0);
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_TRUE(op.messages[0].startsWith("The regular expression is not valid: "))
        << op.messages[0].toStdString();
    // The pattern has four characters and its group is still open at the end, so the position
    // given is 5, counted from one.
    EXPECT_TRUE(op.messages[0].contains("(at 5)")) << op.messages[0].toStdString();
    EXPECT_EQ(Text(), "a1 b22 c333");

    // The recorder keeps earlier messages, so it is cleared to show that a valid pattern reports
    // none.
    op.messages.clear();
    dialog->m_pFind->setText("([a-z])(\\d+)");
    dialog->m_pReplace->setText("\\2\\1");
    EXPECT_EQ(dialog->OnReplaceAll().nReplaced, 3);
    EXPECT_EQ(Text(), "1a 22b 333c");
    EXPECT_TRUE(op.messages.isEmpty());
    view->SetSel(0, 0);
    // Just the search text is changed. The regular expression choice remains from the dialog's
    // last search, and without it "\d{3}" would be looked for literally.
    LastFind().strFind = "\\d{3}";
    view->OnCmdMsg(ID_EDIT_REPEAT);
    EXPECT_EQ(Sel(), std::make_pair(7, 10)) << "Find Next repeats the expression";
}

// Matches across and beyond the window of text the expression sees at a time, in a line shown in pieces.
TEST_F(FindTest, RegularExpressionsInALargeText) {
    const int nWindow = 1 << 20;
    // The run of "a" stops three bytes short of the window's size, so "<pre>" lies across the
    // first boundary, from nWindow - 3 to nWindow + 2.
    CString text(static_cast<std::size_t>(nWindow - 3), 'a');
    text += "<pre>" + CString(static_cast<std::size_t>(3 * nWindow), 'p') + "</pre> <b>x</b>";
    Load(text);
    // Soft breaks in the long line make view positions differ from positions in the text, so both
    // ends are converted before comparing.
    const auto fileSel = [this] {
        const auto [nStart, nEnd] = Sel();
        return std::make_pair(view->ToFilePosition(nStart), view->ToFilePosition(nEnd));
    };
    view->SetSel(0, 0);
    ASSERT_TRUE(view->FindText("<pre>[^<]*</pre>", true, true, false, true));
    EXPECT_EQ(fileSel(), std::make_pair(nWindow - 3, nWindow + 2 + 3 * nWindow + 6));
    view->SetSel(view->FromFilePosition(nWindow + 10), view->FromFilePosition(nWindow + 10));
    // "a<" right before the tag would satisfy the pattern too, but the match must reach back to
    // the first "a". It ends at nWindow - 2, just after the "<".
    ASSERT_TRUE(view->FindText("a+<", false, true, false, true));
    EXPECT_EQ(fileSel(), std::make_pair(0, nWindow - 2)) << "backwards, a match longer than a window";
    // The four matches are the opening and closing tags of pre and b. For an opening tag the first
    // group is empty and inserts nothing.
    EXPECT_EQ(view->ReplaceAll("<(/?)(b|pre)>", "[\\1\\2]", true, false, true), 4);
    EXPECT_EQ(Text().substr(static_cast<std::size_t>(nWindow - 3), 5), "[pre]");
    EXPECT_EQ(Text().substr(Text().size() - 8), "[b]x[/b]");
}
