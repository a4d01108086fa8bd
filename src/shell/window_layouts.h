#pragma once
// The two fixed layouts of the View menu, for screens of 800 x 600 and 640 x 480: a rectangle
// (frame corner, size) for the main window and each of the nine tool windows.

#include <QRect>
#include <span>

namespace rw {

enum class DefaultLayout { k800x600, k640x480 };

struct LayoutPlace {
    const char* window;  // "form1" or the tool window's settings section
    QRect rect;
};

inline constexpr const char* kMainWindowSection = "form1";

// The main window first, then the tool windows in the order of the settings.
std::span<const LayoutPlace> DefaultLayoutPlaces(DefaultLayout layout);

}  // namespace rw
