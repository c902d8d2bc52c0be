#pragma once
// The printed sheets' data as plain values: the site and report fields the
// sheets and preview page 1 show, and sheet 1 (the flow graph, its axis and
// the flow improvement table) with what building it writes back into the
// store. The layouts in ui/ only draw them.

#include "FlowComparison.h"

#include <QString>
#include <array>
#include <vector>

class Module1;
class clsSiteProperties;

namespace reports {

// The ten value texts of the site and report fields in label order: the
// site properties when blnPrintFields is set, otherwise all empty.
std::array<QString, 10> siteFieldTexts(const clsSiteProperties* properties);

// Sheet 1 as plain data. Building it writes back what the sheet's load
// stores: sngCurrentMaxFlow the largest current flow of counts 1 to N in the
// units of the settings, dblFlowAxisMax the value-axis maximum, then every 0
// of the flow-graph table becomes -1 (a point left out).
struct FlowGraphSheet {
    QString axisTitle;
    float axisMaximum = 0;
    int divisionsPerLabel = 0;
    // Chart rows 1 to intPlotNozzles: [0] baseline, [1] current; -1 is a
    // point left out.
    std::vector<std::array<float, 2>> points;
    SheetTable table;
    std::array<QString, 10> fields;
};
FlowGraphSheet buildFlowGraphSheet(Module1& m);

} // namespace reports
