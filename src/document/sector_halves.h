#pragma once
// The floor half and the ceiling half of a sector: what Alt+click and Alt+Shift+click paste from
// the sector clipboard. `room_above` belongs to the ceiling, `room_side` and `room_below` to the
// floor; `selected`, `climb_mask` and the reserved bytes belong to neither. Paste Floor Block and
// Paste Ceiling Block copy less of each half: no portal rooms, no portal triangle and of the
// walls only the front one.

#include "document/level_document.h"

namespace rw {

void CopyFloorHalf(const Sector& from, Sector& to);
void CopyCeilingHalf(const Sector& from, Sector& to);

void CopyFloorBlockPart(const Sector& from, Sector& to);
void CopyCeilingBlockPart(const Sector& from, Sector& to);

}  // namespace rw
