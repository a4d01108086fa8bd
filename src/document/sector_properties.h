#pragma once
// The "Sector Properties" window's handlers. Its values live in the tool values; the portal room
// spins clear each other so that one set of values gives a sector either a side portal or
// portals above and below, never both.

#include "document/edit_context.h"

namespace rw {

inline constexpr int kMaxPortalRoomSpin = 150;  // the room spins' range is 0..150

// "Room Above" and "Room Below": a room other than 0 clears "Room Side".
EditResult SetRoomAbove(EditContext& ctx, int room);
EditResult SetRoomBelow(EditContext& ctx, int room);
// "Room Side": a room other than 0 clears "Room Above" and "Room Below".
EditResult SetRoomSide(EditContext& ctx, int room);

// The "S.Sounds" radio buttons: 0 Normal, 1 Wood, 2 Metal, 3 Grass.
EditResult ChooseStepSound(EditContext& ctx, int choice);

}  // namespace rw
