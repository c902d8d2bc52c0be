#pragma once
// The commands of the calculation: Calculate, Make Baseline, Back To
// Baseline, the point tool tip of the Dynamic Flow Graph and Update Graph
// (the pump performance curve), with the graph steps they share. The main
// window connects its buttons and MSChart1's pointSelected signal to these.
// The commands draw on the main window's charts (MSChart1 the flow graph,
// MSChart2 the pump curve); the drawing steps draw on the chart they are
// given, so that a printed sheet can draw the same graph on a chart of its own.
//
// Every number they show is formed on the store by the core
// (hydraulics/FlowGraph.h, hydraulics/PumpCurve.h, the search of
// hydraulics/Search.h); these steps only draw it.

#include "catalogue/Module1.h"
#include "hydraulics/FlowGraph.h"
#include "hydraulics/Hydraulics.h"
#include "hydraulics/PumpCurve.h"
#include "hydraulics/Search.h"
#include "hydraulics/ui/CalculationWindow.h"

#include <cstdint>
#include <vector>

namespace platform {
class Chart;
}

namespace hydraulics {

// Calculate: current results, series 2, the baseline too when blnAutoBaseline
// is set; then FillCurrentGrid; clears blnSaved. Hourglass meanwhile.
void cmdCalculate_Click(Module1& m, CalculationWindow& w);
// Make Baseline: baseline results, series 1, StoreBaseLine, FillBaseLineGrid.
// Nested in Calculate, it restores the default pointer at its own end.
void BaseLine_Click(Module1& m, CalculationWindow& w);
// Back To Baseline: RestoreBaseLine, FillBaseLineGrid, Make Baseline.
void cmdBackToBaseLine_Click(Module1& m, CalculationWindow& w);
// Update Graph: DrawPumpCurve on MSChart2.
void cmdUpdate_Click(Module1& m, CalculationWindow& w);
// The point tool tip: "<nozzles>  <flow>" of the picked point of series 1
// (baseline) or 2 (current) in the units of System Settings; an empty tool
// tip for a point outside the results of the last run.
void MSChart1_PointSelected(Module1& m, CalculationWindow& w, int16_t series, int16_t dataPoint);

// The pump curve on `chart` (BuildPumpCurve: sngPumpCurveData, intIndex).
// Sets the chart's layout settings; when no pump record matches it returns
// false and leaves the rest of the chart as it was.
bool DrawPumpCurve(Module1& m, MainWindowInputs& w, platform::Chart& chart);

// --- steps of the Dynamic Flow Graph ---
// Series 1 is the baseline (triangle markers), series 2 the current results
// (dot markers); the graph has intPlotNozzles rows, row r for r nozzles.
// Calculate, Make Baseline and the System Settings OK draw on MSChart1.

// Size of the markers of both series, in twips.
constexpr int kFlowGraphMarkerSize = 110;

// The pump label of series 2 (lblCurrentPump) or 1 (lblBaselinePump) from
// the pump selected now.
void FlowGraphPumpLabel(Module1& m, CalculationWindow& w, int series);

// Lays out `rows` rows of `chart` anew: two columns, every point left out,
// the rows labelled from rowIndex (element r = r; r itself beyond it).
void FlowGraphEmptyRows(platform::Chart& chart, int rows, const std::vector<float>& rowIndex);

// The series update of Calculate (series 2) or Make Baseline (series 1) after
// its search (UpdateFlowGraphSeries), drawn: markers, value-axis title and
// scale shared with the other series, the series' points from the table, row
// labels, and the colours (green baseline / red current while they differ).
void FlowGraphSeriesUpdate(Module1& m, platform::Chart& chart, int series);

// The redraw of the System Settings OK from the stored results in the units
// now in force (RedrawFlowGraphTable): the series-2 marker, the title and
// shared scale, both series' points and the row labels. Colours, the
// baseline largest flow and the results stay.
void FlowGraphRedraw(Module1& m, platform::Chart& chart);

// The System Settings OK's redraw of the flow graph: the baseline's largest
// flow taken anew in the units in force, FlowGraphRedraw, then every flow of
// 0 in rows 1 to intPlotNozzles (a row a new nozzle count left empty) left
// out of the table and the chart.
void FlowGraphUnitsRedraw(Module1& m, platform::Chart& chart);

// Building blocks of the two above.
// Marker of every point of a series: visible, kFlowGraphMarkerSize, a
// triangle (series 1) or a dot (series 2), fill (128, 64, 0).
void FlowGraphSeriesMarker(platform::Chart& chart, int series);
// Rows 1 to intPlotNozzles labelled "1", "2", ...
void FlowGraphRowLabels(const Module1& m, platform::Chart& chart);

} // namespace hydraulics
