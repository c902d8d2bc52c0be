/*
 * Runs the Calculate, Make Baseline and Back To Baseline commands, the flow-graph point tool tip
 * and the pump-curve drawing on the charts of a CalculationWindow. Calculate and Make Baseline
 * share one path: the pump label is set, runAndDraw has RunSeries compute the series on the
 * Module1 store, lays the rows out anew when RunSeries reports it, and drawSeries then styles the
 * chart and copies that series' column from sngFlowGraphData. Calculate nests Make Baseline while
 * blnAutoBaseline is set, and Back To Baseline restores the inputs before running Make Baseline.
 * The pump curve is read from sngPumpCurveData once BuildPumpCurve has found a pump record.
 */
#include "Commands.h"

#include "platform/NumText.h"
#include "platform/UiServices.h"
#include "platform/ui/Chart.h"

#include <QColor>
#include <algorithm>

namespace hydraulics {

namespace {

// While the series differ, drawSeries paints series 1 green and series 2 red; otherwise these
// colours go by the series drawn and the units flag.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);

// A negative intPlotNozzles counts as 0 rows, so the row loops run zero times.
int plotRows(const Module1& m) { return std::max<int>(m.intPlotNozzles, 0); }

float cellValue(const Module1& m, int row, int column)
{
    // Row 0 and column 0 of the table are never charted; a row past the table, or a column other
    // than 1 or 2, reads as 0.
    if (row < 1 || row >= int(m.sngFlowGraphData.size()) || column < 1 || column > 2)
        return 0.0f;
    return m.sngFlowGraphData[size_t(row)][size_t(column)];
}

// The row that element r of a row index names (r itself beyond the index).
int rowOf(const std::vector<float>& rowIndex, int r) { return r < int(rowIndex.size()) ? int(rowIndex[size_t(r)]) : r; }

// Sets the chart's points of one column from the table.
void chartColumnFromTable(const Module1& m, platform::Chart& c, int column)
{
    // Loops over the chart's own row count, which drawSeries sets just before, not over the
    // table's size.
    for (int r = 1; r <= c.rowCount(); ++r) {
        const float v = cellValue(m, r, column);
        // A stored -1 marks an empty point: it is written with the left-out flag, as
        // FlowGraphUnitsRedraw also does.
        c.setData(r, column, v, v == -1.0f);
    }
}

void drawValueAxis(platform::Chart& c, const ValueAxis& axis)
{
    // Only axis 1, the value axis, is scaled; both series share it.
    c.setValueMaximum(1, axis.maximum);
    c.setDivisionsPerLabel(1, axis.divisionsPerLabel);
}

// The drawing of a series update made on the store.
void drawSeries(const Module1& m, platform::Chart& c, const FlowGraphSeries& g)
{
    const int s = g.series;
    c.setChartType(platform::ChartType::Line2D);
    c.setWallBrushStyle(platform::BrushStyle::Solid);
    FlowGraphSeriesMarker(c, s);
    c.setAxisTitle(1, g.axisTitle);
    drawValueAxis(c, g.axis);
    // The column and row counts must be set before chartColumnFromTable, which loops up to
    // c.rowCount().
    c.setColumnCount(2);
    c.setRowCount(g.rows);
    chartColumnFromTable(m, c, s);
    FlowGraphRowLabels(m, c);
    c.setLabelAlignment(0, platform::LabelHorizontal::Flush, platform::LabelVertical::Top);

    // Example: s = 2, differ false and us true colour series 1 red and series 2 green; with us
    // false, series 2 keeps its colour.
    if (g.differ) {
        c.setSeriesColor(1, kGreen);
        c.setSeriesColor(2, kRed);
    } else if (s == 2) {
        c.setSeriesColor(1, kRed);
        if (g.us)
            c.setSeriesColor(2, kGreen);
    } else {
        c.setSeriesColor(1, kGreen);
        if (!g.us)
            c.setSeriesColor(2, kRed);
    }
}

// A run of Calculate (series 2) or Make Baseline (series 1) on the store,
// drawn on MSChart1: the rows laid out anew when their count changed, then
// the series.
void runAndDraw(Module1& m, CalculationWindow& w, int16_t pumpPosition, int series)
{
    // RunSeries gets the row count last laid out and reports whether the rows need laying out
    // again; that fresh layout clears every point, so the series is drawn after it.
    const SeriesRun run = RunSeries(m, w, pumpPosition, series, w.mintPlottedNozzles());
    if (run.rowsLaidOut)
        FlowGraphEmptyRows(w.MSChart1(), plotRows(m), series == 2 ? m.sngCurrentX : m.sngBaselineX);
    drawSeries(m, w.MSChart1(), run.graph);
}

} // namespace

void cmdCalculate_Click(Module1& m, CalculationWindow& w)
{
    // The guard lives until the command returns, covering the nested Make Baseline.
    platform::HourglassGuard hourglass;
    m.blnGraphEmpty = false;
    const int16_t pumpPosition = int16_t(w.cmbPumps().listIndex());
    FlowGraphPumpLabel(m, w, 2);
    runAndDraw(m, w, pumpPosition, 2);
    // The baseline runs after the current series, so one command draws both; the flag is cleared
    // so that later Calculates leave the baseline alone.
    if (m.blnAutoBaseline) {
        BaseLine_Click(m, w);
        m.blnAutoBaseline = false;
    }
    w.FillCurrentGrid();
    // Fresh results make the values unsaved until the next save.
    m.blnSaved = false;
}

void BaseLine_Click(Module1& m, CalculationWindow& w)
{
    platform::HourglassGuard hourglass;
    m.blnAutoBaseline = false;
    FlowGraphPumpLabel(m, w, 1);
    const int16_t pumpPosition = int16_t(w.cmbPumps().listIndex());
    runAndDraw(m, w, pumpPosition, 1);
    // StoreBaseLine snapshots the inputs as they stand after the run that drew series 1.
    w.StoreBaseLine();
    w.FillBaseLineGrid();
}

void cmdBackToBaseLine_Click(Module1& m, CalculationWindow& w)
{
    // When the settings differ from the snapshot, RestoreBaseLine only shows its message, and the
    // baseline is taken again from the fields as they are.
    w.RestoreBaseLine();
    w.FillBaseLineGrid();
    BaseLine_Click(m, w);
}

void FlowGraphPumpLabel(Module1& /*m*/, CalculationWindow& w, int series)
{
    const QString pump = w.cmbPumps().text();
    if (series == 2)
        w.setLblCurrentPump(QStringLiteral(" Dot Marker - Current(") + pump + QLatin1Char(')'));
    else
        w.setLblBaselinePump(QStringLiteral(" Traingle Marker - Baseline(") + pump + QLatin1Char(')'));
}

void FlowGraphEmptyRows(platform::Chart& c, int rows, const std::vector<float>& rowIndex)
{
    c.setColumnCount(2);
    c.setRowCount(rows);
    // First every point of both columns is left out, then rows 1 to rows are labelled.
    for (int r = 1; r <= c.rowCount(); ++r) {
        c.setData(r, 2, 0.0, true);
        c.setData(r, 1, 0.0, true);
    }
    for (int r = 1; r <= rows; ++r) {
        // Example: rowIndex {0, 1, 3, 5} and rows 5 label rows 1, 3, 5, 4 and 5, since element 4
        // lies beyond the index.
        c.setRow(rowOf(rowIndex, r));
        c.setRowLabel(QString::number(rowOf(rowIndex, r)));
    }
}

void FlowGraphSeriesMarker(platform::Chart& c, int series)
{
    // Any series other than 2 gets triangles.
    c.setSeriesMarker(series, true, kFlowGraphMarkerSize,
                      series == 2 ? platform::MarkerStyle::Dot : platform::MarkerStyle::Triangle, QColor(128, 64, 0));
}

void FlowGraphRowLabels(const Module1& m, platform::Chart& c)
{
    const int P = plotRows(m);
    for (int r = 1; r <= P; ++r) {
        c.setRow(r);
        c.setRowLabel(QString::number(r));
    }
}

void FlowGraphSeriesUpdate(Module1& m, platform::Chart& c, int series)
{
    drawSeries(m, c, UpdateFlowGraphSeries(m, series));
}

void FlowGraphRedraw(Module1& m, platform::Chart& c)
{
    // Unlike drawSeries, both columns are copied and no colours are set, so the series keep those
    // of their last draw.
    const FlowGraphRedrawn g = RedrawFlowGraphTable(m);
    c.setChartType(platform::ChartType::Line2D);
    c.setWallBrushStyle(platform::BrushStyle::Solid);
    FlowGraphSeriesMarker(c, 2);
    c.setAxisTitle(1, g.axisTitle);
    drawValueAxis(c, g.axis);
    c.setColumnCount(2);
    c.setRowCount(g.rows);
    chartColumnFromTable(m, c, 2);
    chartColumnFromTable(m, c, 1);
    FlowGraphRowLabels(m, c);
}

void FlowGraphUnitsRedraw(Module1& m, platform::Chart& c)
{
    // The baseline's largest flow is taken anew before the redraw, whose table and scale come from
    // the store.
    RetakeBaselineLargest(m);
    FlowGraphRedraw(m, c);
    // The cells listed are written after the redraw, so their -1 replaces the values it drew.
    for (const TableCell& cell : LeaveOutEmptyCells(m))
        c.setData(cell.row, cell.column, -1, true);
}

void MSChart1_PointSelected(Module1& m, CalculationWindow& w, int16_t series, int16_t dataPoint)
{
    platform::Chart& c = w.MSChart1();
    // Cleared first, so a point outside the results leaves an empty tool tip.
    c.setToolTip(QString());
    const bool us = w.frmData().optUS();
    // Any series other than 2 shows the baseline values.
    const std::vector<float>& values = series == 2 ? (us ? m.sngCurrentGPMRounded : m.sngCurrentLPMRounded)
                                                   : (us ? m.sngBaselineGPMRounded : m.sngBaselineLPMRounded);
    // The index must fit both the chosen flows and sngNozzleCount.
    if (dataPoint < 0 || dataPoint >= int(values.size()) || dataPoint >= int(m.sngNozzleCount.size()))
        return;
    c.setToolTip(platform::singleToText(m.sngNozzleCount[size_t(dataPoint)]) + QStringLiteral("  ")
                 + platform::singleToText(values[size_t(dataPoint)]));
}

void cmdUpdate_Click(Module1& m, CalculationWindow& w) { DrawPumpCurve(m, w, w.MSChart2()); }

bool DrawPumpCurve(Module1& m, MainWindowInputs& w, platform::Chart& c)
{
    const PumpCurve curve = BuildPumpCurve(m, w);
    // These layout settings are applied even when no pump record matches.
    c.setAutoLayout(false);
    c.setUniformAxis(true);
    if (!curve.found)
        return false;

    // F is both the flow-axis maximum and the row count: F = 3 gives rows 1 to 3, labelled "0",
    // "1" and "2".
    const int F = curve.flowMaximum;
    c.setAxisTitle(1, curve.headTitle);
    c.setAxisTitle(0, curve.flowTitle);
    // The flow axis minimum is set only in US units.
    if (curve.us)
        c.setValueMinimum(0, 0);
    c.setValueMaximum(0, F);
    c.setDivisionsPerLabel(0, curve.flowDivisions);
    c.setDivisionsPerTick(0, curve.flowDivisions);
    c.setValueMaximum(1, curve.headMaximum);
    c.setDivisionsPerLabel(1, curve.headDivisions);
    c.setDivisionsPerTick(1, curve.headDivisions);

    c.setChartType(platform::ChartType::Line2D);
    c.setLabelsAuto(0, false);
    c.setLabelHorizontalAlignment(0, platform::LabelHorizontal::Centred);
    c.setTitle(curve.title);

    c.setColumnCount(1);
    c.setRowCount(F);
    for (int row = 1; row <= c.rowCount(); ++row) {
        // Row r reads table row r - 1, column 1.
        const float v = m.sngPumpCurveData[size_t(row - 1)][1];
        c.setData(row, 1, v, v == -1.0f);
    }
    for (int i = 0; i < F; ++i) {
        c.setRow(i + 1);
        c.setRowLabel(QString::number(i));
    }
    return true;
}

} // namespace hydraulics
