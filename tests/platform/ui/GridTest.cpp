/*
 * Tests two text grids behind one TextGrid interface. PlainGrid is a plain store addressed by row
 * and column. FlexGrid is a table widget where grid row 0 is the horizontal header and grid row r
 * is table row r-1. PlainGrid::copyOf takes the texts out of any TextGrid, so readers such as
 * rowsOneTo35 work on either one. The FlexGrid tests also cover the current cell, cell colours
 * given as BGR numbers, column widths in twips and a picture of every row.
 */
#include "platform/TextGrid.h"
#include "platform/ui/FlexGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <gtest/gtest.h>

using platform::FlexGrid;
using platform::PlainGrid;
using platform::TextGrid;

namespace {
// What a site-file writer or a report does: reads rows 1 to 35 of a grid.
QStringList rowsOneTo35(const TextGrid& g, int col)
{
    QStringList out;
    // Row 0 is the header, so the cells of a 36-row grid are rows 1 to 35.
    for (int r = 1; r <= 35; ++r)
        out << g.TextMatrix(r, col);
    return out;
}
} // namespace

TEST(PlainGrid, HoldsTextsByRowAndColumn)
{
    PlainGrid g(36, 3);
    EXPECT_EQ(g.Rows(), 36);
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.TextMatrix(5, 1), "");
    g.setTextMatrix(0, 0, "Component");
    g.setTextMatrix(35, 2, "last");
    g.setTextMatrix(5, 1, "Hose");
    EXPECT_EQ(g.TextMatrix(0, 0), "Component");
    EXPECT_EQ(g.TextMatrix(35, 2), "last");
    EXPECT_EQ(g.TextMatrix(5, 1), "Hose");
    EXPECT_EQ(g.TextMatrix(5, 2), "") << "a neighbour stays empty";
    // Outside the grid: nothing is read or written.
    g.setTextMatrix(36, 0, "x");
    g.setTextMatrix(1, 3, "x");
    g.setTextMatrix(-1, 0, "x");
    EXPECT_EQ(g.TextMatrix(36, 0), "");
    EXPECT_EQ(g.TextMatrix(1, 3), "");
    EXPECT_EQ(g.TextMatrix(-1, 0), "");
    // A negative row count is held as zero rows, and every read then gives an empty text.
    const PlainGrid none(-2, 3);
    EXPECT_EQ(none.Rows(), 0);
    EXPECT_EQ(none.TextMatrix(0, 0), "");
}

TEST(PlainGrid, TextsOfAFlexGridReadWithoutTheWidget)
{
    FlexGrid grid(36, 3);
    for (int r = 0; r <= 35; ++r)
        for (int c = 0; c < 3; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
    // Read through the TextGrid base, the widget's Rows counts the header too, giving 36.
    const TextGrid& texts = grid;
    EXPECT_EQ(texts.Rows(), 36);
    EXPECT_EQ(texts.Cols(), 3);
    const PlainGrid copy = PlainGrid::copyOf(texts);
    EXPECT_EQ(copy.Rows(), 36);
    EXPECT_EQ(copy.Cols(), 3);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(rowsOneTo35(copy, c), rowsOneTo35(grid, c));
    EXPECT_EQ(copy.TextMatrix(0, 1), "0,1");
    EXPECT_EQ(copy.TextMatrix(35, 2), "35,2");
}

TEST(FlexGrid, RowZeroIsTheHeaderAndTheRestAreCells)
{
    FlexGrid grid(36, 3);
    // rowCount is the table's 35 rows, and Rows adds the header to give 36. So grid row 35 lands
    // in table row 34 and grid row 1 in table row 0.
    EXPECT_EQ(grid.rowCount(), 35);
    EXPECT_EQ(grid.Rows(), 36);
    grid.setTextMatrix(0, 1, "Current");
    grid.setTextMatrix(1, 1, "first");
    grid.setTextMatrix(35, 0, "last");
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), "Current");
    EXPECT_EQ(grid.item(0, 1)->text(), "first");
    EXPECT_EQ(grid.item(34, 0)->text(), "last");
    EXPECT_EQ(grid.TextMatrix(36, 0), "");
    EXPECT_EQ(grid.TextMatrix(1, 3), "");
    // The vertical header must not show while the grid is visible.
    EXPECT_FALSE(grid.verticalHeader()->isVisible() && grid.isVisible());
    EXPECT_FALSE(grid.tabKeyNavigation());
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST(FlexGrid, CurrentCellColourAndEnterCell)
{
    FlexGrid grid(36, 3);
    int entered = 0;
    QObject::connect(&grid, &FlexGrid::enterCell, [&] { ++entered; });
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    grid.setRow(4);
    grid.setCol(2);
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Col(), 2);
    // Grid row 4 is table row 3, one lower because of the header.
    EXPECT_EQ(grid.currentRow(), 3);
    // Both setRow and setCol move the current cell, so enterCell is emitted at least once.
    EXPECT_GE(entered, 1);
    // Rows outside the cells leave the current cell where it is.
    grid.setRow(0);
    grid.setRow(36);
    grid.setCol(3);
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Col(), 2);

    const QColor normal = grid.cellForeColor(4, 2);
    // The number is read as BGR, so its low byte is red and 0x0000FF gives (255, 0, 0). Only the
    // current cell (4, 2) changes.
    grid.setCellForeColor(0x0000FF); // &H000000FF& is red
    EXPECT_EQ(grid.cellForeColor(4, 2), QColor(255, 0, 0));
    EXPECT_EQ(grid.cellForeColor(4, 1), normal);
    grid.setCellForeColor(0);
    EXPECT_EQ(grid.cellForeColor(4, 2), normal);
    // Tracing 0xCC8844: the low byte 0x44 is red, 0x88 is green and the high byte 0xCC is blue.
    EXPECT_EQ(platform::colourFromBgr(0xCC8844), QColor(0x44, 0x88, 0xCC));
}

TEST(FlexGrid, WidthsInTwipsAndAPictureOfEveryRow)
{
    FlexGrid grid(36, 3);
    grid.resize(300, 120);
    grid.setColWidthTwips(0, 1500);
    // 1500 twips shows as 100 pixels, which is 15 twips a pixel. widthTwips is the 300-pixel width
    // times 15, giving 4500.
    EXPECT_EQ(grid.columnWidth(0), 100);
    EXPECT_EQ(grid.colWidthTwips(0), 1500);
    EXPECT_EQ(grid.widthTwips(), 4500);
    grid.setColWidthTwips(1, 3000);
    grid.setColWidthTwips(2, 3000);
    grid.fitColumnsToWidth();
    // The room is the width less the frame on both sides and the vertical scroll bar.
    // fitColumnsToWidth shares this room among the columns.
    const int room = grid.width() - 2 * grid.frameWidth() - grid.verticalScrollBar()->sizeHint().width();
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2), room);
    EXPECT_NEAR(grid.columnWidth(1), grid.columnWidth(2), 2) << "in their proportions";

    grid.show();
    QApplication::processEvents();
    grid.setTopRow(10);
    // Top row 10 is table row 9, and that is the scroll value.
    ASSERT_EQ(grid.verticalScrollBar()->value(), 9);
    const QImage picture = grid.picture();
    int rows = grid.horizontalHeader()->height();
    for (int r = 0; r < grid.rowCount(); ++r)
        rows += grid.rowHeight(r);
    // The picture holds the header and every row, not just the 120-pixel view, plus the frame on
    // both sides.
    EXPECT_EQ(picture.height(), rows + 2 * grid.frameWidth());
    EXPECT_EQ(grid.size(), QSize(300, 120)) << "the grid keeps its size";
    EXPECT_EQ(grid.verticalScrollBar()->value(), 9) << "and its scroll position";
}
