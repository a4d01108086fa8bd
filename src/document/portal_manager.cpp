/*
 * Handlers that edit the current room's `portal_views`, of which the first `portal_view_count`
 * records are in use and are indexed from 0 by the list line in `tools.portal_line`. Window values
 * reach a view only through `store_window_values`, which clamps them to the controls' ranges.
 * `PortalListClick` copies them back, clamped again, without changing the document. Each handler
 * that changes a view calls `mark_changed`.
 */
#include "document/portal_manager.h"

#include <algorithm>

namespace rw {
namespace {

// The ranges of the window's controls; values from elsewhere are held to them.
inline constexpr int kMaxFacing = kFacingFloor;
// The top of "Room #" used when a stored `view_room` is loaded into the window.
inline constexpr int kMaxPortalRoom = 150;

// "Room #" must name another room of the level.
bool valid_view_room(EditContext& ctx) {
    // The room is accepted only when `is_live_room` holds and it is not the current room; a
    // refusal shows the message and the caller returns without changes.
    const int v = ctx.tools.portal_room;
    if (is_live_room(ctx.doc, v) && v != ctx.doc.current_room) return true;
    ctx.messages.show_message(kInvalidPortalRoomMessage);
    return false;
}

void store_window_values(const ToolValues& tools, PortalView& view) {
    // `portal_type` 7, for example, is stored as 5 (`kFacingFloor`). `view_room` is not clamped
    // here, because `valid_view_room` is checked before each call.
    view.facing = static_cast<uint8_t>(std::clamp(tools.portal_type, 0, kMaxFacing));
    view.view_room = static_cast<uint16_t>(tools.portal_room);
    view.width = std::clamp(tools.portal_width, kMinPortalViewSize, kMaxPortalViewWidth);
    view.view_height = std::clamp(tools.portal_height, kMinPortalViewSize, kMaxPortalViewHeight);
}

// The selected line's view, or null when the line names none.
PortalView* selected_view(EditContext& ctx) {
    Room& room = current_room(ctx);
    const int line = ctx.tools.portal_line;
    if (line < 0 || line >= held_portal_views(room)) return nullptr;
    return &room.portal_views[static_cast<size_t>(line)];
}

}  // namespace

std::string PortalListLine(int k) {
    return "Portal #" + std::to_string(k);
}

EditResult AddPortalView(EditContext& ctx) {
    EditResult result;
    if (!has_current_room(ctx) || !valid_view_room(ctx)) return result;
    Room& room = current_room(ctx);
    // The new view goes at index `count`, right after the last one in use.
    const int count = held_portal_views(room);
    if (count >= kMaxPortalViews) {
        ctx.messages.show_message(kPortalViewLimitMessage);
        return result;
    }
    PortalView& view = room.portal_views[static_cast<size_t>(count)];
    view = PortalView{};  // row and column 0: not placed yet
    store_window_values(ctx.tools, view);
    room.portal_view_count = count + 1;
    ctx.tools.portal_line = count;
    result.refill_portal_list = true;
    mark_changed(ctx, result);
    return result;
}

EditResult ReplacePortalView(EditContext& ctx) {
    EditResult result;
    if (!has_current_room(ctx)) return result;
    PortalView* view = selected_view(ctx);
    if (view == nullptr || !valid_view_room(ctx)) return result;
    store_window_values(ctx.tools, *view);
    result.redraw = true;
    mark_changed(ctx, result);
    return result;
}

EditResult DeleteLastPortalView(EditContext& ctx) {
    EditResult result;
    if (!has_current_room(ctx)) return result;
    Room& room = current_room(ctx);
    const int count = held_portal_views(room);
    if (count == 0) return result;
    // Only the count drops; the last record's bytes stay in the array, past the count.
    room.portal_view_count = count - 1;
    refill_portal_list(ctx, result);  // a selected last line went with its view
    result.redraw = true;
    mark_changed(ctx, result);
    return result;
}

EditResult PortalListClick(EditContext& ctx) {
    EditResult result;
    if (!has_current_room(ctx)) return result;
    const PortalView* view = selected_view(ctx);
    if (view == nullptr) {
        refill_portal_list(ctx, result);  // the list shows no selection
        return result;
    }
    ToolValues& t = ctx.tools;
    // A stored `view_room` of 0, for example, shows as 1; facing is capped at 5.
    t.portal_type = std::min<int32_t>(view->facing, kMaxFacing);
    t.portal_room = std::clamp<int32_t>(view->view_room, 1, kMaxPortalRoom);
    t.portal_width = std::clamp(view->width, kMinPortalViewSize, kMaxPortalViewWidth);
    t.portal_height = std::clamp(view->view_height, kMinPortalViewSize, kMaxPortalViewHeight);
    // Only the controls change, so no `mark_changed` is called.
    result.refresh_tools = true;
    return result;
}

}  // namespace rw
