/*
 * Dispatches a left click in the 3D view by edit mode. Selection and static mesh modes have their
 * own handlers, and every other mode treats the click as a sector click.
 */
#include "document/view_clicks.h"

#include "document/sector_click.h"
#include "document/selection_click.h"
#include "document/static_mesh_click.h"

namespace rw {

EditResult ViewClick(EditContext& ctx, int32_t picked_name, bool left_button, Modifiers modifiers) {
    // The right button and other buttons do nothing, as does any click in a level without rooms.
    if (!left_button || !has_current_room(ctx)) return {};
    switch (ctx.scene.edit_mode) {
        case kSelectionMode:
            return SelectionModeClick(ctx, picked_name, modifiers);
        case kStaticMeshMode:
            return StaticMeshModeClick(ctx, picked_name, modifiers);
        default:
            return SectorModeClick(ctx, picked_name, modifiers);
    }
}

}  // namespace rw
