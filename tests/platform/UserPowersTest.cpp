#include "UserPowers.h"

#include <QFile>
#include <gtest/gtest.h>

// CI's run of the suite without root's powers sets TDR_EXPECT_NO_POWERS=1:
// there the cases that need a read-only file to stay read-only must run. A
// run that kept root's powers (a capability left in the bounding set, or no
// capability dropped at all) would skip them and pass, so it fails here.
TEST(UserPowers, TheRunWithoutRootsPowersHasNone)
{
    if (qEnvironmentVariable("TDR_EXPECT_NO_POWERS") != QLatin1String("1"))
        GTEST_SKIP() << "only the run without root's powers (TDR_EXPECT_NO_POWERS=1) is checked";
    EXPECT_FALSE(userpowers::writesReadOnlyFiles())
        << "this process may write a read-only file: the cases that need one skip";
    // The capabilities in force and those a program it runs could gain.
    QFile status(QStringLiteral("/proc/self/status"));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    int read = 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        for (const char* field : {"CapEff:", "CapBnd:"}) {
            if (line.startsWith(field)) {
                ++read;
                EXPECT_EQ(line.mid(qstrlen(field)).trimmed().toULongLong(nullptr, 16), 0u) << line.constData();
            }
        }
    }
    EXPECT_EQ(read, 2) << "CapEff and CapBnd in /proc/self/status";
}
