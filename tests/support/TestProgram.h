#pragma once
// What every test program's main does around its tests: a temporary folder
// of the run's own that it must leave as it found it (RunTempFolder.h), none
// of the user's desktop settings, one locale, no print server and no system
// bus for the print server's client library to find printers over
// (TestEnvironment.h; ctest gives each test the same, tests/CMakeLists.txt),
// and the application `App` while the tests run.

#include "RunTempFolder.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

// `prepare` runs first, in the run's folder; false ends the program.
template <class App, class Prepare>
int runTestProgram(int argc, char** argv, Prepare prepare)
{
    testenv::recordGiven();
    const RunTempFolder temp;
    testenv::isolate();
    if (!prepare())
        return 1;
    testenv::recordSet();
    int failed = 0;
    {
        App app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        failed = RUN_ALL_TESTS();
    }
    return temp.leftNothing() ? failed : 1;
}
