#include "document/selection_click.h"

#include <algorithm>

#include "document/pick_names.h"

namespace rw {

namespace {

// The second corner completes the block: both corners are put in order, every sector of the
// current room inside them is marked, and the block is kept for Paste Floor/Ceiling Block.
void complete_block(EditContext& ctx, int c, int r) {
    EditorState& st = ctx.state;
    st.block_second = {r, c};
    GridPoint& a = st.block_first;
    GridPoint& b = st.block_second;
    if (a.row > b.row) std::swap(a.row, b.row);
    if (a.column > b.column) std::swap(a.column, b.column);
    // The first corner may come from another room, of another size.
    Room& room = current_room(ctx);
    const int last_c = std::min({b.column, static_cast<int>(room.columns), kGridSize});
    const int last_r = std::min({b.row, static_cast<int>(room.rows), kGridSize});
    for (int col = std::max(a.column, 1); col <= last_c; ++col)
        for (int row = std::max(a.row, 1); row <= last_r; ++row)
            room.sector(col, row).selected = 1;
    st.block_corner_pending = false;
    st.block_clipboard = {ctx.doc.current_room, a.row, a.column, b.row, b.column};
}

}  // namespace

EditResult SelectionModeClick(EditContext& ctx, int32_t name, Modifiers modifiers) {
    if (!has_current_room(ctx) || name == 0 || name >= kNeighbourName) return {};
    const auto cell = PickedSector(current_room(ctx), name);
    if (!cell) return {};
    const int c = cell->column, r = cell->row;
    EditResult result;
    if (!modifiers.ctrl && !modifiers.alt) {
        Sector& s = current_room(ctx).sector(c, r);
        s.selected = s.selected ? 0 : 1;
        if (modifiers.shift) {
            if (!ctx.state.block_corner_pending) {
                ctx.state.block_first = {r, c};
                ctx.state.block_corner_pending = true;
            } else {
                complete_block(ctx, c, r);
            }
        }
        mark_changed(ctx, result);  // the marks are stored with the sectors
    }
    ctx.state.selected_column = c;
    ctx.state.selected_row = r;
    result.redraw = true;
    return result;
}

}  // namespace rw
