// The pump curve's numbers: the record found for the selection, the head of
// the pumps in parallel at each whole flow and the two axes.
#include "PlainInputs.h"
#include "hydraulics/PumpCurve.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// The worked pump below, chosen n times over, in a store of US or metric
// units.
std::unique_ptr<Module1> workedPumps(PlainInputs& w, int n, bool us)
{
    std::unique_ptr<Module1> m = newStore(w, us);
    setTable(m->udtPumps, m->intPumpMax,
             {curve("Worked", true, {{0, 10}, {5, 1}}), // the 50 Hz record of the same name
              curve("Worked", false, {{0, 120}, {20, 100}, {40, 60}, {50, 0}})});
    PlainInputs::choose(w.pumps, "Worked");
    PlainInputs::choose(w.quantity, QString::number(n));
    return m;
}
} // namespace

// A 60 Hz pump of 120 ft at shut-off, 100 ft at 20 GPM, 60 ft at 40 GPM and
// none at 50 GPM, one or two in parallel (n). Its largest flow n * 50 GPM
// gives a flow axis of 100 (n = 1) or 250 (n = 2) whole GPM, its largest
// head 120 ft a head axis of 250, a fifth of each per label. A flow x has
// the head of one pump at x / n: 120 - x / n up to 20 n GPM, then
// 100 - 2 (x - 20 n) / n up to 40 n GPM; past that the segment ending in
// no head leaves every flow out (-1).
TEST(PumpCurveValues, HeadOfThePumpsInParallelAtEveryWholeFlow)
{
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        PlainInputs w;
        const std::unique_ptr<Module1> m = workedPumps(w, n, true);

        const hydraulics::PumpCurve c = hydraulics::BuildPumpCurve(*m, w);
        ASSERT_TRUE(c.found);
        EXPECT_EQ(m->intIndex, 1);
        EXPECT_EQ(c.title, "Worked");
        EXPECT_TRUE(c.us);
        EXPECT_EQ(c.flowTitle, "GPM");
        EXPECT_EQ(c.headTitle, "Feet of Head");
        const int F = n == 1 ? 100 : 250;
        EXPECT_EQ(c.flowMaximum, F);
        EXPECT_EQ(c.flowDivisions, F / 5);
        EXPECT_EQ(c.headMaximum, 250);
        EXPECT_EQ(c.headDivisions, 50);
        ASSERT_EQ(m->sngPumpCurveData.size(), size_t(F));
        for (int x = 0; x < F; ++x) {
            const float head = x <= 20 * n   ? 120.0f - float(x) / float(n)
                               : x <= 40 * n ? 100.0f - 2.0f * float(x - 20 * n) / float(n)
                                             : -1.0f;
            EXPECT_EQ(m->sngPumpCurveData[size_t(x)][1], head) << "flow " << x;
            EXPECT_EQ(m->sngPumpCurveData[size_t(x)][0], 0.0f) << "flow " << x;
        }
    }
}

// The same pump in metric units (LPM and metres: 3.78564 LPM to the GPM,
// 0.3048 m to the foot), one or two in parallel. Its largest flow
// 50 GPM = 189.282 LPM per pump rounds to 189 (n = 1) or, doubled, 379
// (n = 2): a flow axis of 250 or 500 whole LPM; its largest head
// 120 ft = 36.576 m rounds to 37, a head axis of 50; a fifth of each per
// label. A flow x LPM is x / 3.78564 GPM over n pumps, each at
// q = x / (3.78564 n) GPM, with the head 0.3048 (120 - q) m up to q = 20,
// 0.3048 (100 - 2 (q - 20)) m up to q = 40 (x = 75.7128 n and
// 151.4256 n LPM), and none past that (-1).
TEST(PumpCurveValues, HeadOfThePumpsInParallelInMetricUnits)
{
    const struct Spot {
        int n, x;
        float metres;
    } spots[] = {
        // Worked by hand from q and the segment q falls in.
        {1, 0, 36.576f}, {1, 75, 30.5374f},  {1, 76, 30.4338f},  {1, 100, 26.5690f}, {1, 151, 18.3565f},
        {1, 152, -1.0f}, {2, 151, 30.4971f}, {2, 200, 26.5690f}, {2, 302, 18.3565f}, {2, 303, -1.0f},
    };
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        PlainInputs w;
        const std::unique_ptr<Module1> m = workedPumps(w, n, false);

        const hydraulics::PumpCurve c = hydraulics::BuildPumpCurve(*m, w);
        ASSERT_TRUE(c.found);
        EXPECT_EQ(m->intIndex, 1);
        EXPECT_EQ(c.title, "Worked");
        EXPECT_FALSE(c.us);
        EXPECT_EQ(c.flowTitle, "LPM");
        EXPECT_EQ(c.headTitle, "Meters of Head");
        const int F = n == 1 ? 250 : 500;
        EXPECT_EQ(c.flowMaximum, F);
        EXPECT_EQ(c.flowDivisions, F / 5);
        EXPECT_EQ(c.headMaximum, 50);
        EXPECT_EQ(c.headDivisions, 10);
        ASSERT_EQ(m->sngPumpCurveData.size(), size_t(F));
        for (int x = 0; x < F; ++x) {
            const double q = x / (3.78564 * n);
            const double feet = q <= 20 ? 120 - q : q <= 40 ? 100 - 2 * (q - 20) : -1;
            const float head = feet < 0 ? -1.0f : float(0.3048 * feet);
            EXPECT_FLOAT_EQ(m->sngPumpCurveData[size_t(x)][1], head) << "flow " << x;
            EXPECT_EQ(m->sngPumpCurveData[size_t(x)][0], 0.0f) << "flow " << x;
        }
        for (const Spot& s : spots)
            if (s.n == n) {
                EXPECT_NEAR(m->sngPumpCurveData[size_t(s.x)][1], s.metres, 1e-4) << "flow " << s.x;
            }
    }
}
