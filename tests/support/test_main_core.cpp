// The main of every core test program: a QCoreApplication, no platform
// plugin, no widget and no print server, in a temporary folder of its own
// that the program must leave as it found it (TestProgram.h). A test that
// shows anything installs the scripted UI services (FakeUiServices) itself.
// A fatal failure ends its test wherever it stands (FatalFailures.h).
#include "FatalFailures.h"
#include "TestProgram.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    return runTestProgram<fatalfailures::CountingApplication<QCoreApplication>>(argc, argv, [] {
        fatalfailures::install();
        return true;
    });
}
