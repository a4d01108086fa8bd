#pragma once
// Where the neighbour room lies as seen from the current room: the six choices of the Send to
// commands and of the room linking dialog, in the order of its list ("At Front" .. "At Up").

#include <cstdint>

namespace rw {

enum class NeighbourSide : int32_t { kFront = 0, kBack, kLeft, kRight, kDown, kUp };

}  // namespace rw
