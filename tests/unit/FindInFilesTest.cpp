// Find and Replace in Files over a small folder: the patterns choose the files, an open document is
// searched and changed in its window (its file only when saved), a regular expression's captures go
// into the replacement, a bad expression is refused with the engine's reason, and only the matches'
// bytes change on disk.
#include "ShellFixture.h"

#include "app/ResultsPanel.h"
#include "editor/FilesSearch.h"
#include "platform/EditView.h"
#include "platform/MDIChildWnd.h"
#include "resources/ids/Shell.h"
#include "resources/resource.h"

#include <QAbstractItemModel>
#include <QTreeView>

#include <unistd.h>

using namespace IDD_FIND_IN_FILES;

namespace {
QByteArray Read(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

class FindInFilesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(QDir(dir.path()).mkpath("site/sub"));
        a = WriteFile("site/a.html", "<P>Caf\xC3\xA9 <B>old</B>\r\n<P>old and bold\r\n");
        b = WriteFile("site/sub/b.htm", "<P>caf\xE9 old\n"); // Windows-1252
        WriteFile("site/notes.txt", "old old old\n");
        c = WriteFile("site/c.html", "<P>nothing here\n");
    }
    // Runs the command with the fields given, pressing the button; the messages answered in turn.
    void Run(const QString& find, const QString& replace, UINT nButton, bool bRegex = false,
             bool bWord = false) {
        op.onDialog = [&, find, replace, nButton, bRegex, bWord](CDialog& d) {
            if (d.IsEnded())
                return;
            d.GetDlgItem(IDC_FIND)->SetWindowText(find.toStdString());
            d.GetDlgItem(IDC_REPLACE)->SetWindowText(replace.toStdString());
            d.GetDlgItem(IDC_FOLDER)->SetWindowText(dir.filePath("site").toStdString());
            d.GetDlgItem(IDC_REGEX)->SetCheck(bRegex);
            d.GetDlgItem(IDC_WHOLE_WORD)->SetCheck(bWord);
            d.ClickButton(nButton);
        };
        ASSERT_TRUE(Commands().RunCommand(ID_EDIT_FIND_IN_FILES));
    }
    QStringList Rows() const {
        QAbstractItemModel& model = *Frame().GetResultsPanel()->findChild<QTreeView*>()->model();
        QStringList rows;
        for (int r = 0; r < model.rowCount(); ++r)
            rows << QFileInfo(model.index(r, 0).data().toString()).fileName() + ":" +
                        model.index(r, 1).data().toString() + " " + model.index(r, 2).data().toString();
        return rows;
    }
    QString a, b, c;
};
} // namespace

TEST_F(FindInFilesTest, MatchesOfTheChosenFilesAndOfOpenDocumentsAsTheyAre) {
    Start({a});
    CEditView* view = Frame().MDIGetActive()->GetView();
    view->SetSel(0, 0);
    view->ReplaceSel("<!-- old, unsaved -->\r\n", true);
    Run("old", "", IDOK, false, true);
    EXPECT_EQ(Rows(), (QStringList{"a.html:1 <!-- old, unsaved -->", "a.html:2 <P>Caf\u00e9 <B>old</B>",
                                   "a.html:3 <P>old and bold", "b.htm:1 <P>caf\u00e9 old"}));
}

TEST_F(FindInFilesTest, ReplaceAllChangesOpenWindowsAndFilesAfterConfirming) {
    Start({a});
    CEditView* view = Frame().MDIGetActive()->GetView();
    const QByteArray bBefore = Read(b);
    op.answers = {IDNO};
    Run("(caf.) old", "\\1 new", IDC_REPLACE_ALL, true);
    EXPECT_EQ(Read(b), bBefore) << "No changes nothing";
    EXPECT_EQ(op.messages.last(),
              "Replace 1 matches in 1 files? The files that are not open are saved at once.");

    op.answers = {IDYES};
    Run("(caf.|old)", "[\\1]", IDC_REPLACE_ALL, true, true);
    // The open document changes in its window, one undo step, and its file not until it is saved.
    EXPECT_EQ(view->GetTextBytes(), "<P>[Caf\xC3\xA9] <B>[old]</B>\r\n<P>[old] and bold\r\n");
    EXPECT_EQ(Read(a), "<P>Caf\xC3\xA9 <B>old</B>\r\n<P>old and bold\r\n");
    view->Undo();
    EXPECT_EQ(view->GetTextBytes(), Read(a));
    // The file on disk keeps its code page and its line end; only the matches' bytes changed.
    EXPECT_EQ(Read(b), "<P>[caf\xE9] [old]\n");
    EXPECT_EQ(op.messages.last(), "Replaced 5 matches in 2 files.");
}

TEST_F(FindInFilesTest, ABadExpressionOrFolderIsRefusedWithItsReason) {
    Start();
    op.onDialog = [&](CDialog& d) {
        d.GetDlgItem(IDC_FIND)->SetWindowText("(unclosed");
        d.GetDlgItem(IDC_REGEX)->SetCheck(1);
        d.GetDlgItem(IDC_WHOLE_WORD)->SetCheck(1);
        d.GetDlgItem(IDC_FOLDER)->SetWindowText(dir.filePath("site").toStdString());
        d.ClickButton(IDOK);
        EXPECT_FALSE(d.IsEnded());
        d.GetDlgItem(IDC_FIND)->SetWindowText("x");
        d.GetDlgItem(IDC_FOLDER)->SetWindowText(dir.filePath("nowhere").toStdString());
        d.ClickButton(IDOK);
        EXPECT_FALSE(d.IsEnded());
    };
    ASSERT_TRUE(Commands().RunCommand(ID_EDIT_FIND_IN_FILES));
    ASSERT_EQ(op.messages.size(), 2);
    EXPECT_TRUE(
        op.messages[0].startsWith("The regular expression is not valid: missing closing parenthesis (at 10)"))
        << op.messages[0].toStdString();
    EXPECT_EQ(op.messages[1], "The folder \"" + dir.filePath("nowhere") + "\" does not exist.");
}

TEST_F(FindInFilesTest, LinkedFilesOnceAndLineEndsKept) {
    // A file reached by a second name, a symbolic and a hard link, is changed once.
    ASSERT_TRUE(QFile::link(c, dir.filePath("site/link.html")));
    ASSERT_EQ(::link(QFile::encodeName(c).constData(),
                     QFile::encodeName(dir.filePath("site/hard.html")).constData()),
              0);
    Start();
    op.answers = {IDYES};
    Run("nothing", "nothing more", IDC_REPLACE_ALL);
    EXPECT_EQ(Read(c), "<P>nothing more here\n");
    // An expression's "." and "$" stop at CR LF: the line ends stay as they were.
    op.answers = {IDYES};
    Run("<P>.*$", "<P>x", IDC_REPLACE_ALL, true);
    EXPECT_EQ(Read(a), "<P>x\r\n<P>x\r\n");
}

TEST(FilesSearchTest, ReplacementExpandsCapturesAndKeepsOtherBytes) {
    FilesQuery query{"(\\w+)@(\\w+)", "\\2 at \\1 \\\\ \\0", true, false, true};
    QRegularExpression expression;
    QString error;
    ASSERT_TRUE(MakeSearchExpression(query, expression, error));
    int nCount = 0;
    EXPECT_EQ(ReplaceInBytes("x \xE2\x82\xAC me@home\r\n", expression, query, nCount),
              "x \xE2\x82\xAC home at me \\ me@home\r\n");
    EXPECT_EQ(nCount, 1);
    const std::vector<FileMatch> matches = SearchBytes("p", "\xE2\x82\xAC\r\nab me@home", expression);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].nLine, 2);
    EXPECT_EQ(matches[0].nColumn, 4);
    EXPECT_EQ(matches[0].nStart, 8);
    EXPECT_EQ(matches[0].nEnd, 15);
}
