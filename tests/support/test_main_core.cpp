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
    // No print server and no system bus for the print server's client
    // library to find printers over (tests/CMakeLists.txt), whatever the test
    // reaches.
    qputenv("CUPS_SERVER", TDR_NO_PRINT_SERVER);
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", TDR_NO_SYSTEM_BUS);
    int failed = 0;
    {
        QCoreApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        failed = RUN_ALL_TESTS();
    }
    return temp.leftNothing() ? failed : 1;
}
