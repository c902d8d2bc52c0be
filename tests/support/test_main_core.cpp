// The main of every core test program: a QCoreApplication, no platform
// plugin and no widget. A test that shows anything installs the scripted UI
// services (FakeUiServices) itself.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
