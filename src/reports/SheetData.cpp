/*
 * Turns the store's state into sheet 1's plain data and the ten site field texts. Building the
 * sheet writes back into Module1: the value-axis maximum, and -1 for each zero in columns 1 and 2
 * of the flow-graph table. Later reads of that table therefore see left-out points too.
 */
#include "SheetData.h"

#include "catalogue/Module1.h"
#include "catalogue/UnitsInForce.h"
#include "catalogue/clsSiteProperties.h"
#include "hydraulics/FlowGraph.h"

#include <algorithm>

namespace reports {

std::array<QString, 10> siteFieldTexts(const clsSiteProperties* p)
{
    std::array<QString, 10> texts;
    // A null pointer also leaves all ten texts empty.
    if (p && p->blnPrintFields)
        texts = {p->strCustomerName, p->strCustomerContact, p->strSiteDescription,
                 p->strAddress1,     p->strAddress2,        p->strGeneratedBy,
                 p->strDate,         p->strContact,         p->strEmail,
                 p->strPhone};
    return texts;
}

FlowGraphSheet buildFlowGraphSheet(Module1& m)
{
    FlowGraphSheet sheet;
    // The axis title and flows follow the settings' units; the table below follows the window's
    // units (windowShowsUS), which can differ.
    const bool units = catalogue::settingsSayUS(m);
    sheet.axisTitle = units ? QStringLiteral(" GPM per Nozzle ") : QStringLiteral(" LPM per Nozzle ");
    const std::vector<float>& scanned = units ? m.sngCurrentGPM : m.sngCurrentLPM;
    const int n = m.intNozzlesEntered;
    const hydraulics::ValueAxis axis =
        hydraulics::FlowGraphValueAxis(hydraulics::FlowGraphSharedLargest(m, scanned, n));
    sheet.axisMaximum = axis.maximum;
    m.dblFlowAxisMax = sheet.axisMaximum;
    sheet.divisionsPerLabel = axis.divisionsPerLabel;

    const int rows = std::max<int>(m.intPlotNozzles, 0);
    sheet.points.assign(size_t(rows), {-1.0f, -1.0f});
    // Store row r becomes point r-1, and row 0 is never read. Points past the table's end stay
    // {-1,-1}: with intPlotNozzles 3 and a table of size 3, only points 0 and 1 are filled.
    for (int r = 1; r <= rows && size_t(r) < m.sngFlowGraphData.size(); ++r) {
        auto& row = m.sngFlowGraphData[size_t(r)];
        if (row[2] == 0.0f)
            row[2] = -1.0f;
        if (row[1] == 0.0f)
            row[1] = -1.0f;
        sheet.points[size_t(r - 1)] = {row[1], row[2]};
    }

    const bool us = catalogue::windowShowsUS(m);
    sheet.table = flowGraphSheetTable(n, us, comparisonFlows(m, us));
    sheet.fields = siteFieldTexts(m.objSiteProperties.get());
    return sheet;
}

} // namespace reports
