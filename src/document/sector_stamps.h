#pragma once
// What a click in sector mode puts on one sector: the floor stamp (plain click) and the ceiling
// stamp (Shift+click), each group only when its "When Click just put" switch is on; and the
// reverse, a Ctrl+click loading the sector properties and the selected textures from a sector.

#include "document/edit_context.h"

namespace rw {

inline constexpr char kInvalidPortalRooms[] = " Invalid Rooom Numbers especified. ";

// The sector properties' "Room Above", "Room Side" and "Room Below" are each 0 (no portal) or
// another live room than the current one. Says so and fails otherwise.
bool ValidatePortalRooms(EditContext& ctx);

// Stamp one sector of the current room; false when the portal rooms were refused, which ends the
// click (the groups before "Portals" are already on this sector).
bool StampFloor(EditContext& ctx, Sector& sector);
bool StampCeiling(EditContext& ctx, Sector& sector);

// The Ctrl+click copy: the sector properties and selected textures take the sector's values for
// the groups whose switches are on.
void LoadToolsFromSector(EditContext& ctx, const Sector& sector);

}  // namespace rw
