/*
 * Plays the user for the dialogs under test: a dialog handed to the installed operator has the
 * test's script run on it at once, and the outcome becomes the modal result. A test sets the
 * script and the chosen file or colour before it triggers the code, then reads the recorded
 * messages, requests and help topics. The fixture installs its operator before each test and
 * removes it afterwards.
 */
#pragma once
// An operator for dialog tests: runs a script against each dialog it is given (setting controls and
// clicking buttons through the dialog's own interface) and records every other modal moment.
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/Operator.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

class TestOperator : public COperator {
public:
    struct Message {
        QString text, caption;
        UINT nType;
    };

    int MessageBox(const QString& text, const QString& caption, UINT nType) override {
        messages.push_back({text, caption, nType});
        return IDOK;
    }
    int RunDialog(CDialog& dialog) override {
        if (script)
            script(dialog);
        // A script that returns without ending the dialog, or no script at all, counts as
        // cancelling.
        return dialog.IsEnded() ? dialog.GetModalResult() : IDCANCEL;
    }
    bool ChooseFile(const FileDialogRequest& request, QString& path) override {
        fileRequests.push_back(request);
        // An empty chosenFile stands for cancelling: the request is still recorded, and path keeps
        // the caller's value.
        if (chosenFile.isEmpty())
            return false;
        path = chosenFile;
        return true;
    }
    bool ChooseColour(QColor& colour) override {
        colourOffered = colour;
        if (!chosenColour.isValid())
            return false;
        colour = chosenColour;
        return true;
    }
    bool ChooseFont(QFont&) override { return false; }
    bool ChooseFromList(const QString&, const QStringList&, int&) override { return false; }
    void ShowHelp(UINT nContext) override { helpTopics.push_back(nContext); }
    bool StartProgram(const QString&, const QStringList&) override { return false; }
    bool ChoosePrinter(QPrinter&, bool) override { return false; }
    void ShowPrintPreview(QPrinter&, const std::function<void(QPrinter*)>&) override {}

    std::function<void(CDialog&)> script;
    std::vector<Message> messages;
    std::vector<FileDialogRequest> fileRequests;
    std::vector<UINT> helpTopics;
    QString chosenFile;
    QColor chosenColour, colourOffered;
};

// googletest finds this overload through QString's own namespace, the global one, and prints
// quoted text in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Installs a TestOperator for the duration of a test.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { SetOperator(&op); }
    void TearDown() override { SetOperator(nullptr); }

    static void Register(const char* json) {
        QString errors;
        RegisterDialogTemplate(ParseDialogTemplate(QJsonDocument::fromJson(json).object(), &errors));
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(errors.isEmpty()) << errors.toStdString();
    }
    static void SetText(CDialog& dlg, UINT nID, const CString& text) {
        ASSERT_NE(dlg.GetDlgItem(nID), nullptr) << nID;
        dlg.GetDlgItem(nID)->SetWindowText(text);
    }
    static CString Text(CDialog& dlg, UINT nID) { return dlg.GetDlgItem(nID)->GetWindowText(); }

    TestOperator op;
};
