// Replace All's undo step: the text it replaced comes back byte for byte, soft breaks as soft breaks,
// whichever way the undo reaches the view, and typing around it undoes and redoes in order.
#include "RecordingOperator.h"
#include "ViewFixture.h"

#include "resources/resource.h"

#include <QApplication>
#include <QTest>

#include <vector>

namespace {
QByteArray Repeat(const QByteArray& bytes, int nTimes) {
    QByteArray text;
    for (int i = 0; i < nTimes; ++i)
        text += bytes;
    return text;
}

// A line long enough to be shown in pieces, with no blank or '>' to end a piece at: the pieces end
// every kPiece bytes, between a 'b' and an 'a'.
const QByteArray kLongLine = Repeat("ab", 3000);

struct Case {
    const char* name;
    QByteArray text;
    const char* find;
    const char* replace;
    bool bCase;
    bool bRegex;
    QByteArray expected;
};

std::vector<Case> Cases() {
    return {
        {"longer", Repeat("<b>x</b> text ", 50), "<b>", "<strong>", true, false,
         Repeat("<strong>x</b> text ", 50)},
        {"empty", Repeat("<b>x</b> text ", 50), "</b>", "", true, false, Repeat("<b>x text ", 50)},
        {"shorter, case varying", "Quick quick QUICK qUiCk!", "quick", "qk", false, false, "qk qk qk qk!"},
        {"captures", "<a class=\"one\">1</a><i class=\"two\">2</i>", "<(\\w+) class=\"(\\w+)\">",
         "<\\1 id=\"\\2-\\1\">", true, true, "<a id=\"one-a\">1</a><i id=\"two-i\">2</i>"},
        {"across soft breaks", "<p>" + kLongLine + "</p>\n", "BA", "-", false, false,
         "<p>a" + Repeat("-", 2999) + "b</p>\n"},
        {"one match over many soft breaks", "<p>" + kLongLine + "</p>\n<p>ab</p>\n", "(ab)+", "[\\1]", true,
         true, "<p>[ab]</p>\n<p>[ab]</p>\n"},
        {"CR LF", Repeat("one\r\ntwo\r\n", 20), "\r\n", "\n", true, false, Repeat("one\ntwo\n", 20)},
    };
}

class ReplaceAllUndoTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        SetOperator(&op);
    }
    void TearDown() override { SetOperator(nullptr); }
    // Typing as one undo step of its own.
    void Type(int nPos, const char* text) {
        view->SetSel(nPos, nPos);
        view->ReplaceSel(text, true);
    }
    struct State {
        QByteArray text;
        std::vector<int> breaks;
        bool operator==(const State&) const = default;
    };
    State Now() const { return {view->GetTextBytes(), view->SoftBreakPositions()}; }

    CRecordingOperator op;
};
} // namespace

TEST_F(ReplaceAllUndoTest, UndoAndRedoGiveBackEachTextExactly) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Load(c.text.toStdString());
        Type(0, "<!-- a -->");
        std::vector<State> states{Now()};
        const int nCount = view->ReplaceAll(c.find, c.replace, c.bCase, false, c.bRegex);
        EXPECT_GT(nCount, 0);
        EXPECT_EQ(view->GetTextBytes(), "<!-- a -->" + c.expected);
        states.push_back(Now());
        Type(view->GetTextLength(), "<!-- z -->");
        states.push_back(Now());
        // Back to the loaded text and forward again, twice: each undo and redo turns the record round.
        for (int nRound = 0; nRound < 2; ++nRound) {
            for (int i = static_cast<int>(states.size()) - 2; i >= 0; --i) {
                view->Undo();
                EXPECT_TRUE(Now() == states[static_cast<std::size_t>(i)]) << "undo to state " << i;
            }
            view->Undo();
            EXPECT_TRUE(view->GetTextBytes() == c.text);
            EXPECT_FALSE(view->CanUndo());
            view->Redo();
            for (std::size_t i = 1; i < states.size(); ++i) {
                view->Redo();
                EXPECT_TRUE(Now() == states[i]) << "redo to state " << i;
            }
            EXPECT_FALSE(view->CanRedo());
        }
    }
}

// The caret where the control's own undo and redo of the replacements put it: after the first
// stretch taken back, after the last one put in again.
// Those who keep positions in the text are told of every change the record makes.
TEST_F(ReplaceAllUndoTest, CaretAndTheChangesToldAfterReplaceAllUndoAndRedo) {
    Load("<b>1</b> <b>2</b> <b>3</b>");
    int nDeltas = 0;
    QObject::connect(view.get(), &CEditView::textChanging,
                     [&nDeltas](int, int nDelta) { nDeltas += nDelta; });
    view->ReplaceAll("<b>", "<em>", true, false);
    EXPECT_EQ(Sel(), std::make_pair(24, 24));
    EXPECT_EQ(nDeltas, 3);
    view->Undo();
    EXPECT_EQ(Sel(), std::make_pair(21, 21));
    EXPECT_EQ(nDeltas, 0);
    view->Redo();
    EXPECT_EQ(Sel(), std::make_pair(24, 24));
    EXPECT_EQ(nDeltas, 3);
}

// The document's flag changes once for each undo and redo, and whoever hears of the save point (the
// preview among them) reads the saved text then, not the one before the undo.
TEST_F(ReplaceAllUndoTest, UndoBackToTheSavedTextIsNotModified) {
    const QByteArray saved = "<b>x</b> <b>y</b>";
    Load(saved.constData());
    view->MarkSaved();
    doc.SetModifiedFlag(false);
    std::vector<bool> flags;
    doc.m_onChanged = [this, &flags] { flags.push_back(doc.IsModified()); };
    std::vector<QByteArray> seen;
    QObject::connect(view.get(), &QsciScintillaBase::SCN_SAVEPOINTREACHED,
                     [this, &seen] { seen.push_back(view->GetTextBytes()); });
    view->ReplaceAll("<b>", "<strong>", true, false);
    view->Undo();
    EXPECT_EQ(seen.back(), saved);
    view->Redo();
    view->SendScintilla(QsciScintillaBase::SCI_UNDO);
    QApplication::processEvents();
    EXPECT_EQ(seen.back(), saved);
    EXPECT_EQ(flags, std::vector<bool>({true, false, true, false}));
    doc.m_onChanged = nullptr;

    // Saved after Replace All: its redo comes back to the saved text.
    view->Redo();
    view->MarkSaved();
    doc.SetModifiedFlag(false);
    view->Undo();
    EXPECT_TRUE(doc.IsModified());
    view->Redo();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(seen.back(), "<strong>x</b> <strong>y</b>");
}

// The history emptied, or a new text set, while a step undone from elsewhere waits for the event
// loop: the step goes in first, and the new text is taken.
TEST_F(ReplaceAllUndoTest, AWaitingStepGoesInBeforeTheHistoryGoes) {
    const auto waiting = [this] {
        Load("<b>x</b> <b>y</b>");
        view->ReplaceAll("<b>", "<i>", true, false);
        view->SendScintilla(QsciScintillaBase::SCI_UNDO);
        ASSERT_TRUE(view->isReadOnly());
    };
    waiting();
    view->EmptyUndoHistory();
    QApplication::processEvents();
    EXPECT_EQ(Text(), "<b>x</b> <b>y</b>");
    EXPECT_FALSE(view->isReadOnly());

    waiting();
    view->SetTextBytes("new text");
    QApplication::processEvents();
    EXPECT_EQ(Text(), "new text");
    EXPECT_FALSE(view->isReadOnly());
    EXPECT_FALSE(view->CanUndo());

    // Replace All right after such an undo works on the text the undo gave back.
    waiting();
    EXPECT_EQ(view->ReplaceAll("<b>", "<u>", true, false), 2);
    EXPECT_EQ(Text(), "<u>x</b> <u>y</b>");
}

TEST_F(ReplaceAllUndoTest, ANewChangeAfterUndoDropsTheRedo) {
    Load("<b>x</b> <b>y</b>");
    view->ReplaceAll("<b>", "<strong>", true, false);
    view->Undo();
    Type(0, "z");
    EXPECT_FALSE(view->CanRedo());
    EXPECT_EQ(Text(), "z<b>x</b> <b>y</b>");
    view->Undo();
    view->Redo();
    EXPECT_EQ(Text(), "z<b>x</b> <b>y</b>");
    // A second Replace All after an undone one keeps only its own record.
    view->ReplaceAll("<b>", "<i>", true, false);
    view->Undo();
    view->Undo();
    EXPECT_EQ(Text(), "<b>x</b> <b>y</b>");
    view->Redo();
    view->Redo();
    EXPECT_EQ(Text(), "z<i>x</b> <i>y</b>");
}

// Every way an undo reaches the control: the command (menus, scripts), the control's keys, its
// context menu, and a message sent to it directly (put in at the next pass of the event loop, the
// text read-only meanwhile).
TEST_F(ReplaceAllUndoTest, EveryWayOfUndoPutsTheRecordIn) {
    const CString original = "<b>x</b> <b>y</b>";
    const CString replaced = "<em>x</b> <em>y</b>";
    Load(original);
    view->show();
    view->ReplaceAll("<b>", "<em>", true, false);
    view->OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(Text(), original);
    view->OnCmdMsg(ID_EDIT_REDO);
    EXPECT_EQ(Text(), replaced);

    // The control's own keys: Ctrl+Z and Alt+Backspace undo, Ctrl+Y redoes (where the frame does not
    // take them for its commands).
    QTest::keyClick(view.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), original);
    QTest::keyClick(view.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Text(), replaced);
    QTest::keyClick(view.get(), Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(Text(), original);
    QTest::keyClick(view.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Text(), replaced);

    static_cast<QsciScintilla*>(view.get())->undo();
    EXPECT_EQ(Text(), original);
    static_cast<QsciScintilla*>(view.get())->redo();
    EXPECT_EQ(Text(), replaced);

    view->SendScintilla(QsciScintillaBase::SCI_UNDO);
    EXPECT_TRUE(view->isReadOnly());
    view->SendScintilla(QsciScintillaBase::SCI_UNDO); // refused: the text is not yet what it stands for
    QApplication::processEvents();
    EXPECT_FALSE(view->isReadOnly());
    EXPECT_EQ(Text(), original);
    view->Redo();
    EXPECT_EQ(Text(), replaced);
}

TEST_F(ReplaceAllUndoTest, AReadOnlyTextIsLeftAsItIs) {
    Load("<b>x</b>");
    view->setReadOnly(true);
    EXPECT_EQ(view->ReplaceAll("<b>", "<i>", true, false), 0);
    EXPECT_EQ(Text(), "<b>x</b>");
    EXPECT_FALSE(view->CanUndo());
}
