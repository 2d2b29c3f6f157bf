/*
 * Carries out the program's modal moments with Qt's standard dialogs, and picks which operator
 * answers them. Callers go through Operator(), which returns the installed operator or else the
 * interactive one defined here. The base class supplies defaults for running dialogs, modeless
 * windows and progress, which an operator may override. Of the interactive operator's calls, only
 * Progress keeps state from one call to the next.
 */
#include "platform/Operator.h"

#include "platform/HelpViewer.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>

#include <algorithm>

#include <vector>

namespace {

// The dialogs take the active window as parent, so they open over whatever the user is working in.
// The pickers write to their reference argument only once a choice was made, so after a cancel the
// caller's value is unchanged.
class CInteractiveOperator : public COperator {
public:
    int MessageBox(const QString& text, const QString& caption, UINT nType) override {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowIcon(QApplication::windowIcon());
        box.setWindowTitle(caption.isEmpty() ? LoadQString(AFX_IDS_APP_TITLE) : caption);
        box.setText(text);
        // The icon types are values in one hex digit, not separate flags: 0x30 contains the bits
        // of both 0x10 and 0x20. Hence the mask and the comparison of the whole digit; the button
        // types below work the same way.
        switch (nType & 0xF0) {
        case MB_ICONERROR:
            box.setIcon(QMessageBox::Critical);
            break;
        case MB_ICONQUESTION:
            box.setIcon(QMessageBox::Question);
            break;
        case MB_ICONEXCLAMATION:
            box.setIcon(QMessageBox::Warning);
            break;
        case MB_ICONINFORMATION:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
        }
        std::vector<QMessageBox::StandardButton> buttons;
        switch (nType & 0x0F) {
        case MB_OKCANCEL:
            buttons = {QMessageBox::Ok, QMessageBox::Cancel};
            break;
        case MB_YESNOCANCEL:
            buttons = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
            break;
        case MB_YESNO:
            buttons = {QMessageBox::Yes, QMessageBox::No};
            break;
        default:
            buttons = {QMessageBox::Ok};
            break;
        }
        for (QMessageBox::StandardButton button : buttons)
            box.addButton(button);
        // An index beyond the buttons present falls back to the first: MB_YESNO with MB_DEFBUTTON3
        // gives 2, but there are two buttons, so Yes becomes the default.
        const size_t nDefault = (nType & MB_DEFBUTTON3) ? 2 : (nType & MB_DEFBUTTON2) ? 1 : 0;
        box.setDefaultButton(buttons[nDefault < buttons.size() ? nDefault : 0]);
        switch (box.exec()) {
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        case QMessageBox::Cancel:
            return IDCANCEL;
        default:
            return IDOK;
        }
    }

    bool ChooseFile(const FileDialogRequest& request, QString& path) override {
        QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialPath, request.filter);
        dialog.setAcceptMode(request.bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode(request.bFolder
                               ? QFileDialog::Directory
                               : (request.bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
        if (request.bFolder)
            dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setDefaultSuffix(request.defaultExtension);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        path = dialog.selectedFiles().first();
        return true;
    }

    bool ChooseColour(QColor& colour) override {
        const QColor chosen = QColorDialog::getColor(colour, QApplication::activeWindow());
        if (!chosen.isValid())
            return false;
        colour = chosen;
        return true;
    }

    bool ChooseFont(QFont& font) override {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, font, QApplication::activeWindow());
        if (ok)
            font = chosen;
        return ok;
    }

    // On entry index is the item selected first, on success the one chosen. Qt returns the chosen
    // text, not its position, so with two equal items the first is reported.
    bool ChooseFromList(const QString& title, const QStringList& items, int& index) override {
        bool ok = false;
        const QString chosen =
            QInputDialog::getItem(QApplication::activeWindow(), title, QString(), items, index, false, &ok);
        if (!ok)
            return false;
        index = static_cast<int>(items.indexOf(chosen));
        return index >= 0;
    }

    void ShowHelp(UINT nContext) override { OpenHelpViewer(nContext); }

    bool ChoosePrinter(QPrinter& printer, bool bSetupOnly) override {
        if (bSetupOnly)
            return QPageSetupDialog(&printer, QApplication::activeWindow()).exec() == QDialog::Accepted;
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        return dialog.exec() == QDialog::Accepted;
    }

    // The preview asks for its pages while exec runs, and may ask again when the page settings
    // change, so paint must be repeatable.
    void ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) override {
        QPrintPreviewDialog preview(&printer, QApplication::activeWindow());
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, paint);
        preview.exec();
    }

    bool StartProgram(const QString& program, const QStringList& arguments) override {
        return QProcess::startDetached(program, arguments);
    }

    // The first call of a piece of work starts the clock, and the first call after a second makes
    // the window. Only a call with nDone at or above nTotal removes the window and resets the
    // clock, so the caller has to make it after a stop as well. A total of 0 ends at once.
    bool Progress(const QString& label, qint64 nDone, qint64 nTotal) override {
        if (nDone >= nTotal) {
            delete m_pProgress;
            m_bRunning = false;
            return true;
        }
        if (!m_bRunning) {
            m_bRunning = true;
            m_started.start();
        }
        if (!m_pProgress && m_started.elapsed() >= 1000) {
            m_pProgress = new QProgressDialog(label, LoadQString(IDS_BUTTON_CANCEL), 0, 1000,
                                              QApplication::activeWindow());
            m_pProgress->setWindowModality(Qt::ApplicationModal);
            // The second has already been waited for here; without this the dialog would add its
            // own delay.
            m_pProgress->setMinimumDuration(0);
        }
        if (!m_pProgress)
            return true;
        // Setting the value of a modal progress window lets the events through, Escape among them.
        m_pProgress->setValue(static_cast<int>(nDone * 1000 / std::max<qint64>(nTotal, 1)));
        return !m_pProgress->wasCanceled();
    }

private:
    // The window is a child of the active window and is deleted with it; the QPointer then turns
    // null instead of dangling.
    QPointer<QProgressDialog> m_pProgress;
    // Meaningful only while m_bRunning is true.
    QElapsedTimer m_started;
    bool m_bRunning = false;
};

CInteractiveOperator g_interactive;
COperator* g_pOperator = nullptr;

} // namespace

COperator& Operator() {
    return g_pOperator ? *g_pOperator : g_interactive;
}

// Only the pointer is kept, so the operator must live until another, or nullptr, is installed.
void SetOperator(COperator* pOperator) {
    g_pOperator = pOperator;
}

// The value -2 is distinct from IDOK and IDCANCEL, so the dialog can tell it from an answer.
int COperator::RunDialog(CDialog&) {
    return kRunByDialog;
}

void COperator::ShowModeless(QDialog& dialog) {
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

bool COperator::Progress(const QString&, qint64, qint64) {
    return true;
}

int AfxMessageBox(const CString& text, UINT nType) {
    return Operator().MessageBox(QString::fromStdString(text), LoadQString(AFX_IDS_APP_TITLE), nType);
}
