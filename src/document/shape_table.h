#pragma once
// The shapes the primary geometry window offers, as a click stamps them on a floor or (with
// Shift) on a ceiling.

#include <cstdint>

#include "document/level_document.h"

namespace rw {

inline constexpr int32_t kWallShape = 12;  // "WALL": the floor rises to the room's height

struct ShapeChoice {
    int32_t shape = 1;        // current_shape, 1..12
    bool left_right = false;  // slope direction: false "Back-Front", true "Left-Right"
    int32_t high_sel = 0;     // base height put by shapes 1..10
    int32_t room_height = 0;  // base height put by the wall shape
};

// Puts the chosen shape on the floor (or ceiling) fields of the sector and makes it unsplit.
// Any shape outside 1..12 puts nothing; returns whether it put one.
bool PutShape(Sector& sector, bool ceiling, const ShapeChoice& choice);

}  // namespace rw
