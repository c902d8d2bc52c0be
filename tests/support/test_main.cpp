// Every widget test program runs with a QApplication on the offscreen platform,
// pointed at no print server, and the scripted UI services installed, so no
// test needs a display, a print server or a person, in a temporary folder of
// its own that it must leave as it found it (TestProgram.h). A fatal failure
// ends its test wherever it stands, and in a dialog's loop closes the dialog
// (FatalFailures.h).
// Its screens: first the smallest the main window is laid out for, 1366 x
// 768, then a larger one to its right; a window there has a frame of 2 pixels.
#include "FakeUiServices.h"
#include "TestProgram.h"
#include "WhenShown.h"

#include <QApplication>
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
    return runTestProgram<fatalfailures::CountingApplication<QApplication>>(argc, argv, [] {
        fatalfailures::install();
        fatalfailures::setCloser(&closeEveryModalWindow);
        return offerScreens();
    });
}
