// The main of every core test program: a QCoreApplication, no platform
// plugin, no widget and no print server, in a temporary folder of its own
// that the program must leave as it found it. A test that shows anything
// installs the scripted UI services (FakeUiServices) itself.
#include "RunTempFolder.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const RunTempFolder temp;
    // No print server (tests/CMakeLists.txt), whatever the test reaches.
    qputenv("CUPS_SERVER", TDR_NO_PRINT_SERVER);
    int failed = 0;
    {
        QCoreApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        failed = RUN_ALL_TESTS();
    }
    return temp.leftNothing() ? failed : 1;
}
