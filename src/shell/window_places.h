#pragma once
// Window places restored from the settings are checked against the screens there are now: a
// window saved on a monitor that has since gone would otherwise come back where nobody sees it.

#include <QList>
#include <QRect>

class QWidget;

namespace rw {

// `window` (frame corner and size) unchanged while one of `screens` shows enough of its top
// edge to grab it; otherwise moved (and shrunk, when larger) into the nearest of
// `available`, the parts of the same screens free for windows.
QRect BringOntoScreen(const QRect& window, const QList<QRect>& screens,
                      const QList<QRect>& available);

// Places a top-level window at `rect`, brought onto one of the desktop's screens.
void PlaceOnScreen(QWidget& window, const QRect& rect);

// Where the keys guide, the readme and the config window come up: centred across the screen,
// 30 pixels right of the middle, 20 from the top.
QPoint near_top_centre(const QRect& screen, const QSize& window);
void PlaceNearTopCentre(QWidget& window);

}  // namespace rw
