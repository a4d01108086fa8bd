#include "document/room_selection.h"

namespace rw {

int SelectedListRoom(const EditContext& ctx) {
    const int line = ctx.tools.room_line;
    return line >= 0 && line < ctx.doc.room_count ? line + 1 : 0;
}

EditResult RoomListClick(EditContext& ctx) {
    EditResult result;
    const int n = SelectedListRoom(ctx);
    if (n == 0) return result;
    ctx.doc.current_room = static_cast<uint8_t>(n);
    ctx.scene.scene_room = n;
    ctx.tools.portal_line = -1;  // the view list is filled afresh, with no line selected
    result.refill_portal_list = true;
    if (ctx.scene.hide_neighbour)
        result.center_camera = true;
    else
        result.redraw = true;
    result.refresh_tools = true;  // the X, Y and Z spins show the room's position
    ctx.state.undo_room.rows = 0;
    ctx.state.redo_room.rows = 0;
    ctx.state.selected_row = ctx.state.selected_column = 0;
    result.status[1] = RoomStatusText(ctx.doc, n);
    return result;
}

EditResult MakeRoomCurrent(EditContext& ctx, int n) {
    if (!is_live_room(ctx.doc, n)) return {};  // no line of the list names it
    ctx.tools.room_line = n - 1;
    return RoomListClick(ctx);
}

std::string RoomStatusText(const LevelDocument& doc, int n) {
    const Room& room = doc.room(n);
    return "Room#" + std::to_string(n) + "-->" + std::to_string(room.rows) + "x" +
           std::to_string(room.columns) + "x" + std::to_string(room.height);
}

}  // namespace rw
