/*
 * Routes a left click in static mesh mode. An ornament's pick name makes that ornament current. A
 * sector's name makes that sector the picked one, and the modifiers then decide whether an
 * ornament is added there or the current one is moved there.
 */
#include "document/static_mesh_click.h"

#include "document/pick_names.h"
#include "document/static_mesh_manager.h"

namespace rw {

EditResult StaticMeshModeClick(EditContext& ctx, int32_t name, Modifiers modifiers) {
    if (!has_current_room(ctx) || name == 0 || name == kNeighbourName) return {};
    if (name > kOrnamentNameBase && name <= kLastOrnamentName)
        return PickOrnament(ctx, name - kOrnamentNameBase, modifiers.ctrl);
    const auto cell = PickedSector(current_room(ctx), name);
    if (!cell) return {};
    ctx.state.selected_row = cell->row;
    ctx.state.selected_column = cell->column;
    EditResult result;
    // With Ctrl or Alt held on a sector, the click only records the picked sector, but a redraw is
    // still requested.
    const bool shift_only = modifiers.shift && !modifiers.ctrl && !modifiers.alt;
    const bool none = !modifiers.shift && !modifiers.ctrl && !modifiers.alt;
    if (none) result = AddOrnament(ctx, cell->column, cell->row);
    if (shift_only) result = MoveOrnament(ctx, cell->column, cell->row);
    result.redraw = true;
    return result;
}

}  // namespace rw
