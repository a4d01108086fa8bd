// The View menu's default layouts: every window to its fixed place for a small screen.

#include <string_view>

#include "shell/main_form.h"
#include "shell/tool_window.h"
#include "shell/window_layouts.h"

namespace rw {

void TForm1::SetLayout(DefaultLayout layout) {
    for (const LayoutPlace& place : DefaultLayoutPlaces(layout)) {
        if (std::string_view(place.window) == kMainWindowSection) {
            move(place.rect.topLeft());
            resize(place.rect.size());
            continue;
        }
        for (ToolWindow* window : windows_.all)
            if (window->objectName() == place.window) window->place(place.rect);
    }
    EditResult result;
    result.redraw = true;
    Apply(result);
}

void TForm1::Default800x6001Click() {
    SetLayout(DefaultLayout::k800x600);
}

void TForm1::Default640x400layout1Click() {
    SetLayout(DefaultLayout::k640x480);
}

}  // namespace rw
