#include "document/undo.h"

namespace rw {

namespace {

// Puts `from` in place of the current room after keeping the current room in `keep`.
EditResult restore(EditContext& ctx, const Room& from, Room& keep) {
    EditResult result;
    if (!has_current_room(ctx) || from.empty()) return result;
    Room& room = current_room(ctx);
    keep = room;
    room = from;
    // The restored room may hold other portal views, a name Paste Room brought or took, and a
    // position the room manager's spins moved since the snapshot.
    refill_portal_list(ctx, result);
    result.refill_room_list = true;
    result.refresh_tools = true;
    result.redraw = true;
    mark_changed(ctx, result);
    return result;
}

}  // namespace

EditResult Undo(EditContext& ctx) {
    return restore(ctx, ctx.state.undo_room, ctx.state.redo_room);
}

EditResult Redo(EditContext& ctx) {
    return restore(ctx, ctx.state.redo_room, ctx.state.undo_room);
}

}  // namespace rw
