#pragma once
// What every test program's main does around its tests: a temporary folder
// of the run's own that it must leave as it found it (RunTempFolder.h), no
// print server and no system bus for the print server's client library to
// find printers over (tests/CMakeLists.txt), whatever a test reaches, one
// locale, and the application `App` while the tests run.

#include "RunTempFolder.h"

#include <QByteArray>
#include <gtest/gtest.h>

// `prepare` runs first, in the run's folder; false ends the program.
template <class App, class Prepare>
int runTestProgram(int argc, char** argv, Prepare prepare)
{
    const RunTempFolder temp;
    if (!prepare())
        return 1;
    // One locale wherever the tests run, the one Qt falls back to when the
    // machine's is not UTF-8. With none set at all, LeakSanitizer (GCC 12)
    // reads a bogus range of thread-local storage at the end of one program
    // and its tracer crashes, every time.
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("CUPS_SERVER", TDR_NO_PRINT_SERVER);
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", TDR_NO_SYSTEM_BUS);
    int failed = 0;
    {
        App app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        failed = RUN_ALL_TESTS();
    }
    return temp.leftNothing() ? failed : 1;
}
