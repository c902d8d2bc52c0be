// The environment of a ui test program: as ctest gives it and as the
// program's main sets it (TestEnvironment.h), Qt's platform the offscreen one.
#include "TestEnvironmentChecks.h"

TEST(UiTestEnvironment, AsCtestGivesIt) { envchecks::expectGivenByCtest("offscreen"); }

// The program started anew through its main, with the user's values.
TEST(UiTestEnvironment, AsMainSetsItWhateverTheUserHas)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const envchecks::UsersValues users;
    EXPECT_EXIT(envchecks::reportWhatMainSet("offscreen:"), testing::ExitedWithCode(0), "");
}

TEST(UiTestEnvironment, TheRunHasFoldersOfItsOwn) { envchecks::expectTheRunsFolders(); }
