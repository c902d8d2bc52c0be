// Starts the program: the desktop's UI services, then the splash, which loads
// and shows the main window.
#include <QApplication>

#include "mainwindow/frmSplash.h"
#include "platform/ui/QtUiServices.h"

int main(int argc, char** argv)
{
    platform::QtUiServices services;
    platform::installUi(&services);
    // Every dialog is the program's own, on every desktop: Qt makes none of
    // the desktop's (a desktop's file chooser would look into the files
    // itself, where the program's icons do not apply).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    const int code = mainwindow::runProgram(app, QCoreApplication::applicationDirPath());
    platform::installUi(nullptr);
    return code;
}
