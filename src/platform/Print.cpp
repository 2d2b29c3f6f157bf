/*
 * Prints and previews an edit view through one QsciPrinter shared by the whole program, so choices
 * made in Print Setup hold for later prints and previews. The dialogs come from the Operator, and
 * PrintView does the drawing for both paths. Failures of a real print are shown in a message box;
 * the preview reports none.
 */
#include "platform/Print.h"

#include "platform/Document.h"
#include "platform/EditView.h"
#include "platform/Operator.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"
#include "resources/resource.h"

#include <Qsci/qsciprinter.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {
// Both values go into one arg call, so a "%2" inside a document title is not taken for a place
// marker.
void ReportFailure(CEditView& view, const QString& reason) {
    const QString name = view.GetDocument() ? view.GetDocument()->GetTitle() : QString();
    AfxMessageBox(LoadQString(IDS_PRINT_FAILED).arg(name, reason).toStdString(), MB_OK | MB_ICONEXCLAMATION);
}

// Why printing into this file cannot work, or empty when it can: Qt's PDF output would otherwise end
// without a page and without a word.
QString PdfFileProblem(const QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return {};
    // Opening for writing creates the file or empties an existing one, so this may run only once
    // the user has accepted the dialog.
    QFile file(printer.outputFileName());
    if (!file.open(QIODevice::WriteOnly))
        return QDir::toNativeSeparators(file.fileName()) + ": " + file.errorString();
    return {};
}
} // namespace

QsciPrinter& AppPrinter() {
    // Made on first use and gone before the application object is, with the print engines it uses.
    static QsciPrinter* pPrinter = [] {
        auto* p = new QsciPrinter;
        qAddPostRoutine([] { delete &AppPrinter(); });
        return p;
    }();
    return *pPrinter;
}

void AttachPrinting(CEditView& view) {
    view.OnCommand(ID_FILE_PRINT, [&view] { OnFilePrint(view); });
    view.OnCommand(ID_FILE_PRINT_PREVIEW, [&view] { OnFilePrintPreview(view); });
}

void OnFilePrintSetup() {
    Operator().ChoosePrinter(AppPrinter(), true);
}

bool PrintView(CEditView& view, QsciPrinter& printer) {
    if (view.GetDocument())
        printer.setDocName(view.GetDocument()->GetTitle());
    // The value -1 for both lines prints the whole document.
    int nFromLine = -1;
    int nToLine = -1;
    // QsciPrinter's own printRange hides QPrinter's getter of that name, hence the cast.
    if (static_cast<QPrinter&>(printer).printRange() == QPrinter::Selection && view.hasSelectedText()) {
        int nLineTo = 0;
        int nIndex = 0;
        view.getSelection(&nFromLine, &nIndex, &nLineTo, &nIndex);
        nToLine = nLineTo;
    }
    return printer.printRange(&view, nFromLine, nToLine) != 0;
}

void OnFilePrint(CEditView& view) {
    QsciPrinter& printer = AppPrinter();
    if (!Operator().ChoosePrinter(printer, false))
        return;
    // Checked after the dialog, since the output file may be chosen there.
    if (const QString problem = PdfFileProblem(printer); !problem.isEmpty()) {
        ReportFailure(view, problem);
        return;
    }
    if (!PrintView(view, printer))
        ReportFailure(view, LoadQString(IDS_PRINTER_REFUSED));
}

void OnFilePrintPreview(CEditView& view) {
    QsciPrinter& printer = AppPrinter();
    Operator().ShowPrintPreview(printer, [&view](QPrinter* pPrinter) {
        // The preview hands the printer back as a plain QPrinter, while PrintView needs the
        // QsciPrinter.
        if (auto* pSci = dynamic_cast<QsciPrinter*>(pPrinter))
            PrintView(view, *pSci);
    });
}
