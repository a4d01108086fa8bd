#pragma once
// The names the view gives what it draws, as a click hands them to the editing operations:
// a sector of the current room by its sector_pick_name, anything of the neighbour room 3000,
// ornament i of the current room 4000 + i, and 0 for nothing.

#include <cstdint>
#include <optional>

#include "document/corner_heights.h"
#include "document/level_document.h"

namespace rw {

inline constexpr int32_t kNeighbourName = 3000;
inline constexpr int32_t kOrnamentNameBase = 4000;
inline constexpr int32_t kLastOrnamentName = 4999;

// The in-use sector of the room that the name picks, if any: names beyond the room's sectors
// (which the view never gives) pick nothing.
inline std::optional<GridCell> PickedSector(const Room& room, int32_t name) {
    const int columns = room.columns < kGridSize ? room.columns : kGridSize;
    const int rows = room.rows < kGridSize ? room.rows : kGridSize;
    if (name < 1 || rows < 1 || name > columns * rows) return std::nullopt;
    return SplitPickName(name, rows);
}

}  // namespace rw
