// What the editor offers besides the tags: colouring of what is shown, line numbers, the caret's line and
// column, Go to Line, undo word by word with Redo and the saved text, and the user's own keys (typed or
// pressed, found by a filter, the desktop keys where they are free).
#include "DocumentFixture.h"
#include "ShellFixture.h"
#include "ViewFixture.h"

#include "editor/SyntaxColouring.h"
#include "platform/CompressedText.h"
#include "platform/Dialog.h"
#include "platform/KeyBindings.h"
#include "platform/MDIChildWnd.h"
#include "platform/Resources.h"
#include "platform/StatusBar.h"
#include "resources/ids/Framework.h"
#include "resources/ids/Shell.h"
#include "resources/ids/Strings.h"
#include "resources/resource.h"

#include <Qsci/qscilexerhtml.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {
using Html = QsciLexerHTML;
using IDD_GOTO_LINE::IDC_LINE_NUMBER;
using namespace IDD_SHORTCUTS;

// Reads the style byte stored for a byte position, not a character position. Text that has not
// been painted yet gives 0, and so does a document held without style bytes, so a test has to
// paint before it expects a style here.
int StyleAt(CEditView& view, int pos) {
    return static_cast<int>(
        view.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(pos)));
}

// Colouring happens as text is painted. The events deliver the show and the resize, and repaint()
// then paints at once instead of queuing, so styles can be read as soon as this returns.
void ShowAndPaint(CEditView& view) {
    view.resize(600, 300);
    view.show();
    QApplication::processEvents();
    view.viewport()->repaint();
}

// Takes the view and document from ViewTest and adds a shown, painted window, which the tests that
// read styles, margins or scroll positions depend on.
class ViewAidsTest : public ViewTest {
protected:
    void Show() { ShowAndPaint(*view); }
    int Column() const {
        int nLine = 0, nColumn = 0;
        view->GetCaretLineColumn(nLine, nColumn);
        return nColumn;
    }
};

// The relative luminance and contrast ratio of two colours, as accessibility guidelines count them.
double Luminance(const QColor& c) {
    // Undoes the gamma curve of one channel given as 0 to 1: linear near black, a power curve
    // above it. 0 stays 0 and 1 stays 1, and as the three weights below add up to 1, white has
    // luminance 1 and black 0.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
// The lighter colour is divided by the darker, so the order of the arguments does not matter. The
// 0.05 keeps black from dividing by zero: white against black gives 1.05 / 0.05 = 21, and a colour
// against itself 1.
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

TEST(ColourSchemeTest, EveryColourIsReadableOnLightAndDarkPaper) {
    for (const auto& [base, text] : {std::pair{QColor(Qt::white), QColor(Qt::black)},
                                     std::pair{QColor(0x23, 0x26, 0x29), QColor(0xef, 0xf0, 0xf1)}}) {
        // The scheme is derived from the paper and text colours alone, so both a light and a dark
        // desktop can be checked without changing the application's palette.
        const ColourScheme scheme = SchemeForBase(base, text);
        EXPECT_EQ(scheme.paper, base);
        // 4.5 is the usual minimum contrast for body text. A colour added to the scheme has to
        // reach it on both papers, so one that suits white may still fail on the dark base.
        for (const auto& [style, colour] : scheme.styles)
            EXPECT_GE(Contrast(colour, base), 4.5)
                << "style " << style << " on " << base.name().toStdString();
    }
}

TEST_F(ViewAidsTest, TagsAttributesValuesEntitiesAndCommentsAreColoured) {
    const CString text = "<P ALIGN=\"left\">Fish &amp; chips<!-- note --></P>\r\n";
    Load(text);
    Show();
    ASSERT_TRUE(view->IsSyntaxColouring()) << "on by default";
    // Looks up the first occurrence in the text as loaded. The text is ASCII, so the offset found
    // is also the byte position in the view; "P " finds offset 1, the name inside the opening tag.
    const auto at = [&](const char* what) { return StyleAt(*view, static_cast<int>(text.find(what))); };
    EXPECT_EQ(at("P "), Html::Tag);
    EXPECT_EQ(at("ALIGN"), Html::Attribute);
    EXPECT_EQ(at("\"left"), Html::HTMLDoubleQuotedString);
    EXPECT_EQ(at("Fish"), Html::Default);
    EXPECT_EQ(at("&amp;"), Html::Entity);
    EXPECT_EQ(at("note"), Html::HTMLComment);

    // Typing the start of a comment turns the text after it into comment once it is shown again.
    view->SetSel(static_cast<int>(text.find("Fish")), static_cast<int>(text.find("Fish")));
    // The insertion moves "Fish" from 16 to 20, while the local text keeps the old offsets; hence
    // the + 4 in the check below.
    view->ReplaceSel("<!--", true);
    // Without this paint the bytes after the insertion would still carry the styles they had
    // before it.
    view->viewport()->repaint();
    EXPECT_EQ(StyleAt(*view, static_cast<int>(text.find("Fish")) + 4), Html::HTMLComment);
}

TEST_F(ViewAidsTest, AWindows1252DocumentIsColouredAsTheSameTextInUtf8) {
    // Both literals spell the same characters. Each of the three accented letters takes two bytes
    // here and one in the Windows-1252 form, so the byte offsets drift apart and the styles can be
    // compared by character only.
    const QByteArray utf8 = "<A HREF=\"caf\xc3\xa9.html\">Caf\xc3\xa9 &eacute;t\xc3\xa9</A>";
    const QByteArray cp1252 = "<A HREF=\"caf\xe9.html\">Caf\xe9 &eacute;t\xe9</A>";
    std::vector<int> styles[2];
    for (int i = 0; i < 2; ++i) {
        const QByteArray& bytes = i == 0 ? utf8 : cp1252;
        Load(bytes.toStdString());
        // The view picks the encoding from the bytes: a lone 0xE9 followed by ASCII is not valid
        // UTF-8. If both texts were taken for the same encoding, the comparison would prove
        // nothing.
        ASSERT_EQ(view->IsUtf8Document(), i == 0);
        Show();
        // One style per character: the first byte of each.
        for (int pos = 0; pos < bytes.size(); ++pos)
            if ((static_cast<unsigned char>(bytes[pos]) & 0xC0) != 0x80 || i == 1)
                styles[i].push_back(StyleAt(*view, pos));
    }
    // Comparing whole vectors checks the number of characters as well as the style of each. In the
    // UTF-8 text the continuation bytes (10xxxxxx) were skipped; in the other text each byte
    // counted as a character.
    EXPECT_EQ(styles[0], styles[1]);
    // Two texts left wholly uncoloured would also compare equal; finding an entity shows that
    // colouring took place.
    EXPECT_NE(std::count(styles[0].begin(), styles[0].end(), Html::Entity), 0);
}

TEST_F(ViewAidsTest, OnlyTheShownTextIsColoured) {
    CString text;
    for (int i = 0; i < 5000; ++i)
        text += "<P CLASS=\"x\">line</P>\r\n";
    Load(text);
    Show();
    // Each line is 23 bytes with its CR LF, and CLASS starts 3 bytes into it. With 5000 lines the
    // text is 115000 bytes and this position 114980.
    const int nLast = view->GetTextLength() - 23 + 3; // CLASS on the last line
    EXPECT_EQ(StyleAt(*view, 1), Html::Tag);
    EXPECT_EQ(StyleAt(*view, 3), Html::Attribute);
    EXPECT_EQ(StyleAt(*view, nLast), 0) << "not shown yet, not coloured";

    // Lines count from 1 here, so this is the last line with text; the empty line after the final
    // CR LF would be 5001.
    view->GoToLine(5000);
    view->viewport()->repaint();
    EXPECT_EQ(StyleAt(*view, nLast), Html::Attribute) << "shown now";
    // Half of 115000 is 57500, or 2500 whole lines, so this is the "<" that starts a line. It
    // would have the tag style if colouring had run on from the top to reach the end, so 0 shows
    // that the gap was skipped.
    EXPECT_EQ(StyleAt(*view, view->GetTextLength() / 2), 0) << "the middle was never shown";
}

// A large text in one colour gets its style bytes in a new document, its text copied from the old one:
// every byte and the selection stay.
TEST_F(ViewAidsTest, ALargeTextTakesStyleBytesInANewDocument) {
    // A lone 0x93 is not valid UTF-8, so the text is held as single bytes, and a copy that passed
    // through UTF-8 would change it.
    QByteArray text = "<P>\x93</P>\r\n";
    while (text.size() < CEditView::kSmallText)
        text += "<P>The <B>quick</B> brown fox</P>\r\n";
    // Colouring has to be off before the text is set: a text of this size is then loaded without
    // style bytes, which is the state the switch below starts from.
    view->SetSyntaxColouring(FALSE);
    view->SetTextBytes(text);
    ASSERT_FALSE(view->HasStyleBytes());
    view->SetSel(1000, 2000);
    view->SetSyntaxColouring(TRUE);
    EXPECT_TRUE(view->HasStyleBytes());
    // The comparison is made outside the macro's arguments, so a failure reports false instead of
    // printing two large texts.
    EXPECT_TRUE(view->GetTextBytes() == text);
    EXPECT_EQ(Sel(), std::make_pair(1000, 2000));
}

// Through the compressed copy and back, for texts of whole chunks and not: NUL bytes, a CR LF split by
// a chunk's edge and bytes that are not UTF-8 come back as they were.
TEST_F(ViewAidsTest, EveryByteComesBackThroughTheCompressedCopy) {
    constexpr int kChunk = static_cast<int>(CCompressedText::kChunk);
    // Four whole chunks, then a last chunk of a single byte, then a last chunk one byte short of
    // full: the sizes where an error in counting chunks or in the length of the last one would
    // show.
    for (const int nSize : {4 * kChunk, 4 * kChunk + 1, 5 * kChunk - 1}) {
        SCOPED_TRACE(nSize);
        QByteArray text;
        while (text.size() < nSize)
            text += "<P>The <B>quick</B> brown fox</P>\r\n";
        // The loop overshoots by part of a line; cutting back gives the exact size that the chunk
        // edges below are worked out from.
        text.resize(nSize);
        // CR is the last byte of the first chunk and LF the first byte of the second.
        text[kChunk - 1] = '\r';
        text[kChunk] = '\n';
        text[100] = '\0';
        // This NUL is the first byte of the third chunk, and another below is the last byte of the
        // text. Code that took a chunk for a NUL-terminated string would lose the whole chunk or
        // the final byte.
        text[2 * kChunk] = '\0';
        // A UTF-8 lead byte with plain ASCII after it is an incomplete sequence, which a decoder
        // would replace or drop.
        text[3 * kChunk + 7] = '\xc3';
        text[nSize - 1] = '\0';
        view->SetSyntaxColouring(FALSE);
        view->SetTextBytes(text);
        ASSERT_FALSE(view->HasStyleBytes());
        // The bytes can match while the lines do not: if the CR and LF at the chunk edge were
        // taken as two line ends, the count would be one higher.
        const long nLines = view->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
        // Turning colouring on gives the document style bytes and turning it off takes them away
        // again, so each size makes the trip in both directions, the second starting from the
        // result of the first.
        for (const BOOL bColour : {TRUE, FALSE}) {
            view->SetSyntaxColouring(bColour);
            EXPECT_EQ(view->HasStyleBytes(), bColour == TRUE);
            EXPECT_TRUE(view->GetTextBytes() == text);
            EXPECT_EQ(view->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT), nLines);
            EXPECT_FALSE(view->IsTextLost());
        }
    }
}

TEST_F(ViewAidsTest, GoToLinePutsTheLineInTheMiddleOfTheView) {
    CString text;
    for (int i = 0; i < 400; ++i)
        text += "line\r\n";
    Load(text);
    Show();
    const auto firstVisible = [&] {
        return static_cast<int>(view->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE));
    };
    // The expected positions are worked out from the real height of the view, as the number of
    // lines that fit depends on the font.
    const int nOnScreen = static_cast<int>(view->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN));
    ASSERT_GT(nOnScreen, 4);
    // Down the text, back up it, and near its start, where the view cannot scroll above the first line.
    for (const auto& [nLine, nFirst] :
         {std::pair{300, 299 - nOnScreen / 2}, std::pair{100, 99 - nOnScreen / 2}, std::pair{2, 0}}) {
        view->GoToLine(nLine);
        EXPECT_EQ(firstVisible(), nFirst) << nLine;
    }
}

TEST_F(ViewAidsTest, ALongLineIsColouredWholeAndAfterAChangeOnlyNearIt) {
    CString text;
    // The text has no line break and ends with "</B> ", so it is one line well over the length
    // from which lines are treated as long.
    while (text.size() < 4 * CSyntaxColouring::kLongLine)
        text += "<B CLASS=\"x\">bold</B> ";
    // Pasted rather than loaded, which would show the line in pieces.
    Load("");
    view->ReplaceSel(text, true);
    // Pasting leaves the caret at the far end; moving it back to the start keeps the end of the
    // line out of sight when the view is shown.
    view->SetSel(0, 0);
    Show();
    const int nEnd = view->GetTextLength();
    // Counted from the end, the blank is at -1 and "</B>" fills -5 to -2, so this is the "<" of
    // the last closing tag.
    EXPECT_EQ(StyleAt(*view, nEnd - 5), Html::Tag) << "the end of the line, out of sight";

    // A comment opened near the start: the text right after it is comment, the far end of the line
    // keeps its colours, moved along with it.
    const int nAt = static_cast<int>(text.find("bold"));
    // The first "bold" is at 13. After the four inserted bytes it is at 17, and everything behind
    // it has moved by 4 as well, hence nEnd + 4 in the checks.
    view->SetSel(nAt, nAt);
    view->ReplaceSel("<!--", true);
    view->viewport()->repaint();
    EXPECT_EQ(StyleAt(*view, nAt + 4), Html::HTMLComment);
    // The opened comment has no end anywhere in the line, so colouring the whole line again would
    // turn this tag into comment. The tag style shows that work stopped near the change.
    EXPECT_EQ(StyleAt(*view, nEnd + 4 - 5), Html::Tag);
    EXPECT_EQ(StyleAt(*view, nEnd + 4 - 2), Html::Tag);
}

TEST_F(ViewAidsTest, LineAndColumnCountCharactersWithTabsExpanded) {
    view->SetTabStops(16); // four characters
    struct Case {
        const char* text;
        int nCaret, nLine, nColumn;
    };
    // The caret is a byte offset, while line and column count from 1. A tab moves to the next
    // stop: in "a\tx" the letter fills column 1 and the tab reaches to column 4, so the caret
    // after it is in column 5.
    const Case cases[] = {
        {"ab", 2, 1, 3},
        {"\tx", 1, 1, 5},
        {"a\tx", 2, 1, 5},
        {"a\r\n\xc3\xa9\xc3\xa9z", 7, 2, 3}, // two two-byte characters before the caret
        {"a\r\n\xe9\xe9z", 5, 2, 3},         // the same in Windows-1252
        {"\xe2\x82\xac\tq", 3, 1, 2},        // a three-byte character
        {"\xe2\x82\xac\tq", 4, 1, 5},        // and a tab after it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each text is loaded afresh, so its encoding is chosen again. That is why two accented
        // letters after "a\r\n" put the caret at byte 7 in UTF-8 and at byte 5 in Windows-1252,
        // both in column 3.
        Load(c.text);
        view->SetSel(c.nCaret, c.nCaret);
        int nLine = 0, nColumn = 0;
        view->GetCaretLineColumn(nLine, nColumn);
        EXPECT_EQ(nLine, c.nLine);
        EXPECT_EQ(nColumn, c.nColumn);
    }
}

TEST_F(ViewAidsTest, LineNumbersGrowWithTheDocument) {
    Load("one\r\ntwo\r\n");
    Show();
    ASSERT_TRUE(view->IsLineNumbers()) << "on by default";
    const int nNarrow = view->marginWidth(0);
    EXPECT_GT(nNarrow, 0);
    // The 123456 line ends give one more line, the empty one at the end, so the last number has
    // six digits.
    CString many;
    for (int i = 0; i < 123456; ++i)
        many += "x\r\n";
    Load(many);
    view->viewport()->repaint();
    EXPECT_GT(view->marginWidth(0), nNarrow) << "six digits need more room than three";
    view->SetLineNumbers(FALSE);
    EXPECT_EQ(view->marginWidth(0), 0);
}

TEST_F(ViewAidsTest, TypingIsUndoneWordByWordAndRedone) {
    Load("");
    QTest::keyClicks(view.get(), "one two three");
    ASSERT_EQ(Text(), "one two three");
    // An undo step is a word with the blank after it. Three steps cover "one ", "two " and
    // "three", and the last word goes first.
    const char* steps[] = {"one two ", "one ", ""};
    for (const char* expected : steps) {
        ASSERT_TRUE(Enabled(ID_EDIT_UNDO));
        view->OnCmdMsg(ID_EDIT_UNDO);
        EXPECT_EQ(Text(), expected);
    }
    // This also holds the load to leaving no step of its own; otherwise Undo could go back past
    // the empty text.
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
    ASSERT_TRUE(Enabled(ID_EDIT_REDO));
    view->OnCmdMsg(ID_EDIT_REDO);
    EXPECT_EQ(Text(), "one ");
    view->OnCmdMsg(ID_EDIT_REDO);
    EXPECT_EQ(Text(), "one two ");

    // A new edit ends what can be redone.
    QTest::keyClicks(view.get(), "x");
    // "three" was still waiting to be redone after the two Redos above, so this sees a step really
    // dropped and not a list that was empty anyway.
    EXPECT_FALSE(Enabled(ID_EDIT_REDO));
}

TEST_F(ViewAidsTest, TagUndoStaysAsItWasAfterTyping) {
    Load("say hello");
    view->SetSel(4, 9);
    view->InsertTags("<B>", "</B>", FALSE);
    // The text is now "say <B>hello</B>": 4 + 3 + 5 + 4 = 16, so the caret goes to its end, behind
    // the closing tag, and the typing does not touch the insertion.
    view->SetSel(16, 16);
    QTest::keyClicks(view.get(), "now then");
    // "now then" makes two steps, and the first Undo takes back "then" alone.
    view->OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(Text(), "say <B>hello</B>now ");
    view->OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(Text(), "say <B>hello</B>") << "the typing is undone, the tags stay";
    // The insertion is the step before the typing: Undo goes on into it, Redo brings both back.
    view->OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(Text(), "say hello");
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
    view->OnCmdMsg(ID_EDIT_REDO);
    EXPECT_EQ(Text(), "say <B>hello</B>");
    view->OnCmdMsg(ID_EDIT_REDO);
    EXPECT_EQ(Text(), "say <B>hello</B>now ");
}

// Works on a document opened from a real file, so that the modified mark can be compared with what
// was last read or written.
class SavedTextTest : public DocumentTest {};

TEST_F(SavedTextTest, UndoAndRedoBackToTheSavedTextClearTheModifiedMark) {
    ASSERT_TRUE(Open(Write("page.html", "<P>")));
    // Typing at the end of "<P>" makes two steps, "a " and "b", which is why two Undos lead back
    // to the file's text.
    view->SetSel(3, 3);
    QTest::keyClicks(view.get(), "a b");
    EXPECT_TRUE(doc.IsModified());
    view->OnCmdMsg(ID_EDIT_UNDO);
    view->OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(Text(), "<P>");
    EXPECT_FALSE(doc.IsModified()) << "back to the file's text";
    view->OnCmdMsg(ID_EDIT_REDO);
    EXPECT_TRUE(doc.IsModified());

    // After a save the saved text is the new one.
    ASSERT_TRUE(doc.OnSaveDocument(Path("page.html")));
    // The save took place at "<P>a ", after one Redo. The new letter has to be a step of its own,
    // so that a single Undo lands exactly on the saved text.
    QTest::keyClicks(view.get(), "c");
    view->OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(Text(), "<P>a ");
    EXPECT_FALSE(doc.IsModified());
    // This returns to "<P>", the text first opened. The mark follows the latest save and not the
    // first load, so the document counts as modified.
    view->OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_TRUE(doc.IsModified()) << "before the save is not what the file holds";
}

TEST_F(SavedTextTest, ATextThatIsNotTheFilesNeverCountsAsSaved) {
    // As a restored copy of unsaved changes arrives: the text set, the document marked modified.
    ASSERT_TRUE(Open(Write("page.html", "on disk")));
    view->SetTextBytes("restored changes");
    doc.SetModifiedFlag(true);
    // 16 is the length of "restored changes". After the typed letter is undone, the view is back
    // at the text it was given, a point that must not be taken for the file's text just because
    // nothing is left to undo.
    view->SetSel(16, 16);
    QTest::keyClicks(view.get(), "x");
    view->OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(Text(), "restored changes");
    EXPECT_TRUE(doc.IsModified()) << "closing must still ask";
}

TEST_F(SavedTextTest, AfterATagInsertionUndoingTypingLeavesTheDocumentModified) {
    ASSERT_TRUE(Open(Write("page.html", "text")));
    view->SetSel(0, 4);
    view->InsertTags("<B>", "</B>", FALSE);
    // "<B>text</B>" is 3 + 4 + 4 = 11 bytes long. Typing behind the closing tag leaves the
    // insertion as a separate, older step, which the single Undo below does not reach.
    view->SetSel(11, 11);
    QTest::keyClicks(view.get(), "x");
    view->OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(Text(), "<B>text</B>");
    EXPECT_TRUE(doc.IsModified()) << "the tags are not in the file";
}

namespace {
class EditorShellTest : public ShellTest {
protected:
    // The document type is set beforehand for the question the command asks. Returns null when no
    // child window is active, so callers assert on the result. The cast is unchecked and relies on
    // the active child holding a CVelmarkView.
    CVelmarkView* NewDocument() {
        op.documentType = 0;
        EXPECT_TRUE(Commands().RunCommand(ID_FILE_NEW));
        CMDIChildWnd* child = Frame().MDIGetActive();
        return child ? static_cast<CVelmarkView*>(child->GetView()) : nullptr;
    }
    // The old application is destroyed before the new one starts, so what survives has come
    // through the stored settings. View pointers obtained earlier are dangling afterwards and have
    // to be fetched again.
    void Restart() {
        app.reset();
        Start();
    }
    bool Checked(UINT nID) { return Commands().QueryCommand(nID).m_bChecked; }
};
} // namespace

TEST_F(EditorShellTest, ColouringAndLineNumbersAreKeptAcrossARestart) {
    Start();
    CVelmarkView* view = NewDocument();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Checked(ID_VIEW_SYNTAX_COLOURING));
    EXPECT_TRUE(Checked(ID_VIEW_LINE_NUMBERS));
    // The command is a toggle: both settings are on at the start, so one run of each turns it off.
    ASSERT_TRUE(Commands().RunCommand(ID_VIEW_SYNTAX_COLOURING));
    ASSERT_TRUE(Commands().RunCommand(ID_VIEW_LINE_NUMBERS));
    EXPECT_FALSE(view->IsSyntaxColouring());
    EXPECT_EQ(view->marginWidth(0), 0);
    // The fallback is the opposite of the expected value, so a setting that was never written
    // would read as 1 and fail. The check for 1 at the end of this test passes 0 for the same
    // reason.
    EXPECT_EQ(GetProfileInt("Settings", "SyntaxColouring", 1), 0);
    EXPECT_EQ(GetProfileInt("Settings", "LineNumbers", 1), 0);

    Restart();
    view = NewDocument();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsSyntaxColouring());
    EXPECT_FALSE(view->IsLineNumbers());
    EXPECT_FALSE(Checked(ID_VIEW_SYNTAX_COLOURING));
    // A window that is not exposed may not paint, and without a paint the new document would have
    // no styles to read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    view->viewport()->repaint();
    EXPECT_NE(StyleAt(*view, 1), 0) << "the text is styled all the same";
    // Goes from a position to its style and from the style to its colour, so it shows what is seen
    // on screen. With colouring off the styles remain and their colours are what changes.
    const auto foreground = [view](int pos) {
        return view->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE,
                                   static_cast<unsigned long>(StyleAt(*view, pos)));
    };
    const long text =
        view->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, static_cast<unsigned long>(Html::Default));
    EXPECT_EQ(foreground(1), text) << "a tag in the colour of the text";

    ASSERT_TRUE(Commands().RunCommand(ID_VIEW_SYNTAX_COLOURING));
    view->viewport()->repaint();
    EXPECT_NE(foreground(1), text);
    EXPECT_EQ(GetProfileInt("Settings", "SyntaxColouring", 0), 1);
}

// A large text in one colour is held without style bytes; the document is made anew with them when
// colouring is turned on and that loses nothing, and only with the user's leave when it has changes to
// undo. The text, its encoding, the selection, the scroll position and the document's settings stay.
TEST_F(EditorShellTest, ALargeTextInOneColourHasNoStyleBytesUntilItCanBeColouredWithoutLoss) {
    Start();
    CVelmarkView* view = NewDocument();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Commands().RunCommand(ID_VIEW_SYNTAX_COLOURING));
    EXPECT_TRUE(view->HasStyleBytes()) << "a small text keeps them";
    // Windows-1252 (a curly quote), a long line shown in pieces, elements to fold.
    QByteArray text = "<DIV>\x93\r\n" + QByteArray(6000, 'w') + "\r\n";
    while (text.size() < CEditView::kSmallText)
        text += "<P>The <B>quick</B> brown fox</P>\r\n";
    text += "</DIV>\r\n";
    view->SetTextBytes(text);
    // Makes the present text the saved one, and the next line clears the document's own mark. Both
    // are needed for the later check that undoing the one change leaves the document unmodified.
    view->MarkSaved();
    view->GetDocument()->SetModifiedFlag(false);
    EXPECT_FALSE(view->HasStyleBytes());
    ASSERT_TRUE(view->HasSoftBreaks());
    // Taken before the switches, so that the breaks of the 6000-byte line can be compared after
    // the document has been made anew.
    const std::vector<int> breaks = view->SoftBreakPositions();
    view->setTabWidth(3);
    // Read-only on purpose: the text has to get into the new document all the same, and the
    // setting has to be in force again afterwards.
    view->setReadOnly(true);
    view->SetSel(500000, 500010);
    // Scrolled after the selection is set, so that a scroll caused by selecting cannot move the
    // view away from this line.
    view->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 12000UL);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    const auto keptAsItWas = [&] {
        EXPECT_TRUE(view->GetTextBytes() == text);
        // Code page 0 means one byte per character. In a document turned to UTF-8 the 0x93 would
        // no longer be a valid character.
        EXPECT_EQ(view->SendScintilla(QsciScintillaBase::SCI_GETCODEPAGE), 0) << "single bytes";
        EXPECT_EQ(view->SoftBreakPositions(), breaks);
        EXPECT_EQ(view->tabWidth(), 3);
        EXPECT_TRUE(view->isReadOnly());
        int nStart = 0;
        int nEnd = 0;
        view->GetSel(nStart, nEnd);
        EXPECT_EQ(std::make_pair(nStart, nEnd), std::make_pair(500000, 500010));
        EXPECT_EQ(view->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), 12000);
    };
    // Paints first, then reads the byte after the start of the top line, the "P" of "<P>". The
    // display line number is used as a document line number, which holds while nothing is wrapped
    // or folded.
    const auto tagStyle = [view] {
        view->viewport()->repaint();
        const auto first =
            static_cast<unsigned long>(view->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE));
        return StyleAt(
            *view, static_cast<int>(view->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, first)) + 1);
    };
    EXPECT_EQ(tagStyle(), 0);

    // Nothing to undo: coloured at once, and in one colour again without style bytes.
    ASSERT_TRUE(Commands().RunCommand(ID_VIEW_SYNTAX_COLOURING));
    // With nothing to undo there is nothing to lose, so the switch asks no question.
    EXPECT_TRUE(op.messages.isEmpty());
    EXPECT_TRUE(view->HasStyleBytes());
    EXPECT_TRUE(view->IsSyntaxColouring());
    keptAsItWas();
    EXPECT_EQ(tagStyle(), Html::Tag);
    ASSERT_TRUE(Commands().RunCommand(ID_VIEW_SYNTAX_COLOURING));
    EXPECT_FALSE(view->HasStyleBytes());
    keptAsItWas();
    // Making the document anew puts text into the control twice here, and neither time may count
    // as a change by the user.
    EXPECT_FALSE(view->GetDocument()->IsModified());
    EXPECT_TRUE(view->FoldAll()) << "folding needs no style bytes";
    EXPECT_FALSE(view->SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, 3UL));
    view->UnfoldAll();

    // A change to undo: the user is asked, and No keeps the history and the single colour.
    view->setReadOnly(false);
    view->SetSel(0, 0);
    // Gives the document one step to undo, which is what makes the next switch ask.
    view->ReplaceSel("<!-- -->", true);
    op.answers = {IDNO};
    ASSERT_TRUE(Commands().RunCommand(ID_VIEW_SYNTAX_COLOURING));
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_EQ(op.messages.front(), LoadQString(IDS_COLOURING_CLEARS_UNDO));
    EXPECT_FALSE(view->HasStyleBytes());
    // The check mark shows the state of this window, while the profile holds the setting for
    // documents to come. After No the two differ.
    EXPECT_FALSE(Checked(ID_VIEW_SYNTAX_COLOURING));
    EXPECT_EQ(GetProfileInt("Settings", "SyntaxColouring", 0), 1)
        << "documents opened from now on are coloured";
    // Undo still works after No, which shows that the document was not replaced. It also leads
    // back to the text marked as saved.
    view->Undo();
    EXPECT_TRUE(view->GetTextBytes() == text);
    EXPECT_FALSE(view->GetDocument()->IsModified());

    // Yes: coloured, the history gone, the document still modified.
    view->Redo();
    op.answers = {IDYES};
    ASSERT_TRUE(Commands().RunCommand(ID_VIEW_SYNTAX_COLOURING));
    EXPECT_EQ(op.messages.size(), 2);
    EXPECT_TRUE(view->HasStyleBytes());
    EXPECT_TRUE(Checked(ID_VIEW_SYNTAX_COLOURING));
    // The new document starts without history, so Undo can no longer bring back the saved text.
    // The modified mark has to be carried over on its own, or closing would lose the change
    // without asking.
    EXPECT_FALSE(view->CanUndo());
    EXPECT_TRUE(view->GetTextBytes() == "<!-- -->" + text);
    EXPECT_TRUE(view->GetDocument()->IsModified());
}

// Asked whether to colour a document with history: Cancel writes nothing; No leaves it in one colour
// and writes the setting; turned off elsewhere afterwards, the setting reaches the wish of this window
// too, so that its next load is in one colour as the setting says.
TEST_F(EditorShellTest, ColouringAskedForADocumentWithHistoryCanBeCancelledAndFollowsTheSettingAfterNo) {
    Start();
    CVelmarkView* view = NewDocument();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Commands().RunCommand(ID_VIEW_SYNTAX_COLOURING));
    QByteArray text;
    while (text.size() < CEditView::kSmallText)
        text += "<P>The <B>quick</B> brown fox</P>\n";
    view->SetTextBytes(text);
    ASSERT_FALSE(view->HasStyleBytes());
    view->SetSel(0, 0);
    // A single edit is enough for the command to ask; without it the text would be coloured at
    // once.
    view->ReplaceSel("<!-- -->", true);

    op.answers = {IDCANCEL};
    ASSERT_TRUE(Commands().RunCommand(ID_VIEW_SYNTAX_COLOURING));
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_EQ(GetProfileInt("Settings", "SyntaxColouring", 1), 0) << "Cancel writes nothing";
    // Checks the wish apart from the present state: a wish left behind by Cancel would colour the
    // next text loaded into this window, although the setting is still off.
    EXPECT_FALSE(view->WantsStyleBytes());
    EXPECT_TRUE(view->CanUndo());

    op.answers = {IDNO};
    ASSERT_TRUE(Commands().RunCommand(ID_VIEW_SYNTAX_COLOURING));
    EXPECT_EQ(GetProfileInt("Settings", "SyntaxColouring", 0), 1);
    EXPECT_FALSE(view->IsSyntaxColouring());
    EXPECT_TRUE(view->CanUndo());

    // Written straight to the profile, as a change made from another window would appear to this
    // one. Activating the view is the moment it takes up the setting.
    WriteProfileInt("Settings", "SyntaxColouring", 0);
    view->OnActivateView(true);
    EXPECT_FALSE(view->WantsStyleBytes());
    // A load decides anew whether the text gets style bytes, so it shows which wish the window
    // holds.
    view->SetTextBytes(text);
    view->viewport()->repaint();
    EXPECT_FALSE(view->HasStyleBytes()) << "loaded again in one colour";
    EXPECT_FALSE(view->IsSyntaxColouring());
    // Neither the activation nor the load asks again; the two messages are those answered with
    // Cancel and No.
    EXPECT_EQ(op.messages.size(), 2);
}

TEST_F(EditorShellTest, GoToLineBeyondTheEndGoesToTheLastLine) {
    Start();
    CVelmarkView* view = NewDocument();
    ASSERT_NE(view, nullptr);
    view->SetTextBytes("one\r\ntwo\r\nthree");
    // The text has three lines, the last without a line end, so 999 is held to 3. Going to 1
    // afterwards shows that it works upwards too.
    for (const auto& [answer, nLine] : {std::pair{"2", 2}, std::pair{"999", 3}, std::pair{"1", 1}}) {
        // The handler runs while the command has the dialog open. The answer is copied into it by
        // name because a structured binding cannot be captured directly in C++17.
        op.onDialog = [answer = answer](CDialog& dialog) {
            ASSERT_EQ(dialog.GetTemplateID(), IDD_GOTO_LINE::ID);
            dialog.GetDlgItem(IDC_LINE_NUMBER)->SetWindowText(answer);
            dialog.ClickButton(IDOK);
        };
        ASSERT_TRUE(Commands().RunCommand(ID_EDIT_GOTO_LINE));
        int nAt = 0, nColumn = 0;
        view->GetCaretLineColumn(nAt, nColumn);
        EXPECT_EQ(nAt, nLine) << answer;
        EXPECT_EQ(nColumn, 1);
        // Called directly, so that the status bar is up to date without waiting for the frame's
        // own update.
        Frame().UpdateCaretPosition();
        EXPECT_EQ(Frame().GetStatusBar()->CaretPositionText(), QString("Ln %1, Col 1").arg(nLine));
    }

    // Line 0 is no line: the dialog says so and stays open.
    op.onDialog = [](CDialog& dialog) {
        dialog.GetDlgItem(IDC_LINE_NUMBER)->SetWindowText("0");
        dialog.ClickButton(IDOK);
        EXPECT_FALSE(dialog.IsEnded());
        // The refused OK left the dialog open, so it has to be cancelled for the command to
        // return.
        dialog.ClickButton(IDCANCEL);
    };
    ASSERT_TRUE(Commands().RunCommand(ID_EDIT_GOTO_LINE));
    EXPECT_EQ(op.messages.size(), 1);
}

TEST_F(EditorShellTest, SelectAllTakesCtrlAInTwoClicksAndKeepsItAcrossARestart) {
    Start();
    CVelmarkView* view = NewDocument();
    ASSERT_NE(view, nullptr);
    op.onDialog = [](CDialog& dialog) {
        ASSERT_EQ(dialog.GetTemplateID(), IDD_SHORTCUTS::ID);
        dialog.ClickButton(IDC_SELECT_ALL_KEY);
        dialog.ClickButton(IDOK);
    };
    ASSERT_TRUE(Commands().RunCommand(ID_VIEW_SHORTCUTS));
    op.onDialog = nullptr;
    EXPECT_EQ(GetProfileString("Shortcuts", "57642"), "Ctrl+A");
    // The entry's name is the command's number in decimal. The fallback "none" tells an entry that
    // was written from one that is missing; a missing one would leave the command its built-in
    // key.
    EXPECT_EQ(GetProfileString("Shortcuts", "32911", "none"), "") << "the anchor has no key now";

    Restart();
    view = NewDocument();
    ASSERT_NE(view, nullptr);
    view->SetTextBytes("some text");
    Frame().activateWindow();
    // A shortcut reaches its command only in the active window with the focus in the view, so the
    // key is pressed after both are certain.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    int nStart = 0, nEnd = 0;
    view->GetSel(nStart, nEnd);
    EXPECT_EQ(std::pair(nStart, nEnd), std::pair(0, 9)) << "Ctrl+A selected everything";
    EXPECT_EQ(view->GetTextBytes(), "some text") << "and inserted no anchor";

    // The menu shows the user's key; the program's own label stays where nothing changed.
    EXPECT_EQ(LoadShortcuts(128)[ID_EDIT_SELECT_ALL], QStringList({"Ctrl+A"}));
    EXPECT_TRUE(LoadShortcuts(128)[32911].isEmpty());
    EXPECT_EQ(LoadShortcuts(128)[ID_EDIT_UNDO], QStringList({"Alt+Backspace", "Ctrl+Z"}));
}

TEST_F(EditorShellTest, AKeyGivenToAnotherCommandIsTakenFromItsOwnerAndSaidSo) {
    Start();
    ASSERT_NE(NewDocument(), nullptr);
    // Declared outside the handler, which fills it by reference while the command runs, so that
    // the text can be checked after the dialog has closed.
    QString note;
    op.onDialog = [&note](CDialog& dialog) {
        CWnd* list = dialog.GetDlgItem(IDC_COMMAND);
        // FindString finds the row by how it starts, and ChooseItem is then given the row's full
        // text.
        ASSERT_TRUE(dialog.ChooseItem(IDC_COMMAND, list->GetLBText(list->FindString(-1, "Edit > Redo"))));
        EXPECT_EQ(dialog.GetDlgItem(IDC_KEYS)->GetWindowText(), "Ctrl+Shift+Z");
        dialog.GetDlgItem(IDC_KEYS)->SetWindowText("Ctrl+Shift+Z Ctrl+B nonsense+key");
        // A name that is no key is reported by name. The list is then assigned again without it,
        // and the note read after that is about the key taken from Bold.
        dialog.ClickButton(IDC_ASSIGN);
        EXPECT_NE(dialog.GetDlgItem(IDC_CONFLICTS)->GetWindowText().find("nonsense+key"), std::string::npos);
        dialog.GetDlgItem(IDC_KEYS)->SetWindowText("Ctrl+Shift+Z Ctrl+B");
        dialog.ClickButton(IDC_ASSIGN);
        note = QString::fromStdString(dialog.GetDlgItem(IDC_CONFLICTS)->GetWindowText());
        dialog.ClickButton(IDOK);
    };
    ASSERT_TRUE(Commands().RunCommand(ID_VIEW_SHORTCUTS));
    EXPECT_TRUE(note.contains("Ctrl+B")) << note.toStdString();
    EXPECT_TRUE(note.contains("Bold")) << note.toStdString();
    const ShortcutMap keys = LoadShortcuts(128);
    // The keys keep the order they were typed in.
    EXPECT_EQ(keys.at(ID_EDIT_REDO), QStringList({"Ctrl+Shift+Z", "Ctrl+B"}));
    EXPECT_TRUE(keys.at(32774).isEmpty()) << "bold lost its key";
}

// A key pressed in the Keys field goes in as its name when it is a command key; the keys that type or
// edit the text keep doing that.
TEST(ShortcutKeysTest, PressedKeysThatAreRecorded) {
    const struct {
        int nKey;
        Qt::KeyboardModifiers modifiers;
        const char* recorded;
    } rows[] = {
        {Qt::Key_W, Qt::ControlModifier, "Ctrl+W"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
        {Qt::Key_Left, Qt::AltModifier, "Alt+Left"},
        {Qt::Key_F5, Qt::NoModifier, "F5"},
        {Qt::Key_F3, Qt::ShiftModifier, "Shift+F3"},
        {Qt::Key_A, Qt::NoModifier, ""},
        {Qt::Key_A, Qt::ShiftModifier, ""},
        {Qt::Key_Plus, Qt::ShiftModifier, ""},
        {Qt::Key_Backspace, Qt::NoModifier, ""},
        {Qt::Key_Left, Qt::NoModifier, ""},
        {Qt::Key_Control, Qt::ControlModifier, ""},
    };
    // The key number is printed too, as the rows that record nothing would look alike in a
    // failure.
    for (const auto& row : rows)
        EXPECT_EQ(RecordedKey(row.nKey, row.modifiers), row.recorded) << row.recorded << " " << row.nKey;
}

TEST(ShortcutKeysTest, DesktopKeysOnlyWhereTheyTakeNoOtherCommandsKey) {
    const ShortcutMap table = DefaultShortcuts(128);
    using Changes = std::vector<std::pair<UINT, QStringList>>;
    // Starts from a fresh copy of the table and makes the assignments in turn, as a user would, so
    // a key given to one command is taken from its former owner and no row affects another.
    const auto with = [&](std::initializer_list<std::pair<UINT, QStringList>> assigned) {
        ShortcutMap keys = table;
        for (const auto& [nID, list] : assigned)
            AssignKeys(keys, nID, list);
        return keys;
    };
    // Word wrap and Close go together: word wrap moves to Ctrl+Shift+W and Close gets Ctrl+W. If
    // another command holds either key, neither change is offered. Quit is judged separately. The
    // lists are compared in order.
    const struct {
        const char* name;
        ShortcutMap keys;
        Changes changes;
    } rows[] = {
        // Ctrl+Q is a tag's key in the table: Quit gets nothing.
        {"the table", table, {{ID_VIEW_WORD_WRAP, {"Ctrl+Shift+W"}}, {ID_FILE_CLOSE, {"Ctrl+W"}}}},
        {"Ctrl+Q freed",
         with({{32804, {}}}),
         {{ID_VIEW_WORD_WRAP, {"Ctrl+Shift+W"}}, {ID_FILE_CLOSE, {"Ctrl+W"}}, {ID_APP_EXIT, {"Ctrl+Q"}}}},
        {"Ctrl+W the user's key for Bold", with({{32774, {"Ctrl+W"}}}), {}},
        {"Ctrl+Shift+W taken", with({{32774, {"Ctrl+Shift+W"}}}), {}},
        {"in place already",
         with({{ID_VIEW_WORD_WRAP, {"Ctrl+Shift+W"}}, {ID_FILE_CLOSE, {"Ctrl+F4", "Ctrl+W"}}}),
         {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DesktopKeyChanges(row.keys), row.changes) << row.name;
}

TEST_F(EditorShellTest, ShortcutsDialogRecordsPressedKeysFiltersAndOffersDesktopKeys) {
    Start();
    ASSERT_NE(NewDocument(), nullptr);
    op.answers = {IDNO, IDYES}; // the desktop keys: refused once, then taken
    op.onDialog = [this](CDialog& dialog) {
        dialog.GetDialogWindow()->show();
        CWnd* list = dialog.GetDlgItem(IDC_COMMAND);
        // Both words have to match, which leaves one command in the list. It is also the chosen
        // one, as the Keys field shows its key below.
        dialog.GetDlgItem(IDC_FILTER)->SetWindowText("edit redo");
        ASSERT_EQ(list->GetCount(), 1);
        EXPECT_NE(list->GetLBText(0).find("Edit > Redo"), std::string::npos);
        CWnd* keys = dialog.GetDlgItem(IDC_KEYS);
        EXPECT_EQ(keys->GetWindowText(), "Ctrl+Shift+Z");
        QWidget* field = keys->GetWidget();
        field->setFocus();
        // Puts the cursor at the end without selecting, so that recorded keys are added behind
        // "Ctrl+Shift+Z" and do not replace it.
        qobject_cast<QLineEdit*>(field)->end(false);
        QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClick(field, Qt::Key_F1);
        EXPECT_EQ(keys->GetWindowText(), "Ctrl+Shift+Z Ctrl+Alt+Y F1");
        QTest::keyClicks(field, " x");
        EXPECT_EQ(keys->GetWindowText(), "Ctrl+Shift+Z Ctrl+Alt+Y F1 x") << "typing types";
        EXPECT_TRUE(op.helpContexts.empty()) << "F1 in the Keys field is a key to record";

        // The recorded keys were not assigned, so going back to the full list leaves Redo as it
        // was, which the last check confirms.
        dialog.GetDlgItem(IDC_FILTER)->SetWindowText("");
        EXPECT_GT(list->GetCount(), 100);
        ASSERT_TRUE(dialog.ClickButton(IDC_DESKTOP_KEYS));
        ASSERT_EQ(op.messages.size(), 1);
        EXPECT_TRUE(op.messages[0].contains("Ctrl+Shift+W")) << op.messages[0].toStdString();
        // The first click was answered with No and the second with Yes. The changes are stored
        // when the dialog is closed with OK.
        ASSERT_TRUE(dialog.ClickButton(IDC_DESKTOP_KEYS));
        dialog.ClickButton(IDOK);
    };
    ASSERT_TRUE(Commands().RunCommand(ID_VIEW_SHORTCUTS));
    const ShortcutMap keys = LoadShortcuts(128);
    // Looks at the last key because Close may keep others in front of it; the desktop key is added
    // at the end.
    EXPECT_EQ(keys.at(ID_FILE_CLOSE).last(), "Ctrl+W");
    EXPECT_EQ(keys.at(ID_VIEW_WORD_WRAP), QStringList({"Ctrl+Shift+W"}));
    EXPECT_EQ(keys.at(ID_EDIT_REDO), QStringList({"Ctrl+Shift+Z"})) << "keys unassigned stay as they were";
}
