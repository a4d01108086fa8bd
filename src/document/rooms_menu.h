#pragma once
// The room commands of the main window's Rooms menu that are not the room manager's buttons or
// the room linking: moving the current room beside its neighbour, and choosing the portal
// triangle of split sectors.

#include "document/edit_context.h"
#include "document/neighbour_side.h"

namespace rw {

using SendSide = NeighbourSide;

// "Send to &Front" .. "Send to &Up": puts the current room beside (below, above) the "Neighbor"
// room, overlapping it by its border line, and makes it current again through the room list.
// Nothing happens unless the neighbour is another room of the level. Not undoable.
EditResult SendTo(EditContext& ctx, SendSide side);

// "Triangle#1 is the Portal" (triangle 1) and "Triangle#2 is the Portal" (triangle 2): checks
// the item and marks that triangle of the target sectors' chosen surface ("Floor" or "Ceiling"
// of the secondary geometry window) as their portal triangle.
EditResult SetPortalTriangle(EditContext& ctx, int triangle);

}  // namespace rw
