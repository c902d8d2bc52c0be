// A test program whose every test ends its run in one way, for the test of
// the run's temporary folder (RunFolderCleanupTest.sh): one test at a time,
// never the whole program, and never by ctest's discovery. Each leaves a file
// in the run's temporary folder first.
#include <QDir>
#include <QFile>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
void leaveAFile()
{
    QFile file(QDir::temp().filePath(QStringLiteral("left-by-the-test")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
}
} // namespace

TEST(Ends, Normally) { leaveAFile(); }

TEST(Ends, Crashing)
{
    leaveAFile();
    std::raise(SIGSEGV);
}

TEST(Ends, Aborting)
{
    leaveAFile();
    std::abort();
}

// Until ctest's time limit.
TEST(Ends, Hanging)
{
    leaveAFile();
    for (;;)
        ::pause();
}
