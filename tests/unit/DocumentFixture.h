#pragma once
// A document with its real view and an operator that records every modal moment, in a fresh folder.
#include "app/VelmarkDoc.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"
#include "platform/Profile.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

class CRecordingOperator : public COperator {
public:
    int MessageBox(const QString& text, const QString&, UINT nType) override {
        messages << text;
        types.push_back(nType);
        if (answers.empty())
            return IDOK;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    int RunDialog(CDialog&) override { return IDCANCEL; }
    bool ChooseFile(const FileDialogRequest& request, QString& path) override {
        lastFileRequest = request;
        ++fileRequests;
        if (saveAsPath.isEmpty())
            return false;
        path = saveAsPath;
        return true;
    }
    bool ChooseColour(QColor&) override { return false; }
    bool ChooseFont(QFont&) override { return false; }
    bool ChooseFromList(const QString&, const QStringList&, int&) override { return false; }
    void ShowHelp(UINT) override {}
    bool StartProgram(const QString& program, const QStringList& arguments) override {
        startedProgram = program;
        startedArguments = arguments;
        return QProcess::startDetached(program, arguments);
    }
    bool ChoosePrinter(QPrinter& printer, bool) override {
        if (pdfPath.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        return true;
    }
    void ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) override {
        ChoosePrinter(printer, false);
        paint(&printer);
    }

    QStringList messages;
    std::vector<UINT> types;
    std::deque<int> answers;
    QString saveAsPath;
    FileDialogRequest lastFileRequest;
    int fileRequests = 0;
    QString startedProgram;
    QStringList startedArguments;
    QString pdfPath;
};

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        SetOperator(&op);
        oldProfile = profile::path();
        profile::setPath(dir.filePath("velmark.ini"));
        view = std::make_unique<CVelmarkView>();
        doc.SetView(view.get());
        view->SetDocument(&doc);
    }
    void TearDown() override {
        view.reset();
        SetOperator(nullptr);
        profile::setPath(oldProfile);
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QString Write(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    // Opens a file as File Open does.
    bool Open(const QString& path) {
        const bool bOk = doc.OnOpenDocument(path);
        view->OnInitialUpdate();
        return bOk;
    }
    QByteArray Text() const { return view->GetTextBytes(); }

    QTemporaryDir dir;
    CRecordingOperator op;
    QString oldProfile;
    CVelmarkDoc doc;
    std::unique_ptr<CVelmarkView> view;
};
