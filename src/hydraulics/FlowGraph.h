#pragma once
// The Dynamic Flow Graph's numbers, formed on the store: the results of a
// run of Calculate (series 2) or Make Baseline (series 1) rounded as the
// graph and the grids show them, the flow-graph table (sngFlowGraphData:
// rows 1 to intPlotNozzles, column 1 the baseline, column 2 the current
// flows, -1 a point left out), the largest flows and the value axis they
// share. Each step writes back what it stores and returns what a chart is
// given as plain values; the drawing is ui/Commands.h's.

#include "catalogue/Module1.h"
#include "hydraulics/MainWindowInputs.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace hydraulics {

// The value axis of the flow graph scaled for a largest flow: maximum
// GetAxisMaximum(largest) as a single, divisions per label a fifth of it.
struct ValueAxis {
    float maximum = 0;
    int divisionsPerLabel = 0;
};
ValueAxis FlowGraphValueAxis(float largestFlow);

// The largest current flow of counts 1 to `last`, kept in sngCurrentMaxFlow,
// or the baseline's largest when that is larger: the flow both series'
// common scale is taken from.
float FlowGraphSharedLargest(Module1& m, const std::vector<float>& current, int last);

// Rounds results 0 to N to one decimal in place and derives the litres from
// the rounded gallons; the rounded copies are made anew for 0 to N.
void RoundResults(std::vector<float>& gpm, std::vector<float>& lpm, std::vector<float>& gpmRounded,
                  std::vector<float>& lpmRounded, int N);

// What a series update gives its chart. Writing it back stored the series'
// largest flow (sngCurrentMaxFlow or sngBaselineMaxFlow), dblFlowAxisMax
// and the series' table column.
struct FlowGraphSeries {
    int series = 2;     // 1 baseline, 2 current
    bool us = true;     // the settings' units: the GPM results, else the LPM
    QString axisTitle;  // " GPM per Nozzle " for series 2, "GPM per Nozzle" for 1
    ValueAxis axis;     // shared with the other series
    int rows = 0;       // intPlotNozzles
    bool differ = true; // some row of 1 to rows differs from the other series
};

// The series update of series 2 (Calculate) or 1 (Make Baseline) after its
// search: the largest flow of the counts the series' last run solved, the
// scale shared with the other series, the table column (rows 1 to
// intPlotNozzles, a flow of 0 left out).
FlowGraphSeries UpdateFlowGraphSeries(Module1& m, int series);

// What Calculate (series 2) or Make Baseline (series 1) computes, on the
// store, in order: the series' row index (sngCurrentX or sngBaselineX,
// element i = i); when `plotted` (the row count the window last laid out)
// differs from intPlotNozzles, both table columns of the rows cleared, then
// plotted = intPlotNozzles; Calculate's nozzle counts anew; the search of
// counts 1 to txtNoOfNozzle; the rounding; the series update.
struct SeriesRun {
    bool rowsLaidOut = false; // the row count changed: the chart's rows are laid out anew
    FlowGraphSeries graph;
};
SeriesRun RunSeries(Module1& m, MainWindowInputs& w, int16_t pumpPosition, int series, int16_t& plotted);

// What the System Settings OK's redraw gives its chart, from the stored
// results in the units now in force: both table columns (rows placed by
// sngCurrentX/sngBaselineX, 0 counted as row 1), sngCurrentMaxFlow over rows
// 1 to intPlotNozzles and the shared scale (dblFlowAxisMax stays).
struct FlowGraphRedrawn {
    bool us = true;
    QString axisTitle; // "GPM per Nozzle" or "LPM per Nozzle"
    ValueAxis axis;
    int rows = 0;
};
FlowGraphRedrawn RedrawFlowGraphTable(Module1& m);

// The units redraw's first step: the baseline's largest flow of rows 1 to
// intPlotNozzles taken anew in the units now in force, so that the shared
// scale compares like with like after a units switch.
void RetakeBaselineLargest(Module1& m);

// The units redraw's last step: every flow of 0 in rows 1 to intPlotNozzles
// (a row a new nozzle count left empty) becomes -1; returns those cells,
// row by row, column 1 before 2.
struct TableCell {
    int row = 0;
    int column = 0;
};
std::vector<TableCell> LeaveOutEmptyCells(Module1& m);

} // namespace hydraulics
