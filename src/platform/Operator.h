#pragma once
// The operator: every modal moment of the program goes through it. The interactive operator shows the
// window and waits for the user; a scripted operator answers from a script and writes a transcript.
// Logic never pops up a window itself.
#include "platform/CString.h"

#include <QColor>
#include <QFont>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

class CDialog;
class QDialog;
class QPrinter;

// Message box types and answers.
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
// Which button Enter presses (and an unanswered scripted box takes): the first unless one of these says.
constexpr UINT MB_DEFBUTTON2 = 0x100;
constexpr UINT MB_DEFBUTTON3 = 0x200;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

struct FileDialogRequest {
    bool bOpen = true;        // Open, else Save As
    QString title;            // empty: the platform's default title
    QString filter;           // Qt's format: "HTML Files (*.html);;All Files (*)"
    QString defaultExtension; // without the dot; appended when the name has none
    QString initialPath;      // folder and/or file name shown first
    bool bFolder = false;     // an existing folder is chosen, not a file
};

class COperator {
public:
    virtual ~COperator() = default;
    // A message box; nType combines the buttons and icon above. Returns IDOK, IDCANCEL, IDYES or IDNO.
    virtual int MessageBox(const QString& text, const QString& caption, UINT nType) = 0;
    // Runs one of the program's dialogs modally; returns IDOK or IDCANCEL. This one leaves that to the
    // dialog, which shows its window and waits for the user (CDialog::RunModalLoop): kRunByDialog.
    virtual int RunDialog(CDialog& dialog);
    static constexpr int kRunByDialog = -2;
    // File, colour and font pickers: false when cancelled.
    virtual bool ChooseFile(const FileDialogRequest& request, QString& path) = 0;
    virtual bool ChooseColour(QColor& colour) = 0;
    virtual bool ChooseFont(QFont& font) = 0;
    // Asks which of several kinds to make (File New's document types); false when cancelled.
    virtual bool ChooseFromList(const QString& title, const QStringList& items, int& index) = 0;
    // Opens the help viewer at a context number.
    virtual void ShowHelp(UINT nContext) = 0;
    // Starts a program with its arguments, no shell between; true when it could be started.
    virtual bool StartProgram(const QString& program, const QStringList& arguments) = 0;
    // The Print dialog (or with bSetupOnly the Print Setup dialog) on the printer's settings, and the
    // print preview window, which calls paint to draw the pages. False when cancelled.
    virtual bool ChoosePrinter(QPrinter& printer, bool bSetupOnly) = 0;
    virtual void ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) = 0;
    // A modeless window (Find, Replace), which then lives on its own; this one shows it.
    virtual void ShowModeless(QDialog& dialog);
    // Work that may take more than a second reports nDone of nTotal now and then, and nTotal when it
    // ends; false when the user asked it to stop. The interactive operator shows the progress once the
    // work has taken a second, and Escape stops it; this one shows nothing and never stops.
    virtual bool Progress(const QString& label, qint64 nDone, qint64 nTotal);
    // Whether work a command starts may go on in the background while the user works on (the
    // interactive operator); otherwise the command does it at once, so that a script's next step finds
    // it done.
    virtual bool RunsInBackground() const { return true; }
    // What a command found (Check Document's findings) as an event of the given name: a scripted run
    // writes it to its transcript; a person reads it in the program's windows, so this one drops it.
    virtual void Report(const QString& /*event*/, const QJsonObject& /*fields*/) {}
};

// The operator in charge; the interactive one unless another has been installed.
COperator& Operator();
// Installs an operator (nullptr puts the interactive one back); the caller keeps ownership.
void SetOperator(COperator* pOperator);

// The application's message box: caption "Velmark", an OK button unless nType says otherwise.
int AfxMessageBox(const CString& text, UINT nType = MB_OK);
