#pragma once
// The sectors a command acts on. Target sectors are every in-use sector of the current room,
// or in selection mode only those marked selected.

#include <algorithm>
#include <cstdint>

#include "document/edit_context.h"

namespace rw {

// Whether (c, r) is an in-use sector of the room.
inline bool is_room_sector(const Room& room, int64_t c, int64_t r) {
    return c >= 1 && r >= 1 && c <= room.columns && r <= room.rows && c <= kGridSize &&
           r <= kGridSize;
}

// Calls fn(sector, column, row) for every in-use sector of the room, columns outer.
template <typename Fn>
void for_each_sector(Room& room, Fn&& fn) {
    const int columns = std::min<int>(room.columns, kGridSize);
    const int rows = std::min<int>(room.rows, kGridSize);
    for (int c = 1; c <= columns; ++c)
        for (int r = 1; r <= rows; ++r)
            fn(room.sector(c, r), c, r);
}

// Calls fn for every in-use sector of the room marked selected.
template <typename Fn>
void for_each_selected_sector(Room& room, Fn&& fn) {
    for_each_sector(room, [&](Sector& s, int c, int r) {
        if (s.selected) fn(s, c, r);
    });
}

// Calls fn for the target sectors of the current room.
template <typename Fn>
void for_each_target_sector(EditContext& ctx, Fn&& fn) {
    Room& room = current_room(ctx);
    if (ctx.scene.edit_mode == kSelectionMode)
        for_each_selected_sector(room, fn);
    else
        for_each_sector(room, fn);
}

// A menu command's stamp: one undo snapshot, `stamp(sector)` on every target sector, a redraw.
template <typename Stamp>
EditResult stamp_target_sectors(EditContext& ctx, Stamp&& stamp) {
    EditResult result;
    if (!has_current_room(ctx)) return result;
    take_snapshot(ctx);
    for_each_target_sector(ctx, [&](Sector& s, int, int) { stamp(s); });
    mark_changed(ctx, result);
    result.redraw = true;
    return result;
}

}  // namespace rw
