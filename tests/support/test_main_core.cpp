// The main of every core test program: a QCoreApplication, no platform
// plugin, no widget and no print server, in a temporary folder of its own
// that the program must leave as it found it (TestProgram.h). A test that
// shows anything installs the scripted UI services (FakeUiServices) itself.
#include "TestProgram.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    return runTestProgram<QCoreApplication>(argc, argv, [] { return true; });
}
