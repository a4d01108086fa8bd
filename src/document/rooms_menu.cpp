/*
 * Moves the current room so that it sits beside the neighbour room, and sets which triangle of
 * split sectors is the portal one. SendTo computes the new place in 64-bit arithmetic through
 * position_beside, clamps it into the room record's 32-bit fields, then runs the room list's
 * selection handler, which clears the room's undo and redo rows. SetPortalTriangle writes its flag
 * through the shared target-sector stamp, which takes one snapshot and marks the document changed.
 */
#include "document/rooms_menu.h"

#include <algorithm>
#include <limits>

#include "document/room_selection.h"
#include "document/sector_targets.h"

namespace rw {
namespace {

// Positions are worked out wide and held to what a room record stores.
int32_t stored_position(int64_t value) {
    // Sums of a stored position and a room size cannot overflow in 64 bits, so any overflow shows
    // up here and is clamped to the int32 limits.
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

struct Position {
    int64_t x, y, z;
};

// The place beside the neighbour, with the clamps each side applies.
Position position_beside(const Room& n, const Room& c, SendSide side) {
    // Starts at the neighbour's place and moves one axis only. Each horizontal side overlaps the
    // rooms by two lines, for example neighbour z 10 with 8 rows gives Front z = 10 + 8 - 2 = 16.
    Position p{n.pos_x, n.pos_y, n.pos_z};
    switch (side) {
        case SendSide::kFront:
            // Horizontal results are never negative; Back with neighbour z 1 and a current room of
            // 8 rows gives 1 - 8 + 2 = -5, stored as 0.
            p.z = std::max<int64_t>(0, p.z + n.rows - 2);
            break;
        case SendSide::kBack:
            p.z = std::max<int64_t>(0, p.z - c.rows + 2);
            break;
        case SendSide::kLeft:
            p.x = std::max<int64_t>(0, p.x - c.columns + 2);
            break;
        case SendSide::kRight:
            p.x = std::max<int64_t>(0, p.x + n.columns - 2);
            break;
        case SendSide::kDown:
            // Down puts the room's height below the neighbour, but never lower than 1. For example
            // y 3 and height 5 gives -2, stored as 1.
            p.y -= c.height;
            if (p.y <= 0) p.y = 1;
            break;
        case SendSide::kUp:
            // Up is held so that the room's top stays at 64 or below. For example 10 + 20 = 30
            // with height 40 would reach 70, so y becomes 64 - 40 = 24.
            p.y += n.height;
            if (p.y + c.height > 64) p.y = 64 - c.height;
            break;
    }
    return p;
}

}  // namespace

EditResult SendTo(EditContext& ctx, SendSide side) {
    EditResult result;
    const int neighbour = ctx.scene.neighbour_room;
    if (!has_current_room(ctx) || !is_live_room(ctx.doc, neighbour) ||
        neighbour == ctx.doc.current_room)
        return result;
    // An out-of-range enum value would match no case and leave the position unchanged, so it is
    // refused here.
    if (side < SendSide::kFront || side > SendSide::kUp) return result;
    Room& room = current_room(ctx);
    const Position p = position_beside(ctx.doc.room(neighbour), room, side);
    room.pos_x = stored_position(p.x);
    room.pos_y = stored_position(p.y);
    room.pos_z = stored_position(p.z);
    mark_changed(ctx, result);
    // Makes the room current again so that the spins, the view and the status line show the new
    // position.
    result |= MakeRoomCurrent(ctx, ctx.doc.current_room);
    return result;
}

EditResult SetPortalTriangle(EditContext& ctx, int triangle) {
    if (triangle != 1 && triangle != 2) return {};
    ctx.tools.triangle1_is_portal = triangle == 1;
    // The two surfaces code the first triangle oppositely: 1 on the floor, 0 on the ceiling.
    const bool ceiling = ctx.tools.ceiling_surface;
    // The flag for the chosen triangle depends on the surface: triangle 1 gives 1 on the floor and
    // 0 on the ceiling; triangle 2 gives the reverse.
    const uint8_t flag = ceiling ? (triangle == 1 ? 0 : 1) : (triangle == 1 ? 1 : 0);
    EditResult result = stamp_target_sectors(ctx, [&](Sector& s) {
        (ceiling ? s.ceiling_portal_triangle : s.floor_portal_triangle) = flag;
    });
    // The menu's check marks follow `triangle1_is_portal`, so the tools are refreshed even when no
    // sector was stamped.
    result.refresh_tools = true;
    return result;
}

}  // namespace rw
