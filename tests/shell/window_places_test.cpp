#include "shell/window_places.h"

#include <gtest/gtest.h>

namespace rw {
namespace {

TEST(WindowPlaces, WindowsTheUserCanReachStayWhereTheyWere) {
    const QList<QRect> screen{QRect(0, 0, 1280, 1024)};
    const QRect cases[] = {
        {100, 100, 300, 200},   // wholly on the screen
        {-2, 0, 212, 574},      // the static mesh manager's designed place, a little off
        {-150, 500, 200, 300},  // most of it off the left edge, the top still grabbable
        {1200, 900, 400, 400},  // hanging off the bottom right corner
    };
    for (const QRect& window : cases) {
        SCOPED_TRACE(testing::Message() << window.x() << "," << window.y());
        EXPECT_EQ(BringOntoScreen(window, screen, screen), window);
    }
}

TEST(WindowPlaces, WindowLeftOnAMonitorThatIsGoneComesToTheNearestScreen) {
    const QRect left(0, 0, 1280, 1024);
    const QRect right(1280, 0, 1920, 1080);
    const QList<QRect> both{left, right};
    const QList<QRect> left_only{left};

    // Saved on the right monitor, which has since been unplugged.
    EXPECT_EQ(BringOntoScreen({2000, 300, 400, 300}, left_only, left_only),
              QRect(880, 300, 400, 300));
    // Far below both screens: the nearer one takes it, keeping its column.
    EXPECT_EQ(BringOntoScreen({1500, 5000, 200, 100}, both, both), QRect(1500, 980, 200, 100));
    // Title bar above the top of the screen: it comes down to the top.
    EXPECT_EQ(BringOntoScreen({100, -300, 300, 200}, left_only, left_only),
              QRect(100, 0, 300, 200));
    // Only a corner narrower than a grip shows: not enough to drag it back.
    EXPECT_EQ(BringOntoScreen({1260, 100, 300, 200}, left_only, left_only),
              QRect(980, 100, 300, 200));
}

TEST(WindowPlaces, WindowLargerThanTheScreenItComesToIsShrunkToFit) {
    const QList<QRect> small{QRect(0, 0, 800, 600)};
    EXPECT_EQ(BringOntoScreen({3000, 3000, 1000, 700}, small, small), QRect(0, 0, 800, 600));
}

TEST(WindowPlaces, WindowIsMovedInsideTheScreensFreeAreaNotUnderItsPanels) {
    const QList<QRect> screen{QRect(0, 0, 1280, 1024)};
    const QList<QRect> free_area{QRect(0, 30, 1280, 994)};  // a panel along the top
    EXPECT_EQ(BringOntoScreen({100, -400, 300, 200}, screen, free_area), QRect(100, 30, 300, 200));
}

TEST(WindowPlaces, WithoutAnyScreenTheWindowIsLeftAlone) {
    EXPECT_EQ(BringOntoScreen({5000, 5000, 10, 10}, {}, {}), QRect(5000, 5000, 10, 10));
}

}  // namespace
}  // namespace rw
