// The main of every core test program: a QCoreApplication, no platform
// plugin, no widget and no print server. A test that shows anything installs the scripted UI
// services (FakeUiServices) itself.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // No print server (tests/CMakeLists.txt), whatever the test reaches.
    qputenv("CUPS_SERVER", TDR_NO_PRINT_SERVER);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
