// Sheet 1 as laid out: the table's cells keep within their ruled columns.
#include "ResultStore.h"

#include "reports/ReportWindow.h"
#include "reports/ui/PrintSheets.h"

#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// What the sheet reads of the main window: the pump captions.
class SheetWindow : public ReportWindow {
public:
    QString lblCurrentPumpCaption() const override { return QStringLiteral("Current pump"); }
    QString lblBaselinePumpCaption() const override { return QStringLiteral("Baseline pump"); }
    platform::TextGrid& currentGrid() override { return m_grid; }
    platform::TextGrid& baselineGrid() override { return m_grid; }

private:
    platform::PlainGrid m_grid{36, 3};
};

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
