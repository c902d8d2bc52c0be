// Starts the program: the desktop's UI services (every dialog the program's
// own), then the splash, which loads and shows the main window.
#include <QApplication>

#include "mainwindow/frmSplash.h"
#include "platform/ui/QtUiServices.h"

int main(int argc, char** argv)
{
    platform::QtUiServices services;
    platform::installUi(&services);
    QApplication app(argc, argv);
    const int code = mainwindow::runProgram(app, QCoreApplication::applicationDirPath());
    platform::installUi(nullptr);
    return code;
}
