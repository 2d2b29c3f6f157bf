// Opening a file as the user does: the first part at once, the rest read on a worker thread and taken
// by the view at the end, in small pieces so that a few bytes make a long load. The text that results is
// the one a load in one go makes; meanwhile the document is read-only and what needs its whole text
// waits or is refused.
#include "ShellFixture.h"

#include "editor/VelmarkView.h"

#include "platform/Document.h"
#include "platform/EditView.h"
#include "platform/FileIO.h"
#include "platform/FindReplaceDialog.h"
#include "platform/MDIChildWnd.h"
#include "platform/Resources.h"
#include "platform/StatusBar.h"
#include "resources/ids/Framework.h"
#include "resources/ids/Shell.h"
#include "resources/ids/Strings.h"
#include "resources/resource.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <unistd.h>

namespace {
constexpr UINT kBoldCommand = 32774; // a fixed-tag command: "<B>" and "</B>"
constexpr qint64 kFirstBytes = 100;

class LoadInSlicesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        CEditView::SetLoadPace({kFirstBytes, 37, 0});
        Start();
    }
    void TearDown() override {
        CEditView::SetLoadPace(CEditView::DefaultLoadPace());
        ShellTest::TearDown();
    }
    CDocument* OpenInSlices(const QString& path) { return OpenThroughMenu(path); }
    // Lets the events run until the worker is past the first part, or the load has ended.
    static void WaitForWorker(const CDocument& doc) {
        QElapsedTimer clock;
        clock.start();
        while (doc.IsLoading() && doc.GetView()->LoadedPercent() < 5 && clock.elapsed() < 5000)
            QCoreApplication::processEvents();
    }
    static void Type(CEditView& view, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&view, &press);
    }
};

// What a document holds once its file is in: compared between a load in slices and one in one go.
struct Loaded {
    QByteArray text;
    std::vector<int> breaks;
    bool bUtf8;
    CString lineEnd;
    bool bModified;
    bool bCanUndo;
    bool bReadOnly;
    quint64 hash;
    bool bHashed;
    bool operator==(const Loaded&) const = default;
};

Loaded Snapshot(const CDocument& doc) {
    const CEditView& view = *doc.GetView();
    return {view.GetTextBytes(), view.SoftBreakPositions(), view.IsUtf8Document(),
            view.LineEnd(),      doc.IsModified(),          view.CanUndo(),
            view.isReadOnly(),   doc.GetFileStamp().hash,   doc.GetFileStamp().bHashed};
}

QByteArray Lines(const QByteArray& line, int nCount) {
    QByteArray text;
    for (int i = 0; i < nCount; ++i)
        text += line;
    return text;
}

TEST_F(LoadInSlicesTest, TheTextAndAllAboutItAreThoseOfALoadInOneGo) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"CR LF lines", Lines("<P>a line of text</P>\r\n", 40)},
        {"LF lines, the last without one", Lines("<LI>item\n", 50) + "end"},
        // A line of 10,000 bytes goes on over hundreds of slices and is shown in pieces.
        {"a long line", "<HTML>\n" + Lines("<B>bold</B> ", 800) + "\n</HTML>\n"},
        // A two-byte character is cut by the pieces of 37 bytes somewhere in 50 copies of it.
        {"UTF-8 characters", Lines("caf\xc3\xa9 ", 50) + "\r\n"},
        // Valid UTF-8 for the first slices; the byte that says otherwise comes late.
        {"a single-byte text known at its end", Lines("<P>plain</P>\r\n", 30) + "\x93quoted\x94\r\n"},
        // A character that the end of the file cuts short.
        {"UTF-8 cut at the end", Lines("<P>x</P>\n", 30) + "\xc3"},
        {"no line end at all", Lines("word ", 40)},
        // The part shown has none: the line end asked of it then is not the text's.
        {"the first line end beyond the first part", Lines("word ", 40) + "\r" + Lines("<P>x</P>\r", 9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WriteFile("page.html", c.bytes);
        CDocument* pSliced = OpenInSlices(path);
        ASSERT_TRUE(pSliced);
        ASSERT_TRUE(pSliced->IsLoading()) << "the first part is in, the rest to come";
        // What is in so far is the start of the file (a line not yet known to be short or long waits).
        const QByteArray first = pSliced->GetView()->GetTextBytes();
        EXPECT_TRUE(c.bytes.startsWith(first)) << first.toStdString();
        (void)pSliced->GetView()->LineEnd();
        EXPECT_TRUE(pSliced->GetView()->isReadOnly());
        // The rest comes in one step at the end: until then the view shows the first part alone.
        QElapsedTimer clock;
        clock.start();
        while (pSliced->IsLoading() && clock.elapsed() < 5000) {
            QCoreApplication::processEvents();
            if (pSliced->IsLoading()) {
                ASSERT_EQ(pSliced->GetView()->GetTextBytes(), first);
            }
        }
        ASSERT_FALSE(pSliced->IsLoading());
        const Loaded sliced = Snapshot(*pSliced);
        Commands().RunCommand(ID_FILE_CLOSE);

        CEditView::SetLoadPace(CEditView::DefaultLoadPace());
        CDocument* pWhole = OpenInSlices(path);
        ASSERT_TRUE(pWhole);
        EXPECT_FALSE(pWhole->IsLoading()) << "a small file is whole at once";
        const Loaded whole = Snapshot(*pWhole);
        Commands().RunCommand(ID_FILE_CLOSE);
        CEditView::SetLoadPace({kFirstBytes, 37, 0});

        EXPECT_EQ(sliced.text, c.bytes);
        EXPECT_TRUE(sliced == whole);
        EXPECT_FALSE(sliced.bModified);
        EXPECT_FALSE(sliced.bCanUndo) << "loading is no undo step";
        EXPECT_FALSE(sliced.bReadOnly);
        EXPECT_TRUE(sliced.bHashed);
    }
}

TEST_F(LoadInSlicesTest, WhileLoadingTheTextCanBeReadButNotChangedNorSaved) {
    const QByteArray bytes = Lines("<P>a line of text</P>\r\n", 40);
    const QString path = WriteFile("page.html", bytes);
    CDocument* pDoc = OpenInSlices(path);
    ASSERT_TRUE(pDoc && pDoc->IsLoading());
    CEditView& view = *pDoc->GetView();

    // Reading commands run; those that change, save, print or read the whole text wait.
    view.SetSel(0, 5);
    for (const UINT nID : {ID_EDIT_COPY, ID_EDIT_FIND, ID_EDIT_SELECT_ALL, ID_EDIT_GOTO_LINE, ID_FILE_CLOSE,
                           ID_FILE_OPEN, ID_VIEW_WORD_WRAP, ID_BROWSER_TEST})
        EXPECT_TRUE(Commands().QueryCommand(nID).m_bEnabled) << nID;
    for (const UINT nID : {ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_EDIT_PASTE, ID_EDIT_CUT, ID_EDIT_UNDO,
                           ID_EDIT_REPLACE, ID_FILE_PRINT, ID_CHECK_DOCUMENT, kBoldCommand})
        EXPECT_FALSE(Commands().QueryCommand(nID).m_bEnabled) << nID;
    EXPECT_TRUE(Frame().GetStatusBar()->IdleMessage().startsWith("Loading page.html")) << "says so";

    // Nothing the user types, and nothing a program puts in, gets into the text.
    view.SetSel(0, 0);
    Type(view, "x");
    view.ReplaceSel("<B>", true);
    EXPECT_EQ(view.ReplaceAll("line", "row", true, false), 0);
    EXPECT_FALSE(pDoc->IsModified());
    // A save asked for some other way is refused with a message, and writes nothing.
    EXPECT_FALSE(pDoc->DoSave(path));
    EXPECT_EQ(op.messages.value(0), LoadQString(IDS_STILL_LOADING).arg("page.html"));
    // Another program's change is not looked for before the file's stamp is known.
    EXPECT_EQ(pDoc->CheckFileOnDisk(false), CDocument::DiskCheck::Proceed);
    EXPECT_EQ(op.messages.size(), 1);

    WaitForLoad(*pDoc);
    EXPECT_EQ(view.GetTextBytes(), bytes);
    view.SetSel(0, 5);
    for (const UINT nID : {ID_FILE_SAVE, ID_EDIT_CUT, ID_CHECK_DOCUMENT, kBoldCommand})
        EXPECT_TRUE(Commands().QueryCommand(nID).m_bEnabled) << nID;
    Frame().UpdateLoadingText();
    EXPECT_EQ(Frame().GetStatusBar()->IdleMessage(), LoadQString(AFX_IDS_IDLEMESSAGE));
    // Once whole, the text takes the user's keys, and Undo takes back only them.
    view.SetSel(0, 0);
    Type(view, "x");
    EXPECT_TRUE(pDoc->IsModified());
    view.Undo();
    EXPECT_EQ(view.GetTextBytes(), bytes);
    EXPECT_FALSE(view.CanUndo());
}

TEST_F(LoadInSlicesTest, AFileThatBecomesShorterWhileReadLeavesNoHalfDocument) {
    const QByteArray bytes = Lines("<P>a line of text</P>\r\n", 40);
    const QString path = WriteFile("page.html", bytes);
    CDocument* pDoc = OpenInSlices(path);
    ASSERT_TRUE(pDoc && pDoc->IsLoading());
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 300), 0);
    WaitForLoad(*pDoc);
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_TRUE(op.messages[0].contains(LoadQString(IDS_FILE_SHORTENED))) << op.messages[0].toStdString();
    // The window goes once the message has been seen; the file is as the other program left it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Frame().GetChildren().empty());
    EXPECT_EQ(QFileInfo(path).size(), 300);
    EXPECT_FALSE(AfxGetApp()->RecentFiles().contains(QFileInfo(path).absoluteFilePath()))
        << "a file that could not be read leaves the recent files";
}

TEST_F(LoadInSlicesTest, AFileThatGrowsWhileReadIsReadToItsNewEnd) {
    const QByteArray bytes = Lines("<P>a line of text</P>\r\n", 40);
    const QString path = WriteFile("page.html", bytes);
    CDocument* pDoc = OpenInSlices(path);
    ASSERT_TRUE(pDoc && pDoc->IsLoading());
    const QByteArray more = Lines("<LI>appended\r\n", 20);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(more);
    file.close();
    WaitForLoad(*pDoc);
    const Loaded grown = Snapshot(*pDoc);
    Commands().RunCommand(ID_FILE_CLOSE);
    CEditView::SetLoadPace(CEditView::DefaultLoadPace());
    CDocument* pWhole = OpenInSlices(path);
    ASSERT_TRUE(pWhole && !pWhole->IsLoading());
    EXPECT_EQ(grown.text, bytes + more);
    EXPECT_TRUE(grown == Snapshot(*pWhole));
}

// What the user set while the rest was read holds once the view has taken the whole text: the
// selection, the scroll position, the settings kept with the document.
TEST_F(LoadInSlicesTest, TheViewKeepsWhatTheUserSetWhileTheRestWasRead) {
    CEditView::SetLoadPace({4000, 37, 0});
    const QByteArray bytes = Lines("<P>a line of text</P>\r\n", 200) + Lines("<B>bold</B> ", 800) + "\r\n" +
                             Lines("<LI>x\r\n", 50);
    CDocument* pDoc = OpenInSlices(WriteFile("page.html", bytes));
    ASSERT_TRUE(pDoc && pDoc->IsLoading());
    CEditView& view = *pDoc->GetView();
    view.SetSel(30, 10);
    view.setTabWidth(3);
    view.SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 5UL);
    view.SendScintilla(QsciScintillaBase::SCI_SETXOFFSET, 40UL);
    WaitForLoad(*pDoc);
    ASSERT_FALSE(pDoc->IsLoading());
    EXPECT_EQ(view.GetTextBytes(), bytes);
    EXPECT_EQ(view.SendScintilla(QsciScintillaBase::SCI_GETANCHOR), 30);
    EXPECT_EQ(view.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), 10);
    EXPECT_EQ(view.SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), 5);
    EXPECT_EQ(view.SendScintilla(QsciScintillaBase::SCI_GETXOFFSET), 40);
    EXPECT_EQ(view.tabWidth(), 3);
    EXPECT_FALSE(view.isReadOnly());
    EXPECT_FALSE(view.SoftBreakPositions().empty()) << "the long line beyond the first part is in pieces";
    EXPECT_FALSE(pDoc->IsModified());
}

// A fold closed while the rest was read stays closed once the view has the whole text, and hides
// the whole element, also where it goes on beyond the part read then.
TEST_F(LoadInSlicesTest, FoldsClosedWhileLoadingStayClosed) {
    CEditView::SetLoadPace({4000, 37, 0});
    const QByteArray element = "<DIV>\r\n" + Lines("<P>inside</P>\r\n", 5) + "</DIV>\r\n";
    const QByteArray bytes = element + Lines("<P>a line of text</P>\r\n", 150) + "<DIV>\r\n" +
                             Lines("<P>inside</P>\r\n", 400) + "</DIV>\r\n<P>after</P>\r\n";
    CDocument* pDoc = OpenInSlices(WriteFile("page.html", bytes));
    ASSERT_TRUE(pDoc && pDoc->IsLoading());
    CEditView& view = *pDoc->GetView();
    using Base = QsciScintillaBase;
    const unsigned long nLong = 7 + 150;
    view.SendScintilla(Base::SCI_COLOURISE, 0UL, -1L);
    for (const unsigned long line : {0UL, nLong})
        view.SendScintilla(Base::SCI_FOLDLINE, line, static_cast<long>(Base::SC_FOLDACTION_CONTRACT));
    ASSERT_FALSE(view.SendScintilla(Base::SCI_GETFOLDEXPANDED, nLong));
    WaitForLoad(*pDoc);
    ASSERT_FALSE(pDoc->IsLoading());
    const unsigned long nLast = view.SendScintilla(Base::SCI_GETLINECOUNT) - 1;
    for (const unsigned long header : {0UL, nLong})
        EXPECT_FALSE(view.SendScintilla(Base::SCI_GETFOLDEXPANDED, header)) << header;
    for (const unsigned long hidden : {1UL, 6UL, nLong + 1, nLong + 400, nLong + 401})
        EXPECT_FALSE(view.SendScintilla(Base::SCI_GETLINEVISIBLE, hidden)) << hidden;
    for (const unsigned long shown : {7UL, nLast - 1})
        EXPECT_TRUE(view.SendScintilla(Base::SCI_GETLINEVISIBLE, shown)) << shown;
}

// Every selection made while the rest was read holds, and so does its kind: a rectangle reaching
// into virtual space, several streams with the second the main one.
TEST_F(LoadInSlicesTest, SelectionsOfEveryKindHoldThroughTheLoad) {
    using Base = QsciScintillaBase;
    CEditView::SetLoadPace({4000, 37, 0});
    const QString path = WriteFile("page.html", Lines("<P>a line of text</P>\r\n", 400));
    for (const bool bRectangle : {true, false}) {
        SCOPED_TRACE(bRectangle ? "rectangle" : "streams");
        CDocument* pDoc = OpenInSlices(path);
        ASSERT_TRUE(pDoc && pDoc->IsLoading());
        CEditView& view = *pDoc->GetView();
        view.SendScintilla(Base::SCI_SETVIRTUALSPACEOPTIONS,
                           static_cast<unsigned long>(Base::SCVS_RECTANGULARSELECTION));
        const auto selections = [&view] {
            std::vector<long> all{view.SendScintilla(Base::SCI_GETSELECTIONMODE),
                                  view.SendScintilla(Base::SCI_GETMAINSELECTION)};
            for (unsigned long i = 0, n = view.SendScintilla(Base::SCI_GETSELECTIONS); i < n; ++i)
                for (const unsigned int message :
                     {Base::SCI_GETSELECTIONNCARET, Base::SCI_GETSELECTIONNANCHOR,
                      Base::SCI_GETSELECTIONNCARETVIRTUALSPACE, Base::SCI_GETSELECTIONNANCHORVIRTUALSPACE})
                    all.push_back(view.SendScintilla(message, i));
            return all;
        };
        if (bRectangle) {
            view.SendScintilla(Base::SCI_SETRECTANGULARSELECTIONANCHOR, 25UL);
            view.SendScintilla(Base::SCI_SETRECTANGULARSELECTIONCARET, 4UL * 23 + 21);
            view.SendScintilla(Base::SCI_SETRECTANGULARSELECTIONCARETVIRTUALSPACE, 6UL);
        } else {
            view.SendScintilla(Base::SCI_SETSELECTION, 10UL, 3L);
            view.SendScintilla(Base::SCI_ADDSELECTION, 50UL, 60L);
            view.SendScintilla(Base::SCI_ADDSELECTION, 100UL, 100L);
            view.SendScintilla(Base::SCI_SETMAINSELECTION, 1UL);
        }
        const std::vector<long> before = selections();
        ASSERT_EQ(before[0], bRectangle ? Base::SC_SEL_RECTANGLE : Base::SC_SEL_STREAM);
        WaitForLoad(*pDoc);
        ASSERT_FALSE(pDoc->IsLoading());
        EXPECT_EQ(selections(), before);
        Commands().RunCommand(ID_FILE_CLOSE);
    }
}

TEST_F(LoadInSlicesTest, AFailedLoadClosesItsWindowOnlyOnceNoDialogIsUp) {
    const QString path = WriteFile("page.html", Lines("<P>a line of text</P>\r\n", 40));
    CDocument* pDoc = OpenInSlices(path);
    ASSERT_TRUE(pDoc && pDoc->IsLoading());
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 300), 0);
    // A dialog allowed while loading (Go to Line, say) is up when the load fails: its code may still
    // hold the window.
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    WaitForLoad(*pDoc);
    ASSERT_EQ(op.messages.size(), 1);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(Frame().GetChildren().size(), 1U);
    dialog.hide();
    QElapsedTimer clock;
    clock.start();
    while (!Frame().GetChildren().empty() && clock.elapsed() < 2000)
        QCoreApplication::processEvents();
    EXPECT_TRUE(Frame().GetChildren().empty());
}

TEST_F(LoadInSlicesTest, ClosingTheWindowOrTheProgramWhileLoadingStopsTheLoad) {
    const QString path = WriteFile("page.html", Lines("<P>a line of text</P>\r\n", 40));
    CDocument* pDoc = OpenInSlices(path);
    ASSERT_TRUE(pDoc && pDoc->IsLoading());
    Commands().RunCommand(ID_FILE_CLOSE);
    EXPECT_TRUE(Frame().GetChildren().empty());
    EXPECT_TRUE(op.messages.isEmpty()) << "a document still loading has nothing to save";
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();

    ASSERT_TRUE(OpenInSlices(path)->IsLoading());
    Commands().RunCommand(ID_APP_EXIT);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Frame().GetChildren().empty());
    EXPECT_TRUE(op.messages.isEmpty());
}

// The worker is stopped and its document let go when the window or the program closes midway.
TEST_F(LoadInSlicesTest, ClosingWhileTheRestIsReadStopsTheWorker) {
    const QString path = WriteFile("page.html", Lines("<P>a line of text</P>\r\n", 1 << 17));
    // The same file opened again after a close loads whole; the program's exit ends the last one.
    for (const UINT nClose : {ID_FILE_CLOSE, ID_FILE_CLOSE, ID_APP_EXIT}) {
        CDocument* pDoc = OpenInSlices(path);
        ASSERT_TRUE(pDoc && pDoc->IsLoading());
        WaitForWorker(*pDoc);
        ASSERT_TRUE(pDoc->IsLoading()) << "the worker is still reading";
        Commands().RunCommand(nClose);
        QCoreApplication::processEvents();
        EXPECT_TRUE(Frame().GetChildren().empty());
        EXPECT_TRUE(op.messages.isEmpty());
    }
}

TEST_F(LoadInSlicesTest, WhatNeedsTheWholeTextReadsTheRestFirst) {
    const QByteArray bytes = Lines("<P>a line of text</P>\r\n", 40);
    CDocument* pDoc = OpenInSlices(WriteFile("page.html", bytes));
    ASSERT_TRUE(pDoc && pDoc->IsLoading());
    EXPECT_TRUE(pDoc->FinishLoading());
    EXPECT_FALSE(pDoc->IsLoading());
    EXPECT_EQ(pDoc->GetView()->GetTextBytes(), bytes);
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_TRUE(pDoc->GetFileStamp().bHashed);

    // Select All takes in the whole file, so that Copy after it copies all of it.
    pDoc = OpenInSlices(WriteFile("other.html", bytes));
    ASSERT_TRUE(pDoc && pDoc->IsLoading());
    ASSERT_TRUE(Commands().RunCommand(ID_EDIT_SELECT_ALL));
    EXPECT_FALSE(pDoc->IsLoading());
    int nStart = 0, nEnd = 0;
    pDoc->GetView()->GetSel(nStart, nEnd);
    EXPECT_EQ(std::make_pair(nStart, nEnd), std::make_pair(0, static_cast<int>(bytes.size())));
}

// A large text is read into a document without style bytes when nothing is coloured; switching
// colouring while it loads takes effect once it is whole, without waiting for the window's activation.
TEST_F(LoadInSlicesTest, ColouringSwitchedWhileLoadingHoldsOnceTheTextIsWhole) {
    CEditView::SetLoadPace({kFirstBytes, std::size_t(1) << 20, 0});
    QByteArray bytes;
    while (bytes.size() <= CEditView::kSmallText)
        bytes += "<P>The <B>quick</B> brown fox</P>\r\n";
    const QString path = WriteFile("large.html", bytes);
    for (const bool bColourAfter : {false, true}) {
        SCOPED_TRACE(bColourAfter ? "switched on" : "switched off");
        CDocument* pDoc = OpenInSlices(path);
        ASSERT_TRUE(pDoc && pDoc->IsLoading());
        auto* view = dynamic_cast<CVelmarkView*>(pDoc->GetView());
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->IsSyntaxColouring() != FALSE, !bColourAfter);
        ASSERT_TRUE(Commands().RunCommand(ID_VIEW_SYNTAX_COLOURING));
        WaitForLoad(*pDoc);
        ASSERT_FALSE(pDoc->IsLoading());
        EXPECT_EQ(view->IsSyntaxColouring() != FALSE, bColourAfter);
        EXPECT_EQ(view->HasStyleBytes(), bColourAfter);
        EXPECT_EQ(view->GetTextBytes(), bytes);
        EXPECT_FALSE(pDoc->IsModified());
        Commands().RunCommand(ID_FILE_CLOSE);
    }
}

// Go to Line and Find look in the rest of the file for what the part read so far does not hold,
// rather than stopping at its last line or going round its end.
TEST_F(LoadInSlicesTest, GoToLineAndFindReadTheRestForWhatLiesBeyond) {
    const QByteArray bytes = Lines("<P>a line of text</P>\r\n", 40) + "<P>the end</P>\r\n";
    const QString path = WriteFile("page.html", bytes);
    CDocument* pDoc = OpenInSlices(path);
    ASSERT_TRUE(pDoc && pDoc->IsLoading());
    CEditView& view = *pDoc->GetView();
    op.onDialog = [](CDialog& dialog) {
        dialog.GetDlgItem(IDD_GOTO_LINE::IDC_LINE_NUMBER)->SetWindowText("41");
        dialog.ClickButton(IDOK);
    };
    ASSERT_TRUE(Commands().RunCommand(ID_EDIT_GOTO_LINE));
    EXPECT_FALSE(pDoc->IsLoading());
    int nLine = 0, nColumn = 0;
    view.GetCaretLineColumn(nLine, nColumn);
    EXPECT_EQ(nLine, 41);
    Commands().RunCommand(ID_FILE_CLOSE);

    struct Case {
        const char* find;
        bool bNext;
        qsizetype nFound; // -1: not found
    };
    const qsizetype nSecondLine = bytes.indexOf("a line", 1);
    for (const Case& c : {Case{"the end", true, bytes.indexOf("the end")},
                          Case{"a line", true, -2}, // the next line after the part read
                          Case{"the end", false, bytes.indexOf("the end")}, Case{"absent", true, -1}}) {
        SCOPED_TRACE(c.find);
        op.messages.clear();
        pDoc = OpenInSlices(path);
        ASSERT_TRUE(pDoc && pDoc->IsLoading());
        CEditView& loading = *pDoc->GetView();
        // The caret at the end of what is read, or (going up) at the start of the second line.
        const int nFrom = c.bNext ? loading.GetTextLength() : static_cast<int>(nSecondLine);
        loading.SetSel(nFrom, nFrom);
        const qsizetype nExpected = c.nFound == -2 ? bytes.indexOf(c.find, nFrom) : c.nFound;
        loading.OnCmdMsg(ID_EDIT_FIND);
        ASSERT_TRUE(FindReplaceDialog());
        FindReplaceDialog()->m_pFind->setText(c.find);
        (c.bNext ? FindReplaceDialog()->m_pDown : FindReplaceDialog()->m_pUp)->setChecked(true);
        FindReplaceDialog()->OnFindNext();
        int nStart = 0, nEnd = 0;
        loading.GetSel(nStart, nEnd);
        if (nExpected < 0) {
            EXPECT_EQ(op.messages, QStringList{"Cannot find \"absent\"."});
            EXPECT_EQ(nStart, nFrom);
        } else {
            EXPECT_EQ(nStart, nExpected);
            EXPECT_TRUE(op.messages.isEmpty());
        }
        EXPECT_FALSE(pDoc->IsLoading());
        FindReplaceDialog()->close();
        Commands().RunCommand(ID_FILE_CLOSE);
    }
}

TEST(FileReaderTest, AFileCutShortWhileReadIsAnError) {
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1000, 'a'));
    file.close();
    CFileReader reader;
    QString reason;
    ASSERT_TRUE(reader.Open(path, reason));
    QByteArray read;
    const auto sink = [&read](const char* data, std::size_t size) {
        read.append(data, static_cast<qsizetype>(size));
    };
    ASSERT_TRUE(reader.ReadPiece(400, sink, reason));
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 600), 0);
    ASSERT_TRUE(reader.ReadPiece(400, sink, reason));
    EXPECT_FALSE(reader.ReadPiece(400, sink, reason));
    EXPECT_EQ(reason, LoadQString(IDS_FILE_SHORTENED));
    EXPECT_EQ(read.size(), 600);
}
} // namespace
