/*
 * Maps keys pressed over the 3D view to edits or camera moves. Camera keys return a result that
 * carries a rotation, zoom or centring request and leave the document alone. Up and Down go
 * through MoveHeights, which changes the marked sectors in selection mode or the picked sector
 * otherwise. The remaining keys call the geometry and static mesh tools, and Enter depends on the
 * mode.
 */
#include "document/view_keys.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "document/geometry_tools.h"
#include "document/sector_targets.h"
#include "document/static_mesh_manager.h"

namespace rw {

namespace {

EditResult turn_view(double x, double y) {
    EditResult result;
    // PageUp and PageDown turn about the first axis, Left and Right about the second, and the
    // third axis never turns here.
    result.rotate = {x, y, 0};
    result.redraw = true;
    return result;
}

EditResult zoom_view(double by) {
    EditResult result;
    result.zoom = by;
    result.redraw = true;
    return result;
}

// A base one block up or down, held to 0 and above (and within 32 bits for stored extremes).
int32_t stepped_base(int32_t base, int d) {
    // For example, base 0 stepped down gives -1, which is clamped to 0, and the largest 32-bit
    // value stepped up stays where it is.
    const int64_t next = static_cast<int64_t>(base) + d;
    return static_cast<int32_t>(std::clamp<int64_t>(next, 0, std::numeric_limits<int32_t>::max()));
}

void move_heights(Sector& s, bool up, bool ceilings) {
    // A ceiling's base is its depth below the room's top: Up lifts it by making it smaller.
    if (ceilings)
        s.ceiling_base = stepped_base(s.ceiling_base, up ? -1 : 1);
    else
        s.floor_base = stepped_base(s.floor_base, up ? 1 : -1);
    // This also pulls up a negative value already stored on the surface that was not moved.
    s.floor_base = std::max(s.floor_base, 0);
    s.ceiling_base = std::max(s.ceiling_base, 0);
}

}  // namespace

EditResult MoveHeights(EditContext& ctx, bool up, bool ceilings) {
    EditResult result;
    if (!has_current_room(ctx)) return result;
    Room& room = current_room(ctx);
    bool changed = false;
    auto move = [&](Sector& s, int, int) {
        const Sector before = s;
        move_heights(s, up, ceilings);
        // Change is found by comparing the sector before and after, so a step that clamps to the
        // same value, such as Down at floor base 0, leaves the document unmarked.
        changed |= std::memcmp(&before, &s, sizeof(Sector)) != 0;
    };
    if (ctx.scene.edit_mode == kSelectionMode) {
        for_each_selected_sector(room, move);
    } else {
        const int c = ctx.state.selected_column, r = ctx.state.selected_row;
        // The picked sector may lie outside a room that was made smaller since.
        if (!is_room_sector(room, c, r)) return result;
        move(room.sector(c, r), c, r);
    }
    if (changed) mark_changed(ctx, result);
    // A redraw is requested even when nothing moved.
    result.redraw = true;
    return result;
}

EditResult ViewKeyDown(EditContext& ctx, int key, Modifiers modifiers) {
    switch (key) {
        case kKeyEnter:
            // In static mesh mode Enter turns the current ornament by 90 degrees, and in other
            // modes it steps the adjusted side.
            if (ctx.scene.edit_mode == kStaticMeshMode) return TurnOrnament(ctx);
            return StepAdjustSide(ctx);
        case kKeySpace:
            return StepAdjustTriangle(ctx);
        case kKeyPageUp:
            return turn_view(kKeyTurnDegrees, 0);
        case kKeyPageDown:
            return turn_view(-kKeyTurnDegrees, 0);
        case kKeyLeft:
            return turn_view(0, kKeyTurnDegrees);
        case kKeyRight:
            return turn_view(0, -kKeyTurnDegrees);
        case kKeyHome: {
            EditResult result;
            result.center_camera = true;
            return result;
        }
        case kKeyUp:
            // Shift moves ceilings instead of floors.
            return MoveHeights(ctx, true, modifiers.shift);
        case kKeyDown:
            return MoveHeights(ctx, false, modifiers.shift);
        case kKeyDelete:
            return DeleteOrnament(ctx);
        case kKeyA:
            return AdjustFloor(ctx, -1);
        case kKeyQ:
            return AdjustFloor(ctx, 1);
        case kKeyS:
            return AdjustCeiling(ctx, 1);
        case kKeyW:
            return AdjustCeiling(ctx, -1);
        case kKeyAdd:
            return zoom_view(kKeyZoomStep);
        case kKeySubtract:
            return zoom_view(-kKeyZoomStep);
        // Keys not handled here give an empty result.
        default:
            return {};
    }
}

}  // namespace rw
