// What keeps an edit's cost from growing with the document: the view's own accessible interface rather
// than QScintilla's (whose updates count every character before the caret on each paint), with offsets
// that agree with the text however they are reached; with word wrap on, a layout cache of the lines on
// screen and no annotations (either would lay out or walk every line of the text); input methods given
// the caret's line, not QScintilla's paragraph (the whole text of HTML without blank lines).
#include "ViewFixture.h"

#include "platform/EditViewAccessible.h"
#include "platform/IdlePacer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <Qsci/qsciscintilla.h>

namespace {
// The UTF-16 offset of a byte position, counted the slow and sure way.
int Utf16Offset(const CString& text, int nPos) {
    return static_cast<int>(QString::fromUtf8(text.data(), nPos).size());
}
} // namespace

TEST_F(ViewTest, WrappedTextKeepsLayoutsOfTheScreenOnly) {
    Load("<P>text</P>\r\n");
    for (const BOOL bWrap : {TRUE, FALSE, TRUE}) {
        view->SetWordWrap(bWrap);
        EXPECT_EQ(view->SendScintilla(QsciScintillaBase::SCI_GETLAYOUTCACHE),
                  QsciScintillaBase::SC_CACHE_PAGE);
    }
    EXPECT_EQ(view->SendScintilla(QsciScintillaBase::SCI_ANNOTATIONGETVISIBLE),
              QsciScintillaBase::ANNOTATION_HIDDEN);
}

// The control wraps the lines off screen in the background; a key holds that work back (so that the key
// and its paint find no slice of it running) and, once typing pauses, the wrapping goes on to the end.
TEST_F(ViewTest, BackgroundWrappingWaitsForKeysThenFinishes) {
    CString text;
    for (int i = 0; i < 3000; ++i)
        text += "<P>" + std::string(200, 'w').replace(20, 1, " ").replace(90, 1, " ") + "</P>\r\n";
    Load(text);
    view->resize(400, 300);
    view->show();
    view->SetWordWrap(TRUE);
    QApplication::processEvents();
    const auto lastLine =
        static_cast<unsigned long>(view->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) - 1);
    const auto shownLines = [&] {
        return view->SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, lastLine);
    };
    // The display lines before the last line once all are wrapped (the count lays each out itself).
    long wrapped = 0;
    for (unsigned long line = 0; line < lastLine; ++line)
        wrapped += view->SendScintilla(QsciScintillaBase::SCI_WRAPCOUNT, line);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(view.get(), &press);
    QApplication::processEvents();
    view->viewport()->repaint();
    CIdlePacer& pacer = CIdlePacer::Instance();
    ASSERT_GE(pacer.KnownTimers(), 1U) << "the control's idle timer was not recognised";
    const long held = shownLines();
    ASSERT_LT(held, wrapped) << "wrapping was done before the key";
    QElapsedTimer clock;
    clock.start();
    while (pacer.IsHolding() && clock.elapsed() < 100) {
        QApplication::processEvents();
        if (pacer.IsHolding()) {
            EXPECT_EQ(shownLines(), held);
        }
    }
    for (clock.start(); shownLines() != wrapped && clock.elapsed() < 20000;)
        QApplication::processEvents();
    EXPECT_EQ(shownLines(), wrapped);
}

namespace {
// Counts the paints a widget gets.
struct PaintCounter : QObject {
    int nPaints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++nPaints;
        return false;
    }
};
} // namespace

// The slices of background wrapping change the heights of lines off screen only: the view is not painted
// again for them, and what it shows once wrapping is done is what a full paint shows. A slice that
// changes what is on screen (here the line at the top, the view scrolled into lines not yet wrapped and
// the lines above it growing) does paint it.
TEST_F(ViewTest, BackgroundWrappingPaintsOnlyWhatItChangesOnScreen) {
    CString text;
    for (int i = 0; i < 4000; ++i)
        text += "<P>" + std::to_string(i) + std::string(200, 'w').replace(20, 1, " ").replace(90, 1, " ") +
                "</P>\r\n";
    Load(text);
    view->resize(400, 300);
    view->show();
    view->SetWordWrap(TRUE);
    QApplication::processEvents();
    view->viewport()->repaint();
    const auto lastLine =
        static_cast<unsigned long>(view->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) - 1);
    long wrapped = 0;
    for (unsigned long line = 0; line < lastLine; ++line)
        wrapped += view->SendScintilla(QsciScintillaBase::SCI_WRAPCOUNT, line);
    const auto wrapToEnd = [&] {
        QElapsedTimer clock;
        for (clock.start();
             view->SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, lastLine) != wrapped &&
             clock.elapsed() < 20000;)
            QApplication::processEvents();
        QApplication::processEvents();
    };
    // The caret's blinking paints are none of the background work's; the text is coloured, so that
    // no slice colours the lines on screen (which does paint them).
    view->SendScintilla(QsciScintillaBase::SCI_SETCARETPERIOD, 0UL);
    view->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    for (int i = 0; i < 2; ++i) {
        QApplication::processEvents();
        view->viewport()->repaint();
    }
    PaintCounter counter;
    view->viewport()->installEventFilter(&counter);
    wrapToEnd();
    EXPECT_EQ(counter.nPaints, 0);
    const QImage shown = view->viewport()->grab().toImage();
    view->viewport()->repaint();
    EXPECT_EQ(view->viewport()->grab().toImage(), shown);

    // Narrower: every line wraps again, the view scrolled to line 2000 first, whose display line moves
    // as the lines above it grow; the view keeps that line at its top.
    view->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE,
                        view->SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, 2000UL));
    view->resize(300, 300);
    QApplication::processEvents();
    view->viewport()->repaint();
    wrapped = 0;
    for (unsigned long line = 0; line < lastLine; ++line)
        wrapped += view->SendScintilla(QsciScintillaBase::SCI_WRAPCOUNT, line);
    wrapToEnd();
    const long top = view->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    EXPECT_EQ(view->SendScintilla(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(top)),
              2000);
    const QImage scrolled = view->viewport()->grab().toImage();
    view->viewport()->repaint();
    EXPECT_EQ(view->viewport()->grab().toImage(), scrolled);
}

// A control that is not one of the program's views does its background work as QScintilla has it:
// input does not hold it back.
TEST(IdlePacerTest, AControlThatIsNotTheProgramsIsLeftAlone) {
    QsciScintilla bare;
    QByteArray text;
    for (int i = 0; i < 3000; ++i)
        text += "<P>" + QByteArray(200, 'w').replace(20, 1, " ").replace(90, 1, " ") + "</P>\r\n";
    bare.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<unsigned long>(text.size()),
                       text.constData());
    bare.resize(400, 300);
    bare.show();
    bare.setWrapMode(QsciScintilla::WrapWord);
    QApplication::processEvents();
    const auto lastLine =
        static_cast<unsigned long>(bare.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) - 1);
    const long before = bare.SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, lastLine);
    CIdlePacer& pacer = CIdlePacer::Instance();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&bare, &press);
    ASSERT_TRUE(pacer.IsHolding());
    while (pacer.IsHolding())
        QApplication::processEvents();
    EXPECT_GT(bare.SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, lastLine), before)
        << "its wrapping went on while the program's were held";
}

class AccessibleTest : public ViewTest {
protected:
    CEditViewAccessible& Accessible() {
        auto* pAccessible =
            dynamic_cast<CEditViewAccessible*>(QAccessible::queryAccessibleInterface(view.get()));
        EXPECT_NE(pAccessible, nullptr);
        return *pAccessible;
    }
    QAccessibleTextInterface& TextInterface() { return *Accessible().textInterface(); }
};

TEST_F(AccessibleTest, TheViewShownFocusedAndEditedHasOnlyOurInterface) {
    doc.SetTitle("page.htm");
    Load("<P>text</P>\r\n");
    view->resize(400, 300);
    view->show();
    view->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(view.get(), &press);
    QApplication::processEvents();
    view->viewport()->repaint();
    // Qt keeps one interface per object: had QScintilla's been made along the way, it would be the one.
    QAccessibleInterface* pInterface = QAccessible::queryAccessibleInterface(view.get());
    ASSERT_NE(dynamic_cast<CEditViewAccessible*>(pInterface), nullptr);
    EXPECT_EQ(pInterface->role(), QAccessible::EditableText);
    EXPECT_EQ(pInterface->text(QAccessible::Name), "page.htm");
    EXPECT_TRUE(pInterface->state().editable);
    EXPECT_TRUE(pInterface->state().multiLine);
    EXPECT_TRUE(pInterface->editableTextInterface());
    EXPECT_EQ(pInterface->textInterface()->cursorPosition(), 1);
}

TEST_F(AccessibleTest, Utf8OffsetsAgreeWithTheTextAfterEdits) {
    // Two-, three- and four-byte characters (the last is two UTF-16 units) on several lines.
    CString text = "<P>caf\xC3\xA9 \xF0\x9F\x98\x80 end</P>\r\n";
    for (int i = 0; i < 50; ++i)
        text += "line \xE2\x82\xAC" + std::to_string(i) + " \xC3\xA9t\xC3\xA9\r\n";
    Load(text);
    ASSERT_TRUE(view->IsUtf8Document());
    CEditViewAccessible& accessible = Accessible();
    const auto checkAll = [&](const char* when) {
        SCOPED_TRACE(when);
        const CString now = Text();
        EXPECT_EQ(accessible.characterCount(), Utf16Offset(now, static_cast<int>(now.size())));
        // Far, near, backwards and forwards, so that every way of counting is taken.
        for (int nPos : {static_cast<int>(now.size()), 0, 900, 905, 40, 899, 3, 1000, 8, 7}) {
            nPos = std::min(nPos, static_cast<int>(now.size()));
            while (nPos > 0 && (static_cast<unsigned char>(now[nPos]) & 0xC0) == 0x80)
                --nPos; // a character start
            const int offset = Utf16Offset(now, nPos);
            EXPECT_EQ(accessible.OffsetOf(nPos), offset) << nPos;
            EXPECT_EQ(accessible.PositionOf(offset), nPos) << offset;
        }
    };
    checkAll("as loaded");
    view->SetSel(500, 500);
    view->ReplaceSel("\xF0\x9F\x98\x80\xC3\xA9", true); // before the last offset counted
    checkAll("after an insertion");
    view->SetSel(2, 30);
    view->ReplaceSel("", true);
    checkAll("after a deletion");
    view->Undo();
    checkAll("after Undo");
}

TEST_F(AccessibleTest, CaretSelectionAndTextNearIt) {
    Load("<P>caf\xC3\xA9</P>\r\n\xE2\x82\xAC two\r\nthree");
    QAccessibleTextInterface& text = TextInterface();
    view->SetSel(8, 12); // from after the e-acute to the end of the first line
    EXPECT_EQ(text.cursorPosition(), 11);
    EXPECT_EQ(text.selectionCount(), 1);
    int start = 0;
    int end = 0;
    text.selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(7, 11));

    struct Case {
        QAccessible::TextBoundaryType type;
        int offset;
        QString at, before, after;
    };
    const Case cases[] = {
        {QAccessible::LineBoundary, 13, QString::fromUtf8("\xE2\x82\xAC two\r\n"),
         QString::fromUtf8("<P>caf\xC3\xA9</P>\r\n"), "three"},
        {QAccessible::CharBoundary, 6, QString::fromUtf8("\xC3\xA9"), "f", "<"},
        {QAccessible::WordBoundary, 16, "two", " ", "\r\n"}, // Scintilla keeps CR LF together
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.toStdString());
        EXPECT_EQ(text.textAtOffset(c.offset, c.type, &start, &end), c.at);
        EXPECT_EQ(text.text(start, end), c.at);
        EXPECT_EQ(text.textBeforeOffset(c.offset, c.type, &start, &end), c.before);
        EXPECT_EQ(text.textAfterOffset(c.offset, c.type, &start, &end), c.after);
    }
    text.setCursorPosition(15);
    EXPECT_EQ(Sel(), std::make_pair(18, 18)) << "after the euro sign (three bytes) and the blank";
    Accessible().editableTextInterface()->insertText(0, QString::fromUtf8("\xC3\xA9"));
    EXPECT_EQ(Text().substr(0, 3), "\xC3\xA9<");
    EXPECT_TRUE(view->CanUndo());
}

TEST_F(AccessibleTest, LongLinesComeInPiecesAndSingleBytesAreUnits) {
    const CString quoted = "\x93quoted\x94"; // Windows-1252
    Load(quoted);
    // The long line pasted rather than loaded, which would show it in pieces of its own.
    const CString text = CString(3 * CEditViewAccessible::kPieceBytes, 'a') + quoted;
    view->ReplaceSel(CString(3 * CEditViewAccessible::kPieceBytes, 'a'), true);
    ASSERT_FALSE(view->IsUtf8Document());
    QAccessibleTextInterface& access = TextInterface();
    EXPECT_EQ(access.characterCount(), static_cast<int>(text.size()));
    int start = 0;
    int end = 0;
    const int piece = CEditViewAccessible::kPieceBytes;
    EXPECT_EQ(access.textAtOffset(piece + 10, QAccessible::LineBoundary, &start, &end).size(), piece);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(piece, 2 * piece));
    EXPECT_EQ(access.text(3 * piece, 3 * piece + 8), QString::fromUtf8("\xE2\x80\x9Cquoted\xE2\x80\x9D"));
}

TEST_F(ViewTest, InputMethodsGetTheCaretsLineNotTheParagraph) {
    // No blank line: to QScintilla the whole text is one paragraph.
    CString text;
    for (int i = 0; i < 200; ++i)
        text += "<P>line " + std::to_string(i) + "</P>\r\n";
    text += "<P>caf\xC3\xA9 au lait</P>\r\n";
    const int nLine = static_cast<int>(text.size()) - 22; // the start of the last line
    Load(text);
    view->SetSel(nLine + 3, nLine + 8); // "caf" and the e-acute selected from the left
    QWidget& widget = *view;
    EXPECT_EQ(widget.inputMethodQuery(Qt::ImSurroundingText).toString(),
              QString::fromUtf8("<P>caf\xC3\xA9 au lait</P>"));
    EXPECT_EQ(widget.inputMethodQuery(Qt::ImCursorPosition).toInt(), 7);
    EXPECT_EQ(widget.inputMethodQuery(Qt::ImAnchorPosition).toInt(), 3);
    EXPECT_EQ(widget.inputMethodQuery(Qt::ImTextBeforeCursor).toString(),
              QString::fromUtf8("<P>caf\xC3\xA9"));
}
