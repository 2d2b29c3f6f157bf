// Recovery copies: a modified document's text is kept in the state folder a few seconds after the last
// change and goes when the document is saved or closed; what a session that did not end normally left
// is offered at the next start, and a restored text never goes over the file by itself.
#include "DocumentFixture.h"
#include "ProgramRun.h"
#include "ShellFixture.h"

#include "platform/Document.h"
#include "platform/MDIChildWnd.h"
#include "platform/RecoveryCopy.h"
#include "platform/RecoveryStore.h"

#include <QDirIterator>
#include <QtTest/QTest>

namespace {
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The recovery files under a root folder, in every session's folder.
QStringList RecoveryFiles(const QString& root) {
    QStringList files;
    QDirIterator it(root, {"*.recovery"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// Waits, with the event loop running, until the document's copy is on disk; its file.
QString WaitForCopy(CDocument& doc) {
    if (!QTest::qWaitFor([&] { return !doc.GetRecoveryCopy()->FileName().isEmpty(); }, 30000))
        return {};
    return doc.GetRecoveryCopy()->FileName();
}
} // namespace

TEST_F(DocumentTest, TheCopyFollowsTheDocumentUntilItIsSavedOrClosed) {
    const QString path = Write("page.htm", "<P>saved</P>\n");
    {
        DocumentWithView page;
        ASSERT_TRUE(page.Open(path));
        page.view.SetSel(0, 0);
        QTest::keyClicks(&page.view, "unsaved ");
        const QString copy = WaitForCopy(page.doc);
        ASSERT_FALSE(copy.isEmpty()) << "written a few seconds after the last change";
        const QByteArray bytes = ReadFile(copy);
        const QByteArray header = bytes.left(bytes.indexOf('\n') + 1);
        EXPECT_TRUE(header.contains("\"kind\":\"changes\"") && header.contains(path.toUtf8()))
            << header.constData();
        EXPECT_EQ(bytes.mid(header.size()), "unsaved <P>saved</P>\n");
        EXPECT_EQ(ReadFile(path), "<P>saved</P>\n") << "the file itself is not touched";

        ASSERT_TRUE(page.doc.DoFileSave());
        EXPECT_FALSE(QFile::exists(copy)) << "saved: the copy goes";
        EXPECT_TRUE(page.doc.GetRecoveryCopy()->FileName().isEmpty());

        page.view.ReplaceSel("more ", true);
        page.doc.GetRecoveryCopy()->WriteSoon(0);
        ASSERT_FALSE(WaitForCopy(page.doc).isEmpty());
    }
    EXPECT_TRUE(RecoveryFiles(recovery::root()).isEmpty()) << "closed without saving: the copy goes";
}

namespace {
// A session that is gone: a folder without a lock, with one recovery file.
void LeaveRecoveryFile(const RecoveryHeader& header, const QByteArray& bytes) {
    const QString folder = recovery::root() + "/gone-1";
    QDir().mkpath(folder);
    QFile file(folder + "/entry.recovery");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(recovery::headerLine(header) + bytes);
}
} // namespace

TEST_F(ShellTest, WhatASessionLeftIsOfferedAtStart) {
    const QString page = WriteFile("page.htm", "<P>on disk</P>\n");
    const QString temp = WriteFile(".page.htm.velmark-0000", "<P>new, not yet in place</P>\n");
    const QDateTime time(QDate(2024, 5, 6), QTime(7, 8, 9));
    struct Case {
        const char* name;
        QString kind;
        QByteArray bytes;    // kept in the recovery file
        qint64 nTempSize;    // "saving": the size of the whole temporary file
        int nAnswer;         // to the offer, 0 when there is none
        QByteArray restored; // the text of the window opened, empty for none
        const char* fragment;
    };
    const Case cases[] = {
        {"unsaved changes, restored", "changes", "<P>changed</P>\n", 0, IDYES, "<P>changed</P>\n",
         "without saving"},
        {"unsaved changes, thrown away", "changes", "<P>changed</P>\n", 0, IDNO, "", "without saving"},
        {"a save cut before the rename", "saving", "", 29, IDYES, "<P>new, not yet in place</P>\n",
         "while saving"},
        {"a save cut while writing into the file", "before", "<P>before</P>\n", 0, IDYES, "<P>before</P>\n",
         "incomplete"},
        {"a temporary file cut short: nothing to offer", "saving", "", 400, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecoveryHeader header;
        header.kind = c.kind;
        header.path = page;
        header.title = "page.htm";
        header.nDocType = 130;
        header.time = time;
        header.temp = temp;
        header.size = c.nTempSize;
        LeaveRecoveryFile(header, c.bytes);
        op.messages.clear();
        op.answers = {c.nAnswer};
        Start();
        if (c.nAnswer == 0) {
            EXPECT_TRUE(op.messages.isEmpty()) << op.messages.join("|").toStdString();
        } else {
            ASSERT_EQ(op.messages.size(), 1);
            EXPECT_TRUE(op.messages[0].contains(page) && op.messages[0].contains("2024-05-06 07:08:09") &&
                        op.messages[0].contains(c.fragment))
                << op.messages[0].toStdString();
        }
        const auto children = Frame().GetChildren();
        ASSERT_EQ(children.size(), c.restored.isEmpty() ? 0u : 1u);
        if (!c.restored.isEmpty()) {
            EXPECT_EQ(children[0]->GetView()->GetTextBytes(), c.restored);
            EXPECT_EQ(children[0]->GetDocument()->GetPathName(), page);
            EXPECT_TRUE(children[0]->GetDocument()->IsModified());
        }
        EXPECT_EQ(ReadFile(page), "<P>on disk</P>\n") << "nothing goes over the file by itself";
        EXPECT_FALSE(QFile::exists(recovery::root() + "/gone-1")) << "an answered offer is not made again";
        if (c.kind == "saving") {
            EXPECT_FALSE(QFile::exists(temp)) << "the temporary file does not stay beside the file";
        }
        app.reset();
        QFile again(temp);
        ASSERT_TRUE(again.open(QIODevice::WriteOnly));
        again.write("<P>new, not yet in place</P>\n");
    }

    // Cancel keeps it for the next start.
    RecoveryHeader header;
    header.kind = "changes";
    header.path = page;
    header.time = time;
    LeaveRecoveryFile(header, "<P>later</P>\n");
    op.answers = {IDCANCEL, IDYES};
    Start();
    EXPECT_TRUE(Frame().GetChildren().empty());
    app.reset();
    Start();
    ASSERT_EQ(Frame().GetChildren().size(), 1u);
    EXPECT_EQ(Frame().GetChildren()[0]->GetView()->GetTextBytes(), "<P>later</P>\n");
    app.reset();

    // The file named on the command line takes the restored text in its own window, not a second one.
    LeaveRecoveryFile(header, "<P>again</P>\n");
    op.answers = {IDYES};
    Start({page});
    ASSERT_EQ(Frame().GetChildren().size(), 1u);
    EXPECT_EQ(Frame().GetChildren()[0]->GetView()->GetTextBytes(), "<P>again</P>\n");
    EXPECT_TRUE(Frame().GetChildren()[0]->GetDocument()->IsModified());
}

TEST(RecoveryProcessTest, ARunKilledAfterAnEditIsRestoredByTheNextOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile page(dir.filePath("page.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<P>saved</P>\n");
    page.close();
    const QString profile = dir.filePath("velmark.ini");
    const QString recoveryRoot = dir.filePath("state/velmark/recovery");

    {
        ProgramRun killed(dir.path(), dir.filePath("state"));
        killed.Start("edit", R"({"steps": [{"open": "page.htm"}, {"select": [0, 0]}, {"type": "unsaved "},
            {"wait": 600000}]})",
                     profile);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !RecoveryFiles(recoveryRoot).isEmpty(); }, 60000))
            << "no recovery copy was written";
        killed.Process().kill(); // SIGKILL: nothing of the program runs after it
        killed.Process().waitForFinished();
    }
    ASSERT_EQ(ReadFile(dir.filePath("page.htm")), "<P>saved</P>\n");

    // A batch run not told what to do with the copy keeps it, and does not save it over the file.
    ProgramRun unasked(dir.path(), dir.filePath("state"));
    const ProgramResult kept = unasked.Run(
        "unasked", R"({"steps": [{"open": "page.htm"}, {"save": true}, {"quit": true}]})", profile);
    EXPECT_EQ(kept.nExit, 0) << kept.err.toStdString() << kept.transcript.constData();
    EXPECT_EQ(ReadFile(dir.filePath("page.htm")), "<P>saved</P>\n");
    EXPECT_EQ(RecoveryFiles(recoveryRoot).size(), 1) << "the copy waits for the next start";

    ProgramRun next(dir.path(), dir.filePath("state"));
    const ProgramResult result = next.Run("restore", R"({"startup": [{"dialog": "message", "answer": "yes"}],
            "steps": [{"save": true}, {"quit": true}]})",
                                          profile);
    EXPECT_EQ(result.nExit, 0) << result.err.toStdString() << result.transcript.constData();
    EXPECT_TRUE(result.transcript.contains("without saving")) << result.transcript.constData();
    EXPECT_FALSE(result.transcript.contains("\"event\":\"dialog\"")) << "the file did not change meanwhile";
    EXPECT_EQ(ReadFile(dir.filePath("page.htm")), "unsaved <P>saved</P>\n");
    EXPECT_TRUE(RecoveryFiles(recoveryRoot).isEmpty()) << "saved, then ended normally: nothing is left";
}
