// A job's name within the print server's limit of 255 bytes of UTF-8: a
// longer one keeps the program's title and the print's name whole and cuts
// the site file's name before the character, as a reader sees it (a letter
// with its combining accents, a cluster of code points), in whose bytes the
// limit falls.
#include "QStringPrinter.h"

#include "reports/ui/PrintCommands.h"

#include <gtest/gtest.h>

TEST(JobName, ALongNameCutsTheSiteFileAtACharacterBoundaryAndKeepsTheTitleAndThePrint)
{
    const QString title = QStringLiteral("Tandril Software");
    // "Tandril Software - " and " - Report" take 28 bytes: 227 are left for
    // the site file.
    const QString a227(227, u'a');
    const QString eAcute(QChar(0xE9));                      // 2 bytes
    const QString euro(QChar(0x20AC));                      // 3 bytes
    const QString smile = QString::fromUcs4(U"\U0001F600"); // 4 bytes, two UTF-16 units
    const QString a(225, u'a');
    const QString acuteBelow = QStringLiteral("e\u0301\u0323");      // e with two combining accents, 5 bytes
    const QString flag = QString::fromUcs4(U"\U0001F1EB\U0001F1F7"); // two regional indicators, 8 bytes
    // A man, a woman and a girl joined by zero-width joiners: 18 bytes.
    const QString family = QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const struct {
        const char* name;
        QString siteFile;
        QString print;
        QString fitted;
    } cases[] = {
        {"no site file", "", "Report", "Tandril Software - Report"},
        {"short", "North Road.txt", "Pump Curve", "Tandril Software - North Road.txt - Pump Curve"},
        {"255 bytes", a227, "Report", title + " - " + a227 + " - Report"},
        {"256 bytes", a227 + "b", "Report", title + " - " + a227 + " - Report"},
        {"a site file of 300 bytes", QString(300, u'b'), "Report", title + " - " + QString(227, u'b') + " - Report"},
        {"a site file of 300 bytes, the pump curve", QString(300, u'b'), "Pump Curve",
         title + " - " + QString(223, u'b') + " - Pump Curve"},
        {"a 2-byte character ending at byte 255", a + eAcute + "x", "Report", title + " - " + a + eAcute + " - Report"},
        {"a 2-byte character across byte 255", a + "a" + eAcute, "Report", title + " - " + a + "a - Report"},
        {"a 3-byte character across byte 255", a + "a" + euro + "x", "Report", title + " - " + a + "a - Report"},
        {"a 3-byte character whose last byte is past the limit", a + euro, "Report", title + " - " + a + " - Report"},
        {"a 4-byte character across byte 255", a + smile, "Report", title + " - " + a + " - Report"},
        {"a 4-byte character ending at byte 255", a.left(223) + smile + "x", "Report",
         title + " - " + a.left(223) + smile + " - Report"},
        {"2-byte characters only", QString(200, QChar(0xE9)), "Report",
         title + " - " + QString(113, QChar(0xE9)) + " - Report"},
        // A letter is never parted from its accents: the cut falls before it.
        {"a combining accent across byte 255", a + "a" + "e\u0301", "Report", title + " - " + a + "a - Report"},
        {"two combining accents, the last past the limit", a.left(223) + acuteBelow, "Report",
         title + " - " + a.left(223) + " - Report"},
        {"a letter and its accents ending at byte 255", a.left(222) + acuteBelow + "x", "Report",
         title + " - " + a.left(222) + acuteBelow + " - Report"},
        {"a flag across byte 255", a.left(223) + flag, "Report", title + " - " + a.left(223) + " - Report"},
        {"a flag ending at byte 255", a.left(219) + flag + "x", "Report",
         title + " - " + a.left(219) + flag + " - Report"},
        {"joined emoji across byte 255", a.left(220) + family, "Report", title + " - " + a.left(220) + " - Report"},
        {"joined emoji ending at byte 255", a.left(209) + family + "x", "Report",
         title + " - " + a.left(209) + family + " - Report"},
        {"a first character that does not fit", smile + "x", QString(231, u'p'), title + " - " + QString(231, u'p')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString fitted = reports::fitJobName(title, c.siteFile, c.print);
        EXPECT_EQ(fitted, c.fitted);
        EXPECT_LE(fitted.toUtf8().size(), 255);
    }
    // Where the title and the print alone are too long, the whole name is
    // cut so.
    const QString longTitle(250, u'T');
    EXPECT_EQ(reports::fitJobName(longTitle, "North Road.txt", "Report"), longTitle + " - Re");
    EXPECT_EQ(reports::fitJobName(QString(254, u'T') + eAcute, "", "Report"), QString(254, u'T'));
    EXPECT_EQ(reports::fitJobName(QString(253, u'T') + "e\u0301", "", "Report"), QString(253, u'T'));
}
