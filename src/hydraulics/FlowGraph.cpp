/*
 * Turns the per-count flows a run leaves in the store into the flow-graph table, the largest flows
 * and the shared value axis. RunSeries is the calculation path: it lays out the series' row index,
 * clears the table when the row count changed, solves and rounds the counts, then fills its column
 * through UpdateFlowGraphSeries. A units switch runs RetakeBaselineLargest, RedrawFlowGraphTable
 * and LeaveOutEmptyCells in that order. Reads through at() and writes through cell() are bounded,
 * so indexes outside the stored vectors read as 0 and writes to them are dropped.
 */
#include "FlowGraph.h"

#include "catalogue/SharedServices.h"
#include "catalogue/UnitConversion.h"
#include "catalogue/UnitsInForce.h"
#include "hydraulics/Search.h"
#include "platform/NumText.h"

#include <algorithm>

namespace hydraulics {

namespace {

// Gives 0 for a negative index or one past the end, so a results vector shorter than the row count
// reads as zero flows.
float at(const std::vector<float>& v, int i) { return i >= 0 && i < int(v.size()) ? v[size_t(i)] : 0.0f; }

// A negative intPlotNozzles counts as 0, so loops over rows 1 to P then run zero times.
int plotRows(const Module1& m) { return std::max<int>(m.intPlotNozzles, 0); }

// A cell of the flow-graph table (rows 1 to P, columns 1 and 2); writes to a
// row the table does not hold go nowhere.
float* cell(Module1& m, int row, int column)
{
    // Row 0 is never addressable, and the row bound is the table's real size rather than
    // intPlotNozzles.
    if (row < 1 || row >= int(m.sngFlowGraphData.size()) || column < 1 || column > 2)
        return nullptr;
    return &m.sngFlowGraphData[size_t(row)][size_t(column)];
}

// The row that element r of a row index names (r itself beyond the index).
int rowOf(const std::vector<float>& rowIndex, int r) { return r < int(rowIndex.size()) ? int(rowIndex[size_t(r)]) : r; }

void setRowIndexes(Module1& m, std::vector<float>& x)
{
    const int P = plotRows(m);
    // Element i names row i for 0 to P, as far as the index holds elements; elements past P keep
    // their old values.
    for (int i = 0; i <= P && i < int(x.size()); ++i)
        x[size_t(i)] = float(i);
}

void clearRows(Module1& m, const std::vector<float>& rowIndex)
{
    const int P = plotRows(m);
    // In RunSeries this runs right after setRowIndexes, so each r names row r and rows 1 to P of
    // both columns are zeroed.
    for (int r = 1; r <= P; ++r) {
        if (float* v = cell(m, rowOf(rowIndex, r), 2))
            *v = 0.0f;
        if (float* v = cell(m, rowOf(rowIndex, r), 1))
            *v = 0.0f;
    }
}

} // namespace

ValueAxis FlowGraphValueAxis(float largestFlow)
{
    const float M = float(catalogue::GetAxisMaximum(largestFlow));
    // Divisions per label are a fifth of the maximum, 0 when toInt16 gives no value; a maximum of
    // 50 gives 10.
    return {M, platform::toInt16(float(double(M) / 5.0)).value_or(0)};
}

float FlowGraphSharedLargest(Module1& m, const std::vector<float>& current, int last)
{
    float largest = 0.0f;
    for (int i = 1; i <= last; ++i)
        if (at(current, i) > largest)
            largest = at(current, i);
    m.sngCurrentMaxFlow = largest;
    // The current largest is stored even when the baseline's wins: current flows 12.5 and 14.0
    // with a baseline largest of 16.0 store 14.0 and return 16.0.
    return m.sngBaselineMaxFlow > largest ? m.sngBaselineMaxFlow : largest;
}

void RoundResults(std::vector<float>& gpm, std::vector<float>& lpm, std::vector<float>& gpmRounded,
                  std::vector<float>& lpmRounded, int N)
{
    // The copies are resized and zeroed first, so entries beyond the end of gpm or lpm stay 0.
    gpmRounded.assign(size_t(N + 1), 0.0f);
    lpmRounded.assign(size_t(N + 1), 0.0f);
    for (int i = 0; i <= N; ++i) {
        if (i < int(gpm.size())) {
            gpm[size_t(i)] = float(platform::roundHalfEven1(gpm[size_t(i)]));
            gpmRounded[size_t(i)] = gpm[size_t(i)];
        }
        if (i < int(lpm.size())) {
            // Litres come from the already rounded gallons and are rounded again; at() gives 0
            // here when gpm is shorter than lpm.
            lpm[size_t(i)] = float(double(at(gpm, i)) * kGpmToLpm);
            lpm[size_t(i)] = float(platform::roundHalfEven1(lpm[size_t(i)]));
            lpmRounded[size_t(i)] = lpm[size_t(i)];
        }
    }
}

FlowGraphSeries UpdateFlowGraphSeries(Module1& m, int series)
{
    FlowGraphSeries g;
    const int s = series == 2 ? 2 : 1;
    g.series = s;
    const bool us = catalogue::settingsSayUS(m);
    g.us = us;
    const std::vector<float>& current = us ? m.sngCurrentGPM : m.sngCurrentLPM;
    const std::vector<float>& baseline = us ? m.sngBaselineGPM : m.sngBaselineLPM;
    const std::vector<float>& own = s == 2 ? current : baseline;
    const std::vector<float>& other = s == 2 ? baseline : current;
    if (s == 2)
        g.axisTitle = us ? QStringLiteral(" GPM per Nozzle ") : QStringLiteral(" LPM per Nozzle ");
    else
        g.axisTitle = us ? QStringLiteral("GPM per Nozzle") : QStringLiteral("LPM per Nozzle");

    // The largest flow of the counts solved by this series' last run; both
    // series share the larger scale.
    const int N = int((s == 2 ? m.sngCurrentGPMRounded : m.sngBaselineGPMRounded).size()) - 1;
    // N is the rounded copy's size minus one, so a series never run has N = -1, the loop is
    // skipped and its own largest is 0.
    float largest = 0.0f;
    for (int i = 1; i <= N; ++i)
        if (at(own, i) > largest)
            largest = at(own, i);
    (s == 2 ? m.sngCurrentMaxFlow : m.sngBaselineMaxFlow) = largest;
    // The other series' largest is its stored value from its own last update, not recomputed.
    const float otherLargest = s == 2 ? m.sngBaselineMaxFlow : m.sngCurrentMaxFlow;
    if (otherLargest > largest)
        largest = otherLargest;
    g.axis = FlowGraphValueAxis(largest);
    m.dblFlowAxisMax = g.axis.maximum;

    const int P = plotRows(m);
    g.rows = P;
    int equalRows = 0;
    for (int r = 1; r <= P; ++r) {
        // A zero flow becomes -1 so the chart leaves that point out; rows the table lacks are
        // skipped.
        if (float* v = cell(m, r, s)) {
            *v = at(own, r);
            if (*v == 0.0f)
                *v = -1.0f;
        }
        // Compares the raw flows, not the table cells; with P = 0 nothing is counted and differ is
        // false.
        if (at(own, r) == at(other, r))
            ++equalRows;
    }
    g.differ = equalRows < P;
    return g;
}

SeriesRun RunSeries(Module1& m, MainWindowInputs& w, int16_t pumpPosition, int series, int16_t& plotted)
{
    const bool current = series == 2;
    std::vector<float>& rowIndex = current ? m.sngCurrentX : m.sngBaselineX;
    SeriesRun run;
    setRowIndexes(m, rowIndex);
    const int P = plotRows(m);
    // A change of row count, e.g. from 8 to 10, clears the table and flags rowsLaidOut; plotted is
    // updated either way.
    if (plotted != P) {
        clearRows(m, rowIndex);
        run.rowsLaidOut = true;
    }
    plotted = int16_t(P);
    // Only Calculate resets the counts, to two zero elements; SolveOperatingPoints grows them as
    // it solves.
    if (current)
        m.sngNozzleCount.assign(2, 0.0f);
    std::vector<float>& gpm = current ? m.sngCurrentGPM : m.sngBaselineGPM;
    std::vector<float>& lpm = current ? m.sngCurrentLPM : m.sngBaselineLPM;
    // N, the number of counts solved, sizes the rounded copies, which UpdateFlowGraphSeries reads
    // back as this series' count.
    const int16_t N = SolveOperatingPoints(m, w, pumpPosition, gpm, lpm);
    RoundResults(gpm, lpm, current ? m.sngCurrentGPMRounded : m.sngBaselineGPMRounded,
                 current ? m.sngCurrentLPMRounded : m.sngBaselineLPMRounded, N);
    run.graph = UpdateFlowGraphSeries(m, series);
    return run;
}

FlowGraphRedrawn RedrawFlowGraphTable(Module1& m)
{
    FlowGraphRedrawn g;
    const bool us = catalogue::settingsSayUS(m);
    g.us = us;
    const std::vector<float>& current = us ? m.sngCurrentGPM : m.sngCurrentLPM;
    const std::vector<float>& baseline = us ? m.sngBaselineGPM : m.sngBaselineLPM;
    g.axisTitle = us ? QStringLiteral("GPM per Nozzle") : QStringLiteral("LPM per Nozzle");

    const int P = plotRows(m);
    g.rows = P;
    g.axis = FlowGraphValueAxis(FlowGraphSharedLargest(m, current, P));

    for (int i = 1; i <= P; ++i) {
        // A row index of 0, including one read past the index's end, places the count in row 1.
        int cr = int(at(m.sngCurrentX, i));
        if (cr == 0)
            cr = 1;
        if (float* v = cell(m, cr, 2))
            *v = at(current, i);
        int br = int(at(m.sngBaselineX, i));
        if (br == 0)
            br = 1;
        if (float* v = cell(m, br, 1))
            *v = at(baseline, i);
        // Only row cr is checked for zeros here, in both columns; zero baseline cells in other
        // rows are left for LeaveOutEmptyCells.
        for (int col : {2, 1})
            if (float* v = cell(m, cr, col); v && *v == 0.0f)
                *v = -1.0f;
    }
    return g;
}

void RetakeBaselineLargest(Module1& m)
{
    const bool us = catalogue::settingsSayUS(m);
    const std::vector<float>& baseline = us ? m.sngBaselineGPM : m.sngBaselineLPM;
    float largest = 0;
    for (int i = 1; i <= m.intPlotNozzles && i < int(baseline.size()); ++i)
        largest = std::max(largest, baseline[size_t(i)]);
    m.sngBaselineMaxFlow = largest;
}

std::vector<TableCell> LeaveOutEmptyCells(Module1& m)
{
    // A flow of 0 is no point, in whichever row it landed (after a new nozzle
    // count every baseline flow lands in row 1).
    std::vector<TableCell> cells;
    // Cells already -1 or holding a flow are untouched, so a second run returns no cells.
    for (int r = 1; r <= m.intPlotNozzles && r < int(m.sngFlowGraphData.size()); ++r) {
        for (int col : {1, 2}) {
            if (m.sngFlowGraphData[size_t(r)][size_t(col)] == 0) {
                m.sngFlowGraphData[size_t(r)][size_t(col)] = -1;
                cells.push_back({r, col});
            }
        }
    }
    return cells;
}

} // namespace hydraulics
