#include "document/room_manager.h"

#include <algorithm>

#include "document/room_selection.h"

namespace rw {
namespace {

// The ranges of the dialog's and the room manager's spins. Held here as well, so that no value
// the shell passes can make a room larger than its grid or place it where no spin could.
constexpr int32_t kMaxRoomSide = kGridSize - 1;  // "Long" and "Width"
constexpr int32_t kMaxRoomHeight = 63;           // "Heigth "
constexpr int32_t kMaxRoomPosition = 200;        // X and Z
constexpr int32_t kMaxAddedRoomY = 63;           // the dialog's "Y-Position"
constexpr int32_t kMaxRoomY = 64;                // the room manager's Y spin
constexpr int32_t kMaxAmbient = 31;

void store_dialog(Room& room, const RoomDialogValues& d, int32_t max_y) {
    room.rows = static_cast<uint16_t>(std::clamp(d.rows, 1, kMaxRoomSide));
    room.columns = static_cast<uint16_t>(std::clamp(d.columns, 1, kMaxRoomSide));
    room.height = static_cast<uint16_t>(std::clamp(d.height, 1, kMaxRoomHeight));
    room.name.assign(d.name);
    room.pos_x = std::clamp(d.pos_x, 0, kMaxRoomPosition);
    room.pos_y = std::clamp(d.pos_y, 1, max_y);
    room.pos_z = std::clamp(d.pos_z, 0, kMaxRoomPosition);
    room.tiled_boxes = d.tiled_boxes;
    room.water = d.water;
    room.sky = d.sky;
    room.outdoor = d.outdoor;
    room.quicksand = d.quicksand;
    room.ambient = std::clamp(d.ambient, 0, kMaxAmbient);
    room.default_floor_texture = d.default_floor_texture;
    room.default_floor_wall_texture = d.default_floor_wall_texture;
    room.default_ceiling_texture = d.default_ceiling_texture;
    room.default_ceiling_wall_texture = d.default_ceiling_wall_texture;
}

void fill_dialog(RoomDialogValues& d, const Room& room) {
    d.rows = room.rows;
    d.columns = room.columns;
    d.height = room.height;
    d.name = room.name.str();
    d.pos_x = room.pos_x;
    d.pos_y = room.pos_y;
    d.pos_z = room.pos_z;
    d.tiled_boxes = room.tiled_boxes != 0;
    d.water = room.water != 0;
    d.sky = room.sky != 0;
    d.outdoor = room.outdoor != 0;
    d.quicksand = room.quicksand != 0;
    d.ambient = room.ambient;
    d.default_floor_texture = room.default_floor_texture;
    d.default_floor_wall_texture = room.default_floor_wall_texture;
    d.default_ceiling_texture = room.default_ceiling_texture;
    d.default_ceiling_wall_texture = room.default_ceiling_wall_texture;
    d.rebuild = false;
}

// The edits of the current room so far refer to a room that changed under them.
void forget_room_edits(EditContext& ctx) {
    ctx.state.undo_room.rows = 0;
    ctx.state.redo_room.rows = 0;
    ctx.state.selected_row = ctx.state.selected_column = 0;
}

// With no room left, room 1 stays current, and there is nothing to edit in it.
EditResult leave_no_room_current(EditContext& ctx) {
    EditResult result;
    ctx.doc.current_room = 1;
    ctx.scene.scene_room = 1;
    ctx.tools.room_line = -1;
    forget_room_edits(ctx);
    refill_portal_list(ctx, result);
    result.status[1] = "";
    result.redraw = true;
    return result;
}

// After the last room is dropped: the room that stays current, through the room list.
EditResult select_after_delete(EditContext& ctx) {
    if (ctx.doc.room_count == 0) return leave_no_room_current(ctx);
    if (!is_live_room(ctx.doc, ctx.doc.current_room))
        return MakeRoomCurrent(ctx, ctx.doc.room_count);
    if (SelectedListRoom(ctx) != 0) return RoomListClick(ctx);
    return MakeRoomCurrent(ctx, ctx.doc.current_room);
}

}  // namespace

std::string NewRoomName(int n) {
    return "Room #" + std::to_string(n);
}

void PrepareAddRoomDialog(EditContext& ctx) {
    ctx.tools.room_dialog.name = NewRoomName(ctx.doc.room_count + 1);
    ctx.tools.room_dialog.rebuild = false;
}

EditResult AddRoom(EditContext& ctx) {
    EditResult result;
    if (ctx.doc.room_count >= kMaxRooms) {
        ctx.messages.show_message(kRoomsFullMessage);
        return result;
    }
    const int n = ++ctx.doc.room_count;
    Room& room = ctx.doc.room(n);
    // The slot may still hold a room dropped earlier: its ornaments, reserved records and
    // selection must not come back with the new room.
    room = Room{};
    store_dialog(room, ctx.tools.room_dialog, kMaxAddedRoomY);
    InitRoomSectors(ctx.doc, n);
    mark_changed(ctx, result);
    result.refill_room_list = true;
    result |= MakeRoomCurrent(ctx, n);
    result.center_camera = true;
    return result;
}

bool PrepareRoomPropertiesDialog(EditContext& ctx) {
    const int n = SelectedListRoom(ctx);
    if (n == 0) return false;
    fill_dialog(ctx.tools.room_dialog, ctx.doc.room(n));
    return true;
}

EditResult EditRoomProperties(EditContext& ctx) {
    EditResult result;
    const int n = SelectedListRoom(ctx);
    if (n == 0) return result;
    Room& room = ctx.doc.room(n);
    const uint16_t rows = room.rows, columns = room.columns, height = room.height;
    store_dialog(room, ctx.tools.room_dialog, kMaxRoomY);
    const bool resized = room.rows != rows || room.columns != columns || room.height != height;
    if (ctx.tools.room_dialog.rebuild || resized) {
        if (ctx.messages.confirm(kResetRoomQuestion)) {
            InitRoomSectors(ctx.doc, n);
            room.current_ornament = 0;  // its ornaments went with the sectors
            result.center_camera = true;
            if (n == ctx.doc.current_room) refill_portal_list(ctx, result);
        } else {
            room.rows = rows, room.columns = columns, room.height = height;
        }
    }
    mark_changed(ctx, result);
    result.refill_room_list = true;
    result.refresh_tools = true;
    result.redraw = true;
    forget_room_edits(ctx);
    return result;
}

EditResult DeleteRoom(EditContext& ctx) {
    EditResult result;
    if (ctx.doc.room_count == 0) return result;
    if (!ctx.messages.confirm(kDeleteRoomQuestion)) return result;
    --ctx.doc.room_count;
    mark_changed(ctx, result);
    result.refill_room_list = true;
    result |= select_after_delete(ctx);
    return result;
}

EditResult CloneRoom(EditContext& ctx) {
    EditResult result;
    const int source = SelectedListRoom(ctx);
    if (source == 0) return result;
    if (ctx.doc.room_count >= kMaxRooms) {
        ctx.messages.show_message(kRoomsFullMessage);
        return result;
    }
    const int n = ++ctx.doc.room_count;
    Room& copy = ctx.doc.room(n);
    copy = ctx.doc.room(source);
    copy.name.assign(NewRoomName(n));
    mark_changed(ctx, result);
    result.refill_room_list = true;
    return result;
}

EditResult SetRoomPosition(EditContext& ctx, PositionAxis axis, int32_t value) {
    EditResult result;
    if (!has_current_room(ctx)) return result;
    Room& room = current_room(ctx);
    int32_t* field = &room.pos_x;
    int32_t low = 0, high = kMaxRoomPosition;
    if (axis == PositionAxis::kY) field = &room.pos_y, low = 1, high = kMaxRoomY;
    if (axis == PositionAxis::kZ) field = &room.pos_z;
    const int32_t held = std::clamp(value, low, high);
    if (held != value) result.refresh_tools = true;
    // Filling the spins for a newly current room writes its own position back: no change.
    if (*field == held) return result;
    *field = held;
    mark_changed(ctx, result);
    result.redraw = true;
    return result;
}

EditResult CenterCamera(EditContext& ctx) {
    EditResult result;
    if (has_current_room(ctx)) result.center_camera = true;
    return result;
}

}  // namespace rw
