#pragma once
// The floor half and the ceiling half of a sector: what Alt+click and Alt+Shift+click paste from
// the sector clipboard. `room_above` belongs to the ceiling, `room_side` and `room_below` to the
// floor; `selected`, `climb_mask` and the reserved bytes belong to neither.

#include "document/level_document.h"

namespace rw {

void CopyFloorHalf(const Sector& from, Sector& to);
void CopyCeilingHalf(const Sector& from, Sector& to);

}  // namespace rw
