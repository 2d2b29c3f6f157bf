#pragma once
// The whole application started on a profile of its own, with an operator that answers the modal
// moments (document type, file dialog, message boxes) from the test.
#include "ScopedProfile.h"

#include "app/MainFrame.h"
#include "app/VelmarkApp.h"
#include "platform/Dialog.h"
#include "platform/Document.h"
#include "platform/MDIChildWnd.h"
#include "platform/Operator.h"
#include "platform/Profile.h"
#include "resources/ids/Commands.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>

class CTestOperator : public COperator {
public:
    int MessageBox(const QString& text, const QString&, UINT) override {
        messages.append(text);
        if (answers.empty())
            return IDOK;
        const int nAnswer = answers.front();
        answers.pop_front();
        return nAnswer;
    }
    int RunDialog(CDialog& dialog) override {
        if (onDialog)
            onDialog(dialog);
        return dialog.IsEnded() ? dialog.GetModalResult() : IDCANCEL;
    }
    bool ChooseFile(const FileDialogRequest& request, QString& path) override {
        lastFilter = request.filter;
        lastInitialPath = request.initialPath;
        path = fileToOpen;
        return !path.isEmpty();
    }
    bool ChooseColour(QColor&) override { return false; }
    bool ChooseFont(QFont&) override { return false; }
    bool ChooseFromList(const QString&, const QStringList& items, int& index) override {
        listItems = items;
        index = documentType;
        return documentType >= 0;
    }
    void ShowHelp(UINT nContext) override { helpContexts.push_back(nContext); }
    bool StartProgram(const QString&, const QStringList&) override { return false; }
    bool ChoosePrinter(QPrinter&, bool) override { return false; }
    void ShowPrintPreview(QPrinter&, const std::function<void(QPrinter*)>&) override {}

    QStringList messages;
    std::deque<int> answers; // of the message boxes, in turn; OK when it is empty
    QStringList listItems;
    QString lastFilter;
    QString lastInitialPath;
    QString fileToOpen;
    int documentType = 0;
    std::vector<UINT> helpContexts;
    std::function<void(CDialog&)> onDialog;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(tempProfile.IsValid());
        profilePath = profile::path();
        SetOperator(&op);
    }
    void TearDown() override {
        app.reset();
        SetOperator(nullptr);
    }
    // Starts the application with the test profile and the given files on its command line.
    void Start(QStringList files = {}) {
        app = std::make_unique<CVelmarkApp>();
        QStringList arguments{"--profile", profilePath};
        arguments += files;
        ASSERT_TRUE(app->InitInstance(arguments));
    }
    CMainFrame& Frame() const { return *app->GetMainFrame(); }
    CCommandSurface& Commands() const { return Frame().Commands(); }
    QString WriteFile(const QString& name, const QByteArray& bytes) const {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    // Opens path through File Open; the document of the window that is then active.
    CDocument* OpenThroughMenu(const QString& path) {
        op.fileToOpen = path;
        Commands().RunCommand(ID_FILE_OPEN);
        CMDIChildWnd* child = Frame().MDIGetActive();
        return child ? child->GetDocument() : nullptr;
    }
    // Lets the events run until the document has its whole text (or ten seconds have gone).
    static void WaitForLoad(const CDocument& doc) {
        QElapsedTimer clock;
        clock.start();
        while (doc.IsLoading() && clock.elapsed() < 10000)
            QCoreApplication::processEvents();
    }

    ScopedProfile tempProfile;
    QTemporaryDir dir;
    QString profilePath;
    CTestOperator op;
    std::unique_ptr<CVelmarkApp> app;
};
