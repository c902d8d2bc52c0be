// The screen fit: a frame brought within the room for windows, and a
// window's first showing fitted once its frame is known, left alone when it is
// shown maximised or full screen.
#include "GeometryPrinter.h"
#include "WhenShown.h"

#include "platform/ui/ScreenFit.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct RoomCase {
    const char* name;
    QRect content;
    QMargins frame; // left, top, right, bottom
    QSize least;
    QRect room;
    QRect fitted;
};

// The fit's wait for the frame in these tests, far shorter than the program's.
constexpr std::chrono::milliseconds kShortWait{20};

// Runs the event loop until the fit is made: its polls are counted, so the
// fit comes after as many of them however long each takes.
void runUntilFitted(const platform::FirstShowFit& fit)
{
    runUntil([&] { return fit.done(); });
}

} // namespace

TEST(FitIntoRoom, FrameComesWithinTheRoomNeverBelowTheLeastSize)
{
    const QMargins titleBar(1, 22, 1, 4);
    const QSize least(983, 682);
    // clang-format off
    const RoomCase cases[] = {
        // A 1366 x 768 screen: the window manager put the window at y 43.
        {"cut at the bottom",       {83, 43, 1200, 768},    titleBar, least, {0, 0, 1366, 768},     {83, 22, 1200, 742}},
        {"moved up",                {83, 43, 1200, 736},    titleBar, least, {0, 0, 1366, 768},     {83, 28, 1200, 736}},
        {"task bar below",          {83, 43, 1200, 880},    titleBar, least, {0, 0, 1366, 728},     {83, 22, 1200, 702}},
        {"task bar above",          {83, 0, 1200, 880},     titleBar, least, {0, 40, 1366, 728},    {83, 62, 1200, 702}},
        {"past the right edge",     {300, 30, 1200, 700},   titleBar, least, {0, 0, 1366, 768},     {165, 30, 1200, 700}},
        {"past the left edge",      {-50, 30, 1200, 700},   titleBar, least, {0, 0, 1366, 768},     {1, 30, 1200, 700}},
        {"fits: kept",              {100, 100, 1200, 880},  titleBar, least, {0, 0, 1920, 1160},    {100, 100, 1200, 880}},
        {"fits on a second screen", {1416, 50, 1200, 880},  titleBar, least, {1366, 0, 1920, 1200}, {1416, 50, 1200, 880}},
        {"no frame",                {0, 43, 1200, 880},     {},       least, {0, 0, 1366, 768},     {0, 0, 1200, 768}},
        // Smaller than the window's least size: the least size, title bar in the room.
        {"room below the least",    {100, 100, 1200, 880},  titleBar, least, {0, 0, 800, 600},      {1, 22, 983, 682}},
    };
    // clang-format on
    for (const RoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::fitIntoRoom(c.content, c.frame, c.least, c.room), c.fitted);
    }
}

// A window whose frame never comes waits for it for a while, then is fitted
// without one; never below its least size.
TEST(FirstShowFit, WindowWithoutFrameIsFittedAfterTheWait)
{
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setMinimumSize(400, 300);
    window.setGeometry(300, 200, 1500, 900);
    auto* fit = new platform::FirstShowFit(window);
    window.show();
    QApplication::processEvents();
    // No larger than the room before the frame is known, and where the
    // window manager put it: the frame may yet come.
    EXPECT_EQ(window.geometry(), QRect(300, 200, 1366, 768));
    EXPECT_FALSE(fit->done());
    // The wait ends at the next poll.
    fit->setFrameWait(kShortWait);
    runUntilFitted(*fit);
    EXPECT_EQ(window.geometry(), QRect(0, 0, 1366, 768));
}

// A window shown maximised or full screen keeps the place and size its state
// gives it, and the size it returns to: the fit neither resizes it before it
// is mapped (which would end its state) nor brings it into the room after.
// Here the offscreen platform gives such a window its room, or its screen, so
// only a least size larger than that would make the fit change it.
TEST(FirstShowFit, WindowShownMaximisedOrFullScreenIsLeftAsItIs)
{
    struct Case {
        const char* name;
        Qt::WindowState state;
        Qt::WindowFlags flags;
        QSize least;
    };
    // clang-format off
    const Case cases[] = {
        {"maximised",                          Qt::WindowMaximized,  {},                      {400, 300}},
        {"full screen",                        Qt::WindowFullScreen, {},                      {400, 300}},
        {"maximised, least past the room",     Qt::WindowMaximized,  Qt::FramelessWindowHint, {1500, 900}},
        // Full screen it has no frame: the fit waits for one to the end.
        {"full screen, least past the screen", Qt::WindowFullScreen, {},                      {1500, 900}},
    };
    // clang-format on
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect normal(300, 200, 1500, 900);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window(nullptr, c.flags);
        window.setMinimumSize(c.least);
        window.setGeometry(normal);
        auto* fit = new platform::FirstShowFit(window, kShortWait);
        c.state == Qt::WindowMaximized ? window.showMaximized() : window.showFullScreen();
        runUntilFitted(*fit);
        runUntilIdle();
        EXPECT_EQ(window.windowState(), c.state);
        EXPECT_EQ(window.frameGeometry(),
                  c.state == Qt::WindowMaximized ? screen->availableGeometry() : screen->geometry());
        EXPECT_EQ(window.normalGeometry(), normal);
    }
}
