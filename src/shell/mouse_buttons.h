#pragma once
// The mouse button of a Qt event as the texture windows' clicks name it.

#include <Qt>

#include "document/texture_panel_window.h"

namespace rw {

inline TextureClickButton texture_click_button(Qt::MouseButton button) {
    if (button == Qt::LeftButton) return TextureClickButton::kLeft;
    if (button == Qt::RightButton) return TextureClickButton::kRight;
    return TextureClickButton::kOther;
}

}  // namespace rw
