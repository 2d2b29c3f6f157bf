// Printing the document to a PDF file, with no printer at all.
#include "DocumentFixture.h"

#include "platform/Print.h"
#include "resources/resource.h"

#include <QProcess>
#include <Qsci/qsciprinter.h>

namespace {

// Has pdftotext write to standard output (the "-" argument) and decodes it as UTF-8. A tool that
// does not start or takes over 30 seconds gives a marker text, so a failed check shows that rather
// than an empty string.
QString PdfText(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {pdf, "-"});
    if (!pdftotext.waitForFinished(30000))
        return "<pdftotext failed>";
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}
} // namespace

TEST_F(DocumentTest, PrintToPdfHoldsTheText) {
    // The two bytes C3 A9 are one accented letter in UTF-8, so the test also covers text outside
    // ASCII on its way into the PDF.
    Open(Write("page.html", "<HTML>\r\n<P>Caf\xC3\xA9 au lait</P>\r\n</HTML>\r\n"));
    QsciPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path("direct.pdf"));
    ASSERT_TRUE(PrintView(*view, printer));
    const QString text = PdfText(Path("direct.pdf"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("<P>Caf\xC3\xA9 au lait</P>"))) << text.toStdString();
}

TEST_F(DocumentTest, PrintAndPreviewCommands) {
    Open(Write("page.html", "opening line\nsecond line\n"));
    // The path answers for the Print dialog, so it has to be set before the command runs.
    op.pdfPath = Path("command.pdf");
    view->OnCmdMsg(ID_FILE_PRINT);
    EXPECT_TRUE(PdfText(op.pdfPath).contains("second line"));
    EXPECT_TRUE(op.messages.isEmpty());

    op.pdfPath = Path("preview.pdf");
    view->OnCmdMsg(ID_FILE_PRINT_PREVIEW);
    EXPECT_TRUE(PdfText(op.pdfPath).contains("opening line")) << PdfText(op.pdfPath).toStdString();

    op.pdfPath.clear(); // the Print dialog cancelled: nothing printed
    view->OnCmdMsg(ID_FILE_PRINT);
    EXPECT_TRUE(op.messages.isEmpty());
}

TEST_F(DocumentTest, PrintToAPathThatCannotBeWrittenSaysWhy) {
    Open(Write("page.html", "some text\n"));
    // The folder is never created, so opening the output fails with this reason for any user, root
    // included.
    op.pdfPath = Path("missing folder/out.pdf");
    view->OnCmdMsg(ID_FILE_PRINT);
    // Stops the test here if there is no message, since the next check indexes the list.
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_TRUE(op.messages[0].contains("Cannot print page.html") && op.messages[0].contains("out.pdf") &&
                op.messages[0].contains("No such file or directory"))
        << op.messages[0].toStdString();
}
