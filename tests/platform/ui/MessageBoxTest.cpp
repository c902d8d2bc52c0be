// The program's own message boxes show their whole title: a box is at least
// as wide as its title needs in the title bar, and a box with a long text
// lays it out as it would without its title.
#include "GeometryPrinter.h"
#include "WhenShown.h"

#include "platform/ui/QtUiServices.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

struct Shown {
    QSize box;
    QSize text; // the text's label
};

Shown measure(const QMessageBox& box)
{
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    return {box.size(), label ? label->size() : QSize()};
}

// The box the real services show, measured in its own loop once it is shown
// and laid out; it is then closed.
Shown shownByTheServices(const QString& text, const QString& title)
{
    Shown shown;
    const WhenShown<QMessageBox> look([&](QMessageBox& box) {
        runUntilIdle();
        shown = measure(box);
        box.done(QMessageBox::Ok);
    });
    platform::QtUiServices services;
    EXPECT_EQ(services.messageBox(text, title, platform::MsgButtons::OK, platform::MsgIcon::None),
              platform::MsgResult::OK);
    EXPECT_EQ(look.shown(), 1);
    return shown;
}

// A box built as the services build it, left as Qt sizes it, measured once
// it is shown and laid out.
Shown shownAsQtSizesIt(const QString& text, const QString& title)
{
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.show();
    runUntilIdle();
    return measure(box);
}

int titleWidth(const QString& title) { return QFontMetrics(QApplication::font()).horizontalAdvance(title); }

} // namespace

TEST(MessageBox, IsWideEnoughForItsWholeTitle)
{
    static_assert(platform::QtUiServices::kTitleBarAllowance >= 4 * 24, "the icon and three buttons");
    const QString title = QStringLiteral("Tandril Software");
    const QString longTitle = QStringLiteral("Tandril Software - Dispensing Hydraulics of the Site");
    struct Case {
        const char* name;
        QString text;
        QString title;
    };
    const Case cases[] = {
        {"one word", QStringLiteral("Saved."), title},
        {"a short question", QStringLiteral("Overwrite?"), title},
        {"no text", QString(), title},
        {"a longer title", QStringLiteral("Saved."), longTitle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown plain = shownAsQtSizesIt(c.text, c.title);
        ASSERT_LT(plain.box.width(), titleWidth(c.title) + platform::QtUiServices::kTitleBarAllowance)
            << "Qt alone leaves too little for the title";
        const Shown shown = shownByTheServices(c.text, c.title);
        EXPECT_GE(shown.box.width(), titleWidth(c.title) + platform::QtUiServices::kTitleBarAllowance);
        // The text keeps its one line.
        EXPECT_EQ(shown.text.height(), plain.text.height());
    }
}

// A text that the box wraps is wrapped at the same width, whatever the title.
TEST(MessageBox, LongTextKeepsItsWrapping)
{
    const QString text = QStringLiteral(
        "The site file could not be written: the disk holding it is full, or it is on a folder that cannot be "
        "written to. Choose another folder with Save As, or free some room on the disk and save the site again; "
        "the values in the window are kept as they are.");
    for (const QString& title : {QStringLiteral("Tandril Software"), QStringLiteral("Error")}) {
        SCOPED_TRACE(title.toStdString());
        const Shown plain = shownAsQtSizesIt(text, title);
        ASSERT_GT(plain.text.height(), 2 * QFontMetrics(QApplication::font()).height()) << "wrapped";
        const Shown shown = shownByTheServices(text, title);
        EXPECT_EQ(shown.box, plain.box);
        EXPECT_EQ(shown.text, plain.text);
    }
}

// A title wider than half the screen widens the box to half the screen and
// no further: the window manager cuts the rest of the title. A title that
// fits within half is given its whole width.
TEST(MessageBox, IsNoWiderThanHalfTheScreenForItsTitle)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const int half = screen->availableGeometry().width() / 2;
    const QString word = QStringLiteral("Hydraulics ");
    const auto titleOf = [&](int words) { return word.repeated(words).trimmed(); };
    // The longest title that still fits within half the screen, with the room
    // the title bar takes beside it.
    int fitting = 1;
    while (titleWidth(titleOf(fitting + 1)) + platform::QtUiServices::kTitleBarAllowance <= half)
        ++fitting;
    ASSERT_GT(titleWidth(titleOf(fitting)) + platform::QtUiServices::kTitleBarAllowance,
              shownAsQtSizesIt(QStringLiteral("Saved."), titleOf(fitting)).box.width())
        << "Qt alone leaves too little for the title";
    struct Case {
        const char* name;
        QString title;
        int width; // the box's width
    };
    const Case cases[] = {
        {"a title that just fits", titleOf(fitting),
         titleWidth(titleOf(fitting)) + platform::QtUiServices::kTitleBarAllowance},
        {"a title just too wide", titleOf(fitting + 1), half},
        {"a very long title", titleOf(200), half},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown shown = shownByTheServices(QStringLiteral("Saved."), c.title);
        EXPECT_EQ(shown.box.width(), c.width);
        EXPECT_LE(shown.box.width(), half);
        EXPECT_EQ(shown.text.height(), shownAsQtSizesIt(QStringLiteral("Saved."), c.title).text.height())
            << "the text keeps its one line";
    }
}

namespace {

// What a label shows, as a reader of the screen is told it: its text as
// written when it is plain, the text its markup leaves when read as markup.
QString shownText(const QLabel& label)
{
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(&label));
    return read ? read->text(QAccessible::Name) : QString();
}

} // namespace

// Every message is plain text: a print server's reason or a file's name that
// holds a tag shows the tag as written, never read as markup.
TEST(MessageBox, ShowsItsTextAsWrittenEvenWhereItLooksLikeMarkup)
{
    const QString cases[] = {
        QStringLiteral("The print could not be completed: the printer \"Office\" did not accept the job: Out of "
                       "toner <b>call 555</b>."),
        QStringLiteral("<i>Site</i> North.txt\nThe file could not be read."),
        QStringLiteral("The print could not be completed: \"/home/user/<b>Sites</b>/report.pdf\" could not be "
                       "written: Permission denied."),
    };
    for (const QString& text : cases) {
        SCOPED_TRACE(text.toStdString());
        ASSERT_TRUE(Qt::mightBeRichText(text)) << "Qt would read it as markup";
        Qt::TextFormat format = Qt::RichText;
        QString shown;
        const WhenShown<QMessageBox> look([&](QMessageBox& box) {
            if (const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                format = label->textFormat();
                shown = shownText(*label);
            }
            box.done(QMessageBox::Ok);
        });
        platform::QtUiServices services;
        services.messageBox(text, QStringLiteral("Tandril Software"), platform::MsgButtons::OK,
                            platform::MsgIcon::Exclamation);
        EXPECT_EQ(look.shown(), 1);
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(shown.toStdString(), text.toStdString());
    }
}
