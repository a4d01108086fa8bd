#include "document/shape_table.h"

#include "document/surface_fields.h"

namespace rw {

namespace {

// One row of the shape table: base kind, raise, and the edge raises front, back, left, right
// for "Back-Front"; "Left-Right" moves the front and back raises onto left and right.
enum class Base { kHighSel, kZero, kRoomHeight };
struct ShapeRow {
    Base base;
    int32_t raise;
    int32_t first;   // front ("Back-Front") or left ("Left-Right")
    int32_t second;  // back or right
};

constexpr ShapeRow kShapes[] = {
    {Base::kHighSel, 4, 0, 0}, {Base::kHighSel, 3, 0, 0}, {Base::kHighSel, 2, 0, 0},
    {Base::kHighSel, 1, 0, 0}, {Base::kHighSel, 0, 0, 2}, {Base::kHighSel, 0, 2, 4},
    {Base::kHighSel, 0, 4, 2}, {Base::kHighSel, 0, 2, 0}, {Base::kHighSel, 0, 0, 4},
    {Base::kHighSel, 0, 4, 0}, {Base::kZero, 0, 0, 0},    {Base::kRoomHeight, 0, 0, 0},
};
static_assert(sizeof(kShapes) / sizeof(kShapes[0]) == kWallShape);

}  // namespace

bool PutShape(Sector& sector, bool ceiling, const ShapeChoice& choice) {
    if (choice.shape < 1 || choice.shape > kWallShape) return false;
    const ShapeRow& row = kShapes[choice.shape - 1];
    const SurfaceFields s = surface_fields(sector, ceiling);
    switch (row.base) {
        case Base::kHighSel:
            s.base = choice.high_sel;
            break;
        case Base::kZero:
            s.base = 0;
            break;
        case Base::kRoomHeight:
            s.base = choice.room_height;
            break;
    }
    s.raise = row.raise;
    s.front = choice.left_right ? 0 : row.first;
    s.back = choice.left_right ? 0 : row.second;
    s.left = choice.left_right ? row.first : 0;
    s.right = choice.left_right ? row.second : 0;
    s.split = 0;
    return true;
}

}  // namespace rw
