/*
 * Handles a left click in sector mode on a picked name. Names of ornaments and 0 are ignored, and
 * the neighbour's name swaps rooms. A sector's name sets the selected cell, takes an undo snapshot
 * and dispatches by the modifier keys to a copy, a portal view or Lara placement, or a stamp or
 * paste over a block of sectors. The result is marked changed when the room now differs from the
 * snapshot, or always for Lara.
 */
#include "document/sector_click.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "document/pick_names.h"
#include "document/room_selection.h"
#include "document/sector_halves.h"
#include "document/sector_stamps.h"

namespace rw {

namespace {

// The action a click performs, chosen only from the modifier keys by action_of.
enum class ClickAction {
    kFloorStamp,
    kCeilingStamp,
    kCopy,
    kPasteFloor,
    kPasteCeiling,
    kPlacePortalView,
    kPlaceLara,
    kNothing,
};

ClickAction action_of(Modifiers m) {
    // Ctrl and Alt together are checked first; otherwise Ctrl alone would take them as a copy.
    if (m.ctrl && m.alt) return m.shift ? ClickAction::kPlaceLara : ClickAction::kNothing;
    if (m.ctrl) return m.shift ? ClickAction::kPlacePortalView : ClickAction::kCopy;
    if (m.alt) return m.shift ? ClickAction::kPasteCeiling : ClickAction::kPasteFloor;
    return m.shift ? ClickAction::kCeilingStamp : ClickAction::kFloorStamp;
}

std::string cell_text(int c, int r) {
    return "Column:" + std::to_string(c) + " Row:" + std::to_string(r);
}

// The last column or row a click covers: `count` from `first`, held inside the room's grid.
int range_end(int first, int32_t count, int in_use) {
    // The count is held to 1..kGridSize, so 0 or a negative Replicate count still covers the
    // picked sector. For example first 30, count 5 and 32 columns in use gives 34, clipped to 32
    // (and to kGridSize).
    const int last = first + std::clamp(count, 1, kGridSize) - 1;
    return std::min({last, in_use, kGridSize});
}

// Runs the stamp or paste on every sector of the range, columns outer; a refused stamp ends it.
void stamp_range(EditContext& ctx, ClickAction action, int c, int r) {
    Room& room = current_room(ctx);
    const int last_c = range_end(c, ctx.tools.replicate_columns, room.columns);
    const int last_r = range_end(r, ctx.tools.replicate_rows, room.rows);
    for (int col = c; col <= last_c; ++col) {
        for (int row = r; row <= last_r; ++row) {
            Sector& s = room.sector(col, row);
            switch (action) {
                case ClickAction::kFloorStamp:
                    // A refused stamp returns at once, so sectors earlier in the loop, and the
                    // groups already put on this one, keep their new values.
                    if (!StampFloor(ctx, s)) return;
                    break;
                case ClickAction::kCeilingStamp:
                    if (!StampCeiling(ctx, s)) return;
                    break;
                case ClickAction::kPasteFloor:
                    CopyFloorHalf(ctx.state.sector_clipboard, s);
                    break;
                case ClickAction::kPasteCeiling:
                    CopyCeilingHalf(ctx.state.sector_clipboard, s);
                    break;
                // Only stamps and pastes reach here; any other action stamps nothing.
                default:
                    return;
            }
        }
    }
}

// Shift+Ctrl+click: the portal view of the selected list line starts at the sector. Without a
// selected line of one of the room's views there is nothing to place.
void place_portal_view(EditContext& ctx, int c, int r) {
    Room& room = current_room(ctx);
    const int line = ctx.tools.portal_line;
    // The selected line must name one of the room's held views; -1, which a room change sets,
    // places nothing.
    if (line < 0 || line >= held_portal_views(room)) return;
    PortalView& view = room.portal_views[static_cast<size_t>(line)];
    view.row = r;
    view.column = c;
}

}  // namespace

EditResult SwapWithNeighbour(EditContext& ctx) {
    const int neighbour = ctx.scene.neighbour_room;
    if (!is_live_room(ctx.doc, neighbour)) return {};
    // The old current room becomes the neighbour before the switch, because the selection handler
    // reads the current room.
    ctx.scene.neighbour_room = ctx.doc.current_room;
    EditResult result = MakeRoomCurrent(ctx, neighbour);
    result.refresh_tools = true;  // the "Neighbor" spin shows the old current room
    return result;
}

EditResult SectorModeClick(EditContext& ctx, int32_t name, Modifiers modifiers) {
    // Ornament names start at kOrnamentNameBase and are not sectors, so these clicks do nothing.
    if (!has_current_room(ctx) || name == 0 || name >= kOrnamentNameBase) return {};
    if (name == kNeighbourName) return SwapWithNeighbour(ctx);
    const auto cell = PickedSector(current_room(ctx), name);
    if (!cell) return {};
    const int c = cell->column, r = cell->row;
    ctx.state.selected_column = c;
    ctx.state.selected_row = r;
    // The snapshot comes before the dispatch, so even Ctrl+Alt, which does nothing, replaces the
    // undo state.
    take_snapshot(ctx);

    EditResult result;
    result.redraw = true;
    result.status[0] = cell_text(c, r);
    const ClickAction action = action_of(modifiers);
    switch (action) {
        case ClickAction::kCopy:
            // Copy returns early and skips the comparison below, so it never marks the document
            // changed.
            ctx.state.sector_clipboard = current_room(ctx).sector(c, r);
            result.status[0] = cell_text(c, r) + " copied";
            LoadToolsFromSector(ctx, ctx.state.sector_clipboard);
            result.refresh_tools = true;
            return result;
        case ClickAction::kPlacePortalView:
            place_portal_view(ctx, c, r);
            break;
        case ClickAction::kPlaceLara:
            // Lara's place belongs to the document, not to the room, so the room comparison would
            // miss it; it is marked changed directly.
            ctx.doc.lara_room = ctx.doc.current_room;
            ctx.doc.lara_column = c;
            ctx.doc.lara_row = r;
            mark_changed(ctx, result);
            return result;
        case ClickAction::kNothing:
            break;
        default:
            stamp_range(ctx, action, c, r);
            break;
    }
    // A byte-for-byte comparison against `state.undo_room` marks the document changed only when
    // the click altered the room.
    if (std::memcmp(&ctx.state.undo_room, &current_room(ctx), sizeof(Room)) != 0)
        mark_changed(ctx, result);
    return result;
}

}  // namespace rw
