// Sheet 1 as laid out: the table's cells keep within their ruled columns.
#include "ResultStore.h"

#include "reports/ReportWindow.h"
#include "reports/ui/PrintSheets.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// What the sheet reads of the main window: the pump captions.
class SheetWindow : public ReportWindow {
public:
    QString lblCurrentPumpCaption() const override { return current; }
    QString lblBaselinePumpCaption() const override { return baseline; }
    platform::TextGrid& currentGrid() override { return m_grid; }
    platform::TextGrid& baselineGrid() override { return m_grid; }

    QString current = QStringLiteral("Current pump");
    QString baseline = QStringLiteral("Baseline pump");

private:
    platform::PlainGrid m_grid{36, 3};
};

// What a label shows, as a reader of the screen is told it: its text as
// written when plain, what its markup leaves when read as markup.
QString shownText(QLabel& label)
{
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&label);
    return read ? read->text(QAccessible::Name) : QString();
}

} // namespace

// The table's cells keep within their ruled columns whatever font stands in
// for the layout's: a value too wide for its cell (a change of -103.6, a
// percent of -99800) is drawn smaller until it fits, as the captions are;
// one that fits keeps the sheet's size.
TEST(FlowGraphSheetLayout, TableValuesShrinkToFitTheirCells)
{
    auto m = resultStore(4, 5, true);
    setFlows(m->sngCurrentGPM, {123.4f, 5, 0.1f, 9.6f});
    setFlows(m->sngBaselineGPM, {227, 108.6f, 99.9f, 12});
    SheetWindow window;
    frmPrintFlowGraph sheet(*m, window);
    sheet.Form_Load();

    const double sheetSize = sheet.font().pointSizeF();
    EXPECT_EQ(sheet.tableCells[3][0]->text(), "-103.6");
    EXPECT_EQ(sheet.tableCells[3][1]->text(), "-103.6");
    EXPECT_EQ(sheet.tableCells[4][2]->text(), "-99800");
    for (int row = 0; row < 5; ++row)
        for (int k = 0; k < reports::kSheetTableColumns; ++k) {
            const QLabel* cell = sheet.tableCells[size_t(row)][size_t(k)];
            SCOPED_TRACE(QStringLiteral("row %1, column %2: \"%3\"").arg(row).arg(k).arg(cell->text()).toStdString());
            const int advance = QFontMetrics(cell->font()).horizontalAdvance(cell->text());
            EXPECT_LE(advance + 2, cell->width()) << "at " << cell->font().pointSizeF() << " points";
            // Centred in the label, the text ends before the next column's rule.
            EXPECT_LE(cell->x() + (cell->width() + advance) / 2, reports::px(3120 + 600 * k));
            EXPECT_GE(cell->font().pointSizeF(), 6.0);
            if (QFontMetrics(sheet.font()).horizontalAdvance(cell->text()) + 2 <= cell->width()) {
                EXPECT_EQ(cell->font().pointSizeF(), sheetSize) << "a text that fits keeps its size";
            }
        }
    EXPECT_LT(sheet.tableCells[3][0]->font().pointSizeF(), sheetSize) << "the fallback font is too wide for -103.6";
}

// A report shows what a site file and the catalogue hold as written: a tag
// in a customer's or a pump's name is never read as markup, on the sheet and
// in the site fields of every report page.
TEST(FlowGraphSheetLayout, ShowsNamesAsWrittenEvenWhereTheyLookLikeMarkup)
{
    auto m = resultStore(4, 5, true);
    SheetWindow window;
    window.current = QStringLiteral("<b>STP</b> 1/3 HP - Current");
    window.baseline = QStringLiteral("Baseline <i>pump");
    frmPrintFlowGraph sheet(*m, window);
    sheet.Form_Load();
    for (QLabel* label : {sheet.lblCurrentPumpPrint, sheet.lblBaselinePumpPrint}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(shownText(*label), label->text());
    }
    EXPECT_EQ(shownText(*sheet.lblCurrentPumpPrint), window.current);

    QWidget page;
    reports::SiteFields fields;
    fields.build(&page, {0, 0, 0, 1000, 1000, 2000, 3000, 1000, 4000, 2000, 240});
    std::array<QString, 10> texts;
    for (size_t k = 0; k < texts.size(); ++k)
        texts[k] = QStringLiteral("<b>Main</b> St. <font color=red>%1</font>").arg(k);
    fields.fill(texts);
    for (size_t k = 0; k < 5; ++k)
        for (QLabel* label : {fields.lblSiteData[k], fields.lblReportData[k]}) {
            SCOPED_TRACE(label->objectName().toStdString());
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_EQ(shownText(*label).toStdString(), label->text().toStdString());
        }
    EXPECT_EQ(fields.lblReportData[4]->text(), texts[9]);
}
