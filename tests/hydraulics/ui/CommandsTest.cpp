// Calculate, Make Baseline and Back To Baseline as commands: the main
// window's routines they run, in order, the pointer meanwhile, the flags
// they set and which results each writes.
#include "hydraulics/ui/Commands.h"
#include "FakeUiServices.h"
#include "PlainWindow.h"

#include <gtest/gtest.h>

namespace {

struct Commands : ::testing::Test {
    FakeUiServices fake;
    PlainWindow w;
    std::unique_ptr<Module1> m = newStore(w);
    Commands()
    {
        w.pointerOf = [this] { return fake.pointers.empty() ? platform::Pointer::Default : fake.pointers.back(); };
    }
};

} // namespace

TEST_F(Commands, FirstCalculateMakesTheBaseline)
{
    buildRealisticSite(*m, w, 12);
    m->blnAutoBaseline = true;
    m->blnSaved = true;
    hydraulics::cmdCalculate_Click(*m, w);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"StoreBaseLine", "FillBaseLineGrid", "FillCurrentGrid"}));
    // Make Baseline restores the default pointer at its own end, before
    // Calculate refills the Current grid.
    using P = platform::Pointer;
    EXPECT_EQ(w.callPointers, (std::vector<P>{P::Hourglass, P::Hourglass, P::Default}));
    EXPECT_EQ(fake.pointers, (std::vector<P>{P::Hourglass, P::Hourglass, P::Default, P::Default}));
    EXPECT_FALSE(m->blnAutoBaseline);
    EXPECT_FALSE(m->blnGraphEmpty);
    EXPECT_FALSE(m->blnSaved);
    EXPECT_EQ(m->sngCurrentGPM, m->sngBaselineGPM);
    EXPECT_EQ(m->sngCurrentLPM, m->sngBaselineLPM);
    // Realistic flows: about 16 GPM for one nozzle, falling as more draw.
    EXPECT_GT(m->sngCurrentGPM[1], 10);
    EXPECT_LT(m->sngCurrentGPM[1], 20);
    for (int n = 2; n <= 12; ++n)
        EXPECT_LT(m->sngCurrentGPM[n], m->sngCurrentGPM[n - 1]) << n;

    // A second Calculate after a change leaves the baseline alone.
    const auto baseline = m->sngBaselineGPM;
    w.calls.clear();
    w.rise = "20";
    hydraulics::cmdCalculate_Click(*m, w);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"FillCurrentGrid"}));
    EXPECT_EQ(m->sngBaselineGPM, baseline);
    EXPECT_LT(m->sngCurrentGPM[1], baseline[1]);
}

TEST_F(Commands, MakeBaselineAndBackToBaseline)
{
    buildSimpleSite(*m, w, 4);
    m->blnAutoBaseline = false;
    hydraulics::cmdCalculate_Click(*m, w);
    const auto current = m->sngCurrentGPM;
    w.calls.clear();
    w.rise = "200"; // the baseline is made from the inputs in force
    m->blnSaved = true;
    m->blnAutoBaseline = true;
    hydraulics::BaseLine_Click(*m, w);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"StoreBaseLine", "FillBaseLineGrid"}));
    EXPECT_FALSE(m->blnAutoBaseline);
    EXPECT_TRUE(m->blnSaved);
    EXPECT_EQ(m->sngBaselineGPM[1], 0.0f);
    EXPECT_EQ(m->sngCurrentGPM, current);

    w.calls.clear();
    w.rise = "0";
    hydraulics::cmdBackToBaseLine_Click(*m, w);
    EXPECT_EQ(w.calls,
              (std::vector<std::string>{"RestoreBaseLine", "FillBaseLineGrid", "StoreBaseLine", "FillBaseLineGrid"}));
    EXPECT_FLOAT_EQ(m->sngBaselineGPM[1], 12.3f);
    EXPECT_EQ(m->sngCurrentGPM, current);
    EXPECT_EQ(fake.pointers.back(), platform::Pointer::Default);
}
