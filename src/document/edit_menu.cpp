#include "document/edit_menu.h"

#include <algorithm>

#include "document/geometry_tools.h"
#include "document/sector_halves.h"
#include "document/sector_targets.h"
#include "document/surface_fields.h"

namespace rw {
namespace {

bool is_grid_sector(int64_t c, int64_t r) {
    return c >= 1 && r >= 1 && c <= kGridSize && r <= kGridSize;
}

// The block's highest row lands on the picked row and its lowest column on the picked column.
// Sectors are copied one by one in this order, which decides the result where a block of the
// current room overlaps its target.
template <typename Copy>
EditResult paste_block(EditContext& ctx, Copy copy) {
    EditResult result;
    const BlockSelection block = ctx.state.block_clipboard;
    // A block of a room dropped since has nothing left to give.
    if (!has_current_room(ctx) || !is_live_room(ctx.doc, block.room)) return result;
    take_snapshot(ctx);
    result.redraw = true;
    Room& target = current_room(ctx);
    const Room& source = ctx.doc.room(block.room);
    const int64_t c = ctx.state.selected_column, r = ctx.state.selected_row;
    if (!is_room_sector(target, c, r)) return result;
    const int64_t last_row = std::max<int64_t>(1, r - (int64_t{block.row2} - block.row1));
    const int64_t last_column = std::min<int64_t>(std::min<int>(target.columns, kGridSize),
                                                  c + (int64_t{block.column2} - block.column1));
    bool copied = false;
    for (int64_t tc = c, sc = block.column1; tc <= last_column; ++tc, ++sc) {
        for (int64_t tr = r, sr = block.row2; tr >= last_row; --tr, --sr) {
            if (!is_grid_sector(sc, sr)) continue;
            copy(source.sector(static_cast<int>(sc), static_cast<int>(sr)),
                 target.sector(static_cast<int>(tc), static_cast<int>(tr)));
            copied = true;
        }
    }
    if (copied) mark_changed(ctx, result);
    return result;
}

// The secondary geometry window's "Reset All" followed by the release of its "Select Mode"
// button, whose handler leaves selection mode.
void release_selection(EditContext& ctx, EditResult& result) {
    result |= ResetAllSelection(ctx);
    result |= SetSelectMode(ctx, false);
}

}  // namespace

EditResult CopyRoom(EditContext& ctx) {
    EditResult result;
    if (!has_current_room(ctx)) return result;
    ctx.state.room_clipboard = current_room(ctx);
    result.status[0] = kRoomCopiedStatus;
    return result;
}

EditResult PasteRoom(EditContext& ctx) {
    EditResult result;
    if (!has_current_room(ctx) || ctx.state.room_clipboard.empty()) return result;
    Room& room = current_room(ctx);
    const int32_t x = room.pos_x, y = room.pos_y, z = room.pos_z;
    room = ctx.state.room_clipboard;
    room.pos_x = x, room.pos_y = y, room.pos_z = z;
    mark_changed(ctx, result);
    result.redraw = true;
    result.status[0] = kRoomPastedStatus;
    // The pasted room brings its own name and portal views along.
    result.refill_room_list = true;
    refill_portal_list(ctx, result);
    return result;
}

EditResult PasteFloorBlock(EditContext& ctx) {
    return paste_block(ctx, CopyFloorBlockPart);
}

EditResult PasteCeilingBlock(EditContext& ctx) {
    return paste_block(ctx, CopyCeilingBlockPart);
}

EditResult ResetFloor(EditContext& ctx) {
    return stamp_target_sectors(ctx, [](Sector& s) {
        clear_shape(floor_fields(s));
        s.floor_split = 0;
    });
}

EditResult ResetCeiling(EditContext& ctx) {
    return stamp_target_sectors(ctx, [](Sector& s) {
        clear_shape(ceiling_fields(s));
        s.ceiling_split = 0;
    });
}

EditResult ApplyStepSounds(EditContext& ctx) {
    // Held to the four sounds the radio buttons offer: the build looks the value up.
    const auto sound = static_cast<uint8_t>(std::clamp(ctx.state.step_sound_choice, 0, 3));
    EditResult result = stamp_target_sectors(ctx, [&](Sector& s) { s.step_sound = sound; });
    if (result.changed) release_selection(ctx, result);
    return result;
}

EditResult ApplyDeath(EditContext& ctx) {
    const uint8_t death = ctx.tools.death ? 1 : 0;
    EditResult result = stamp_target_sectors(ctx, [&](Sector& s) { s.death = death; });
    if (result.changed) release_selection(ctx, result);
    return result;
}

}  // namespace rw
