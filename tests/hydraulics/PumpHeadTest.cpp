/*
 * Checks pump head read off a stored pump curve by linear interpolation between its points.
 * GetPumpHead picks the record by the window's pump name and 50 Hz flag, while PumpHeadInfo takes
 * a record index and works in display units. Each test starts from the fixture's four-record table
 * with pump "P" chosen, and the number of pumps divides the flow before the curve is read.
 */
#include "PlainInputs.h"
#include "hydraulics/Hydraulics.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct PumpHead : ::testing::Test {
    PlainInputs w;
    std::unique_ptr<Module1> m = newStore(w);
    PumpHead()
    {
        // Two records share the name P and differ only by the 50 Hz flag; Step repeats flow 10
        // with two heads.
        setTable(m->udtPumps, m->intPumpMax,
                 {curve("P", true, {{0, 200}, {50, 0}}), curve("P", false, {{0, 100}, {20, 80}, {40, 0}}),
                  curve("Late", false, {{10, 50}, {30, 40}}),
                  curve("Step", false, {{0, 60}, {10, 50}, {10, 30}, {20, 10}})});
        PlainInputs::choose(w.pumps, "P");
    }
};

} // namespace

TEST_F(PumpHead, PumpsInParallel)
{
    struct Case {
        const char* quantity;
        float Q, head;
    };
    // One pump at 10 GPM lies between (0,100) and (20,80), giving 90; two pumps at 40 read the
    // curve at 20 and four at 40 read it at 10. Zero, negative and past-the-end flows all give 0.
    const Case cases[] = {
        {"1", 10, 90}, {"1", 20, 80}, {"1", 30, 40}, {"1", 40, 0}, {"1", 41, 0},  {"1", 0, 0},
        {"1", -5, 0},  {"2", 20, 90}, {"2", 40, 80}, {"2", 80, 0}, {"4", 40, 90},
    };
    for (const auto& c : cases) {
        PlainInputs::choose(w.quantity, c.quantity);
        EXPECT_FLOAT_EQ(hydraulics::GetPumpHead(*m, w, 0, c.Q), c.head) << c.quantity << " x at " << c.Q;
    }
    PlainInputs::choose(w.quantity, "1");
    w.fiftyHz = true; // the 50 Hz record of the same name
    // 200 - 200 * 10 / 50 = 160 on the 50 Hz curve.
    EXPECT_FLOAT_EQ(hydraulics::GetPumpHead(*m, w, 0, 10), 160);
    w.fiftyHz = false;
    PlainInputs::choose(w.pumps, "Late"); // nothing below its first flow
    EXPECT_EQ(hydraulics::GetPumpHead(*m, w, 0, 5), 0);
    // Halfway between (10,50) and (30,40) gives 45.
    EXPECT_FLOAT_EQ(hydraulics::GetPumpHead(*m, w, 0, 20), 45);
    PlainInputs::choose(w.pumps, "None");
    EXPECT_EQ(hydraulics::GetPumpHead(*m, w, 0, 10), 0);
    w.pumps.setListIndex(-1);
    EXPECT_EQ(hydraulics::GetPumpHead(*m, w, 0, 10), 0);
}

TEST_F(PumpHead, PumpHeadInfoInDisplayUnits)
{
    struct Case {
        float flow, head;
    };
    // Record 1 is the 60 Hz P curve; unlike GetPumpHead, it gives 100 at zero flow and -1 at 30
    // and at 45.
    for (const auto& c : {Case{10, 90}, Case{20, 80}, Case{30, -1}, Case{0, 100}, Case{45, -1}})
        EXPECT_FLOAT_EQ(hydraulics::PumpHeadInfo(*m, w, 1, c.flow), c.head) << c.flow;
    PlainInputs::choose(w.quantity, "2");
    EXPECT_FLOAT_EQ(hydraulics::PumpHeadInfo(*m, w, 1, 20), 90);
    PlainInputs::choose(w.quantity, "1");
    w.settings.us = false; // LPM in, metres out
    // 37.8564 LPM is 10 GPM, and 90 ft at 0.3048 m each is 27.432 m.
    EXPECT_NEAR(hydraulics::PumpHeadInfo(*m, w, 1, float(10 * 3.78564)), 27.432, 1e-4);
    EXPECT_NEAR(hydraulics::PumpHeadInfo(*m, w, 1, 0), 30.48, 1e-4);
    // A record index outside the table.
    EXPECT_EQ(hydraulics::PumpHeadInfo(*m, w, -1, 10), 0);
    EXPECT_EQ(hydraulics::PumpHeadInfo(*m, w, 4, 10), 0);
}

TEST_F(PumpHead, PointsOfTheSameFlowGiveAFiniteHead)
{
    PlainInputs::choose(w.pumps, "Step");
    EXPECT_FLOAT_EQ(hydraulics::GetPumpHead(*m, w, 0, 10), 50);
    EXPECT_FLOAT_EQ(hydraulics::PumpHeadInfo(*m, w, 3, 10), 50);
    // A table whose only record has two points at one flow: the head at that flow must come out as
    // the first point's 50, not a division by a zero flow step.
    setTable(m->udtPumps, m->intPumpMax, {curve("Step", false, {{10, 50}, {10, 30}})});
    const float head = hydraulics::GetPumpHead(*m, w, 0, 10), info = hydraulics::PumpHeadInfo(*m, w, 0, 10);
    EXPECT_TRUE(std::isfinite(head) && std::isfinite(info));
    EXPECT_FLOAT_EQ(head, 50);
    EXPECT_FLOAT_EQ(info, 50);
    w.settings.us = false;
    EXPECT_NEAR(hydraulics::PumpHeadInfo(*m, w, 0, float(10 * 3.78564)), 15.24, 1e-4);
}
