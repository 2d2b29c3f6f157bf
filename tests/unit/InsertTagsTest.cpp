// The tag insertion engine: InsertTags, the tag-removal Undo and Repeat, on the real edit control.
#include "ViewFixture.h"

#include "html/FixedTags.h"
#include "resources/resource.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QtTest/QTest>

#include <functional>

// "hello" is bytes 4 to 9, and the three bytes of "<B>" move it to 7 to 12. The record keeps the
// positions from before the insertion, 4 and 9.
TEST_F(ViewTest, WorkedExampleBoldThenUndo) {
    Load("say hello now");
    view->SetSel(4, 9);
    view->OnCmdMsg(ID_BOLD);
    EXPECT_EQ(Text(), "say <B>hello</B> now");
    EXPECT_EQ(Sel(), std::make_pair(7, 12));
    EXPECT_EQ(view->m_nLastStart, 4);
    EXPECT_EQ(view->m_nLastEnd, 9);
    EXPECT_EQ(view->m_strLastOpen, "<B>");
    EXPECT_EQ(view->m_strLastClose, "</B>");
    // The view and the document each have a modify flag. An insertion marks the document but
    // leaves the view's flag clear, and while that is clear Undo acts as the tag removal.
    EXPECT_FALSE(view->GetModify());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(view->CanUndo()) << "the insertion is a step of the undo history";
    EXPECT_TRUE(Enabled(ID_EDIT_UNDO));

    // Cleared so that the check after Undo shows that the removal itself marks the document.
    doc.SetModifiedFlag(false);
    view->OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(Text(), "say hello now");
    EXPECT_EQ(Sel(), std::make_pair(4, 9));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(view->m_strLastOpen, "<B>") << "Undo leaves the record alone";
    // The removal undid the insertion's step and set the modify flag; nothing came before it here, so a
    // second Undo is disabled. Redo puts the tags back as the insertion left them.
    EXPECT_TRUE(view->GetModify());
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
    ASSERT_TRUE(Enabled(ID_EDIT_REDO));
    view->OnCmdMsg(ID_EDIT_REDO);
    EXPECT_EQ(Text(), "say <B>hello</B> now");
    EXPECT_EQ(Sel(), std::make_pair(7, 12));
    // Redo brings back the clear flag along with the tags, which is why the next Undo restores the
    // selection 4 to 9 again.
    EXPECT_FALSE(view->GetModify());
    view->OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(Text(), "say hello now");
    EXPECT_EQ(Sel(), std::make_pair(4, 9)) << "and Undo is the tag removal again";
}

TEST_F(ViewTest, SelectionShapes) {
    struct Case {
        const char* name;
        int selStart, selEnd;
        CString open, close;
        BOOL atStart;
        CString text;
        std::pair<int, int> sel;
    };
    // The expected selection is the old one moved by the length of the opening text: a caret at 4
    // goes to 7 after "<B>", and 4 to 9 becomes 8 to 13 after "<BR>". Positions 50 and 60 are
    // first clamped to the text's 13 bytes, giving 16. With atStart the selection isn't kept: the
    // caret lands behind the inserted text, 10 bytes of tag plus 2 of line end.
    const Case cases[] = {
        {"caret only", 4, 4, "<B>", "</B>", FALSE, "say <B></B>hello now", {7, 7}},
        {"right to left", 9, 4, "<B>", "</B>", FALSE, "say <B>hello</B> now", {7, 12}},
        {"single tag", 4, 9, "<BR>", "", FALSE, "say <BR>hello now", {8, 13}},
        {"at start, middle selected",
         4,
         9,
         "<!DOCTYPE>\r\n",
         "",
         TRUE,
         "<!DOCTYPE>\r\nsay hello now",
         {12, 12}},
        {"beyond the end is clamped", 50, 60, "<B>", "</B>", FALSE, "say hello now<B></B>", {16, 16}},
        {"empty texts", 4, 9, "", "", FALSE, "say hello now", {4, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load("say hello now");
        view->SetSel(c.selStart, c.selEnd);
        view->InsertTags(c.open, c.close, c.atStart);
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(Sel(), c.sel);
        // Holds for the right to left case as well: the record is in ascending order whichever end
        // the selection began at.
        EXPECT_LE(view->m_nLastStart, view->m_nLastEnd);
    }
}

// "bc" starts at 3 because the CR and the LF before it each take a position. "<HEAD>" and its line
// end add 6 + 2 bytes, so the selection moves from 3 to 5 to 11 to 13.
TEST_F(ViewTest, CrLfCountsTwoBytes) {
    Load("a\r\nbc\r\nd");
    view->SetSel(3, 5);
    view->OnCmdMsg(ID_HEAD);
    EXPECT_EQ(Text(), "a\r\n<HEAD>\r\nbc\r\n</HEAD>\r\nd");
    EXPECT_EQ(Sel(), std::make_pair(11, 13));
}

// The line ends a command inserts are the document's first (a soft break is none); a document without
// one takes the profile's choice, LF unless it says "CRLF". The texts themselves stay as they are.
TEST_F(ViewTest, InsertedLineEndsFollowTheDocument) {
    // Holds no line end of its own, so in the cases built on it the setting decides until a real
    // line end follows.
    const CString longLine(10000, 'y');
    struct Case {
        const char* name;
        CString text;
        const char* setting; // "Settings" / "LineEnd", nullptr: missing
        CString eol;
    };
    const Case cases[] = {
        {"LF", "x\nb", nullptr, "\n"},
        {"CR", "x\rb", nullptr, "\r"},
        {"CR LF", "x\r\nb", nullptr, "\r\n"},
        {"the first decides", "x\ny\r\n", nullptr, "\n"},
        {"none: LF", "x", nullptr, "\n"},
        {"none, CRLF chosen", "x", "CRLF", "\r\n"},
        {"none, anything else", "x", "crlf?", "\n"},
        {"a line in pieces has none", "x" + longLine, "CRLF", "\r\n"},
        {"a line in pieces, then LF", "x" + longLine + "\n", "CRLF", "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case either writes the key or deletes it, so no setting carries over from the case
        // before.
        if (c.setting)
            WriteProfileString("Settings", "LineEnd", c.setting);
        else
            DeleteProfileKey("Settings", "LineEnd");
        Load(c.text);
        view->SetSel(0, 1);
        view->OnCmdMsg(ID_HEAD);
        // Only the inserted line ends take the chosen form. The rest of the text is compared byte
        // for byte, so the CR LF in "x\ny\r\n" must survive although LF was chosen.
        EXPECT_EQ(Text(), "<HEAD>" + c.eol + "x" + c.eol + "</HEAD>" + c.text.substr(1));
        // The record holds the opening text as it was inserted, with its line end already
        // converted.
        EXPECT_EQ(view->m_strLastOpen, "<HEAD>" + c.eol);
        // Enter agrees.
        view->SetSel(0, 0);
        QTest::keyClick(view.get(), Qt::Key_Return);
        EXPECT_EQ(Text().substr(0, c.eol.size()), c.eol);
    }
    // Typing the first line end into a text without one decides for what comes after it.
    DeleteProfileKey("Settings", "LineEnd");
    // With the key deleted the default would be LF, so the CR in the result can only come from the
    // one put into the text.
    Load("ab");
    view->SetSel(1, 1);
    view->ReplaceSel("\r", true);
    view->SetSel(0, 1);
    view->OnCmdMsg(ID_HEAD);
    EXPECT_EQ(Text(), "<HEAD>\ra\r</HEAD>\rb");
    // Deleting the first line end makes the next one the first; a change after it changes nothing.
    Load("a\nb\r\nc");
    // In "a\nb\r\nc" the "c" is at 5, behind both line ends. Replacing it with CR leaves the LF at
    // 1 as the first.
    view->SetSel(5, 6);
    view->ReplaceSel("\r", true);
    // Removing the LF gives "ab\r\n\r", where CR LF is now the first line end and so the one HEAD
    // has to use.
    view->SetSel(1, 2);
    view->ReplaceSel("", true);
    view->SetSel(0, 1);
    view->OnCmdMsg(ID_HEAD);
    EXPECT_EQ(Text(), "<HEAD>\r\na\r\n</HEAD>b\r\n\r");
}

namespace {
// Drops text at the end of the view's text, copied from another program.
void DropAtEnd(CEditView& view, const QString& text) {
    QMimeData mime;
    mime.setText(text);
    // The text length is the position just behind the last byte. Drop events carry pixels rather
    // than text positions, so the control is asked where that position is drawn.
    const long nEnd = view.SendScintilla(QsciScintillaBase::SCI_GETTEXTLENGTH);
    const QPoint at(
        static_cast<int>(view.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, nEnd)),
        static_cast<int>(view.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, nEnd)));
    // Enter, move and drop are sent in the order a real drag delivers them, and to the viewport,
    // which receives the mouse and drag events of a scroll area.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &drop);
}
} // namespace

// A text dropped in from elsewhere takes the document's line end as it stands after any change,
// not the one the control was last told of.
TEST_F(ViewTest, DroppedLineEndsFollowTheDocumentAfterEveryChange) {
    struct Case {
        const char* name;
        CString text;
        // Runs between loading the text and the drop, so a line end remembered from loading would
        // be out of date by then.
        std::function<void(CVelmarkView&)> change;
        CString eol;
    };
    // The changes reach the line end by different ways: a command that inserts text, a setting
    // alone with no edit at all, a replacement of the only line end, and undo steps. The second
    // case fails if the choice is refreshed only when the text changes.
    const Case cases[] = {
        {"a tag command after a Preferences change", "x",
         [](CVelmarkView& v) {
             WriteProfileString("Settings", "LineEnd", "CRLF");
             v.SetSel(0, 1);
             v.OnCmdMsg(ID_HEAD);
         },
         "\r\n"},
        {"a Preferences change", "x",
         [](CVelmarkView&) { WriteProfileString("Settings", "LineEnd", "CRLF"); }, "\r\n"},
        {"a Replace", "a\nb",
         [](CVelmarkView& v) {
             // Selects the LF of "a\nb", the only line end there, so replacing it turns the
             // document's choice into CR.
             v.SetSel(1, 2);
             ASSERT_TRUE(v.ReplaceSelectedMatch("\n", "\r", true, false));
         },
         "\r"},
        {"an Undo", "a\nb",
         [](CVelmarkView& v) {
             // CR LF goes in front of the LF and becomes the first line end, and Enter adds
             // another. Two Undos take out both, which leaves LF first again.
             v.SetSel(0, 0);
             v.ReplaceSel("\r\n", true);
             QTest::keyClick(&v, Qt::Key_Return); // the control takes CR LF here
             v.OnCmdMsg(ID_EDIT_UNDO);
             v.OnCmdMsg(ID_EDIT_UNDO);
             // A failed ASSERT here leaves only the lambda; the drop below still runs and is
             // checked.
             ASSERT_EQ(v.GetTextBytes(), "a\nb");
         },
         "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteProfileKey("Settings", "LineEnd");
        Load(c.text);
        // Gives the view a size at which the end of these short texts lies inside the viewport,
        // where the drop is aimed.
        view->resize(400, 200);
        c.change(*view);
        // Taken after the change, so the comparison covers only what the drop adds.
        const CString before = Text();
        DropAtEnd(*view, "1\n2");
        EXPECT_EQ(Text(), before + "1" + c.eol + "2");
    }
    DeleteProfileKey("Settings", "LineEnd");
}

// Positions count bytes, not characters: the five letters of "héllo" take 6 bytes, so 0 to 6
// selects the word, and "<B>" moves it to 3 to 9. Counting characters would put the closing tag in
// the wrong place.
TEST_F(ViewTest, MultiByteTextKeepsBytePositions) {
    view->setUtf8(true);
    Load("h\xc3\xa9llo world"); // é is two bytes
    view->SetSel(0, 6);
    view->OnCmdMsg(ID_BOLD);
    EXPECT_EQ(Text(), "<B>h\xc3\xa9llo</B> world");
    EXPECT_EQ(Sel(), std::make_pair(3, 9));
}

// Typing sets the view's modify flag, so Undo now follows the control's history, newest step
// first: the "x" goes, then the tags. It must not remove the tags while the typing stands.
TEST_F(ViewTest, TypingAfterInsertionIsUndoneByTheControl) {
    Load("say hello now");
    view->SetSel(4, 9);
    view->OnCmdMsg(ID_BOLD);
    view->SetSel(0, 0);
    QTest::keyClicks(view.get(), "x");
    EXPECT_EQ(Text(), "xsay <B>hello</B> now");
    EXPECT_TRUE(view->GetModify());
    EXPECT_TRUE(Enabled(ID_EDIT_UNDO));
    view->OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(Text(), "say <B>hello</B> now") << "the typing goes, the tags stay";
    EXPECT_TRUE(view->GetModify()) << "the control's own undo is a change too";
    ASSERT_TRUE(Enabled(ID_EDIT_UNDO)) << "the insertion's step comes next";
    view->OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(Text(), "say hello now");
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
}

// Undo leaves both things Repeat needs: the recorded tag texts and the selection 4 to 9. Repeating
// at once therefore gives the same text and selection as the first insertion.
TEST_F(ViewTest, UndoThenRepeatRestoresTheInsertion) {
    Load("say hello now");
    view->SetSel(4, 9);
    view->OnCmdMsg(ID_BOLD);
    view->OnCmdMsg(ID_EDIT_UNDO);
    ASSERT_TRUE(Enabled(ID_REPEAT_TAGS));
    view->OnCmdMsg(ID_REPEAT_TAGS);
    EXPECT_EQ(Text(), "say <B>hello</B> now");
    EXPECT_EQ(Sel(), std::make_pair(7, 12));
}

// Repeat reuses the recorded texts but not the at-start placement. The 4 bytes of "<!X>" move
// "hello" to 8 to 13, and the repeated tag goes in front of that selection instead of to the start
// of the document.
TEST_F(ViewTest, RepeatAfterAtStartWrapsTheSelection) {
    Load("say hello now");
    view->InsertTags("<!X>", "", TRUE);
    view->SetSel(8, 13);
    view->OnCmdMsg(ID_REPEAT_TAGS);
    EXPECT_EQ(Text(), "<!X>say <!X>hello now");
}

TEST_F(ViewTest, RepeatDisabledUntilTheFirstInsertion) {
    Load("text");
    EXPECT_FALSE(Enabled(ID_REPEAT_TAGS));
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO)) << "a freshly shown view offers nothing to undo";
    // An empty opening text still counts as an insertion, so whether Repeat is enabled can't be
    // judged from the opening text alone.
    view->InsertTags("", "</P>", FALSE);
    EXPECT_TRUE(Enabled(ID_REPEAT_TAGS));
}

// The insertion leaves the view's flag clear; setting it by hand is enough to end the special
// Undo, with no edit needed.
TEST_F(ViewTest, SaveEndsTheTagRemovalWindow) {
    Load("say hello now");
    view->SetSel(4, 9);
    view->OnCmdMsg(ID_BOLD);
    view->SetModify(true); // what saving the document does first
    // Undo is then the history's: it takes the insertion's step back like any other.
    ASSERT_TRUE(Enabled(ID_EDIT_UNDO));
    view->OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(Text(), "say hello now");
}

// Selecting text is no edit and doesn't set the view's flag, so Undo is still the tag removal. It
// takes the tags out where they were inserted, whatever is selected now.
TEST_F(ViewTest, MovingTheCaretKeepsTheTagRemoval) {
    Load("say hello now");
    view->SetSel(4, 9);
    view->OnCmdMsg(ID_BOLD);
    view->SetSel(0, 2);
    view->OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(Text(), "say hello now");
}

// Each kind of change sets the modify flag, and each user edit leaves something to undo.
TEST_F(ViewTest, EveryChangeSetsTheModifyFlag) {
    // The paste case takes its text from here.
    QApplication::clipboard()->setText("clip");
    struct Case {
        const char* name;
        std::function<void(CVelmarkView&)> edit;
        bool canUndo;
    };
    // The last column is what CanUndo must report after the edit. ReplaceSel leaves a step only
    // when its second argument is true. The control undo case clears the flag between typing and
    // undoing, so only the undo can set it again, and with its single step taken back nothing is
    // left to undo.
    const Case cases[] = {
        {"typed", [](CVelmarkView& v) { QTest::keyClicks(&v, "k"); }, true},
        {"cut", [](CVelmarkView& v) { v.SetSel(0, 2), v.cut(); }, true},
        {"pasted", [](CVelmarkView& v) { v.paste(); }, true},
        {"replaced, undoable", [](CVelmarkView& v) { v.ReplaceSel("r", true); }, true},
        {"replaced, not undoable", [](CVelmarkView& v) { v.ReplaceSel("r", false); }, false},
        {"deleted", [](CVelmarkView& v) { v.SetSel(0, 1), v.ReplaceSel("", false); }, false},
        {"control undo", [](CVelmarkView& v) { QTest::keyClicks(&v, "k"), v.SetModify(false), v.Undo(); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load("some text");
        // Cleared before the edit, so the flag seen afterwards comes from the edit and not from
        // loading.
        view->SetModify(false);
        view->SetSel(4, 4);
        c.edit(*view);
        EXPECT_TRUE(view->GetModify());
        EXPECT_EQ(view->CanUndo(), c.canUndo);
    }
}

// The counterpart of the test above: a flag set by mere selecting or scrolling would end the tag
// removal and mark an unchanged text as changed.
TEST_F(ViewTest, SelectingDoesNotSetTheModifyFlag) {
    Load("some text");
    view->SetModify(false);
    view->SetSel(2, 7);
    view->ScrollCaret();
    EXPECT_FALSE(view->GetModify());
}

TEST(FixedTagsTest, TableMatchesTheTagTexts) {
    // Every fixed tag is its bare pair, except Head, which puts the wrapped text on lines of its own.
    const std::map<UINT, std::pair<CString, CString>> expected = {
        {32774, {"<B>", "</B>"}},
        {32775, {"<I>", "</I>"}},
        {32776, {"<TT>", "</TT>"}},
        {32852, {"<U>", "</U>"}},
        {32853, {"<S>", "</S>"}},
        {32854, {"<BIG>", "</BIG>"}},
        {32855, {"<SMALL>", "</SMALL>"}},
        {32856, {"<SUB>", "</SUB>"}},
        {32857, {"<SUP>", "</SUP>"}},
        {32777, {"<CITE>", "</CITE>"}},
        {32778, {"<CODE>", "</CODE>"}},
        {32779, {"<EM>", "</EM>"}},
        {32780, {"<KBD>", "</KBD>"}},
        {32781, {"<SAMP>", "</SAMP>"}},
        {32782, {"<STRONG>", "</STRONG>"}},
        {32783, {"<VAR>", "</VAR>"}},
        {32844, {"<DFN>", "</DFN>"}},
        {32845, {"<Q>", "</Q>"}},
        {32846, {"<AU>", "</AU>"}},
        {32847, {"<PERSON>", "</PERSON>"}},
        {32848, {"<ACRONYM>", "</ACRONYM>"}},
        {32849, {"<ABBREV>", "</ABBREV>"}},
        {32850, {"<INS>", "</INS>"}},
        {32851, {"<DEL>", "</DEL>"}},
        {32792, {"<HEAD>\r\n", "\r\n</HEAD>"}},
        {32793, {"<TITLE>", "</TITLE>"}},
        {32843, {"<BANNER>", "</BANNER>"}},
        {32904, {"<FN>", "</FN>"}},
        {32836, {"<BLINK>", "</BLINK>"}},
        {32834, {"<CENTER>", "</CENTER>"}},
        {32832, {"<NOBR>", "</NOBR>"}},
        {32833, {"<WBR>", "</WBR>"}},
        {32934, {"<NOFRAMES>", "</NOFRAMES>"}},
    };
    // The loop below looks up only the commands the table has; comparing the sizes as well catches
    // an entry that was dropped from it.
    ASSERT_EQ(FixedTags().size(), expected.size());
    CDocument doc;
    // Declared after the document it points to, so the view is destroyed first.
    CVelmarkView view;
    view.SetDocument(&doc);
    for (const FixedTag& tag : FixedTags()) {
        SCOPED_TRACE(tag.nCommand);
        const auto it = expected.find(tag.nCommand);
        ASSERT_NE(it, expected.end());
        // A document with CR LF line ends takes the texts as they stand.
        view.SetTextBytes("x\r\n");
        // Selects the "x" alone. The line end behind it stays outside the tags, so Head gives
        // "<HEAD>\r\nx\r\n</HEAD>\r\n".
        view.SetSel(0, 1);
        ASSERT_TRUE(view.OnCmdMsg(tag.nCommand));
        EXPECT_EQ(view.GetTextBytes().toStdString(), it->second.first + "x" + it->second.second + "\r\n");
        int s = 0, e = 0;
        view.GetSel(s, e);
        // The length is compared instead of the positions, because the start moves by a different
        // amount for each opening tag.
        EXPECT_EQ(e - s, 1) << "the wrapped text stays selected";
    }
}

// The first command leaves the "x" selected, now at 3 to 4, so the second pair goes inside the
// first. A command doesn't look for tags already there and doesn't switch them off. The view has
// no document here, and the insertion works without one.
TEST(FixedTagsTest, BoldTwiceNests) {
    CVelmarkView view;
    view.SetTextBytes("x");
    view.SetSel(0, 1);
    view.OnCmdMsg(32774);
    view.OnCmdMsg(32774);
    EXPECT_EQ(view.GetTextBytes().toStdString(), "<B><B>x</B></B>");
}
