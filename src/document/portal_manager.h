#pragma once
// The "Portals View Manager" window's handlers: they add, replace and delete the current room's
// portal views from the window's "Room #", "Width", "Height" and "Type" values, and load those
// values from the view picked in the list. A view's row and column are set elsewhere (by
// Shift+Ctrl+click and by room linking); this window never changes them.

#include <string>

#include "document/edit_context.h"

namespace rw {

// The ranges of the "Width" and "Height" spins: from 0 and, for the height, up to a room's height,
// as room linking writes views (a two-sector-wide room gets a view of width 0).
inline constexpr int kMinPortalViewSize = 0;
inline constexpr int kMaxPortalViewWidth = 32;
inline constexpr int kMaxPortalViewHeight = 63;

inline constexpr const char* kInvalidPortalRoomMessage =
    "Error - Invalid Room number specified... ";
inline constexpr const char* kPortalViewLimitMessage =
    " Only 20 portal views max per room are allowed ";

// The list line of view k (from 1): "Portal #" k.
std::string PortalListLine(int k);

// "Add": a new last view facing "Type" towards room "Room #", selected in the list. Refused
// with a message when "Room #" is not another room of the level or the room has 20 views.
EditResult AddPortalView(EditContext& ctx);
// "Replace": the selected view takes the window's values; its place stays.
EditResult ReplacePortalView(EditContext& ctx);
// "Delete": removes the last view, whichever line is selected.
EditResult DeleteLastPortalView(EditContext& ctx);
// A click in the list: the window shows the selected view's values. A line beyond the room's
// views selects nothing.
EditResult PortalListClick(EditContext& ctx);

}  // namespace rw
