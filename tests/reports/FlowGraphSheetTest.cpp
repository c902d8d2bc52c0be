// Sheet 1 as plain data: the flow graph's axis and points from the result
// arrays, what building it writes back into the store, the flow improvement
// table and the site fields.
#include "ResultStore.h"

#include "catalogue/MainWindowLinks.h"
#include "reports/SheetData.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

using reports::buildFlowGraphSheet;
using reports::FlowGraphSheet;

// Only the flow array in the configuration's units is scanned, so US cases find 9.6 and metric
// ones 36.3. The axis covers the larger of that maximum and the baseline maximum: 9.6 against 12
// gives 25, 36.3 against 12 gives 50, and zero flows still give 10. In every case the divisions
// per label are a fifth of the axis.
TEST(FlowGraphSheet, AxisFromTheLargestFlowInTheSettingsUnits)
{
    const struct {
        bool usUnits;
        std::vector<float> gpm, lpm; // elements 1..
        float baselineMax;
        const char* title;
        float currentMax, axis;
        int divisions;
    } cases[] = {
        // Element 5 lies beyond the 4 nozzles entered and is not scanned.
        {true, {5, 9.6f, 7, 3, 50}, {18.9f, 36.3f, 26.5f, 11.4f, 500}, 12, " GPM per Nozzle ", 9.6f, 25, 5},
        {false, {5, 9.6f, 7, 3, 50}, {18.9f, 36.3f, 26.5f, 11.4f, 500}, 45.4f, " LPM per Nozzle ", 36.3f, 50, 10},
        {false, {5, 9.6f, 7, 3, 50}, {18.9f, 36.3f, 26.5f, 11.4f, 500}, 12, " LPM per Nozzle ", 36.3f, 50, 10},
        {true, {3, 2, 1, 0.5f, 0}, {}, 0, " GPM per Nozzle ", 3, 10, 2},
        {true, {140, 120, 100, 80, 0}, {}, 30, " GPM per Nozzle ", 140, 250, 50},
        {true, {0, 0, 0, 0, 0}, {}, 0, " GPM per Nozzle ", 0, 10, 2}, // nothing calculated
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1, baseline max %2").arg(QLatin1String(c.title)).arg(c.baselineMax).toStdString());
        // Four nozzles are entered and the result arrays reach element 5, so element 5 exists but
        // is not scanned.
        auto m = resultStore(4, 5, c.usUnits);
        setFlows(m->sngCurrentGPM, c.gpm);
        setFlows(m->sngCurrentLPM, c.lpm);
        // This is set before building so the last check can show that building reads it but leaves
        // it unchanged.
        m->sngBaselineMaxFlow = c.baselineMax;
        // Building writes the found maximum and the axis back into the store, and both are checked
        // beside the returned sheet.
        const FlowGraphSheet sheet = buildFlowGraphSheet(*m);
        EXPECT_EQ(sheet.axisTitle, c.title);
        EXPECT_EQ(m->sngCurrentMaxFlow, c.currentMax);
        EXPECT_EQ(sheet.axisMaximum, c.axis);
        EXPECT_EQ(m->dblFlowAxisMax, double(c.axis));
        EXPECT_EQ(sheet.divisionsPerLabel, c.divisions);
        EXPECT_EQ(m->sngBaselineMaxFlow, c.baselineMax) << "the baseline maximum is only read";
    }
}

// Building rewrites rows 1 to intPlotNozzles of the graph data. A zero baseline (index 1) or
// current (index 2) becomes -1, while the count at index 0 and all of row 0 are kept. The points
// are read from the rewritten rows, so row 2's zero current is -1 in both the data and point 2.
TEST(FlowGraphSheet, ZeroPointsBecomeLeftOutAndThePointsMirrorTheTable)
{
    auto m = resultStore(3, 5, true);
    m->sngFlowGraphData[0] = {0, 0, 0};
    m->sngFlowGraphData[1] = {1, 4.5f, 5};
    m->sngFlowGraphData[2] = {2, 0, 6};
    m->sngFlowGraphData[3] = {3, 3, 0};
    m->sngFlowGraphData[4] = {0, 0, 0};
    m->sngFlowGraphData[5] = {0, -1, 2}; // already left out: stays so
    const FlowGraphSheet sheet = buildFlowGraphSheet(*m);

    // After building, row 4's two zeros have both become -1, row 0 is still all zero, and row 5
    // keeps its earlier -1.
    const std::array<float, 3> table[] = {{0, 0, 0}, {1, 4.5f, 5}, {2, -1, 6}, {3, 3, -1}, {0, -1, -1}, {0, -1, 2}};
    for (size_t r = 0; r < 6; ++r)
        EXPECT_EQ(m->sngFlowGraphData[r], table[r]) << "row " << r;
    ASSERT_EQ(sheet.points.size(), 5u);
    for (size_t r = 1; r <= 5; ++r) {
        EXPECT_EQ(sheet.points[r - 1][0], table[r][1]) << "baseline, row " << r;
        EXPECT_EQ(sheet.points[r - 1][1], table[r][2]) << "current, row " << r;
    }

    // Rows beyond intPlotNozzles are not the graph's.
    auto fewer = resultStore(3, 5, true);
    // This is lowered after the arrays were sized for 5 rows, so rows 3 to 5 still exist but are
    // left untouched.
    fewer->intPlotNozzles = 2;
    const FlowGraphSheet two = buildFlowGraphSheet(*fewer);
    EXPECT_EQ(two.points.size(), 2u);
    EXPECT_EQ(fewer->sngFlowGraphData[2], (std::array<float, 3>{0, -1, -1}));
    EXPECT_EQ(fewer->sngFlowGraphData[3], (std::array<float, 3>{0, 0, 0}));
}

// The table's units come from the units buttons when the store points to some, and are US without
// them. In none of the cases do the configuration's units decide. Flows are set for four counts
// but only three nozzles are entered, so the count 4 column stays all zeros.
TEST(FlowGraphSheet, TableFollowsTheUnitsButtons)
{
    const struct {
        bool hasButtons, buttonUS, configurationUS;
        const char* caption;
        const char* current; // of count 2
    } cases[] = {
        {false, false, false, "CurrentFlow(GPM)", "9.6"}, // no buttons: US
        {true, true, false, "CurrentFlow(GPM)", "9.6"},
        {true, false, true, "CurrentFlow(LPM)", "36.3"}, // the buttons, not the configuration
        {true, false, false, "CurrentFlow(LPM)", "36.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("buttons %1 US %2, configuration US %3")
                         .arg(c.hasButtons)
                         .arg(c.buttonUS)
                         .arg(c.configurationUS)
                         .toStdString());
        auto m = resultStore(3, 4, c.configurationUS);
        setFlows(m->sngCurrentGPM, {5, 9.6f, 0, 1});
        setFlows(m->sngBaselineGPM, {4, 12, 2, 1});
        setFlows(m->sngCurrentLPM, {18.9f, 36.3f, 0, 3.8f});
        setFlows(m->sngBaselineLPM, {15.1f, 45.4f, 7.6f, 3.8f});
        PlainSettingsButtons buttons;
        buttons.us = c.buttonUS;
        // The store holds only a pointer to the local buttons, and it is cleared right after
        // building so that it does not outlive them.
        if (c.hasButtons)
            m->frmData = &buttons;
        const FlowGraphSheet sheet = buildFlowGraphSheet(*m);
        m->frmData = nullptr;

        const bool us = !c.hasButtons || c.buttonUS;
        const std::vector<float>& current = us ? m->sngCurrentGPM : m->sngCurrentLPM;
        const std::vector<float>& baseline = us ? m->sngBaselineGPM : m->sngBaselineLPM;
        // The whole table is compared with one built directly from the same three counts and the
        // arrays in the expected units.
        const reports::SheetTable expected = reports::flowGraphSheetTable(3, us, {current, baseline});
        EXPECT_EQ(sheet.table.captions, expected.captions);
        EXPECT_EQ(sheet.table.columns, expected.columns);
        EXPECT_EQ(sheet.table.captions[1], c.caption);
        EXPECT_EQ(sheet.table.columns[1][1], c.current);
        EXPECT_EQ(sheet.table.columns[2][4], " 0") << "count 3 has no current flow";
        EXPECT_EQ(sheet.table.columns[3], (std::array<QString, 5>{" 4", " 0", " 0", " 0", " 0"}));
    }
    // Literal: count 2 in GPM, 9.6 against 12.
    auto m = resultStore(3, 4, true);
    setFlows(m->sngCurrentGPM, {5, 9.6f, 0});
    setFlows(m->sngBaselineGPM, {4, 12, 2});
    // The rows are count, current, baseline, change and percent. Here 9.6 - 12 = -2.4 and -2.4 /
    // 9.6 × 100 = -25, so the percent is taken against the current flow, and a zero current gives
    // 0.
    EXPECT_EQ(buildFlowGraphSheet(*m).table.columns[1], (std::array<QString, 5>{" 2", "9.6", "12", "-2.4", "-25"}));
}

// Building fills the ten site fields only when the site properties ask for them to be printed;
// otherwise all ten are empty strings.
TEST(FlowGraphSheet, SiteFieldsOnlyWhenPrinted)
{
    auto m = resultStore(1, 2, true);
    clsSiteProperties& p = *m->objSiteProperties;
    p.strCustomerName = "Customer";
    p.strCustomerContact = "Customer contact";
    p.strSiteDescription = "Site";
    p.strAddress1 = "Address 1";
    p.strAddress2 = "Address 2";
    p.strGeneratedBy = "Generated by";
    p.strDate = "12/11/2026";
    p.strContact = "Contact";
    p.strEmail = "a@b.c";
    p.strPhone = "555 0100";

    p.blnPrintFields = false;
    EXPECT_EQ(buildFlowGraphSheet(*m).fields, (std::array<QString, 10>{}));
    p.blnPrintFields = true;
    // The order is fixed: customer, customer contact, site, both address lines, generated by,
    // date, contact, email, phone.
    const std::array<QString, 10> expected = {"Customer",     "Customer contact", "Site",    "Address 1", "Address 2",
                                              "Generated by", "12/11/2026",       "Contact", "a@b.c",     "555 0100"};
    EXPECT_EQ(buildFlowGraphSheet(*m).fields, expected);
}
