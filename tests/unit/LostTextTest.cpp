// A text that does not come back whole when its document is made anew for a colouring switch: the user
// is told, wherever the switch came from, and neither a save nor a recovery copy replaces the good text.
// The expansion of the compressed copy is made to fail here, as a copy damaged in memory would.
#include "ShellFixture.h"

#include "editor/VelmarkView.h"
#include "platform/Document.h"
#include "platform/MDIChildWnd.h"
#include "platform/RecoveryCopy.h"
#include "platform/Resources.h"
#include "resources/ids/Framework.h"
#include "resources/ids/Shell.h"
#include "resources/ids/Strings.h"
#include "resources/resource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <atomic>
#include <dlfcn.h>

namespace {
std::atomic<bool> g_bFailExpansion{false};
} // namespace

// Every chunk of a compressed copy comes back through this call; the library's own runs unless a test
// asks for a failure.
struct ZSTD_DCtx_s;
extern "C" size_t ZSTD_decompressDCtx(ZSTD_DCtx_s* pContext, void* pOut, size_t nOut, const void* pIn,
                                      size_t nIn) {
    using Expand = size_t (*)(ZSTD_DCtx_s*, void*, size_t, const void*, size_t);
    static const auto real = reinterpret_cast<Expand>(dlsym(RTLD_NEXT, "ZSTD_decompressDCtx"));
    if (g_bFailExpansion)
        return static_cast<size_t>(-20); // a corruption error
    return real(pContext, pOut, nOut, pIn, nIn);
}

namespace {
class LostTextTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        WriteProfileInt("Settings", "SyntaxColouring", 0);
        Start();
    }
    void TearDown() override {
        g_bFailExpansion = false;
        CEditView::SetLoadPace(CEditView::DefaultLoadPace());
        ShellTest::TearDown();
    }
    CDocument* Open(const QString& path) { return OpenThroughMenu(path); }
    static CVelmarkView* View(CDocument& doc) { return dynamic_cast<CVelmarkView*>(doc.GetView()); }
    static QByteArray Page() {
        QByteArray page;
        while (page.size() < CEditView::kSmallText)
            page += "<P>The <B>quick</B> brown fox</P>\r\n";
        return page;
    }
    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static bool Damaged(const QByteArray& bytes) { return bytes.contains(QByteArray(1000, '\0')); }
};
} // namespace

// Changes made, a recovery copy written, then the switch loses the text: the window is read-only, and
// Save, the close question's Yes and a new recovery copy all leave the file and the copy as they were.
TEST_F(LostTextTest, ADamagedTextIsNeitherSavedNorCopiedForRecovery) {
    const QByteArray page = Page();
    const QString path = WriteFile("page.html", page);
    CDocument* pDoc = Open(path);
    ASSERT_NE(pDoc, nullptr);
    WaitForLoad(*pDoc);
    CVelmarkView* view = View(*pDoc);
    ASSERT_FALSE(view->HasStyleBytes());
    view->SetSel(0, 0);
    view->ReplaceSel("<!-- mine -->", true);
    ASSERT_TRUE(pDoc->GetRecoveryCopy()->WriteNow());
    const QString recovery = pDoc->GetRecoveryCopy()->FileName();
    const QByteArray good = ReadFile(recovery);
    ASSERT_TRUE(good.contains("<!-- mine -->"));

    op.answers = {IDYES};
    g_bFailExpansion = true;
    ASSERT_TRUE(Commands().RunCommand(ID_VIEW_SYNTAX_COLOURING));
    g_bFailExpansion = false;
    EXPECT_TRUE(view->isReadOnly()) << "at once, before the message";
    ASSERT_EQ(op.messages.size(), 1) << "the loss is told from the event loop";
    QCoreApplication::processEvents();
    ASSERT_EQ(op.messages.size(), 2);
    EXPECT_EQ(op.messages[1], LoadQString(IDS_COLOURING_TEXT_LOST).arg(page.size() + 13));
    EXPECT_TRUE(view->IsTextLost());
    EXPECT_TRUE(view->isReadOnly());
    ASSERT_TRUE(Damaged(view->GetTextBytes()));
    EXPECT_EQ(view->GetTextLength(), page.size() + 13) << "NUL bytes stand for every chunk";

    op.messages.clear();
    EXPECT_TRUE(Commands().RunCommand(ID_FILE_SAVE));
    op.answers = {IDYES};
    EXPECT_FALSE(pDoc->SaveModified()) << "the window stays open";
    ASSERT_EQ(op.messages.size(), 3);
    const QString refusal = LoadQString(IDS_TEXT_LOST_NOT_SAVED).arg(pDoc->GetTitle());
    EXPECT_EQ(op.messages[0], refusal);
    EXPECT_EQ(op.messages[2], refusal);
    EXPECT_TRUE(ReadFile(path) == page);

    EXPECT_FALSE(pDoc->GetRecoveryCopy()->WriteNow());
    pDoc->GetRecoveryCopy()->WriteSoon(0);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        QCoreApplication::processEvents();
    EXPECT_EQ(pDoc->GetRecoveryCopy()->FileName(), recovery);
    EXPECT_TRUE(ReadFile(recovery) == good);

    // A new text is whole again.
    view->SetTextBytes("<P>new</P>");
    EXPECT_FALSE(view->IsTextLost());
}

// Colouring switched on while the rest of the file loads into a document without style bytes: the
// switch at the load's end loses the text, which is told, and the text is not taken for the file's.
TEST_F(LostTextTest, ALossAtTheEndOfALoadIsToldAndNotMarkedSaved) {
    CEditView::SetLoadPace({100, std::size_t{1} << 20, 0});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    const QByteArray page = Page();
    CDocument* pDoc = Open(WriteFile("page.html", page));
    ASSERT_TRUE(pDoc && pDoc->IsLoading());
    CVelmarkView* view = View(*pDoc);
    // The first screen painted starts the worker on the next pass of the loop; its end comes on a later one.
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    ASSERT_TRUE(pDoc->IsLoading());
    ASSERT_TRUE(Commands().RunCommand(ID_VIEW_SYNTAX_COLOURING));
    ASSERT_TRUE(op.messages.isEmpty());
    g_bFailExpansion = true;
    WaitForLoad(*pDoc);
    g_bFailExpansion = false;
    ASSERT_FALSE(pDoc->IsLoading());
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->HasStyleBytes());
    ASSERT_TRUE(Damaged(view->GetTextBytes()));
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_EQ(op.messages[0], LoadQString(IDS_COLOURING_TEXT_LOST).arg(page.size()));
    EXPECT_TRUE(view->IsTextLost());
    EXPECT_TRUE(view->isReadOnly());
    view->MarkSaved();
    pDoc->SetModifiedFlag(true);
    view->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
    EXPECT_TRUE(pDoc->IsModified()) << "no save point stands for the file's text";
}
