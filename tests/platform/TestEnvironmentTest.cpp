// The environment of a core test program: as ctest gives it and as the
// program's main sets it (TestEnvironment.h).
#include "TestEnvironmentChecks.h"

TEST(TestEnvironment, AsCtestGivesIt) { envchecks::expectGivenByCtest(std::nullopt); }

// The program started anew through its main, with the user's values.
TEST(TestEnvironment, AsMainSetsItWhateverTheUserHas)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const envchecks::UsersValues users;
    EXPECT_EXIT(envchecks::reportWhatMainSet(nullptr), testing::ExitedWithCode(0), "");
}

TEST(TestEnvironment, TheRunHasFoldersOfItsOwn) { envchecks::expectTheRunsFolders(); }
