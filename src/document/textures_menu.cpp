/*
 * Carries out the Textures menu by writing the texture window's selected textures onto sectors.
 * The four re-texture commands go through stamp_target_sectors, which picks the sectors and builds
 * the result. ReTextureRoom then also updates the room's defaults and the dialog values, but only
 * when something was changed. PutTextureTriangle picks its own sectors and calls take_snapshot
 * before writing, and the Apply texture at toggles only flip tool values.
 */
#include "document/textures_menu.h"

#include "document/sector_targets.h"

namespace rw {
namespace {

// The front walls keep a 32-bit texture number; the other sides store its low 16 bits.
void put_floor_walls(Sector& s, int32_t texture) {
    s.floor_wall_front = texture;
    // Textures above 65535 lose their high bits on the back, left and right walls. For example,
    // 70000 is stored as 4464 there while the front keeps 70000.
    s.floor_wall_back = s.floor_wall_left = s.floor_wall_right = static_cast<uint16_t>(texture);
}

void put_ceiling_walls(Sector& s, int32_t texture) {
    s.ceiling_wall_front = texture;
    s.ceiling_wall_back = s.ceiling_wall_left = s.ceiling_wall_right =
        static_cast<uint16_t>(texture);
}

}  // namespace

EditResult ReTextureRoom(EditContext& ctx) {
    const ToolValues& t = ctx.tools;
    EditResult result = stamp_target_sectors(ctx, [&](Sector& s) {
        // Both triangles of a split floor get the same texture.
        s.floor_texture = s.floor_texture2 = t.top_floor;
        put_floor_walls(s, t.wall_floor);
        s.ceiling_texture = s.ceiling_texture2 = t.top_ceiling;
        put_ceiling_walls(s, t.wall_ceiling);
    });
    // When no sector was stamped, the room defaults and the dialog keep their old values.
    if (!result.changed) return result;
    Room& room = current_room(ctx);
    room.default_floor_texture = t.top_floor;
    room.default_floor_wall_texture = t.wall_floor;
    room.default_ceiling_texture = t.top_ceiling;
    room.default_ceiling_wall_texture = t.wall_ceiling;
    RoomDialogValues& dialog = ctx.tools.room_dialog;
    dialog.default_floor_texture = t.top_floor;
    dialog.default_floor_wall_texture = t.wall_floor;
    dialog.default_ceiling_texture = t.top_ceiling;
    dialog.default_ceiling_wall_texture = t.wall_ceiling;
    result.refresh_tools = true;
    return result;
}

EditResult ReTextureFloor(EditContext& ctx) {
    const int32_t texture = ctx.tools.top_floor;
    return stamp_target_sectors(ctx,
                                [&](Sector& s) { s.floor_texture = s.floor_texture2 = texture; });
}

EditResult ReTextureWalls(EditContext& ctx) {
    const int32_t floor_wall = ctx.tools.wall_floor, ceiling_wall = ctx.tools.wall_ceiling;
    return stamp_target_sectors(ctx, [&](Sector& s) {
        put_floor_walls(s, floor_wall);
        put_ceiling_walls(s, ceiling_wall);
    });
}

EditResult ReTextureCeilings(EditContext& ctx) {
    const int32_t texture = ctx.tools.top_ceiling;
    return stamp_target_sectors(
        ctx, [&](Sector& s) { s.ceiling_texture = s.ceiling_texture2 = texture; });
}

EditResult PutTextureTriangle(EditContext& ctx, TextureTriangle triangle) {
    EditResult result;
    if (!has_current_room(ctx)) return result;
    Room& room = current_room(ctx);
    const bool selection_mode = ctx.scene.edit_mode == kSelectionMode;
    const int c = ctx.state.selected_column, r = ctx.state.selected_row;
    // In selection mode the marks decide and the picked sector does not matter. Otherwise a picked
    // sector outside the room stops the command.
    if (!selection_mode && !is_room_sector(room, c, r)) return result;
    const int32_t floor = ctx.tools.top_floor, ceiling = ctx.tools.top_ceiling;
    auto put = [&](Sector& s) {
        switch (triangle) {
            case TextureTriangle::kFloor1:
                s.floor_texture = floor;
                break;
            case TextureTriangle::kFloor2:
                s.floor_texture2 = floor;
                break;
            case TextureTriangle::kCeiling1:
                s.ceiling_texture = ceiling;
                break;
            case TextureTriangle::kCeiling2:
                s.ceiling_texture2 = ceiling;
                break;
        }
    };
    // The snapshot comes before any write so that Undo restores the old textures.
    take_snapshot(ctx);
    if (selection_mode)
        for_each_selected_sector(room, [&](Sector& s, int, int) { put(s); });
    else
        put(room.sector(c, r));
    mark_changed(ctx, result);
    result.redraw = true;
    return result;
}

EditResult ToggleApplyTextureAt(EditContext& ctx, WallSide side) {
    EditResult result;
    // Only the four wall sides index the mark array.
    if (side < kWallFront || side > kWallRight) return result;
    bool& mark = ctx.tools.apply_texture_at[static_cast<size_t>(side)];
    mark = !mark;
    // The marks are tool values only, so there is no redraw and no change mark.
    result.refresh_tools = true;
    return result;
}

}  // namespace rw
