/*
 * Applies the sector tools to one sector and back. StampFloor and StampCeiling put each group
 * whose switch is on, in a fixed order: shape, portals, climb, step sound and death (floor only),
 * then textures. Portal rooms are validated before they are written. LoadToolsFromSector reads the
 * same groups from a sector into the tools, passing the portal rooms through the Sector Properties
 * spin handlers so that their mutual clearing applies.
 */
#include "document/sector_stamps.h"

#include <algorithm>

#include "document/sector_properties.h"
#include "document/shape_table.h"

namespace rw {

namespace {

// 0 means no portal; a sector may not portal into its own room.
bool valid_portal_room(const EditContext& ctx, int32_t n) {
    // Negative values would wrap into a room number byte, so they are refused like any other
    // room that is not in the level.
    return n == 0 || (n != ctx.doc.current_room && is_live_room(ctx.doc, n));
}

ShapeChoice shape_choice(EditContext& ctx) {
    // The height selection is held to 0..64 before the shape is built, and the shape also receives
    // the room's height.
    return {ctx.state.current_shape, ctx.tools.left_right, std::clamp(ctx.tools.high_sel, 0, 64),
            current_room(ctx).height};
}

uint8_t flag(bool b) {
    return b ? 1 : 0;
}

}  // namespace

bool ValidatePortalRooms(EditContext& ctx) {
    const ToolValues& t = ctx.tools;
    // All three spins are checked whichever stamp calls this, so a bad "Room Above" also refuses a
    // floor stamp.
    if (valid_portal_room(ctx, t.room_above) && valid_portal_room(ctx, t.room_side) &&
        valid_portal_room(ctx, t.room_below))
        return true;
    ctx.messages.show_message(kInvalidPortalRooms);
    return false;
}

bool StampFloor(EditContext& ctx, Sector& s) {
    const ToolValues& t = ctx.tools;
    // The shape is put before the portal check, so a refused click still leaves this sector's new
    // shape.
    if (t.put_shapes) PutShape(s, false, shape_choice(ctx));
    if (t.put_portals) {
        if (!ValidatePortalRooms(ctx)) return false;
        // Validation has held each value to 0 or a live room number before the cast to a byte.
        s.room_side = static_cast<uint8_t>(t.room_side);
        s.room_below = static_cast<uint8_t>(t.room_below);
    }
    if (t.put_climb_walls) {
        s.climb_front = flag(t.climb_front);
        s.climb_back = flag(t.climb_back);
        s.climb_left = flag(t.climb_left);
        s.climb_right = flag(t.climb_right);
    }
    if (t.put_step_sounds)
        s.step_sound = static_cast<uint8_t>(std::clamp(ctx.state.step_sound_choice, 0, 3));
    if (t.put_death) s.death = flag(t.death);
    if (t.put_textures) {
        // Both top texture fields of the surface take the one selected texture.
        s.floor_texture = s.floor_texture2 = t.top_floor;
        const auto wall = static_cast<uint16_t>(t.wall_floor);  // three sides hold 16 bits
        // Each wall is written only where its "apply at" switch is on. The front wall takes the
        // full value, and the other three take the 16-bit copy.
        if (t.apply_texture_at[kWallFront]) s.floor_wall_front = t.wall_floor;
        if (t.apply_texture_at[kWallBack]) s.floor_wall_back = wall;
        if (t.apply_texture_at[kWallLeft]) s.floor_wall_left = wall;
        if (t.apply_texture_at[kWallRight]) s.floor_wall_right = wall;
    }
    return true;
}

bool StampCeiling(EditContext& ctx, Sector& s) {
    const ToolValues& t = ctx.tools;
    if (t.put_shapes) PutShape(s, true, shape_choice(ctx));
    if (t.put_portals) {
        if (!ValidatePortalRooms(ctx)) return false;
        s.room_above = static_cast<uint8_t>(t.room_above);
    }
    if (t.put_climb_walls) s.climb_ceiling = flag(t.climb_ceiling);
    if (t.put_textures) {
        s.ceiling_texture = s.ceiling_texture2 = t.top_ceiling;
        const auto wall = static_cast<uint16_t>(t.wall_ceiling);
        if (t.apply_texture_at[kWallFront]) s.ceiling_wall_front = t.wall_ceiling;
        if (t.apply_texture_at[kWallBack]) s.ceiling_wall_back = wall;
        if (t.apply_texture_at[kWallLeft]) s.ceiling_wall_left = wall;
        if (t.apply_texture_at[kWallRight]) s.ceiling_wall_right = wall;
    }
    return true;
}

void LoadToolsFromSector(EditContext& ctx, const Sector& s) {
    ToolValues& t = ctx.tools;
    if (t.put_portals) {
        // The spins are filled one after the other, each clearing what cannot go with it, as
        // when the user types them: a sector never loads both a side and a vertical portal.
        SetRoomAbove(ctx, s.room_above);
        // Order decides the result. For a sector with above 5 and side 7, above 5 clears side,
        // then side 7 clears above and below, and then below takes the sector's value.
        SetRoomSide(ctx, s.room_side);
        SetRoomBelow(ctx, s.room_below);
    }
    if (t.put_climb_walls) {
        t.climb_front = s.climb_front != 0;
        t.climb_back = s.climb_back != 0;
        t.climb_left = s.climb_left != 0;
        t.climb_right = s.climb_right != 0;
        t.climb_ceiling = s.climb_ceiling != 0;
    }
    // A stored step sound above 3 selects the last radio button.
    if (t.put_step_sounds) ctx.state.step_sound_choice = std::min<int>(s.step_sound, 3);
    if (t.put_death) t.death = s.death != 0;
    if (t.put_textures) {
        // Only floor_texture and the front walls are read; the second top textures and the other
        // walls do not reach the tools.
        t.top_floor = s.floor_texture;
        t.wall_floor = s.floor_wall_front;
        t.top_ceiling = s.ceiling_texture;
        t.wall_ceiling = s.ceiling_wall_front;
    }
}

}  // namespace rw
