#include "document/room_linking.h"

#include <algorithm>

#include "document/sector_targets.h"
#include "document/surface_fields.h"

namespace rw {
namespace {

// An inclusive run of columns or rows; empty when last < first.
struct Span {
    int64_t first, last;
};

// Calls fn for every sector of the columns and rows that is in use in the room; the positions
// are worked out from the rooms' placement, so anything outside the room is left alone.
template <typename Fn>
void for_each_in(Room& room, Span columns, Span rows, Fn fn) {
    const int64_t c_last = std::min<int64_t>(columns.last, kGridSize);
    const int64_t r_last = std::min<int64_t>(rows.last, kGridSize);
    for (int64_t c = std::max<int64_t>(columns.first, 1); c <= c_last; ++c)
        for (int64_t r = std::max<int64_t>(rows.first, 1); r <= r_last; ++r)
            if (is_room_sector(room, c, r))
                fn(room.sector(static_cast<int>(c), static_cast<int>(r)));
}

Span only(int64_t line) {
    return {line, line};
}

// Where the current room's opening lies in the neighbour's grid, or why it does not fit.
struct Fit {
    const char* failure = nullptr;
    int64_t a = 0, b = 0;  // the neighbour's columns (Front, Back) or rows (the others)
    int64_t p = 0, q = 0;  // the neighbour's columns (Down, Up)
    int64_t dy = 0;        // the current room's floor above the neighbour's
    int64_t top = 0;       // the current room's top below the neighbour's
};

Fit fit_in_neighbour(const Room& c, const Room& n, LinkSide side) {
    Fit f;
    const bool across_columns = side == LinkSide::kFront || side == LinkSide::kBack;
    const bool vertical = side == LinkSide::kDown || side == LinkSide::kUp;
    f.dy = int64_t{c.pos_y} - n.pos_y;
    f.top = int64_t{n.height} - (c.height + f.dy);
    if (across_columns) {
        f.a = int64_t{c.pos_x} - n.pos_x + 2;
        f.b = f.a + c.columns - 3;
        if (n.columns < c.columns)
            f.failure = kLinkTooWideMessage;
        else if (f.a < 2 || f.b >= n.columns)
            f.failure = kLinkNotAlignedMessage;
    } else {
        f.a = int64_t{c.pos_z} - n.pos_z + 2;
        f.b = f.a + c.rows - 3;
        if (n.rows < c.rows)
            f.failure = kLinkTooLongMessage;
        else if (f.a < 2 || f.b >= n.rows)
            f.failure = kLinkNotAlignedMessage;
    }
    if (f.failure) return f;
    if (vertical) {
        // Floors and ceilings are joined whatever the heights.
        f.p = int64_t{c.pos_x} - n.pos_x + 2;
        f.q = f.p + c.columns - 3;
        if (f.p < 2 || f.q >= n.columns) f.failure = kLinkNotAlignedMessage;
    } else if (int64_t{n.pos_y} + n.height < int64_t{c.pos_y} + c.height || c.pos_y < n.pos_y) {
        f.failure = kLinkTooHighOrLowMessage;
    }
    return f;
}

PortalView view_of(PortalFacing facing, int room, int64_t width, int64_t height, int64_t column,
                   int64_t row) {
    PortalView v{};
    v.facing = facing;
    v.view_room = static_cast<uint16_t>(room);
    v.width = static_cast<int32_t>(width);
    v.view_height = static_cast<int32_t>(height);
    v.column = static_cast<int32_t>(column);
    v.row = static_cast<int32_t>(row);
    return v;
}

void add_view(Room& room, const PortalView& view) {
    room.portal_views[static_cast<size_t>(room.portal_view_count)] = view;
    ++room.portal_view_count;
}

// A sector of a wall opening: its floor flat at the room bottom and a side portal into `to`.
void open_side(Sector& s, int to) {
    clear_shape(floor_fields(s));
    s.room_side = static_cast<uint8_t>(to);
    s.room_above = s.room_below = 0;
}

// The current room C opens its facing line, floor or ceiling towards N.
void open_current(Room& c, int n, LinkSide side) {
    const int64_t cols = c.columns, rows = c.rows, h = c.height;
    const Span inner_columns{2, cols - 1}, inner_rows{2, rows - 1};
    auto side_portal = [n](Sector& s) { open_side(s, n); };
    switch (side) {
        case LinkSide::kFront:
            for_each_in(c, inner_columns, only(rows), side_portal);
            add_view(c, view_of(kFacingFront, n, cols - 2, h, 2, rows));
            break;
        case LinkSide::kBack:
            for_each_in(c, inner_columns, only(1), side_portal);
            add_view(c, view_of(kFacingBack, n, cols - 2, h, 2, 1));
            break;
        case LinkSide::kLeft:
            for_each_in(c, only(1), inner_rows, side_portal);
            add_view(c, view_of(kFacingLeft, n, rows - 2, h, 1, 2));
            break;
        case LinkSide::kRight:
            for_each_in(c, only(cols), inner_rows, side_portal);
            add_view(c, view_of(kFacingRight, n, rows - 2, h, cols, rows - 1));
            break;
        case LinkSide::kDown:
            for_each_in(c, inner_columns, inner_rows, [n](Sector& s) {
                clear_shape(floor_fields(s));
                s.room_side = 0;
                s.room_below = static_cast<uint8_t>(n);
            });
            add_view(c, view_of(kFacingFloor, n, cols - 2, rows - 2, 2, rows - 1));
            break;
        case LinkSide::kUp:
            for_each_in(c, inner_columns, inner_rows, [n](Sector& s) {
                clear_shape(ceiling_fields(s));
                s.room_above = static_cast<uint8_t>(n);
            });
            add_view(c, view_of(kFacingCeiling, n, cols - 2, rows - 2, 2, rows - 1));
            break;
    }
}

// A sector of the neighbour's line under the opening: floor and ceiling level with C's.
void match_heights(Sector& s, const Fit& f) {
    clear_shape(floor_fields(s));
    s.floor_base = static_cast<int32_t>(f.dy);
    s.ceiling_base = static_cast<int32_t>(f.top);
}

// A sector of the neighbour's line that stays closed: a wall of the room's full height.
void wall_up(Sector& s, const Room& room) {
    clear_shape(floor_fields(s));
    s.floor_base = room.height;
}

// The neighbour N opens the sectors that face C's opening back towards C.
void open_neighbour(Room& n, const Room& c, int c_number, const Fit& f, LinkSide side) {
    const int64_t n_cols = n.columns, n_rows = n.rows;
    const Span a_to_b{f.a, f.b}, p_to_q{f.p, f.q};
    auto level_portal = [&](Sector& s) {
        match_heights(s, f);
        s.room_side = static_cast<uint8_t>(c_number);
        s.room_above = s.room_below = 0;
    };
    auto level = [&](Sector& s) { match_heights(s, f); };
    auto wall = [&](Sector& s) { wall_up(s, n); };
    switch (side) {
        case LinkSide::kFront:
            for_each_in(n, {2, n_cols - 1}, only(2), wall);
            for_each_in(n, a_to_b, only(2), level);
            for_each_in(n, a_to_b, only(1), level_portal);
            add_view(n, view_of(kFacingBack, c_number, c.columns - 2, c.height, f.a, 1));
            break;
        case LinkSide::kBack:
            for_each_in(n, a_to_b, only(n_rows), level_portal);
            add_view(n, view_of(kFacingFront, c_number, c.columns - 2, c.height, f.a, n_rows));
            break;
        case LinkSide::kLeft:
            for_each_in(n, only(n_cols), a_to_b, level_portal);
            add_view(n, view_of(kFacingRight, c_number, c.rows - 2, c.height, n_cols, f.b));
            break;
        case LinkSide::kRight:
            for_each_in(n, only(2), {2, n_rows - 1}, wall);
            for_each_in(n, only(2), a_to_b, level);
            for_each_in(n, only(1), a_to_b, level_portal);
            add_view(n, view_of(kFacingLeft, c_number, c.rows - 2, c.height, 1, f.a));
            break;
        case LinkSide::kDown:
            for_each_in(n, p_to_q, a_to_b, [c_number](Sector& s) {
                clear_shape(ceiling_fields(s));
                s.room_side = 0;
                s.room_above = static_cast<uint8_t>(c_number);
            });
            add_view(n, view_of(kFacingCeiling, c_number, c.columns - 2, c.rows - 2, f.p, f.b));
            break;
        case LinkSide::kUp:
            for_each_in(n, p_to_q, a_to_b, [c_number](Sector& s) {
                clear_shape(floor_fields(s));
                s.room_side = 0;
                s.room_below = static_cast<uint8_t>(c_number);
            });
            add_view(n, view_of(kFacingFloor, c_number, c.columns - 2, c.rows - 2, f.p, f.b));
            break;
    }
}

bool has_free_view(const Room& room) {
    return room.portal_view_count >= 0 && room.portal_view_count < kMaxPortalViews;
}

}  // namespace

EditResult LinkRooms(EditContext& ctx, LinkSide side) {
    EditResult result;
    if (side < LinkSide::kFront || side > LinkSide::kUp) return result;
    const int c_number = ctx.doc.current_room, n_number = ctx.scene.neighbour_room;
    if (!has_current_room(ctx) || !is_live_room(ctx.doc, n_number) || n_number == c_number) {
        ctx.messages.show_message(kLinkNoNeighbourMessage);
        return result;
    }
    Room& c = ctx.doc.room(c_number);
    Room& n = ctx.doc.room(n_number);
    if (!has_free_view(c) || !has_free_view(n)) {
        ctx.messages.show_message(kLinkTooManyViewsMessage);
        return result;
    }
    // Checked before either room is touched, so a refusal leaves both as they were.
    const Fit fit = fit_in_neighbour(c, n, side);
    if (fit.failure) {
        ctx.messages.show_message(fit.failure);
        result.redraw = true;
        return result;
    }
    open_current(c, n_number, side);
    open_neighbour(n, c, c_number, fit, side);
    // An undo would take the current room back while the neighbour kept its portal into it.
    ctx.state.undo_room.rows = 0;
    ctx.state.redo_room.rows = 0;
    mark_changed(ctx, result);
    refill_portal_list(ctx, result);
    result.redraw = true;
    return result;
}

}  // namespace rw
