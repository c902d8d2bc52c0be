// The seam to the desktop: the core has none of its own, so a program that
// shows anything must install one first.
#include "FakeUiServices.h"

#include "platform/UiServices.h"

#include <gtest/gtest.h>

TEST(UiServicesDeathTest, WithoutInstalledServicesTheProgramStopsAndSaysSo)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    platform::UiServices* before = platform::installUi(nullptr);
    EXPECT_DEATH(platform::ui(), "No UI services are installed");
    platform::installUi(before);
}

TEST(UiServices, InstallingReturnsThePreviousServicesAndUiReachesTheInstalledOnes)
{
    FakeUiServices first;
    FakeUiServices second;
    platform::UiServices* before = platform::installUi(&first);
    EXPECT_EQ(&platform::ui(), &first);
    EXPECT_EQ(platform::installUi(&second), &first);
    EXPECT_EQ(&platform::ui(), &second);
    EXPECT_EQ(platform::installUi(before), &second);
}
