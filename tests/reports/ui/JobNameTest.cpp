// A job's name within the print server's limit of 255 bytes of UTF-8: a
// longer one is cut before the character in whose bytes the limit falls.
#include "QStringPrinter.h"

#include "reports/ui/PrintCommands.h"

#include <gtest/gtest.h>

TEST(JobName, ALongNameIsCutToTheServersLimitAtACharacterBoundary)
{
    const QString a254(254, u'a');
    const QString eAcute(QChar(0xE9));                      // 2 bytes
    const QString euro(QChar(0x20AC));                      // 3 bytes
    const QString smile = QString::fromUcs4(U"\U0001F600"); // 4 bytes, two UTF-16 units
    const struct {
        const char* name;
        QString given;
        QString fitted;
    } cases[] = {
        {"empty", "", ""},
        {"short", "Tandril Software - North Road.txt - Report", "Tandril Software - North Road.txt - Report"},
        {"255 bytes", QString(255, u'a'), QString(255, u'a')},
        {"256 bytes", QString(256, u'a'), QString(255, u'a')},
        {"300 bytes", QString(300, u'b'), QString(300, u'b').left(255)},
        {"a 2-byte character ending at byte 255", QString(253, u'a') + eAcute + "x", QString(253, u'a') + eAcute},
        {"a 2-byte character across byte 255", a254 + eAcute, a254},
        {"a 3-byte character across byte 255", a254 + euro + "x", a254},
        {"a 3-byte character whose last byte is past the limit", QString(253, u'a') + euro, QString(253, u'a')},
        {"a 4-byte character across byte 255", QString(253, u'a') + smile, QString(253, u'a')},
        {"a 4-byte character ending at byte 255", QString(251, u'a') + smile + "x", QString(251, u'a') + smile},
        {"2-byte characters only", QString(200, QChar(0xE9)), QString(127, QChar(0xE9))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString fitted = reports::fitJobName(c.given);
        EXPECT_EQ(fitted, c.fitted);
        EXPECT_LE(fitted.toUtf8().size(), 255);
    }
}
