/*
 * Checks a saved window rectangle against the current screens and moves it when it could not be
 * grabbed. BringOntoScreen works only on lists of rectangles; PlaceOnScreen collects each screen's
 * full and available geometry from QGuiApplication, passes both lists in, and moves and resizes
 * the window to the result. near_top_centre and PlaceNearTopCentre place a window by its own
 * screen, or by the primary screen when it has none.
 */
#include "shell/window_places.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace rw {

namespace {

// How much of a window's top edge must be on a screen for the user to drag it.
constexpr int kGrabWidth = 40;
constexpr int kGrabHeight = 10;

// Only a strip 10 pixels high along the top edge counts, and a window narrower than 40 needs only
// its own width seen. A window at x = 1900, 200 wide, on a screen spanning 0 to 1919 shows 20
// pixels and so cannot be grabbed.
bool can_be_grabbed(const QRect& window, const QList<QRect>& screens) {
    const QRect top_edge(window.left(), window.top(), window.width(), kGrabHeight);
    const int wanted_width = std::min(kGrabWidth, window.width());
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) {
        const QRect seen = top_edge.intersected(screen);
        return seen.width() >= wanted_width && seen.height() >= kGrabHeight;
    });
}

// The distance is 0 for a point inside the rectangle; int64_t keeps the squares of large
// coordinates from overflowing.
int64_t squared_distance(const QPoint& point, const QRect& rect) {
    const int64_t dx = point.x() < rect.left()    ? rect.left() - point.x()
                       : point.x() > rect.right() ? point.x() - rect.right()
                                                  : 0;
    const int64_t dy = point.y() < rect.top()      ? rect.top() - point.y()
                       : point.y() > rect.bottom() ? point.y() - rect.bottom()
                                                   : 0;
    return dx * dx + dy * dy;
}

}  // namespace

QRect BringOntoScreen(const QRect& window, const QList<QRect>& screens,
                      const QList<QRect>& available) {
    // With no available area there is nowhere to move the window, so it is returned unchanged.
    if (available.isEmpty() || can_be_grabbed(window, screens)) return window;
    const QPoint centre(window.left() + window.width() / 2, window.top() + window.height() / 2);
    const QRect* nearest = &available.front();
    int64_t best = std::numeric_limits<int64_t>::max();
    for (const QRect& area : available) {
        const int64_t d = squared_distance(centre, area);
        // The strict < keeps the earlier area when two are equally near.
        if (d < best) best = d, nearest = &area;
    }
    const int width = std::min(window.width(), nearest->width());
    const int height = std::min(window.height(), nearest->height());
    // Since width is at most the area's width, the clamp's upper bound is never below its lower
    // one. An area 1920 wide from 0 and a window 300 wide at x = 2500 give x = 1620.
    const int left = std::clamp(window.left(), nearest->left(), nearest->right() + 1 - width);
    const int top = std::clamp(window.top(), nearest->top(), nearest->bottom() + 1 - height);
    return {left, top, width, height};
}

void PlaceOnScreen(QWidget& window, const QRect& rect) {
    QList<QRect> screens, available;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.append(screen->geometry());
        available.append(screen->availableGeometry());
    }
    const QRect place = BringOntoScreen(rect, screens, available);
    window.move(place.topLeft());
    window.resize(place.size());
}

QPoint near_top_centre(const QRect& screen, const QSize& window) {
    // A screen 1920 wide at 0 and a window 400 wide give (790, 20).
    return {screen.left() + (screen.width() - window.width()) / 2 + 30, screen.top() + 20};
}

void PlaceNearTopCentre(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    // With no screen at all, the window stays where it is.
    if (screen == nullptr) return;
    window.move(near_top_centre(screen->geometry(), window.size()));
}

}  // namespace rw
