/*
 * Edits the current room's ornaments, which fill the front of a fixed array as entries
 * 1..ornament_count. `current_ornament` names one of them by a 1-based index. Every operation
 * reads the count through ornament_count and the current ornament through CurrentOrnament, so
 * stored values outside the range cannot move indexing past kMaxOrnaments. Adding appends at the
 * end and deleting moves the last ornament into the gap, so the order is not kept.
 * put_manager_values carries the manager's controls into an ornament, and PickOrnament with `load`
 * carries them back.
 */
#include "document/static_mesh_manager.h"

#include <algorithm>

namespace rw {

namespace {

// A negative stored count reads as 0 and one above kMaxOrnaments reads as kMaxOrnaments.
int ornament_count(const Room& room) {
    return std::clamp(room.ornament_count, 0, kMaxOrnaments);
}

// A selected line counts only inside 0..mesh_count-1, and -1 means none.
bool has_selected_mesh(const ToolValues& t) {
    return t.selected_mesh >= 0 && t.selected_mesh < t.mesh_count;
}

// The manager's values as an ornament's fields, held to the ranges of its controls.
void put_manager_values(const ToolValues& t, Ornament& o) {
    o.mesh = t.selected_mesh;
    o.lift = t.high;
    o.rotation = std::clamp(t.ornament_rotation, 0, 7);
    o.alignment = static_cast<uint8_t>(std::clamp(t.alignment, 0, 4));
    // Red may stay at -1, which takes the room's ambient light, while green and blue stop at 0.
    o.red = static_cast<int8_t>(std::clamp(t.red, -1, 31));
    o.green = static_cast<int8_t>(std::clamp(t.green, 0, 31));
    o.blue = static_cast<int8_t>(std::clamp(t.blue, 0, 31));
}

// Colour is not compared, so two ornaments on one sector that differ only in colour count as
// duplicates.
bool same_place_and_look(const Ornament& a, const Ornament& b) {
    return a.mesh == b.mesh && a.row == b.row && a.column == b.column && a.lift == b.lift &&
           a.rotation == b.rotation && a.alignment == b.alignment;
}

// Turns the current ornament by `steps` eighths; rotations past 7 (or stored out of range)
// start again at 0.
EditResult turn(EditContext& ctx, int steps) {
    if (!has_current_room(ctx)) return {};
    Ornament* o = CurrentOrnament(current_room(ctx));
    if (o == nullptr) return {};
    // The sum is widened so that a stored extreme rotation plus the steps cannot overflow. For
    // example, rotation 7 with Turn's 2 steps gives 9, which wraps to 0 rather than 1.
    const int64_t next = static_cast<int64_t>(o->rotation) + steps;
    o->rotation = next < 0 || next > 7 ? 0 : static_cast<int32_t>(next);
    // The manager's rotation control follows the ornament, which is why refresh_tools is set.
    ctx.tools.ornament_rotation = o->rotation;
    EditResult result;
    result.redraw = true;
    result.refresh_tools = true;
    mark_changed(ctx, result);
    return result;
}

}  // namespace

Ornament* CurrentOrnament(Room& room) {
    const int i = room.current_ornament;
    // Index 0, or any index beyond the clamped count, means no current ornament.
    if (i < 1 || i > ornament_count(room)) return nullptr;
    return &room.ornaments[static_cast<size_t>(i - 1)];
}

EditResult PickOrnament(EditContext& ctx, int index, bool load) {
    if (!has_current_room(ctx)) return {};
    Room& room = current_room(ctx);
    if (index < 1 || index > ornament_count(room)) return {};
    EditResult result;
    result.redraw = true;
    // Picking the ornament that is already current stores nothing new, so only a different index
    // marks the document changed.
    if (room.current_ornament != index) {
        room.current_ornament = index;
        mark_changed(ctx, result);
    }
    if (load) {
        const Ornament& o = room.ornaments[static_cast<size_t>(index - 1)];
        ToolValues& t = ctx.tools;
        // A mesh outside the list leaves no selected line, and Add and Replace then do nothing
        // until a line is chosen.
        t.selected_mesh = o.mesh >= 0 && o.mesh < t.mesh_count ? o.mesh : -1;
        t.high = o.lift;
        t.alignment = o.alignment;
        t.red = o.red;
        t.green = o.green;
        t.blue = o.blue;
        t.ornament_rotation = o.rotation;
        result.refresh_tools = true;
    }
    return result;
}

EditResult AddOrnament(EditContext& ctx, int c, int r) {
    if (!has_current_room(ctx) || !has_selected_mesh(ctx.tools)) return {};
    Room& room = current_room(ctx);
    const int count = ornament_count(room);
    // The full-room check comes first, so a full room shows only the too-many message.
    if (count >= kMaxOrnaments) {
        ctx.messages.show_message(kTooManyOrnaments);
        return {};
    }
    Ornament added{};
    put_manager_values(ctx.tools, added);
    added.row = r;
    added.column = c;
    // Only the ornaments the room already holds are compared. On a duplicate nothing is added and
    // the count stays the same.
    for (int i = 0; i < count; ++i) {
        if (same_place_and_look(room.ornaments[static_cast<size_t>(i)], added)) {
            ctx.messages.show_message(kDuplicatedOrnament);
            return {};
        }
    }
    // The new ornament goes after the last one and becomes current, since its 1-based index equals
    // the new count.
    room.ornaments[static_cast<size_t>(count)] = added;
    room.ornament_count = count + 1;
    room.current_ornament = count + 1;
    EditResult result;
    result.redraw = true;
    mark_changed(ctx, result);
    return result;
}

EditResult MoveOrnament(EditContext& ctx, int c, int r) {
    if (!has_current_room(ctx)) return {};
    Ornament* o = CurrentOrnament(current_room(ctx));
    if (o == nullptr) return {};
    o->row = r;
    o->column = c;
    EditResult result;
    result.redraw = true;
    mark_changed(ctx, result);
    return result;
}

EditResult ReplaceOrnament(EditContext& ctx) {
    if (!has_current_room(ctx) || !has_selected_mesh(ctx.tools)) return {};
    Ornament* o = CurrentOrnament(current_room(ctx));
    if (o == nullptr) return {};
    // Row and column are not among the manager's values, so the ornament stays on its sector.
    put_manager_values(ctx.tools, *o);
    EditResult result;
    result.redraw = true;
    mark_changed(ctx, result);
    return result;
}

EditResult RotateOrnament(EditContext& ctx) {
    return turn(ctx, 1);
}

EditResult TurnOrnament(EditContext& ctx) {
    return turn(ctx, 2);
}

EditResult DeleteOrnament(EditContext& ctx) {
    if (!has_current_room(ctx)) return {};
    Room& room = current_room(ctx);
    Ornament* o = CurrentOrnament(room);
    if (o == nullptr) return {};
    const int count = ornament_count(room);
    *o = room.ornaments[static_cast<size_t>(count - 1)];
    room.ornament_count = count - 1;
    // The current index steps back only when the last ornament was deleted. With a single ornament
    // it becomes 0, which names none.
    if (room.current_ornament == count) room.current_ornament = count - 1;
    EditResult result;
    result.redraw = true;
    mark_changed(ctx, result);
    return result;
}

}  // namespace rw
