#pragma once
// Printing the text of an edit view: Print, Print Preview and the application's Print Setup, on one
// printer object whose settings last for the session. Printing to a PDF file needs no printer.
class CEditView;
class QsciPrinter;

// The application's printer settings, shared by every document.
QsciPrinter& AppPrinter();
// Print Setup (57606), an application command: the page and printer settings.
void OnFilePrintSetup();
// Print (57607) and Print Preview (57608) on the view.
void AttachPrinting(CEditView& view);
// Print and Print Preview of a view.
void OnFilePrint(CEditView& view);
void OnFilePrintPreview(CEditView& view);
// Prints the view's text (or its selected lines, when the printer's range says so) on printer.
// False when printing failed.
bool PrintView(CEditView& view, QsciPrinter& printer);
