// The printer side of the scripted UI services, for the programs that
// print: a printer dialog answered yes sends the print to a PDF file with
// the copies, collation and page order the script gives.
#include "FakeUiServices.h"

#include <QPrinter>

namespace {

void printToPdf(QPrinter& printer, const FakeUiServices& script, const QString& file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setCopyCount(script.printCopies);
    printer.setCollateCopies(script.printCollate);
    printer.setPageOrder(script.printReverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
}

// Set before main runs, so that every fake of the program prints.
const bool g_printing = (FakeUiServices::preparePrinter = &printToPdf, true);

} // namespace
