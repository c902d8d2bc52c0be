// The printer side of the scripted UI services, for the programs that
// print: a printer dialog answered yes sends the print to a PDF file (or to
// a named queue that writes nowhere) with the copies, collation and page
// order the script gives.
#include "FakeUiServices.h"

#include <QPrintEngine>
#include <QPrinter>

namespace {

void printToPdf(QPrinter& printer, const FakeUiServices& script, const QString& file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(script.printToFile ? file : QString());
    // Qt takes the name only of a queue it knows; its PDF engine keeps any.
    if (!script.printQueue.isEmpty())
        printer.printEngine()->setProperty(QPrintEngine::PPK_PrinterName, script.printQueue);
    printer.setCopyCount(script.printCopies);
    printer.setCollateCopies(script.printCollate);
    printer.setPageOrder(script.printReverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
}

// Set before main runs, so that every fake of the program prints.
const bool g_printing = (FakeUiServices::preparePrinter = &printToPdf, true);

} // namespace
