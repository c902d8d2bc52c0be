// The main window's first showing: its frame within the screen's room for
// windows, on the smallest screen and on a larger one, never below its least
// size, and the user's moves and sizes left alone after it.
#include "GeometryPrinter.h"
#include "MainWindowFixture.h"

#include "WhenShown.h"
#include "platform/ui/ScreenFit.h"

#include <QScreen>

namespace {

// The fit's wait for the frame in these tests, far shorter than the program's.
constexpr std::chrono::milliseconds kShortWait{20};

QScreen* screenNumber(int n)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return n < screens.size() ? screens[n] : nullptr;
}

} // namespace

// On the smallest screen the window takes the screen's whole room, frame
// included; on a larger screen it opens at its own size. After that the
// user's moves and sizes stand, even those that take the frame past the
// screen's edges.
TEST_F(MainWindowTest, FirstShowingFitsTheFrameIntoTheScreen)
{
    QScreen* larger = screenNumber(1);
    ASSERT_NE(larger, nullptr);
    struct Case {
        const char* name;
        QScreen* screen;
        QSize opens;
    };
    const QRect smallest = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(smallest.size(), QSize(1366, 768));
    const Case cases[] = {{"smallest screen", QGuiApplication::primaryScreen(), {1200, 768 - 4}},
                          {"larger screen", larger, {1200, 880}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        auto* fit = w->findChild<platform::FirstShowFit*>();
        ASSERT_NE(fit, nullptr);
        fit->setFrameWait(kShortWait);
        const QRect room = c.screen->availableGeometry();
        w->setScreen(c.screen);
        w->move(room.topLeft() + QPoint(40, 30));
        w->show();
        QApplication::processEvents();
        EXPECT_TRUE(fit->done()) << "the offscreen platform frames its windows at once";
        EXPECT_EQ(w->screen(), c.screen);
        EXPECT_TRUE(room.contains(w->frameGeometry())) << testing::PrintToString(w->frameGeometry());
        EXPECT_EQ(w->size(), c.opens);
        // Past the right and the bottom edge, most of it on its screen: the
        // fit no longer looks at the window, and what the move set off
        // leaves it where the user put it.
        const QRect own(room.topLeft() + QPoint(room.width() - 900, room.height() - 400), QSize(1100, 700));
        w->setGeometry(own);
        EXPECT_FALSE(fit->polling());
        runUntilIdle();
        EXPECT_EQ(w->screen(), c.screen);
        EXPECT_EQ(w->geometry(), own);
    }
}
