// Every widget test program runs with a QApplication on the offscreen platform,
// pointed at no print server, and the scripted UI services installed, so no
// test needs a display, a print server or a person, in a temporary folder of
// its own that it must leave as it found it.
// Its screens: first the smallest the main window is laid out for, 1366 x
// 768, then a larger one to its right; a window there has a frame of 2 pixels.
#include "FakeUiServices.h"
#include "RunTempFolder.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// The offscreen platform reads its screens from a file named in
// QT_QPA_PLATFORM, whose options end at a ':'. The file lives in memory and
// is named through the program's own descriptor, a name that holds neither a
// ':' nor a space wherever the tests or the temporary folder are.
bool offerScreens()
{
    static constexpr char kScreens[] = R"({"screens": [
        {"name": "1 smallest", "x": 0, "y": 0, "width": 1366, "height": 768},
        {"name": "2 larger", "x": 1366, "y": 0, "width": 1920, "height": 1200}]})";
    const int fd = ::memfd_create("screens", MFD_CLOEXEC);
    if (fd < 0 || ::write(fd, kScreens, sizeof kScreens - 1) != ssize_t(sizeof kScreens - 1))
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=/proc/self/fd/" + QByteArray::number(fd));
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    const RunTempFolder temp;
    if (!offerScreens())
        return 1;
    // No print server and no system bus for the print server's client
    // library to find printers over (tests/CMakeLists.txt), before Qt's print
    // support or the program asks for one.
    qputenv("CUPS_SERVER", TDR_NO_PRINT_SERVER);
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", TDR_NO_SYSTEM_BUS);
    int failed = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        failed = RUN_ALL_TESTS();
    }
    return temp.leftNothing() ? failed : 1;
}
