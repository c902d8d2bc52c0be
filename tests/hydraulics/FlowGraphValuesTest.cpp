// The flow graph's numbers as Calculate, Make Baseline and the units redraw
// leave them in the store: the results rounded to 0.1 GPM with the litres
// from the rounded gallons, each series' largest flow and the value axis
// both series share.
#include "PlainInputs.h"
#include "hydraulics/FlowGraph.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

// The simple site (a nozzle losing 100 ft at 12.35 GPM, nothing else) on a
// flat pump: every count settles at the last 0.1 GPM step below
// 12.35 * head / 100, 9.6 GPM at 78 ft and 14.2 GPM at 115 ft. In litres
// those are 36.3 (36.342) and 53.8 (53.756).
struct FlowGraphValues : ::testing::Test {
    PlainInputs w;
    std::unique_ptr<Module1> m = newStore(w);
    int16_t plotted = 0;

    FlowGraphValues() { buildSimpleSite(*m, w, 2); }

    void setUnits(bool us)
    {
        m->objConfigureData->setUnits(us);
        w.settings.us = us;
    }
    // Calculate (series 2) or Make Baseline (series 1) on a flat pump of `head` ft.
    hydraulics::FlowGraphSeries run(int series, float head)
    {
        setTable(m->udtPumps, m->intPumpMax, {curve("Flat", false, {{0, head}, {100, head}})});
        return hydraulics::RunSeries(*m, w, 0, series, plotted).graph;
    }
};

} // namespace

// Each series' update keeps its own largest flow and scales the axis for the
// larger of both: where the series run last has the smaller flow, its own
// would give 15 (9.6 GPM) or 50 (36.3 LPM).
TEST_F(FlowGraphValues, BothSeriesShareTheLargerOfTheirLargestFlows)
{
    const struct {
        const char* name;
        bool us;
        int first, second; // the series run first and second
        float firstHead, secondHead;
        float secondLargest; // the second series' own largest flow
        float axis;
        int divisions;
    } cases[] = {
        {"Calculate below the baseline", true, 1, 2, 115, 78, 9.6f, 25, 5},
        {"Make Baseline below the current", true, 2, 1, 115, 78, 9.6f, 25, 5},
        {"Calculate above the baseline", true, 1, 2, 78, 115, 14.2f, 25, 5},
        {"Calculate below the baseline in litres", false, 1, 2, 115, 78, 36.3f, 100, 20},
        {"Make Baseline below the current in litres", false, 2, 1, 115, 78, 36.3f, 100, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m = newStore(w, c.us);
        buildSimpleSite(*m, w, 2);
        plotted = 0;
        run(c.first, c.firstHead);
        const hydraulics::FlowGraphSeries g = run(c.second, c.secondHead);
        const float ownLargest = c.second == 2 ? m->sngCurrentMaxFlow : m->sngBaselineMaxFlow;
        EXPECT_FLOAT_EQ(ownLargest, c.secondLargest);
        EXPECT_EQ(g.series, c.second);
        EXPECT_EQ(g.us, c.us);
        EXPECT_EQ(g.axis.maximum, c.axis);
        EXPECT_EQ(g.axis.divisionsPerLabel, c.divisions);
        EXPECT_EQ(m->dblFlowAxisMax, double(c.axis));
        EXPECT_TRUE(g.differ);
        // The table column the second series wrote: its flow at both counts.
        for (int r = 1; r <= 2; ++r)
            EXPECT_FLOAT_EQ(m->sngFlowGraphData[size_t(r)][size_t(c.second)], c.secondLargest) << r;
    }
}

// The gallons are rounded to 0.1 first and the litres taken from the rounded
// gallons: 12.34 GPM is 12.3 GPM and 12.3 * 3.78564 = 46.563, 46.6 LPM,
// where the unrounded 12.34 would give 46.715, 46.7 LPM.
TEST_F(FlowGraphValues, LitresComeFromTheRoundedGallons)
{
    const struct {
        float gpm;
        float rounded, lpm; // the litres of the unrounded gallons in the comment
    } cases[] = {
        {12.34f, 12.3f, 46.6f}, // 46.7
        {12.26f, 12.3f, 46.6f}, // 46.4
        {9.96f, 10.0f, 37.9f},  // 37.7
        {14.14f, 14.1f, 53.4f}, // 53.5
    };
    const int N = int(std::size(cases));
    std::vector<float> gpm(size_t(N + 1), 0.0f), lpm(size_t(N + 1), 99.0f), gpmRounded, lpmRounded;
    for (int i = 1; i <= N; ++i)
        gpm[size_t(i)] = cases[i - 1].gpm;
    hydraulics::RoundResults(gpm, lpm, gpmRounded, lpmRounded, N);
    ASSERT_EQ(gpmRounded.size(), size_t(N + 1));
    ASSERT_EQ(lpmRounded.size(), size_t(N + 1));
    EXPECT_EQ(lpm[0], 0.0f);
    for (int i = 1; i <= N; ++i) {
        SCOPED_TRACE(cases[i - 1].gpm);
        EXPECT_EQ(gpm[size_t(i)], cases[i - 1].rounded);
        EXPECT_EQ(gpmRounded[size_t(i)], cases[i - 1].rounded);
        EXPECT_EQ(lpm[size_t(i)], cases[i - 1].lpm);
        EXPECT_EQ(lpmRounded[size_t(i)], cases[i - 1].lpm);
    }
}

// A units switch takes the baseline's largest flow anew in the units now in
// force before the redraw shares the scale: 14.2 GPM against a current 9.6
// GPM is 53.8 LPM against 36.3 LPM (axis 100, not the 50 of 36.3 against a
// stale 14.2), and back in gallons 14.2 against 9.6 (axis 25, not the 100
// of a stale 53.8).
TEST_F(FlowGraphValues, AUnitsSwitchTakesTheBaselinesLargestFlowInTheNewUnits)
{
    run(1, 115);
    run(2, 78);
    ASSERT_EQ(m->dblFlowAxisMax, 25.0);

    const struct {
        bool us;
        float baselineLargest, currentLargest, axis;
        int divisions;
        const char* title;
    } switches[] = {
        {false, 53.8f, 36.3f, 100, 20, "LPM per Nozzle"},
        {true, 14.2f, 9.6f, 25, 5, "GPM per Nozzle"},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.title);
        setUnits(s.us);
        hydraulics::RetakeBaselineLargest(*m);
        EXPECT_FLOAT_EQ(m->sngBaselineMaxFlow, s.baselineLargest);
        const hydraulics::FlowGraphRedrawn g = hydraulics::RedrawFlowGraphTable(*m);
        EXPECT_FLOAT_EQ(m->sngCurrentMaxFlow, s.currentLargest);
        EXPECT_EQ(g.us, s.us);
        EXPECT_EQ(g.axisTitle, s.title);
        EXPECT_EQ(g.axis.maximum, s.axis);
        EXPECT_EQ(g.axis.divisionsPerLabel, s.divisions);
        for (int r = 1; r <= 2; ++r) {
            EXPECT_FLOAT_EQ(m->sngFlowGraphData[size_t(r)][1], s.baselineLargest) << r;
            EXPECT_FLOAT_EQ(m->sngFlowGraphData[size_t(r)][2], s.currentLargest) << r;
        }
    }
}
