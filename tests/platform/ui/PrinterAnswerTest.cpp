// The test services' printer dialog sends every print to a PDF file, so no
// test can reach a real printer.
#include "FakeUiServices.h"
#include "TestFolder.h"
#include "WhenShown.h"

#include "platform/ui/QtUiServices.h"
#include "platform/ui/UiDialogs.h"

#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

TEST(PrinterAnswer, YesPrintsToAPdfFileAndNoLeavesThePrinterAlone)
{
    FakeUiServices fake;
    fake.printerAnswers = {true, false};
    {
        QPrinter printer;
        ASSERT_TRUE(platform::dialogs().printerDialog(printer));
        EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
        ASSERT_EQ(fake.printedFiles.size(), 1u);
        EXPECT_EQ(printer.outputFileName(), fake.printedFiles[0]);
        QPainter painter;
        ASSERT_TRUE(painter.begin(&printer));
        painter.drawText(100, 100, QStringLiteral("page"));
        painter.end();
        EXPECT_TRUE(QFile(fake.printedFiles[0]).size() > 0);
    }
    QPrinter declined;
    declined.setOutputFileName(QString());
    const auto before = declined.outputFormat();
    EXPECT_FALSE(platform::dialogs().printerDialog(declined));
    EXPECT_EQ(declined.outputFormat(), before);
    EXPECT_EQ(fake.printedFiles.size(), 1u);
    EXPECT_FALSE(platform::dialogs().printerDialog(declined)) << "no answer left: cancel";
}

TEST(PrinterAnswer, ATestChoosesWhereThePdfGoes)
{
    TestFolder dir;
    FakeUiServices fake;
    fake.printFile = dir.file("report.pdf");
    fake.printerAnswers = {true};
    QPrinter printer;
    ASSERT_TRUE(platform::dialogs().printerDialog(printer));
    EXPECT_EQ(printer.outputFileName(), dir.file("report.pdf"));
}

// The program's own printer dialog offers only what the print commands do:
// they print their whole document, so there is no page range, selection or
// current page to choose, on the options' full panel either. The dialog is
// looked at and cancelled; the printer it was given prints to a file, so
// nothing can reach a real printer.
TEST(PrinterAnswer, TheDialogOffersNoPartOfTheDocument)
{
    TestFolder dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.file("never.pdf"));

    QAbstractPrintDialog::PrintDialogOptions options;
    QStringList offered; // choices of a part of the document the user could make
    const WhenShown<QPrintDialog> look([&](QPrintDialog& dialog) {
        options = dialog.options();
        // The full panel, as "Options >>" opens it.
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text().remove('&').startsWith("Options"))
                button->click();
        runUntilIdle();
        for (QRadioButton* choice : dialog.findChildren<QRadioButton*>()) {
            const QString text = choice->text().remove('&');
            if ((text.startsWith("Pages") || text == "Selection" || text == "Current Page")
                && choice->isVisibleTo(&dialog) && choice->isEnabled())
                offered << text;
        }
        dialog.reject();
    });
    platform::QtUiServices services;
    EXPECT_FALSE(services.printerDialog(printer)) << "cancelled";

    ASSERT_EQ(look.shown(), 1);
    EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintPageRange));
    EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintSelection));
    EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintCurrentPage));
    EXPECT_TRUE(options.testFlag(QAbstractPrintDialog::PrintToFile)) << "a PDF file stays on offer";
    EXPECT_TRUE(offered.isEmpty()) << offered.join(", ").toStdString();
    EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
    EXPECT_FALSE(QFile::exists(dir.file("never.pdf")));
}
