// A line too long to edit quickly is shown in pieces; the file's bytes never change for it.
#include "DocumentFixture.h"
#include "ViewFixture.h"

#include "platform/RecoveryCopy.h"
#include "platform/SoftBreaks.h"
#include "resources/ids/Framework.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QRandomGenerator>
#include <QTest>

namespace {
// A minified page: tags and text on one line, nothing but '>' and blanks to break at.
QByteArray OneLinePage(int nSize) {
    // The loop stops at the first whole item that reaches nSize, so the page may run over by part
    // of an item. The counter makes each HREF different, which lets a search test pick a stretch
    // that occurs once.
    QByteArray page;
    for (int i = 0; page.size() < nSize; ++i)
        page += "<LI CLASS=\"item\"><A HREF=\"page" + QByteArray::number(i) + ".html\">Item " +
                QByteArray::number(i) + "</A></LI>";
    return page;
}

// Where the splitter breaks a whole text: the file positions before which a break goes.
std::vector<int> ChooseBreaks(const char* text, qsizetype nLength) {
    // The shown text is thrown away here; the callback is empty because just the break positions
    // are wanted.
    CLineSplitter splitter([](const char*, std::size_t) {});
    splitter.Feed(text, static_cast<std::size_t>(nLength));
    splitter.Finish();
    return splitter.Breaks();
}

// Turns break positions in ascending order into the lengths between them, one more length than
// breaks. A text of 10 bytes with breaks {3, 7, 7} gives 3, 4, 0, 3: the zero betrays a break set
// twice.
std::vector<int> Pieces(const QByteArray& text, const std::vector<int>& breaks) {
    std::vector<int> lengths;
    int nFrom = 0;
    for (const int nBreak : breaks) {
        lengths.push_back(nBreak - nFrom);
        nFrom = nBreak;
    }
    // The last piece runs from the last break to the end; without breaks it is the whole text.
    lengths.push_back(static_cast<int>(text.size()) - nFrom);
    return lengths;
}
} // namespace

// Runs four kinds of one-line text through the splitter and checks three rules: no piece is empty
// or longer than kPiece, a break follows the expected byte where the text offers one, and none
// divides a UTF-8 character.
TEST(SoftBreaksChoice, PiecesEndAfterATagABlankOrOnACharacter) {
    struct Case {
        const char* name;
        QByteArray text;
        bool bUtf8;
        char before; // the byte before every break, or 0 for any
    };
    const QByteArray page = OneLinePage(100000);
    QByteArray words;
    while (words.size() < 20000)
        words += "word ";
    QByteArray accents;
    while (accents.size() < 20000)
        accents += "\xC3\xA9"; // e acute, two bytes
    // The "x" shifts the two-byte characters so that they start at odd offsets: a break at any
    // even offset, such as 1000, would fall before the second byte of one. In the last row 0xE9
    // starts a three-byte character in UTF-8 but no continuation byte follows, and the text must
    // be split all the same.
    const Case cases[] = {
        {"tags", page, true, '>'},
        {"words", words, true, ' '},
        {"two-byte characters", "x" + accents, true, 0},
        {"single bytes", QByteArray(20001, '\xE9'), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> breaks = ChooseBreaks(c.text.constData(), c.text.size());
        ASSERT_FALSE(breaks.empty());
        // A length of 0 would mean a break at the very start, at the very end, or two at one
        // place.
        for (const int nLength : Pieces(c.text, breaks)) {
            EXPECT_GT(nLength, 0);
            EXPECT_LE(nLength, CSoftBreaks::kPiece);
        }
        for (const int nBreak : breaks) {
            if (c.before) {
                EXPECT_EQ(c.text[nBreak - 1], c.before) << nBreak;
            }
            if (c.bUtf8) {
                // A UTF-8 continuation byte has the top bits 10. For the second byte of e acute
                // 0xA9 & 0xC0 is 0x80, for its first byte 0xC3 & 0xC0 is 0xC0, so a break may
                // stand before 0xC3 but not before 0xA9.
                EXPECT_NE(static_cast<unsigned char>(c.text[nBreak]) & 0xC0, 0x80) << "inside a character";
            }
        }
    }
}

// Fixes the limit from both sides: a line of exactly kLongLine bytes stays whole and one byte more
// gets it split. The length is counted anew for each line, so many short lines never add up to a
// long one.
TEST(SoftBreaksChoice, OnlyLongLinesAreSplit) {
    QByteArray text;
    for (int i = 0; i < 2000; ++i)
        text += "<P>short line</P>\r\n";
    // One byte over the limit, and with no '>' or blank to break at, so each break falls a full
    // kPiece after the one before.
    const QByteArray longLine(CSoftBreaks::kLongLine + 1, 'x');
    EXPECT_TRUE(ChooseBreaks(text.constData(), text.size()).empty());
    // The CR that ends this line must not count towards its length, or the line would be over the
    // limit.
    const QByteArray justShort = text + QByteArray(CSoftBreaks::kLongLine, 'x') + "\r" + text;
    EXPECT_TRUE(ChooseBreaks(justShort.constData(), justShort.size()).empty());
    // A long line between short ones, ended by CR, LF or nothing: broken inside itself only.
    for (const QByteArray& end : {QByteArray("\r"), QByteArray("\n"), QByteArray()}) {
        // With an empty end the long line runs on into the first short one and grows by the 17
        // bytes of "<P>short line</P>", which must not change the number of breaks.
        const QByteArray mixed = text + longLine + end + text;
        const std::vector<int> breaks = ChooseBreaks(mixed.constData(), mixed.size());
        // An ASSERT, because front() and back() below need at least one break.
        ASSERT_EQ(breaks.size(), static_cast<std::size_t>(CSoftBreaks::kLongLine / CSoftBreaks::kPiece));
        EXPECT_EQ(breaks.front(), text.size() + CSoftBreaks::kPiece);
        // The last break lies before the end of the x's, so none is put at the line end itself or
        // in the short lines after it.
        EXPECT_LT(breaks.back(), text.size() + longLine.size());
    }
}

// The splitter is fed the same text in chunks of several sizes and must choose the same breaks as
// for the whole text at once. This matters because a file may be read in blocks whose borders mean
// nothing to the text.
TEST(SoftBreaksChoice, TheTextIsBrokenAlikeInWhateverPiecesItArrives) {
    QByteArray text = "<HTML>\r\n" + OneLinePage(30000) + "\r\n";
    for (int i = 0; i < 3000; ++i)
        text += "caf\xC3\xA9"; // a long line of two-byte characters, without blanks
    text += "\rshort\n" + OneLinePage(5000) + "\n\n";
    const std::vector<int> breaks = ChooseBreaks(text.constData(), text.size());
    ASSERT_GT(breaks.size(), 30u);
    // Chunks of 1 part every CR LF and every two-byte character between two calls of Feed; the
    // last size is the whole text in one call.
    for (const int nChunk : {1, 7, 1000, 4096, 65536, static_cast<int>(text.size())}) {
        SCOPED_TRACE(nChunk);
        QByteArray shown;
        CLineSplitter splitter(
            [&shown](const char* p, std::size_t n) { shown.append(p, static_cast<qsizetype>(n)); });
        for (qsizetype n = 0; n < text.size(); n += nChunk)
            splitter.Feed(text.constData() + n,
                          static_cast<std::size_t>(std::min<qsizetype>(nChunk, text.size() - n)));
        splitter.Finish();
        EXPECT_EQ(splitter.Breaks(), breaks);
        // Breaks gives positions in the file, ShownBreaks the same breaks in the text handed to
        // the callback, where each earlier break has added a byte.
        const std::vector<int> shownBreaks = splitter.ShownBreaks();
        ASSERT_EQ(shown.size(), text.size() + static_cast<qsizetype>(breaks.size()));
        // Goes from the last break to the first, because removing a byte moves everything after it
        // and would make the later positions wrong.
        for (std::size_t i = breaks.size(); i-- > 0;) {
            // With file breaks {3, 7} the shown breaks are {3, 8}: break i has i others before it.
            EXPECT_EQ(shownBreaks[i], breaks[i] + static_cast<int>(i));
            EXPECT_EQ(shown[shownBreaks[i]], CSoftBreaks::kBreak);
            shown.remove(shownBreaks[i], 1);
        }
        // Once the breaks are taken out, the text must be the file's again. Comparing inside
        // EXPECT_TRUE keeps a failure from printing both long texts.
        EXPECT_TRUE(shown == text);
    }
}

TEST(SoftBreaksPositions, FilePositionsSkipTheBreaks) {
    CSoftBreaks breaks;
    // Reset takes shown positions, the places of the break bytes themselves. 8 and 9 are
    // neighbours, so an empty piece lies between them, which tests the mapping over two breaks at
    // one file position.
    breaks.Reset({3, 8, 9}); // "abc\ndefg\n\nhij": file "abcdefghij" broken after c, and twice after g
    EXPECT_EQ(breaks.ToFile(0), 0);
    EXPECT_EQ(breaks.ToFile(3), 3);
    // ToFile subtracts the breaks before a position: one for 4, giving 3; two for 9, giving 7;
    // three for 10, giving 7 as well. Shown 3 is in front of the first break, so it is also file
    // position 3.
    EXPECT_EQ(breaks.ToFile(4), 3);
    EXPECT_EQ(breaks.ToFile(9), 7);
    EXPECT_EQ(breaks.ToFile(10), 7);
    // A file position at a break has several shown ones. FromFile goes past all the breaks there
    // by default and stops before the first with false: file 7 is shown 10 or 8.
    EXPECT_EQ(breaks.FromFile(3), 4);
    EXPECT_EQ(breaks.FromFile(3, false), 3);
    EXPECT_EQ(breaks.FromFile(7), 10);
    EXPECT_EQ(breaks.FromFile(7, false), 8);
    EXPECT_EQ(breaks.FromFile(8), 11);
    // Going to the file and back need not give the same shown position (3 becomes 4), but it must
    // give the same file position.
    for (int n = 0; n < 12; ++n)
        EXPECT_EQ(breaks.ToFile(breaks.FromFile(breaks.ToFile(n))), breaks.ToFile(n));
}

// Compares a view whose long lines are in pieces with a reference editor that holds the same text
// unsplit. A test does the same action on both, converting positions for the view with
// FromFilePosition, and then expects the same file text, selection or clipboard. LoadReference
// must follow Load, because it copies settings from the view.
class SoftBreaksViewTest : public ViewTest {
protected:
    // The long line of a page with a short line before and after it.
    QByteArray Page() const { return "<HTML>\r\n" + OneLinePage(50000) + "\r\n</HTML>\r\n"; }
    // A view holding the same text without soft breaks, edited alongside to say what the file must be.
    void LoadReference(const QByteArray& bytes) {
        // The reference is emptied and then filled through ReplaceSel, as an edit, and the check
        // below makes sure that this left the text without soft breaks. With breaks in it the
        // comparison would prove nothing.
        reference.SetTextBytes({});
        reference.ReplaceSel(bytes.toStdString(), false);
        ASSERT_FALSE(reference.HasSoftBreaks());
        // The settings that keys follow: the line end that they insert and the tab stops.
        reference.SendScintilla(
            QsciScintillaBase::SCI_SETEOLMODE,
            static_cast<unsigned long>(view->SendScintilla(QsciScintillaBase::SCI_GETEOLMODE)));
        reference.setTabWidth(view->tabWidth());
    }
    // A shown position, with the soft breaks counted; it has to go through ToFilePosition before
    // it is compared with an offset in the file.
    int Caret() const { return static_cast<int>(view->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)); }

    // Without soft breaks its positions are file positions, so tests pass file offsets to it
    // directly.
    CEditView reference;
};

// Loads a page with one long line and checks that whatever reports on the file (bytes, length,
// line count, numbers, column, saving) ignores the pieces, while the control itself has many more
// lines.
TEST_F(SoftBreaksViewTest, ALongLineIsShownInPiecesAndTheFileStaysAsItWas) {
    const QByteArray page = Page();
    Load(page.toStdString());
    ASSERT_TRUE(view->HasSoftBreaks());
    EXPECT_GT(view->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT), 12);
    EXPECT_EQ(view->GetTextBytes(), page);
    EXPECT_EQ(view->GetFileLength(), page.size());
    // Four lines: "<HTML>", the long one, "</HTML>", and the empty one after the last CR LF.
    EXPECT_EQ(view->GetLineCount(), 4);
    EXPECT_FALSE(view->CanUndo()) << "the pieces are not an edit";

    // The line numbers of the file: pieces after the first carry the number of their line.
    EXPECT_EQ(view->FileLineNumber(0), 1);
    EXPECT_EQ(view->FileLineNumber(1), 2);
    EXPECT_FALSE(view->IsContinuedLine(1));
    EXPECT_TRUE(view->IsContinuedLine(2));
    EXPECT_EQ(view->FileLineNumber(2), 2);
    const int nLast = static_cast<int>(view->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT)) - 1;
    EXPECT_EQ(view->FileLineNumber(nLast), 4);

    // Go to Line and the status bar's line and column count the file's lines and characters.
    view->GoToLine(3);
    // GoToLine takes a file line counted from 1, so 3 is "</HTML>" however many pieces come before
    // it.
    EXPECT_EQ(view->ToFilePosition(Caret()), page.indexOf("</HTML>"));
    const int nEnd = page.indexOf("\r\n</HTML>");
    view->SetSel(view->FromFilePosition(nEnd), view->FromFilePosition(nEnd));
    int nLine = 0;
    int nColumn = 0;
    view->GetCaretLineColumn(nLine, nColumn);
    // The long line starts after the 8 bytes of "<HTML>\r\n" and columns count from 1. The page
    // has neither tabs nor multi-byte characters, so bytes and columns agree: a line end at offset
    // 50008 would be column 50001.
    EXPECT_EQ(std::make_pair(nLine, nColumn), std::make_pair(2, nEnd - 8 + 1));

    // Saving writes the file's bytes.
    const QString path = QDir::temp().filePath("velmark-soft-breaks.html");
    QString reason;
    ASSERT_TRUE(view->SaveFile(path, reason));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == page);
    file.remove();
}

TEST_F(SoftBreaksViewTest, TheColumnCountsTheFileLinesCharactersAndTabs) {
    // Each item mixes a two-byte and a three-byte character with no, one or two tabs, so that
    // bytes, characters and columns all differ.
    QByteArray line;
    for (int i = 0; line.size() < 3 * CSoftBreaks::kLongLine; ++i)
        line += "<B>caf\xC3\xA9</B>" + QByteArray(i % 3, '\t') + "\xE2\x82\xAC" + QByteArray::number(i);
    Load(("<P>\r\n" + line + "\r\n").toStdString());
    ASSERT_TRUE(view->HasSoftBreaks());
    const int nTab = view->tabWidth();
    for (const int nAt : {0, 1, 999, 1000, 1001, 5000, 7777, static_cast<int>(line.size())}) {
        SCOPED_TRACE(nAt);
        // Works out the column from the file's bytes alone. A tab goes to the next multiple of
        // nTab: with stops of 8, column 5 becomes 8 and column 8 becomes 16. Continuation bytes
        // add nothing, so a character counts once.
        int nExpected = 0;
        for (int i = 0; i < nAt; ++i) {
            if (line[i] == '\t')
                nExpected = (nExpected / nTab + 1) * nTab;
            else if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80)
                ++nExpected;
        }
        // The 5 is the length of "<P>\r\n" in front of the line.
        const int nPos = view->FromFilePosition(5 + nAt);
        view->SetSel(nPos, nPos);
        int nLine = 0;
        int nColumn = 0;
        view->GetCaretLineColumn(nLine, nColumn);
        EXPECT_EQ(std::make_pair(nLine, nColumn), std::make_pair(2, nExpected + 1));
    }
}

TEST_F(SoftBreaksViewTest, BackspaceAndDeleteBesideABreakTakeTheFilesCharacter) {
    const QByteArray page = Page();
    Load(page.toStdString());
    view->show();
    // A shown position. It is the first break, so none comes before it and nFile has the same
    // value.
    const int nBreak = view->SoftBreakPositions().front();
    const int nFile = view->ToFilePosition(nBreak);

    // Backspace here stands right behind the break byte. Taking just that byte would leave the
    // file unchanged, so the key has to reach over it to the character at nFile - 1.
    view->SetSel(nBreak + 1, nBreak + 1); // the start of the second piece
    QTest::keyClick(view.get(), Qt::Key_Backspace);
    QByteArray expected = page;
    expected.remove(nFile - 1, 1);
    EXPECT_TRUE(view->GetTextBytes() == expected);
    EXPECT_TRUE(view->HasSoftBreaks());

    // The first piece has lost a character, so its end has moved from nBreak to nBreak - 1. Delete
    // must skip the break and take the first character of the second piece.
    view->SetSel(nBreak - 1, nBreak - 1); // now the end of the first piece
    QTest::keyClick(view.get(), Qt::Key_Delete);
    // The same index as before but another character: the one that was at nFile moved down to
    // nFile - 1 with the first removal.
    expected.remove(nFile - 1, 1);
    EXPECT_TRUE(view->GetTextBytes() == expected);

    // Each key made one undo step, so two calls bring back the page, and the breaks must return to
    // their places with it.
    view->Undo();
    view->Undo();
    EXPECT_TRUE(view->GetTextBytes() == page);
    EXPECT_EQ(view->SoftBreakPositions().front(), nBreak) << "the pieces as they were";
}

TEST_F(SoftBreaksViewTest, CopyFindAndReplaceAllSeeTheFilesText) {
    const QByteArray page = Page();
    Load(page.toStdString());
    LoadReference(page);
    // The fourth break, with three before it, so nFile is nBreak - 3 and mixing up the two kinds
    // of position would show.
    const int nBreak = view->SoftBreakPositions()[3];
    const int nFile = view->ToFilePosition(nBreak);

    // A copy across a break.
    view->SetSel(nBreak - 5, nBreak + 6);
    // The selection covers 11 shown bytes, 5 before the break, the break and 5 after it; the
    // clipboard must hold the 10 that belong to the file.
    view->copy();
    EXPECT_EQ(QApplication::clipboard()->text().toUtf8(), page.mid(nFile - 5, 10));

    // The text that a break divides is found, forwards and backwards.
    const QString divided = QString::fromUtf8(page.mid(nFile - 20, 40));
    // Makes sure that the 40 bytes around the break occur once even without regard to case, so
    // that the searches forwards and backwards below have one possible answer.
    ASSERT_EQ(QString::fromUtf8(page).count(divided, Qt::CaseInsensitive), 1);
    view->SetSel(0, 0);
    ASSERT_TRUE(view->FindText(divided, true, true, false));
    int nStart = 0;
    int nEnd = 0;
    view->GetSel(nStart, nEnd);
    EXPECT_EQ(std::make_pair(view->ToFilePosition(nStart), view->ToFilePosition(nEnd)),
              std::make_pair(nFile - 20, nFile + 20));
    view->SetSel(view->GetTextLength(), view->GetTextLength());
    ASSERT_TRUE(view->FindText(divided.toLower(), false, false, false));
    view->GetSel(nStart, nEnd);
    EXPECT_EQ(view->ToFilePosition(nStart), nFile - 20);
    // Replace takes the divided match as it is selected.
    ASSERT_TRUE(view->ReplaceSelectedMatch(divided, "[y]", true, false));
    reference.SetSel(nFile - 20, nFile + 20);
    ASSERT_TRUE(reference.ReplaceSelectedMatch(divided, "[y]", true, false));
    EXPECT_TRUE(view->GetTextBytes() == reference.GetTextBytes());
    // Both editors go back to the original page, so that Replace All starts from the same text in
    // each.
    view->Undo();
    reference.Undo();

    // Replace All replaces the divided matches with the others; Undo brings back the text and its pieces.
    const std::vector<int> before = view->SoftBreakPositions();
    // The three texts stand for a match across a break, matches inside the pieces, and matches on
    // the '>' after which the pieces of this page end.
    for (const QString& find : {divided, QString("CLASS"), QString(">")}) {
        SCOPED_TRACE(find.toStdString());
        const int nCount = view->ReplaceAll(find, "[x]", true, false);
        EXPECT_EQ(nCount, reference.ReplaceAll(find, "[x]", true, false));
        EXPECT_TRUE(view->GetTextBytes() == reference.GetTextBytes());
        EXPECT_TRUE(view->HasSoftBreaks());
        // One Undo for the whole of Replace All, however many matches it replaced.
        view->Undo();
        reference.Undo();
        EXPECT_TRUE(view->GetTextBytes() == page);
        EXPECT_EQ(view->SoftBreakPositions(), before);
    }
}

// Searches see the file's text: a soft break is not a line feed, nor a word boundary, nor a character.
TEST_F(SoftBreaksViewTest, SearchesNeverSeeASoftBreak) {
    // Stops at 1338 repeats, 10704 bytes. "bar" and the next "foo" then meet 1337 times, the count
    // that the row with "bar[^r]foo" expects; a break taken for a character would change it.
    QByteArray words;
    while (words.size() < 10700)
        words += "foo bar ";
    // "<p>", 1017 x's, "=" and "foo" make 3 + 1017 + 1 + 3 = 1024 bytes, so offset 1024 lies
    // between "foo" and "bar". The rows below rely on a break there; changing the size of a piece
    // means changing 1017 too.
    QByteArray word = "<p>" + QByteArray(1017, 'x') + "=foobar" + QByteArray(5000, 'y');
    struct Case {
        const char* name;
        QByteArray text;
        QString find;
        bool bCase;
        bool bWord;
        int nCount; // matches in the file
        // Rows that leave this out search for plain text.
        bool bRegex = false;
    };
    // Each count is what the file holds, not the shown text. The line feed occurs twice before the
    // words and four times after them, 6 in all; "y$" matches once, at the real line end; and
    // "foo" or "bar" as a whole word is not found where just a soft break separates the two.
    const Case cases[] = {
        {"a line feed", "a\nb\n" + words + "\nc\nd\ne\n", "\n", true, false, 6},
        {"an expression's line end", word + "\n", "y$", true, false, 1, true},
        {"an expression across a break", word + "\n", "x+=(foo)bar", true, false, 1, true},
        {"an expression's word end at a break", word + "\n", "foo\\b", true, false, 0, true},
        {"an expression's any character", "a\nb\n" + words + "\n", "bar[^r]foo", false, false, 1337, true},
        {"across a line feed", "x \nfoo\n" + words + "\n", " \nF", false, false, 1},
        {"a word that a break ends", word + "\n", "foo", true, true, 0},
        {"a word that a break begins", word + "\n", "bar", false, true, 0},
        {"a word that stands alone", word + " foo\n", "FOO", false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.text.toStdString());
        // A row whose text got no soft breaks would pass without testing anything.
        ASSERT_TRUE(view->HasSoftBreaks());
        LoadReference(c.text);
        // Find selects the file's matches, in both directions, and no other.
        for (const bool bNext : {true, false}) {
            // Both searches start at the beginning, so the backward one has to wrap round to the
            // end to find a match.
            view->SetSel(0, 0);
            reference.SetSel(0, 0);
            ASSERT_EQ(view->FindText(c.find, bNext, c.bCase, c.bWord, c.bRegex), c.nCount > 0);
            ASSERT_EQ(reference.FindText(c.find, bNext, c.bCase, c.bWord, c.bRegex), c.nCount > 0);
            int nStart = 0;
            int nEnd = 0;
            int nReferenceStart = 0;
            int nReferenceEnd = 0;
            view->GetSel(nStart, nEnd);
            reference.GetSel(nReferenceStart, nReferenceEnd);
            // The reference positions need no conversion. The check runs also when nothing was
            // found, so a failed search must leave the same selection in both.
            EXPECT_EQ(std::make_pair(view->ToFilePosition(nStart), view->ToFilePosition(nEnd)),
                      std::make_pair(nReferenceStart, nReferenceEnd));
        }
        // The replacement holds a line end of its own, which has to reach the file as a CR LF and
        // not be taken for a soft break.
        EXPECT_EQ(view->ReplaceAll(c.find, "[\r\n]", c.bCase, c.bWord, c.bRegex), c.nCount);
        EXPECT_EQ(reference.ReplaceAll(c.find, "[\r\n]", c.bCase, c.bWord, c.bRegex), c.nCount);
        EXPECT_TRUE(view->GetTextBytes() == reference.GetTextBytes());
        view->Undo();
        EXPECT_TRUE(view->GetTextBytes() == c.text);
    }
}

// Every key of the control that acts on lines does on a line in pieces what it does on the line unsplit.
TEST_F(SoftBreaksViewTest, LineKeysActOnTheFilesLine) {
    const QByteArray letters = QByteArray(6000, 'a');
    // The blanks fill offsets 1020 to 1029, so the carets at 1024 and 1027 both stand among blanks
    // in the middle of the line, not in its indentation.
    const QByteArray blanks = QByteArray(1020, 'a') + QByteArray(10, ' ') + QByteArray(5000, 'b');
    // The indentation ends at 4, the offset of the second Home case. The c's end at 3003, a blank
    // is at 3004 and the D's start at 3005, so the selection from 2900 to 3100 for lower case
    // covers all three.
    const QByteArray indented = "    " + QByteArray(3000, 'c') + " " + QByteArray(3000, 'D');
    // A word longer than many pieces, the caret in it at the first soft break.
    const QByteArray word = "<p>" + QByteArray(20000, 'a') + " tail";
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    struct Case {
        const char* name;
        QByteArray line; // between "<P>\n" and "\n</P>\n"
        // An anchor greater than the caret is a selection made backwards, as in the row from 5000
        // to 1024; equal values are a bare caret.
        int nAnchor;     // in the line
        int nCaret;
        Qt::Key nKey;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"Tab on a selection in one line", letters, 500, 1500, Qt::Key_Tab, Qt::NoModifier},
        {"Tab where a piece begins with blanks", blanks, 1024, 1024, Qt::Key_Tab, Qt::NoModifier},
        {"Shift+Tab among blanks mid-line", blanks, 1027, 1027, Qt::Key_Backtab, Qt::ShiftModifier},
        {"Shift+Tab in the indentation", indented, 2, 2, Qt::Key_Backtab, Qt::ShiftModifier},
        {"Home", indented, 3000, 3000, Qt::Key_Home, Qt::NoModifier},
        {"Home at the indentation's end", indented, 4, 4, Qt::Key_Home, Qt::NoModifier},
        {"Shift+Home", blanks, 5000, 5000, Qt::Key_Home, Qt::ShiftModifier},
        {"End", letters, 10, 10, Qt::Key_End, Qt::NoModifier},
        {"Shift+End", blanks, 1000, 1200, Qt::Key_End, Qt::ShiftModifier},
        {"line cut", letters, 2000, 2000, Qt::Key_L, Qt::ControlModifier},
        {"line copy", blanks, 2000, 2000, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier},
        {"line delete", indented, 2000, 2000, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier},
        {"delete to the line's start", blanks, 3000, 3000, Qt::Key_Backspace,
         Qt::ControlModifier | Qt::ShiftModifier},
        {"delete to the line's end", blanks, 10, 10, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier},
        {"duplicate the line", indented, 5000, 5000, Qt::Key_D, Qt::ControlModifier},
        {"duplicate a selection", letters, 900, 1100, Qt::Key_D, Qt::ControlModifier},
        {"transpose", letters, 3000, 3000, Qt::Key_T, Qt::ControlModifier},
        {"lower case", indented, 2900, 3100, Qt::Key_U, Qt::ControlModifier},
        {"upper case", indented, 100, 5000, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier},
        {"delete to the word's start", word, 1024, 1024, Qt::Key_Backspace, Qt::ControlModifier},
        {"delete to the word's end", word, 1024, 1024, Qt::Key_Delete, Qt::ControlModifier},
        {"delete a word with a selection", word, 30, 1024, Qt::Key_Backspace, Qt::ControlModifier},
        {"word left", word, 1024, 1024, Qt::Key_Left, Qt::ControlModifier},
        {"word right", word, 1024, 1024, Qt::Key_Right, Qt::ControlModifier},
        {"word right from a blank run", blanks, 1024, 1024, Qt::Key_Right, Qt::ControlModifier},
        {"Shift+word left", word, 5000, 1024, Qt::Key_Left, ctrlShift},
        {"Shift+word right", word, 10, 1024, Qt::Key_Right, ctrlShift},
        {"Alt+Home", indented, 3000, 3000, Qt::Key_Home, Qt::AltModifier},
        {"Alt+End", word, 1024, 1024, Qt::Key_End, Qt::AltModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray text = "<P>\n" + c.line + "\n</P>\n";
        Load(text.toStdString());
        ASSERT_TRUE(view->HasSoftBreaks());
        LoadReference(text);
        // The 4 is the length of "<P>\n" in front of the line.
        view->SetSel(view->FromFilePosition(4 + c.nAnchor), view->FromFilePosition(4 + c.nCaret));
        reference.SetSel(4 + c.nAnchor, 4 + c.nCaret);
        // The two editors share one clipboard. It is set to a known text before each key, so that
        // a key which should copy nothing is seen to leave it alone and the view cannot pass on
        // what the reference copied.
        QApplication::clipboard()->setText("before");
        QTest::keyClick(&reference, c.nKey, c.modifiers);
        const QString referenceClipboard = QApplication::clipboard()->text();
        QApplication::clipboard()->setText("before");
        QTest::keyClick(view.get(), c.nKey, c.modifiers);
        EXPECT_TRUE(view->GetTextBytes() == reference.GetTextBytes());
        EXPECT_EQ(QApplication::clipboard()->text(), referenceClipboard);
        // Anchor and caret are read separately, not as start and end, so that the direction of the
        // selection is compared too.
        const auto selection = [](const CEditView& v) {
            return std::make_pair(
                v.ToFilePosition(static_cast<int>(v.SendScintilla(QsciScintillaBase::SCI_GETANCHOR))),
                v.ToFilePosition(static_cast<int>(v.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS))));
        };
        EXPECT_EQ(selection(*view), selection(reference));
        // Keys that move the caret or copy make no edit, and an Undo after them would have nothing
        // of theirs to take back.
        if (view->GetTextBytes() != text) {
            view->Undo();
            EXPECT_TRUE(view->GetTextBytes() == text) << "one undo step";
        }
    }
    // Lines alike, transposed: the text stays as it was, and there is a step to undo, as unsplit.
    const QByteArray twice = letters + "\n" + letters + "\n";
    Load(twice.toStdString());
    LoadReference(twice);
    view->SetSel(view->FromFilePosition(7000), view->FromFilePosition(7000));
    reference.SetSel(7000, 7000);
    QTest::keyClick(view.get(), Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(&reference, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(view->GetTextBytes() == twice);
    EXPECT_TRUE(reference.CanUndo());
    EXPECT_TRUE(view->CanUndo());
}

// Copy, cut and paste keep NUL bytes, in a short line and across a soft break.
TEST_F(SoftBreaksViewTest, NulBytesGoThroughTheClipboard) {
    // The length is given because a QByteArray made from the literal alone would end at the first
    // NUL.
    const QByteArray nuls("a\0b\0", 4);
    // The four bytes lie at offsets 1022 to 1025, on both sides of 1024.
    const QByteArray longLine = QByteArray(1022, 'x') + nuls + QByteArray(5000, 'y');
    for (const QByteArray& line : {"<P>" + nuls + "</P>", longLine}) {
        const QByteArray text = line + "\n";
        Load(text.toStdString());
        EXPECT_EQ(view->HasSoftBreaks(), line == longLine);
        view->show();
        const int nAt = static_cast<int>(line.indexOf(nuls));
        // The end is taken with false, so that a break standing right at that place stays outside
        // the selection.
        view->SetSel(view->FromFilePosition(nAt), view->FromFilePosition(nAt + 4, false));
        view->OnCmdMsg(ID_EDIT_COPY);
        EXPECT_EQ(QApplication::clipboard()->text().toUtf8(), nuls);
        view->OnCmdMsg(ID_EDIT_CUT);
        EXPECT_TRUE(view->GetTextBytes() == QByteArray(text).remove(nAt, 4));
        // The cut left the caret where the bytes were, so the paste puts them back and the text is
        // whole again for the line copy.
        view->OnCmdMsg(ID_EDIT_PASTE);
        EXPECT_TRUE(view->GetTextBytes() == text);
        // A line copied by its key.
        QTest::keyClick(view.get(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        // The key copies the whole line with its line end and without a selection, so the
        // clipboard holds the complete text, NUL bytes included.
        EXPECT_EQ(QApplication::clipboard()->text().toUtf8(), text);
    }
}

// Random edits, each undone and redone at random, on the view in pieces and on one without: the
// file's text of the two stays the same throughout.
TEST_F(SoftBreaksViewTest, EditsUndoAndRedoKeepTheFilesText) {
    const QByteArray page = Page();
    Load(page.toStdString());
    LoadReference(page);
    // A fixed seed gives the same edits on every run, so a failing step number can be reached
    // again.
    QRandomGenerator random(18);
    const auto edit = [](CEditView& v, bool bInsert, int nFrom, int nTo, const QByteArray& text) {
        // Each edit is an undo group of its own. Otherwise the control could join neighbouring
        // edits into one step, and one Undo might take back different amounts in the two editors.
        v.SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
        if (bInsert)
            v.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, static_cast<unsigned long>(nFrom),
                            text.constData());
        else
            v.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, static_cast<unsigned long>(nFrom),
                            static_cast<long>(nTo - nFrom));
        v.SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
    };
    // A position at random, never inside a CR LF (which the keys cannot divide either).
    const auto anywhere = [&](int nFrom, int nLength) {
        // The + 1 lets the end position be drawn as well, since bounded leaves out its upper
        // limit.
        const int n = nFrom + static_cast<int>(random.bounded(nLength - nFrom + 1));
        const char* text = reference.GetTextPointer();
        return n > 0 && n < nLength && text[n - 1] == '\r' && text[n] == '\n' ? n + 1 : n;
    };
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE(step);
        const int nLength = reference.GetTextLength();
        // Of 12 equal chances, 0 to 2 insert, 3 to 5 delete, 6 and 7 undo, 8 and 9 redo, 10 is
        // Backspace and 11 Delete. Just 5 deletes long stretches of up to 20000 bytes, enough to
        // take many breaks at once.
        const int nChoice = static_cast<int>(random.bounded(12));
        if (nChoice < 3) {
            const int nAt = anywhere(0, nLength);
            const QByteArray text = nChoice == 0 ? "\r\n" : "<B>" + QByteArray::number(step) + "</B>";
            // The coin decides on which side of a break the text goes in; the file must come out
            // the same either way.
            edit(*view, true, view->FromFilePosition(nAt, random.bounded(2) == 0), 0, text);
            edit(reference, true, nAt, 0, text);
        } else if (nChoice < 6) {
            const int nAt = anywhere(0, nLength);
            const int nTo = anywhere(nAt, std::min(nLength, nAt + (nChoice == 5 ? 20000 : 20)));
            // An empty range is left out. With a break at that place the start would be taken past
            // it and the end before it, and the length would be negative.
            if (nTo == nAt)
                continue;
            edit(*view, false, view->FromFilePosition(nAt), view->FromFilePosition(nTo, false), {});
            edit(reference, false, nAt, nTo, {});
        } else if (nChoice < 8) {
            view->Undo();
            reference.Undo();
        } else if (nChoice < 10) {
            view->Redo();
            reference.Redo();
        } else {
            // Backspace or Delete with the caret on either side of any soft break at that place.
            const int nAt = anywhere(0, nLength);
            const auto key = nChoice == 10 ? Qt::Key_Backspace : Qt::Key_Delete;
            const int nPos = view->FromFilePosition(nAt, random.bounded(2) == 0);
            view->SetSel(nPos, nPos);
            reference.SetSel(nAt, nAt);
            QTest::keyClick(view.get(), key);
            QTest::keyClick(&reference, key);
        }
        ASSERT_TRUE(view->GetTextBytes() == reference.GetTextBytes());
        ASSERT_EQ(view->GetLineCount(), reference.GetLineCount());
    }
    // Undoes as long as the reference can. The view must run out of steps at the same moment, so
    // work on the soft breaks must not add undo steps of its own.
    while (reference.CanUndo()) {
        view->Undo();
        reference.Undo();
    }
    EXPECT_FALSE(view->CanUndo());
    EXPECT_TRUE(view->GetTextBytes() == page);
}

// Random edits, searches, Replace All and line keys on pages with long lines, on the view in pieces and
// on one without. VELMARK_FUZZ_STEPS and VELMARK_FUZZ_SEED make a longer run
// (scripts/fuzz-long-lines.sh).
TEST_F(SoftBreaksViewTest, EditsSearchesAndKeysMatchTheTextUnsplit) {
    const int nSteps = qEnvironmentVariableIsSet("VELMARK_FUZZ_STEPS")
                           ? qEnvironmentVariableIntValue("VELMARK_FUZZ_STEPS")
                           : 300;
    QRandomGenerator random(qEnvironmentVariableIsSet("VELMARK_FUZZ_SEED")
                                ? static_cast<quint32>(qEnvironmentVariableIntValue("VELMARK_FUZZ_SEED"))
                                : 24u);
    // Words, tags, runs of blanks and tabs and a two-byte letter, with few line ends.
    const char* const bits[] = {"foo",    "Bar", "=", "<p>",         "</P>", " ",
                                "      ", "\t",  "x", "caf\xC3\xA9", "\n"};
    const auto page = [&] {
        QByteArray text;
        const int nSize = 5000 + static_cast<int>(random.bounded(15000));
        while (text.size() < nSize) {
            const int nBit = static_cast<int>(random.bounded(static_cast<int>(std::size(bits))));
            // Bit 10 is the line end. It stays one in 1 of 8 draws and is otherwise replaced by
            // 300 q's, so about 1 pick in 88 ends a line; the lines grow long and hold words with
            // nothing to break at.
            text += nBit == 10 && random.bounded(8) != 0 ? QByteArray(300, 'q') : QByteArray(bits[nBit]);
        }
        return text + "\n";
    };
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Key keys[] = {{Qt::Key_Tab, {}},
                        {Qt::Key_Backtab, Qt::ShiftModifier},
                        {Qt::Key_Home, {}},
                        {Qt::Key_End, Qt::ShiftModifier},
                        {Qt::Key_L, ctrl},
                        {Qt::Key_T, ctrlShift},
                        {Qt::Key_L, ctrlShift},
                        {Qt::Key_D, ctrl},
                        {Qt::Key_T, ctrl},
                        {Qt::Key_U, ctrl},
                        {Qt::Key_U, ctrlShift},
                        {Qt::Key_Backspace, {}},
                        {Qt::Key_Delete, {}},
                        {Qt::Key_Backspace, ctrlShift},
                        {Qt::Key_Delete, ctrlShift},
                        {Qt::Key_X, Qt::NoModifier},
                        {Qt::Key_Backspace, ctrl},
                        {Qt::Key_Delete, ctrl},
                        {Qt::Key_Left, ctrl},
                        {Qt::Key_Right, ctrlShift},
                        {Qt::Key_Left, ctrlShift},
                        {Qt::Key_Right, ctrl},
                        {Qt::Key_Home, Qt::AltModifier},
                        {Qt::Key_End, Qt::AltModifier}};
    const auto filePos = [&] {
        // A random byte offset may fall between the two bytes of the accented letter, so it goes
        // through CharStart before it is used as a caret position. The + 1 lets the end of the
        // text be drawn.
        return reference.CharStart(static_cast<int>(random.bounded(reference.GetTextLength() + 1)));
    };
    const auto select = [&](int nAnchor, int nCaret) {
        // Each end of the selection is put before or after a break by its own coin, which must
        // make no difference to the outcome.
        view->SetSel(view->FromFilePosition(nAnchor, random.bounded(2) == 0),
                     view->FromFilePosition(nCaret, random.bounded(2) == 0));
        reference.SetSel(nAnchor, nCaret);
    };
    const auto selection = [](const CEditView& v) {
        return std::make_pair(
            v.ToFilePosition(static_cast<int>(v.SendScintilla(QsciScintillaBase::SCI_GETANCHOR))),
            v.ToFilePosition(static_cast<int>(v.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS))));
    };
    view->show();
    for (int step = 0; step < nSteps; ++step) {
        SCOPED_TRACE(step);
        // A new page every 100 steps, so the usual 300 steps run on three pages.
        if (step % 100 == 0) {
            const QByteArray text = page();
            Load(text.toStdString());
            LoadReference(text);
        }
        // Of 10 equal chances, 0 to 2 search, 3 to 6 press a key, 7 pastes, 8 undoes and 9 redoes.
        // The action text set on the next line is right for the last two; the other branches write
        // their own.
        const int nChoice = static_cast<int>(random.bounded(10));
        std::string action = nChoice == 8 ? "undo" : "redo";
        const int nAnchor = filePos();
        // One time in three at least the caret is on the anchor, so that keys are also tried
        // without a selection.
        const int nCaret = random.bounded(3) == 0 ? nAnchor : filePos();
        if (nChoice < 3) {
            // Find, forwards or backwards, of a text of the file that may hold a line end.
            const QByteArray file = reference.GetTextBytes();
            const int nAt = reference.CharStart(static_cast<int>(random.bounded(file.size() + 1)));
            // 1 to 6 bytes from the file itself, so the search mostly has something to find. At
            // the very end of the text nothing is left to take and "foo" is used instead.
            QString find = QString::fromUtf8(file.mid(nAt, 1 + static_cast<int>(random.bounded(6))));
            if (find.isEmpty())
                find = "foo";
            const bool bNext = random.bounded(2) == 0;
            const bool bCase = random.bounded(2) == 0;
            const bool bWord = random.bounded(3) == 0;
            action = "find " + find.toStdString();
            select(nAnchor, nCaret);
            // ASSERT and not EXPECT, because once the two editors differ all later steps would
            // fail as well.
            ASSERT_EQ(view->FindText(find, bNext, bCase, bWord),
                      reference.FindText(find, bNext, bCase, bWord));
            ASSERT_EQ(selection(*view), selection(reference)) << action;
            // Replace All follows one search in three; the others leave the text alone.
            if (nChoice == 2) {
                ASSERT_EQ(view->ReplaceAll(find, "[\n]", bCase, bWord),
                          reference.ReplaceAll(find, "[\n]", bCase, bWord));
            }
        } else if (nChoice < 7) {
            const Key& key = keys[random.bounded(static_cast<int>(std::size(keys)))];
            action = QKeySequence(key.key | key.modifiers.toInt()).toString().toStdString() + " at " +
                     std::to_string(nAnchor) + "-" + std::to_string(nCaret);
            select(nAnchor, nCaret);
            QApplication::clipboard()->setText("before");
            // The reference goes first and its clipboard is put aside before the view gets the
            // key.
            QTest::keyClick(&reference, key.key, key.modifiers);
            const QString referenceClipboard = QApplication::clipboard()->text();
            QApplication::clipboard()->setText("before");
            QTest::keyClick(view.get(), key.key, key.modifiers);
            ASSERT_EQ(QApplication::clipboard()->text(), referenceClipboard);
            ASSERT_EQ(selection(*view), selection(reference)) << action;
        } else if (nChoice < 8) {
            // Edit > Paste of a text with a long line.
            action = "paste";
            QApplication::clipboard()->setText(QString::fromUtf8(page()));
            select(nAnchor, nCaret);
            // The view pastes through its Edit command and the reference through the control's own
            // paste; both must give the same file text.
            view->OnCmdMsg(ID_EDIT_PASTE);
            reference.paste();
        } else if (nChoice < 9) {
            view->Undo();
            reference.Undo();
        } else {
            view->Redo();
            reference.Redo();
        }
        ASSERT_TRUE(view->GetTextBytes() == reference.GetTextBytes()) << action;
        ASSERT_EQ(view->GetLineCount(), reference.GetLineCount());
    }
}

// A page pasted into a text that had no soft breaks and some typing to undo: the history before the
// paste is mirrored as well, so that undoing and redoing through it brings the pieces back as pieces.
TEST_F(SoftBreaksViewTest, APastedLongLineGoesInInPieces) {
    Load("<P>\r\n");
    view->show();
    view->SetSel(3, 3);
    QTest::keyClicks(view.get(), "one two");
    // The LF and the CR differ from the CR LF of the document, so the paste also has to convert
    // line ends.
    const QByteArray page = OneLinePage(20000) + "\nlast\r";
    QApplication::clipboard()->setText(QString::fromUtf8(page));
    view->OnCmdMsg(ID_EDIT_PASTE);
    ASSERT_TRUE(view->HasSoftBreaks());
    QByteArray expected = "<P>one two" + OneLinePage(20000) + "\r\nlast\r\n\r\n"; // the document's line ends
    EXPECT_TRUE(view->GetTextBytes() == expected);
    const std::vector<int> pieces = view->SoftBreakPositions();

    view->Undo(); // the paste
    // The text before the paste had no long line, so undoing the paste must leave no breaks
    // behind.
    EXPECT_FALSE(view->HasSoftBreaks());
    view->Undo(); // "two"
    view->Undo(); // "one "
    EXPECT_EQ(Text(), "<P>\r\n");
    // Three steps as undone above: "one ", "two" and then the paste, which must come back with the
    // same breaks and not with real line feeds.
    view->Redo();
    view->Redo();
    view->Redo();
    EXPECT_TRUE(view->GetTextBytes() == expected);
    EXPECT_EQ(view->SoftBreakPositions(), pieces);

    // Without a long line the control pastes as it always has.
    QApplication::clipboard()->setText("short");
    view->OnCmdMsg(ID_EDIT_PASTE);
    // The caret stands after the pasted text. From the "\r\n" before "last" that is 2 + 4 + 2 = 8
    // bytes on, in front of the document's own last line end.
    EXPECT_TRUE(view->GetTextBytes() == expected.insert(expected.indexOf("\r\nlast") + 8, "short"));
}

TEST_F(SoftBreaksViewTest, TheLineNumbersAreTheFilesLines) {
    Load(Page().toStdString());
    view->resize(600, 400);
    view->show();
    QApplication::processEvents();
    // Paints the view before the margin is read; the same is done again after GoToLine, when the
    // last lines have come into sight.
    view->viewport()->repaint();
    const auto margin = [this](int nLine) {
        const auto line = static_cast<unsigned long>(nLine);
        // The first call, without a buffer, gives the length of the margin text; the second fills
        // a buffer of that size.
        QByteArray text(static_cast<qsizetype>(view->SendScintilla(QsciScintillaBase::SCI_MARGINGETTEXT, line,
                                                                   static_cast<void*>(nullptr))),
                        '\0');
        view->SendScintilla(QsciScintillaBase::SCI_MARGINGETTEXT, line, static_cast<void*>(text.data()));
        return text;
    };
    EXPECT_EQ(margin(0), "1");
    EXPECT_EQ(margin(1), "2");
    EXPECT_EQ(margin(2), "\xC2\xBB") << "the mark of a piece continuing line 2";
    view->GoToLine(4);
    view->viewport()->repaint();
    const int nLast = static_cast<int>(view->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT)) - 1;
    EXPECT_EQ(margin(nLast - 1), "3");
    EXPECT_EQ(margin(nLast), "4");
}

// Edits a document with soft breaks, has its recovery copy written at once, and checks that the
// copy holds the file's text with the change and without the breaks.
TEST_F(DocumentTest, TheRecoveryCopyHoldsTheFilesBytes) {
    QByteArray page;
    while (page.size() < 3 * CSoftBreaks::kLongLine)
        page += "<P CLASS=\"x\">text</P>";
    const QString path = Write("minified.htm", page + "\n");
    DocumentWithView minified;
    ASSERT_TRUE(minified.Open(path));
    ASSERT_TRUE(minified.view.HasSoftBreaks());
    minified.view.SetSel(0, 0);
    minified.view.ReplaceSel("<!-- changed -->", true);
    minified.doc.GetRecoveryCopy()->WriteSoon(0);
    // The copy appears while events run, so the test waits, for at most 30 seconds, until it has a
    // file name.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !minified.doc.GetRecoveryCopy()->FileName().isEmpty(); }, 30000));
    const QByteArray copy = Read(minified.doc.GetRecoveryCopy()->FileName());
    // The copy starts with a line of its own, so the comparison begins after the first LF. A soft
    // break left in the rest would make it fail.
    EXPECT_TRUE(copy.mid(copy.indexOf('\n') + 1) == "<!-- changed -->" + page + "\n");
}
