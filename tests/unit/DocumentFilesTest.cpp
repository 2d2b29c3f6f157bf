// Documents: files open and save byte for byte, saves never lose data, the save prompt.
#include "DiskLimits.h"
#include "DocumentFixture.h"

#include "platform/RecoveryStore.h"
#include "platform/TextEncoding.h"
#include "platform/WinApp.h"
#include "resources/resource.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QKeyEvent>
#include <QtTest/QTest>

namespace {

// Types text the way a keyboard with those characters would, one key event per character.
void Type(QWidget* widget, const QString& text) {
    // The loop runs over UTF-16 units, so a character beyond U+FFFF would arrive as two events,
    // one for each surrogate. The events carry Key_unknown and no modifier, which leaves the text
    // as the only thing to act on. sendEvent delivers before it returns and does not take
    // ownership, so the event can live on the stack.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}
} // namespace

// Each case overwrites the same odd.html and opens it in a document and view of its own, so no
// undo history or encoding carries over from the case before. The checks before the save cover
// what the load worked out, and the read after it covers the bytes on disk.
TEST_F(DocumentTest, OddFilesRoundTripUnchanged) {
    struct Case {
        const char* name;
        QByteArray bytes;
        bool bUtf8;
        int eolMode;
    };
    const QByteArray longLine(10 << 20, 'x');
    // A text without a line end takes the profile's choice, LF unless it says otherwise.
    const Case cases[] = {
        {"CR LF", "<P>one\r\ntwo\r\n", true, QsciScintillaBase::SC_EOL_CRLF},
        {"LF alone", "<P>one\ntwo\n", true, QsciScintillaBase::SC_EOL_LF},
        {"CR alone", "<P>one\rtwo\r", true, QsciScintillaBase::SC_EOL_CR},
        {"mixed, LF first", "a\nb\r\nc\rd", true, QsciScintillaBase::SC_EOL_LF},
        {"no final line end", "a\r\nlast", true, QsciScintillaBase::SC_EOL_CRLF},
        {"CR LF split by nothing else", "\r", true, QsciScintillaBase::SC_EOL_CR},
        {"UTF-8 with BOM", "\xEF\xBB\xBF<P>caf\xC3\xA9\r\n", true, QsciScintillaBase::SC_EOL_CRLF},
        {"invalid UTF-8", "ok \xC3\x28 \xED\xA0\x80 \xF8\x88\x80\x80\x80 \xC0\xAF end\n", false,
         QsciScintillaBase::SC_EOL_LF},
        {"truncated sequence at the end", "abc\xE2\x82", false, QsciScintillaBase::SC_EOL_LF},
        {"Windows-1252", "\x93quoted\x94 \x80 100 caf\xE9\r\n", false, QsciScintillaBase::SC_EOL_CRLF},
        {"NUL bytes", QByteArray("a\0b\0\r\n\0", 7), true, QsciScintillaBase::SC_EOL_CRLF},
        {"empty", "", true, QsciScintillaBase::SC_EOL_LF},
        {"10 MB single line", longLine, true, QsciScintillaBase::SC_EOL_LF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentWithView page;
        const QString path = Write("odd.html", c.bytes);
        ASSERT_TRUE(page.Open(path));
        EXPECT_FALSE(page.doc.IsModified()) << "opening inserts nothing";
        // GetModify is expected true while IsModified is false, here and again after the save in
        // SaveEndsTheTagRemovalWindow. It cannot be read as "has unsaved changes"; use the
        // document's IsModified for that.
        EXPECT_TRUE(page.view.GetModify());
        EXPECT_FALSE(page.view.CanUndo()) << "the load itself cannot be undone";
        // The length is in bytes and includes a byte order mark: the BOM case counts 3 for the
        // mark, 3 for <P>, 5 for the word with its two-byte letter and 2 for CR LF, 13 in all.
        EXPECT_EQ(page.view.GetFileLength(), c.bytes.size());
        // The encoding is decided for the file as a whole: one malformed or cut-off sequence, such
        // as the final E2 82, makes all of it a non-UTF-8 document. NUL bytes and an empty file
        // still count as UTF-8.
        EXPECT_EQ(page.view.IsUtf8Document(), c.bUtf8);
        // The first line end decides the mode, not the most frequent one: "a\nb\r\nc\rd" holds one
        // of each kind and gives LF.
        EXPECT_EQ(page.view.SendScintilla(QsciScintillaBase::SCI_GETEOLMODE), c.eolMode);
        ASSERT_TRUE(page.doc.DoFileSave());
        EXPECT_TRUE(Read(path) == c.bytes);
        EXPECT_TRUE(op.messages.isEmpty()) << op.messages.join("|").toStdString();
    }
}

// The first line end is LF, so Enter after "one" adds a single \n even though the next line ends
// in CR LF. That later CR LF must stay as it is, because line ends already in the text are not
// converted.
TEST_F(DocumentTest, EnterInsertsTheDocumentsLineEnd) {
    Open(Write("lf.html", "one\ntwo\r\n"));
    view->SetSel(3, 3);
    QTest::keyClick(view.get(), Qt::Key_Return);
    EXPECT_EQ(Text(), "one\n\ntwo\r\n");
}

TEST_F(DocumentTest, TypingAndPastingIntoAWindows1252Document) {
    // The byte E9 followed by a space is not valid UTF-8, which is what makes this load as a
    // Windows-1252 document.
    const QString path = Write("cp.htm", "caf\xE9 \n");
    Open(path);
    ASSERT_FALSE(view->IsUtf8Document());
    // Positions count bytes, and each character takes one here: 5 is after the space and before
    // the line end.
    view->SetSel(5, 5);
    // Latin-1 letters, the characters Windows-1252 keeps at 0x80-0x9F, and one it lacks.
    Type(view.get(), QString::fromUtf8("\xC3\xBC\xE2\x82\xAC\xE2\x80\x9C\xE2\x98\x83"));
    // U+00FC is stored as FC, U+20AC as 80 and U+201C as 93. U+2603 has no byte in Windows-1252,
    // so it goes in as a decimal character reference, 0x2603 being 9731.
    EXPECT_EQ(Text(), "caf\xE9 \xFC\x80\x93&#9731;\n");
    EXPECT_TRUE(doc.IsModified());

    QApplication::clipboard()->setText(QString::fromUtf8("\xE2\x80\x94z"));
    view->SetSel(0, 0);
    view->OnCmdMsg(57637);
    // The pasted U+2014 takes the same conversion as typed text and becomes the single byte 97.
    EXPECT_TRUE(Text().startsWith("\x97z"));

    // Six bytes are selected: 97, z, c, a, f and E9. The clipboard must receive them decoded to
    // Unicode, not as raw bytes.
    view->SetSel(0, 6);
    view->OnCmdMsg(57634);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("\xE2\x80\x94z"
                                                                   "caf\xC3\xA9"));

    // Conversion happens when text enters the editor, so the save has nothing left to encode and
    // the file must equal the editor's bytes, character reference included.
    ASSERT_TRUE(doc.DoFileSave());
    EXPECT_EQ(Read(path), Text());
}

TEST_F(DocumentTest, SaveEndsTheTagRemovalWindow) {
    const QString path = Write("tags.html", "say hello now");
    Open(path);
    view->SetSel(4, 9);
    view->InsertTags("<B>", "</B>", FALSE);
    CCmdUI undo(ID_EDIT_UNDO);
    view->OnUpdateCmdMsg(undo);
    ASSERT_TRUE(undo.m_bEnabled) << "the tags could be removed before the save";
    ASSERT_TRUE(doc.DoFileSave());
    EXPECT_EQ(Read(path), "say <B>hello</B> now");
    EXPECT_TRUE(view->GetModify());
    // After the save Undo is the history's own: the insertion is undone as a step, and the document is
    // modified again.
    view->OnUpdateCmdMsg(undo);
    ASSERT_TRUE(undo.m_bEnabled);
    view->OnCmdMsg(ID_EDIT_UNDO);
    // One Undo takes out both tags. The file on disk now holds them, so returning to the text as
    // first opened is a step away from the saved state.
    EXPECT_EQ(Text(), "say hello now");
    EXPECT_TRUE(doc.IsModified());
}

// Windows-1252 assigns no character to 81, 8D, 8F, 90 and 9D. These must still decode to something
// that encodes back to the same byte, or saving a file that contains them would change it.
TEST(TextEncoding, Windows1252RoundTripsEveryByte) {
    QByteArray all;
    // The counter is an int because a byte-sized one would wrap after 255 and the loop would not
    // end.
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(EncodeWindows1252(DecodeWindows1252(all.constData(), 256)), all);
    // These three bytes would decode to U+002F, which fits in one byte; UTF-8 allows only the
    // shortest form.
    EXPECT_FALSE(IsValidUtf8("\xE0\x80\xAF", 3)) << "overlong";
    EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x98\x80", 4));
    // F4 90 80 80 works out to 0x110000, one past the last code point.
    EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80", 4)) << "above U+10FFFF";
}

TEST_F(DocumentTest, SaveKeepsPermissionsAndLeavesNoTemporaryFile) {
    const QString path = Write("keep.html", "old");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // The expected value is read back instead of reusing the flags set above, since Qt can also
    // report the matching flags for the current user.
    const QFile::Permissions permissions = QFileInfo(path).permissions();
    Open(path);
    view->SetSel(3, 3);
    QTest::keyClicks(view.get(), "er");
    ASSERT_TRUE(doc.DoFileSave());
    EXPECT_EQ(Read(path), "older");
    EXPECT_EQ(QFileInfo(path).permissions(), permissions);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"keep.html"}));
}

TEST_F(DocumentTest, AFolderThatTakesNoNewFile) {
    QDir(dir.path()).mkdir("locked");
    const QString path = Write("locked/page.html", "old bytes\r\n");
    Open(path);
    view->SetSel(0, 0);
    QTest::keyClicks(view.get(), "new ");
    // The folder is locked only after page.html has been created and opened, because creating it
    // needs a writable folder.
    ReadOnlyPath folder(dir.filePath("locked"));
    // A user such as root is not held back by folder permissions, and then the test would prove
    // nothing.
    if (folder.IsWritable())
        GTEST_SKIP() << "cannot make a folder read-only here";

    // The file itself may be written: its bytes are replaced in place, after a safety copy.
    ASSERT_TRUE(doc.DoFileSave()) << op.messages.join("|").toStdString();
    EXPECT_EQ(Read(path), "new old bytes\r\n");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(op.messages.isEmpty()) << op.messages.join("|").toStdString();
    // Hidden files are listed too, so a leftover temporary file with a leading dot would fail this
    // check.
    EXPECT_EQ(QDir(dir.filePath("locked")).entryList(QDir::Files | QDir::Hidden), QStringList{"page.html"});
    EXPECT_TRUE(QDir(recovery::sessionFolder()).entryList({"*.recovery"}, QDir::Files).isEmpty())
        << "the safety copy goes once the file is whole";

    // A new file cannot go there: the failed save leaves the document modified, with the reason.
    QTest::keyClicks(view.get(), "more ");
    op.saveAsPath = dir.filePath("locked/other.html");
    doc.OnCmdMsg(ID_FILE_SAVE_AS);
    EXPECT_EQ(Read(path), "new old bytes\r\n");
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_TRUE(op.messages[0].contains("other.html")) << op.messages[0].toStdString();
    // The missing first letter lets both "Permission" and "permission" match; the other wording is
    // the system's text for a different error code.
    EXPECT_TRUE(op.messages[0].contains("ermission") || op.messages[0].contains("not permitted"))
        << op.messages[0].toStdString();
    // A failed Save As must not move the document to the new name, or the next plain save would go
    // to the wrong place.
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(Text(), "new more old bytes\r\n");
}

// A limit on file size stands in for the full disk. 8000 typed bytes exceed 4096 and 70000 exceed
// 65536, so neither text can be written whole, and the old file has to survive with no partial
// file beside it.
TEST_F(DocumentTest, SaveOntoAFullDiskLeavesTheFile) {
    struct Case {
        const char* name;
        int nTyped;
        rlim_t nLimit;
    };
    const Case cases[] = {
        {"the whole text fails at the last write", 8000, 4096},
        {"a large write cut short, then small ones", 70000, 65536},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentWithView page;
        const QString path = Write("full.html", "old bytes\r\n");
        ASSERT_TRUE(page.Open(path));
        page.view.ReplaceSel(CString(static_cast<std::size_t>(c.nTyped), 'x'), true);
        // The operator is shared by all cases, so its list is emptied to make the later count of
        // one hold for this case alone.
        op.messages.clear();
        {
            // The inner block confines the limit to the save, so it is gone before the checks run.
            FileSizeLimit limit(c.nLimit);
            EXPECT_FALSE(page.doc.DoFileSave());
        }
        EXPECT_EQ(Read(path), "old bytes\r\n");
        EXPECT_TRUE(page.doc.IsModified());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"full.html"}));
        ASSERT_EQ(op.messages.size(), 1);
        EXPECT_TRUE(op.messages[0].contains(path) && op.messages[0].contains("too large"))
            << op.messages[0].toStdString();
    }
}

TEST_F(DocumentTest, SaveIntoAFolderThatIsGoneFails) {
    doc.OnNewDocument();
    view->OnInitialUpdate();
    QTest::keyClicks(view.get(), "text");
    op.saveAsPath = Path("gone/page.html");
    // A true return by itself is accepted, as it need not mean that the file was saved. The
    // expectation fails only when the command returns true and the document also counts as
    // unmodified.
    EXPECT_FALSE(doc.OnCmdMsg(ID_FILE_SAVE_AS) && !doc.IsModified());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.GetPathName().isEmpty());
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_TRUE(op.messages[0].contains("page.html"));
}

// Both a missing file and a folder given as a file must fail with one message each; the list is
// not cleared in between, hence 1 and then 2.
TEST_F(DocumentTest, OpenFailureIsReported) {
    EXPECT_FALSE(doc.OnOpenDocument(Path("missing.html")));
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_TRUE(op.messages[0].contains("missing.html"));
    EXPECT_FALSE(doc.OnOpenDocument(dir.path()));
    EXPECT_EQ(op.messages.size(), 2);
}

TEST_F(DocumentTest, NewDocumentSaveAsOffersTheTwoTypes) {
    // The filters are those of the document types the application registered.
    CWinApp app;
    // IDR_HTMLTYPE is registered first, yet the filter expected below starts with *.htm: the
    // document's own type leads, whatever the order of registration.
    for (UINT nID : {IDR_HTMLTYPE, IDR_HTMTYPE})
        app.AddDocTemplate(std::make_unique<CMultiDocTemplate>(nID, CMultiDocTemplate::Classes{}));
    doc.SetDocType(IDR_HTMTYPE);
    ASSERT_TRUE(doc.OnNewDocument());
    // Taking the flag also clears it, so the second call answers false.
    EXPECT_TRUE(doc.TakeNewDocumentFlag());
    EXPECT_FALSE(doc.TakeNewDocumentFlag());
    EXPECT_TRUE(doc.GetTitle().startsWith("HTML"));
    QTest::keyClicks(view.get(), "x");
    op.saveAsPath = Path("page"); // no extension: the type's own is added
    // The document has no path yet, so a plain Save has to ask for a name as Save As does.
    doc.OnCmdMsg(ID_FILE_SAVE);
    EXPECT_EQ(op.lastFileRequest.filter.toStdString(),
              "HTML Files (*.htm);;HTML Files (*.html);;All Files (*)");
    EXPECT_EQ(op.lastFileRequest.defaultExtension, "htm");
    EXPECT_EQ(doc.GetPathName(), Path("page.htm"));
    EXPECT_EQ(doc.GetTitle(), "page.htm");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Read(Path("page.htm")), "x");
}

// SaveModified answers whether closing may go on, not whether anything was written: "no" gives
// true without a file, while a cancelled Save As after "yes" gives false.
TEST_F(DocumentTest, SaveModifiedAnswers) {
    struct Case {
        const char* name;
        int answer;
        QString saveAs;
        bool bResult;
        bool bWritten;
    };
    const Case cases[] = {
        {"yes, saved", IDYES, "yes.html", true, true},
        {"yes, Save As cancelled", IDYES, "", false, false},
        {"no", IDNO, "no.html", true, false},
        {"cancel", IDCANCEL, "cancel.html", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentWithView page;
        page.doc.OnNewDocument();
        page.view.OnInitialUpdate();
        const QString title = page.doc.GetTitle();
        QTest::keyClicks(&page.view, "abc");
        op.answers = {c.answer};
        op.messages.clear();
        op.saveAsPath = c.saveAs.isEmpty() ? QString() : Path(c.saveAs);
        EXPECT_EQ(page.doc.SaveModified(), c.bResult);
        ASSERT_EQ(op.messages.size(), 1);
        EXPECT_EQ(op.messages[0], "Save changes to " + title + "?");
        EXPECT_EQ(op.types[op.types.size() - 1], MB_YESNOCANCEL | MB_ICONEXCLAMATION);
        // The "no" and "cancel" cases supply a path as well, so a save made by mistake would leave
        // a file to find. Every path is different, so a file from an earlier case cannot be taken
        // for this one's.
        EXPECT_EQ(!c.saveAs.isEmpty() && QFile::exists(Path(c.saveAs)), c.bWritten);
    }
    op.messages.clear();
    Open(Write("clean.html", "x"));
    EXPECT_TRUE(doc.SaveModified()) << "an unmodified document closes without a question";
    EXPECT_TRUE(op.messages.isEmpty());
}
