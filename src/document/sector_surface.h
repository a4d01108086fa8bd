#pragma once
// The shape values of a sector's floor or ceiling as one unit, for the commands that flatten or
// open a surface.

#include "document/level_document.h"

namespace rw {

// The six floor shape values (base and the five raises) become 0; the split kind stays.
inline void clear_floor_shape(Sector& s) {
    s.floor_base = s.floor_raise = s.floor_front = s.floor_back = 0;
    s.floor_left = s.floor_right = 0;
}

// The six ceiling shape values become 0; the split kind stays.
inline void clear_ceiling_shape(Sector& s) {
    s.ceiling_base = s.ceiling_raise = s.ceiling_front = s.ceiling_back = 0;
    s.ceiling_left = s.ceiling_right = 0;
}

// Whether (c, r) is an in-use sector of the room.
inline bool is_room_sector(const Room& room, int64_t c, int64_t r) {
    return c >= 1 && r >= 1 && c <= room.columns && r <= room.rows && c <= kGridSize &&
           r <= kGridSize;
}

}  // namespace rw
