#pragma once
// An operator that records every modal moment: messages with their types, dialogs, file and printer
// requests, started programs; message boxes and dialogs take their answers from queues (OK, and
// Cancel, when they are empty).
#include "platform/Dialog.h"
#include "platform/Operator.h"

#include <QPrinter>
#include <QProcess>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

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
    // Clicks the next of dialogButtons, if any; the dialog is cancelled otherwise.
    int RunDialog(CDialog& dialog) override {
        dialogs.push_back(dialog.GetTemplateID());
        defaultButtons.push_back(dialog.GetDefaultButton());
        if (!dialogButtons.empty()) {
            dialog.ClickButton(dialogButtons.front());
            dialogButtons.pop_front();
        }
        return dialog.IsEnded() ? dialog.GetModalResult() : IDCANCEL;
    }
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
        if (startAnswer >= 0)
            return startAnswer != 0;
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
    std::vector<UINT> dialogs;
    std::vector<UINT> defaultButtons; // the button Enter would press, per dialog
    std::deque<UINT> dialogButtons;
    QString saveAsPath;
    FileDialogRequest lastFileRequest;
    int fileRequests = 0;
    QString startedProgram;
    QStringList startedArguments;
    int startAnswer = -1; // -1: programs are started; 0: starting fails, 1: it succeeds (nothing runs)
    QString pdfPath;
};
