/*
 * Builds three hidden print layouts, each placed in twips and converted to pixels with px and
 * pxRect: the flow graph sheet, a two-grid comparison and a pump curve page. Each constructor only
 * creates and places widgets, some with design captions; Form_Load then fills them from Module1
 * and the report window, so it must run after construction. The flow graph sheet takes all its
 * texts and chart data from one FlowGraphSheet value, and its paintEvent rules lines at the same
 * twips the constructor gave the labels. Each chart is flushed as the last step of its load.
 */
#include "PrintSheets.h"

#include "ReportPages.h"
#include "reports/ReportWindow.h"

#include "catalogue/MainWindowLinks.h"
#include "catalogue/Module1.h"
#include "catalogue/UnitsInForce.h"
#include "hydraulics/ui/Commands.h"
#include "platform/NumText.h"
#include "platform/ui/Chart.h"
#include "platform/ui/Named.h"

#include <QLabel>
#include <QPainter>

using platform::named;

namespace reports {

namespace {

// WA_DontShowOnScreen lets the widget lay out and render as if it were shown while nothing appears
// on the screen.
void hiddenPage(QWidget* w)
{
    w->setAttribute(Qt::WA_DontShowOnScreen);
    whiteBackground(w);
}

// Name prefixes of the five table rows, in the same top-to-bottom order as kDesignCaptions and
// tableCells; each cell is named by elementName from its prefix and column index k.
const char* const kTableRows[] = {"lblNozz", "lblCurrentFR", "lblBaselineFR", "lblChangeFR", "lblPerFR"};
// The layout's captions, which the load replaces.
const char* const kDesignCaptions[] = {"No. of Nozzles", "Current Flow Rate(GPM)", "Baseline Flow Rate(GPM)",
                                       "Change In Flow(GPM)", "% Change In Flow(GPM)"};

} // namespace

} // namespace reports

// --- sheet 1 ---

frmPrintFlowGraph::frmPrintFlowGraph(Module1& module, ReportWindow& r, QWidget* parent)
    : QWidget(parent), m(module), m_report(r)
{
    setObjectName(QStringLiteral("frmPrintFlowGraph"));
    setWindowTitle(QStringLiteral("DynamicFLowGraph"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    reports::hiddenPage(this);
    // The fixed size goes through the same px conversion that pxRect gives every child, so the
    // children keep their place relative to the sheet.
    setFixedSize(platform::px(reports::kFlowGraphSheetTwips.width()),
                 platform::px(reports::kFlowGraphSheetTwips.height()));

    named<reports::HeaderPicture>("Picture1", 1, this)->setGeometry(reports::pxRect(480, 960, 1815, 375));
    named<reports::HeaderPicture>("Picture2", 2, this)->setGeometry(reports::pxRect(8160, 840, 2535, 495));
    Label1 = reports::placedLabel(this, QStringLiteral("Label1"), QStringLiteral("Tandril Report"), 3720, 360, 3975,
                                  375, Qt::AlignHCenter);
    QFont title = font();
    title.setPointSizeF(13.5);
    title.setBold(true);
    Label1->setFont(title);
    QFont heading = font();
    heading.setBold(true);
    // The eleven numbers fill SiteFieldsLayout in declaration order, from siteHeadingLeft 600 and
    // headingTop 1440 to firstTop 1800; the drawFieldBlock calls in paintEvent start at that same
    // top of 1800.
    fields.build(this, {600, 1440, 600, 1320, 2160, 3255, 6120, 1200, 7440, 3615, 1800});
    msChartFlowGraph = named<platform::Chart>("msChartFlowGraph", this);
    msChartFlowGraph->setGeometry(reports::pxRect(1440, 3240, 7815, 4335));
    msChartFlowGraph->setTitle(QStringLiteral("Dynamic Flow Graph"));
    // Only axis 0 is titled here; axis 1's title, maximum and divisions come from the sheet at
    // load.
    msChartFlowGraph->setAxisTitle(0, QStringLiteral("Number of Nozzles Operating"));
    lblCurrentPumpPrint = reports::placedLabel(this, QStringLiteral("lblCurrentPumpPrint"), QStringLiteral("Label2"),
                                               480, 7920, 6495, 255);
    lblBaselinePumpPrint = reports::placedLabel(this, QStringLiteral("lblBaselinePumpPrint"), QStringLiteral("Label2"),
                                                480, 8400, 6375, 255);
    Label3 =
        reports::placedLabel(this, QStringLiteral("Label3"), QStringLiteral("Flow Improvement Baseline Vs Current"),
                             4320, 8880, 3375, 255, Qt::AlignHCenter);
    Label3->setFont(heading);
    reports::fitCaption(Label3);
    // Row r's top is 9360 + 240·r twips, so row 4 starts at 10320; value cell k starts at 2640 +
    // 600·k, for example 3240 for k = 1, which is 120 twips right of paintEvent's vertical rule at
    // 2520 + 600·k.
    for (int row = 0; row < 5; ++row) {
        const int top = 9360 + 240 * row;
        lblCaptions[size_t(row)] =
            reports::placedLabel(this, platform::elementName("lblCaptions", row),
                                 QString::fromLatin1(reports::kDesignCaptions[row]), 360, top, 2100);
        for (int k = 0; k < reports::kSheetTableColumns; ++k)
            tableCells[size_t(row)][size_t(k)] =
                reports::placedLabel(this, platform::elementName(reports::kTableRows[row], k), QString(),
                                     2640 + 600 * k, top, 495, 240, Qt::AlignHCenter);
    }
}

void frmPrintFlowGraph::Form_Load()
{
    // Everything the sheet shows is computed once into sheet; the rest of the load only copies it
    // into the chart and labels.
    const reports::FlowGraphSheet sheet = reports::buildFlowGraphSheet(m);
    platform::Chart& c = *msChartFlowGraph;
    c.setChartType(platform::ChartType::Line2D);
    c.setWallBrushStyle(platform::BrushStyle::Solid);
    hydraulics::FlowGraphSeriesMarker(c, 2);
    hydraulics::FlowGraphSeriesMarker(c, 1);
    c.setAxisTitle(1, sheet.axisTitle);
    c.setValueMaximum(1, sheet.axisMaximum);
    c.setDivisionsPerLabel(1, sheet.divisionsPerLabel);
    // Two columns: column 1 takes p[0] and column 2 takes p[1]. Chart rows are 1-based, so point i
    // goes to row i + 1.
    c.setColumnCount(2);
    c.setRowCount(int(sheet.points.size()));
    for (int r = 1; r <= int(sheet.points.size()); ++r) {
        const auto& p = sheet.points[size_t(r - 1)];
        // The last argument is true exactly when the value is -1.0f. The comparison is exact, so
        // only that exact value is flagged.
        c.setData(r, 2, p[1], p[1] == -1.0f);
        c.setData(r, 1, p[0], p[0] == -1.0f);
    }
    // Each row is labelled with its own 1-based number, for example row 3 with "3".
    for (int r = 1; r <= int(sheet.points.size()); ++r) {
        c.setRow(r);
        c.setRowLabel(QString::number(r));
    }
    lblCurrentPumpPrint->setText(m_report.lblCurrentPumpCaption());
    lblBaselinePumpPrint->setText(m_report.lblBaselinePumpCaption());
    // The ten texts go to the labels in order, site first and then report.
    fields.fill(sheet.fields);
    for (int row = 0; row < 5; ++row) {
        // fitCaption runs after each setText because the fit depends on the new text.
        lblCaptions[size_t(row)]->setText(sheet.table.captions[size_t(row)]);
        reports::fitCaption(lblCaptions[size_t(row)]);
        for (int k = 0; k < reports::kSheetTableColumns; ++k) {
            // A value wider than its ruled cell in the font that stands in
            // ("-103.6") is drawn smaller, as the captions are.
            QLabel* cell = tableCells[size_t(row)][size_t(k)];
            // columns is indexed column first and then row, the transpose of tableCells.
            cell->setText(sheet.table.columns[size_t(k)][size_t(row)]);
            reports::fitCaption(cell);
        }
    }
    c.flush();
}

void frmPrintFlowGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Both field blocks start at top 1800, the firstTop given to fields.build, so the rules frame
    // the site and report rows.
    reports::drawFieldBlock(painter, 480, 1800, 5055, 1215, 1920);
    reports::drawFieldBlock(painter, 6000, 1800, 5175, 1215, 7320);
    // A zero-width pen is Qt's cosmetic pen, one device pixel wide whatever the painter's
    // transform.
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(reports::pxRect(240, 9240, 10815, 1455));
    // A line at the top of each row but the first, from 9600 to 10320 twips; the rectangle's own
    // edges close the first and last rows.
    for (int row = 1; row < 5; ++row) {
        const int y = platform::px(9360 + 240 * row);
        painter.drawLine(platform::px(240), y, platform::px(11040), y);
    }
    // One vertical rule before each value column, spanning the table from 9240 to 10680 twips.
    for (int k = 0; k < reports::kSheetTableColumns; ++k) {
        const int x = platform::px(2520 + 600 * k);
        painter.drawLine(x, platform::px(9240), x, platform::px(10680));
    }
}

// --- the comparison for 15 to 40 nozzles ---

frmPrintCompare::frmPrintCompare(Module1& module, QWidget* parent) : QWidget(parent), m(module)
{
    setObjectName(QStringLiteral("frmPrintCompare"));
    setWindowTitle(QStringLiteral("CompareTable"));
    reports::hiddenPage(this);
    flxCompare = named<reports::ReportGridView>("flxCompare", this);
    flxNextCompare = named<reports::ReportGridView>("flxNextCompare", this);
}

void frmPrintCompare::Form_Load()
{
    // The same units flag drives both the flow values and the grid texts.
    const bool us = catalogue::windowShowsUS(m);
    // printedComparisonGrids returns two grids: first goes to flxCompare and second to
    // flxNextCompare.
    reports::PrintedComparison grids = printedComparisonGrids(us, reports::comparisonFlows(m, us));
    flxCompare->setGrid(std::move(grids.first));
    flxNextCompare->setGrid(std::move(grids.second));
}

// --- the pump curve page ---

frmPrintPumpCurve::frmPrintPumpCurve(Module1& module, MainWindowInputs& w, QWidget* parent)
    : QWidget(parent), m(module), m_inputs(w)
{
    setObjectName(QStringLiteral("frmPrintPumpCurve"));
    setWindowTitle(QStringLiteral("PumpCurve"));
    reports::hiddenPage(this);
    setFixedSize(platform::px(reports::kPumpCurvePageTwips.width()),
                 platform::px(reports::kPumpCurvePageTwips.height()));
    lblPumpName =
        reports::placedLabel(this, QStringLiteral("lblPumpName"), QString(), 4440, 840, 4335, 375, Qt::AlignHCenter);
    // The font is built from its family alone, so the pump name is 9.75 point bold Tahoma whatever
    // font the page has.
    QFont bold(QStringLiteral("Tahoma"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    lblPumpName->setFont(bold);
    MSChart2 = named<platform::Chart>("MSChart2", this);
    MSChart2->setGeometry(reports::pxRect(840, 1440, 9855, 8775));
    MSChart2->setTitle(QStringLiteral("Pump Performance Curve"));
}

void frmPrintPumpCurve::Form_Load()
{
    lblPumpName->setText(QStringLiteral("Pump Performance Curve"));
    // DrawPumpCurve fills the chart from the module and the main window's inputs; flush follows
    // it, once the data is complete.
    hydraulics::DrawPumpCurve(m, m_inputs, *MSChart2);
    MSChart2->flush();
}
