#pragma once
// A mouse button pressed in the 3D view, after the view has picked what lies under the mouse:
// the edit mode decides what the click does (sector_click.h, selection_click.h,
// static_mesh_click.h). Only the left button edits, and only while the level has rooms.

#include <cstdint>

#include "document/edit_context.h"

namespace rw {

EditResult ViewClick(EditContext& ctx, int32_t picked_name, bool left_button, Modifiers modifiers);

}  // namespace rw
