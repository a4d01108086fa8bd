#pragma once
// A left click in the view in sector mode: by the modifier keys it stamps the floor or the
// ceiling of a block of sectors, copies a sector or pastes half of one, places a portal view or
// Lara, or (on the neighbour room) swaps the current and the neighbour room.
//
//   none             floor stamp          Alt              paste the floor half
//   Shift            ceiling stamp        Alt+Shift        paste the ceiling half
//   Ctrl             copy the sector      Shift+Ctrl       place the selected portal view
//   Ctrl+Alt         nothing              Shift+Ctrl+Alt   place Lara's start
//
// Stamps and pastes cover the Replicate rows and columns from the picked sector, clipped at the
// room's edge. Every click on a sector takes one undo snapshot first, whatever it then does.

#include <cstdint>

#include "document/edit_context.h"

namespace rw {

EditResult SectorModeClick(EditContext& ctx, int32_t name, Modifiers modifiers);

// The click on the neighbour room: it becomes current and the old current room its neighbour.
// Nothing when the neighbour is not a room of the level.
EditResult SwapWithNeighbour(EditContext& ctx);

}  // namespace rw
