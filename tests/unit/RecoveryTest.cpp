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
#include <QJsonArray>
#include <QtTest/QTest>

#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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
// A recovery file as a session leaves it: the header line, then the bytes.
void WriteRecoveryFile(const QString& folder, const QString& name, const RecoveryHeader& header,
                       const QByteArray& bytes) {
    QDir().mkpath(folder);
    QFile file(folder + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(recovery::headerLine(header) + bytes);
}

// A session that is gone: a folder without a lock, with one recovery file.
void LeaveRecoveryFile(const RecoveryHeader& header, const QByteArray& bytes) {
    WriteRecoveryFile(recovery::root() + "/gone-1", "entry.recovery", header, bytes);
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

namespace {
// The program's files may not grow beyond nBytes: the first write beyond kills it (SIGXFSZ), at the
// moment the write is made, without a core file.
void LimitFileSize(ProgramRun& run, rlim_t nBytes) {
    run.Process().setChildProcessModifier([nBytes] {
        const rlimit size{nBytes, nBytes};
        ::setrlimit(RLIMIT_FSIZE, &size);
        const rlimit core{0, 0};
        ::setrlimit(RLIMIT_CORE, &core);
    });
}

QStringList KindsIn(const QStringList& files) {
    QStringList kinds;
    for (const QString& file : files) {
        const QByteArray bytes = ReadFile(file);
        kinds << QString::fromUtf8(bytes.mid(bytes.indexOf("\"kind\":\"") + 8, 6));
    }
    kinds.sort();
    return kinds;
}

// The texts of the message events of a transcript.
QStringList Messages(const QByteArray& transcript) {
    QStringList texts;
    for (const QByteArray& line : transcript.split('\n')) {
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        if (event.value("event") == QJsonValue("message"))
            texts << event.value("text").toString();
    }
    return texts;
}
} // namespace

TEST(RecoveryProcessTest, AKillDuringASaveIntoTheFileKeepsBothTextsEachInAWindowOfItsOwn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray saved = "<P>saved</P>\n";
    QFile page(dir.filePath("page.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(saved);
    page.close();
    // A second name for the file: it is saved by writing into it, after a safety copy.
    ASSERT_EQ(::link(QFile::encodeName(page.fileName()).constData(),
                     QFile::encodeName(dir.filePath("also.htm")).constData()),
              0);
    const QString profile = dir.filePath("velmark.ini");
    const QString recoveryRoot = dir.filePath("state/velmark/recovery");
    const QByteArray edited = "unsaved " + QByteArray(8000, 'y') + saved;

    // The copy of the edits (8 KB) is written; the save of a longer text is killed once its safety copy
    // is made, when the room for the longer text is taken (beyond 16 KB).
    {
        ProgramRun killed(dir.path(), dir.filePath("state"));
        LimitFileSize(killed, 16384);
        const ProgramResult result = killed.Run("edit",
                                                R"({"steps": [{"open": "page.htm"}, {"select": [0, 0]},
            {"type": "unsaved )" + QByteArray(8000, 'y') +
                                                    R"("}, {"wait": 6000}, {"select": [0, 0]},
            {"type": ")" + QByteArray(20000, 'x') + R"("}, {"save": true}, {"wait": 600000}]})",
                                                profile);
        ASSERT_EQ(result.nExit, -1) << "not killed during the save: " << result.err.toStdString();
    }
    ASSERT_EQ(ReadFile(dir.filePath("also.htm")), saved);
    ASSERT_EQ(KindsIn(RecoveryFiles(recoveryRoot)), QStringList({"before", "change"}));

    // A start that restores the edits and is killed while it keeps them (its files may not grow
    // beyond 4 KB) loses neither copy: each goes only once this session keeps its text.
    {
        ProgramRun restoring(dir.path(), dir.filePath("state"));
        LimitFileSize(restoring, 4096);
        const ProgramResult result = restoring.Run(
            "restoring",
            R"({"startup": [{"dialog": "message", "answer": "yes"}, {"dialog": "message", "answer": "yes"}],
            "steps": [{"wait": 2000}, {"quit": true}]})",
            profile);
        EXPECT_EQ(result.nExit, -1) << result.err.toStdString() << result.transcript.constData();
    }
    EXPECT_EQ(KindsIn(RecoveryFiles(recoveryRoot)), QStringList({"before", "change"}));

    // Yes to both: the edits in the file's window, the text from before the save in one of its own,
    // without the file's path, so that neither goes over the other or over the file by a Save.
    ProgramRun next(dir.path(), dir.filePath("state"));
    const ProgramResult result = next.Run(
        "restore",
        R"({"startup": [{"dialog": "message", "answer": "yes"}, {"dialog": "message", "answer": "yes"}],
            "steps": [{"activate": 0}, {"save": "edits.htm"}, {"activate": 1}, {"save": "before.htm"},
            {"quit": true}]})",
        profile);
    EXPECT_EQ(result.nExit, 0) << result.err.toStdString() << result.transcript.constData();
    const QStringList offers = Messages(result.transcript);
    ASSERT_EQ(offers.size(), 2) << result.transcript.constData();
    EXPECT_TRUE(offers[0].contains("without saving") && offers[1].contains("while writing into"))
        << offers.join("|").toStdString();
    EXPECT_EQ(ReadFile(dir.filePath("edits.htm")), edited);
    EXPECT_EQ(ReadFile(dir.filePath("before.htm")), saved);
    EXPECT_EQ(ReadFile(dir.filePath("also.htm")), saved);
    EXPECT_TRUE(RecoveryFiles(recoveryRoot).isEmpty()) << RecoveryFiles(recoveryRoot).join(" ").toStdString();
}

TEST(RecoveryProcessTest, WhatIsNotARecoveryCopyIsSetAsideOnceAndNothingElseIsTouched) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString page = dir.filePath("page.htm");
    const QString victim = dir.filePath("victim.txt");
    const QString fifo = dir.filePath(".page.htm.velmark-0badf00d");
    const QString root = dir.filePath("state/velmark/recovery");
    const QString gone = root + "/gone-1";
    for (const QString& path : {page, victim}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("precious\n");
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        const char* file;
        QString kind;
        QString path;
        QString temp;
        qint64 nSize;    // "saving": of the temporary file it names
        qint64 nSparse;  // the copy is made this long, without taking the room
        const char* why; // in the report
    };
    const Case cases[] = {
        {"victim.recovery", "saving", page, victim, 3, 0, "no name Velmark gives"},
        {"fifo.recovery", "saving", page, fifo, 0, 0, "a pipe"},
        {"relative.recovery", "changes", "page.htm", "", 0, 0, "not an absolute"},
        {"dotted.recovery", "changes", dir.path() + "/x/../page.htm", "", 0, 0, "normalised"},
        {"huge.recovery", "changes", page, "", 0, qint64(2200) << 20, "too large"},
        {"notes.recovery", "", "", "", 0, 0, "not a recovery file"},
        {"link.recovery", "link", page, "", 0, 0, "symbolic link"},
    };
    for (const Case& c : cases) {
        RecoveryHeader header;
        header.kind = c.kind;
        header.path = c.path;
        header.temp = c.temp;
        header.size = c.nSize;
        header.title = "page.htm";
        WriteRecoveryFile(gone, c.file, header, "<P>kept</P>\n");
        if (c.kind.isEmpty()) {
            QFile notes(gone + "/" + c.file);
            ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
            notes.write("someone's notes\n");
        }
        if (c.kind == "link") {
            // A copy as it should be, but elsewhere, and the name in the folder a link to it.
            header.kind = "changes";
            WriteRecoveryFile(dir.path(), "elsewhere.recovery", header, "<P>elsewhere</P>\n");
            QFile::remove(gone + "/" + c.file);
            ASSERT_TRUE(QFile::link(dir.filePath("elsewhere.recovery"), gone + "/" + c.file));
        }
        if (c.nSparse > 0) {
            ASSERT_TRUE(QFile::resize(gone + "/" + c.file, c.nSparse));
        }
    }
    // A session folder that is a link to another folder: its files are none of this program's.
    const QString downloads = dir.filePath("downloads");
    QDir().mkpath(downloads);
    for (const char* name : {"film.part", "old.recovery"}) {
        QFile file(downloads + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("downloaded\n");
    }
    ASSERT_TRUE(QFile::link(downloads, root + "/4242-0000beef"));

    const QByteArray quit = R"({"steps": [{"quit": true}]})";
    ProgramRun first(dir.path(), dir.filePath("state"));
    const ProgramResult result = first.Run("first", quit, dir.filePath("velmark.ini"));
    EXPECT_EQ(result.nExit, 0) << result.err.toStdString() << result.transcript.constData();
    const QStringList messages = Messages(result.transcript);
    ASSERT_EQ(messages.size(), 1) << "reported at once, nothing offered: " << result.transcript.constData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString line = "gone-1-" + QString(c.file) + ": ";
        const qsizetype at = messages[0].indexOf(line);
        ASSERT_GE(at, 0) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].mid(at, messages[0].indexOf('\n', at) - at).contains(c.why))
            << messages[0].toStdString();
        EXPECT_TRUE(QFileInfo::exists(root + "/set-aside/gone-1-" + c.file)) << "set aside, not removed";
    }
    EXPECT_FALSE(QFileInfo::exists(gone)) << "the folder is emptied and goes";
    EXPECT_EQ(ReadFile(victim), "precious\n");
    EXPECT_EQ(ReadFile(page), "precious\n");
    EXPECT_TRUE(ReadFile(dir.filePath("elsewhere.recovery")).endsWith("<P>elsewhere</P>\n"));
    EXPECT_TRUE(QFileInfo(fifo).exists()) << "a pipe is no temporary file this program made";
    EXPECT_EQ(ReadFile(downloads + "/film.part"), "downloaded\n");
    EXPECT_EQ(ReadFile(downloads + "/old.recovery"), "downloaded\n");
    EXPECT_TRUE(QFileInfo(root + "/4242-0000beef").isSymLink());

    ProgramRun second(dir.path(), dir.filePath("state"));
    const ProgramResult again = second.Run("second", quit, dir.filePath("velmark.ini"));
    EXPECT_EQ(again.nExit, 0) << again.err.toStdString();
    EXPECT_TRUE(Messages(again.transcript).isEmpty()) << "reported once: " << again.transcript.constData();
}

// A session folder's lock that is no regular file would be opened and read, a pipe or /dev/zero for
// ever: the start goes on, the lock is set aside once, and the folder's copy is offered once the lock
// is gone.
TEST(RecoveryProcessTest, ALockThatIsNoRegularFileIsSetAsideAndNeverWaitedOn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.filePath("state/velmark/recovery");
    struct Case {
        const char* folder;
        std::function<bool(const QString& lock)> make;
        const char* why; // in the report
    };
    const Case cases[] = {
        {"gone-pipe",
         [](const QString& lock) { return ::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0; },
         "a pipe"},
        {"gone-zero", [](const QString& lock) { return QFile::link("/dev/zero", lock); }, "symbolic link"},
        {"gone-folder", [](const QString& lock) { return QDir().mkdir(lock); }, "a folder"},
    };
    for (const Case& c : cases) {
        RecoveryHeader header;
        header.kind = "changes";
        header.path = dir.filePath(QString(c.folder) + ".htm");
        header.title = QString(c.folder) + ".htm";
        WriteRecoveryFile(root + "/" + c.folder, "entry.recovery", header, "<P>kept</P>\n");
        ASSERT_TRUE(c.make(root + "/" + c.folder + "/lock")) << c.folder;
    }

    const QByteArray quit = R"({"steps": [{"quit": true}]})";
    ProgramRun first(dir.path(), dir.filePath("state"));
    const ProgramResult result = first.Run("first", quit, dir.filePath("velmark.ini"));
    EXPECT_EQ(result.nExit, 0) << "the start waited on a lock: " << result.err.toStdString();
    const QStringList messages = Messages(result.transcript);
    ASSERT_EQ(messages.size(), 1) << "reported, nothing offered: " << result.transcript.constData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString line = QString(c.folder) + "-lock: ";
        const qsizetype at = messages[0].indexOf(line);
        ASSERT_GE(at, 0) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].mid(at, messages[0].indexOf('\n', at) - at).contains(c.why))
            << messages[0].toStdString();
        const QFileInfo setAside(root + "/set-aside/" + c.folder + "-lock");
        EXPECT_TRUE(setAside.exists() || setAside.isSymLink());
        EXPECT_TRUE(QFileInfo::exists(root + "/" + c.folder + "/entry.recovery")) << "the copy is kept";
    }

    // The next start finds the folders as a session leaves them, and offers their copies (kept for
    // later, unasked).
    ProgramRun second(dir.path(), dir.filePath("state"));
    const ProgramResult again = second.Run("second", quit, dir.filePath("velmark.ini"));
    EXPECT_EQ(again.nExit, 0) << again.err.toStdString();
    const QStringList offers = Messages(again.transcript);
    ASSERT_EQ(offers.size(), std::size(cases)) << again.transcript.constData();
    for (const QString& offer : offers)
        EXPECT_TRUE(offer.contains("without saving")) << offer.toStdString();
}

// A file that cannot be moved into the set-aside folder (that is a link or no folder, or the move
// fails) is renamed where it is, to a name that is not offered again, and the report says so; nothing
// goes where a link points.
TEST(RecoveryProcessTest, AFileThatCannotBeMovedAsideIsRenamedWhereItIs) {
    struct Case {
        const char* name;
        std::function<bool(const QString& setAside, const QString& elsewhere)> make;
        QString stem; // of the file, before ".recovery"
        const char* why;
    };
    const Case cases[] = {
        {"set-aside is a link to a folder",
         [](const QString& setAside, const QString& elsewhere) {
             return QDir().mkpath(elsewhere) && QFile::link(elsewhere, setAside);
         },
         "notes", "symbolic link or not a folder"},
        {"set-aside is a file",
         [](const QString& setAside, const QString&) {
             QFile file(setAside);
             return file.open(QIODevice::WriteOnly);
         },
         "notes", "symbolic link or not a folder"},
        // With its session folder's name before it, the name is beyond the system's limit.
        {"the name is too long for the set-aside folder", [](const QString&, const QString&) { return true; },
         QString(200, 'n'), "too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString root = dir.filePath("state/velmark/recovery");
        const QString gone = root + "/" + QString(60, 'g');
        const QString elsewhere = dir.filePath("elsewhere");
        ASSERT_TRUE(QDir().mkpath(gone));
        {
            QFile notes(gone + "/" + c.stem + ".recovery");
            ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
            notes.write("someone's notes\n");
        }
        ASSERT_TRUE(c.make(root + "/set-aside", elsewhere));

        const QByteArray quit = R"({"steps": [{"quit": true}]})";
        ProgramRun first(dir.path(), dir.filePath("state"));
        const ProgramResult result = first.Run("first", quit, dir.filePath("velmark.ini"));
        EXPECT_EQ(result.nExit, 0) << result.err.toStdString();
        const QStringList messages = Messages(result.transcript);
        ASSERT_EQ(messages.size(), 1) << result.transcript.constData();
        const QString renamed = gone + "/" + c.stem + ".unused";
        EXPECT_TRUE(messages[0].contains("renamed them where they are")) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(renamed + ": It is not a recovery file"))
            << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(c.why)) << messages[0].toStdString();
        EXPECT_FALSE(messages[0].contains("and moved them")) << messages[0].toStdString();
        EXPECT_EQ(ReadFile(renamed), "someone's notes\n");
        EXPECT_TRUE(QDir(elsewhere).isEmpty()) << "nothing goes through the link";

        ProgramRun second(dir.path(), dir.filePath("state"));
        const ProgramResult again = second.Run("second", quit, dir.filePath("velmark.ini"));
        EXPECT_EQ(again.nExit, 0) << again.err.toStdString();
        EXPECT_TRUE(Messages(again.transcript).isEmpty())
            << "reported once: " << again.transcript.constData();
    }
}
