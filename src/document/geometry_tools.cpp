/*
 * Handlers for the geometry tool buttons and keys. Each one writes the choice into `ctx.tools`,
 * `ctx.state` or `ctx.scene` and returns an `EditResult` whose flags ask the caller to redraw,
 * refresh the tool controls or focus the main view. Side and triangle choices all pass through
 * `apply_side` and `apply_triangle`, so the tool value and the mark in the view stay in step. The
 * mode buttons share `set_edit_mode`, and a released button falls back to sector mode.
 */
#include "document/geometry_tools.h"

#include <chrono>

#include "document/sector_targets.h"

namespace rw {
namespace {

// Accepts only underlying values 0 to 4; anything else, such as a value cast from an index of 5,
// makes `ChooseAdjustSide` return an empty result and leaves tools and scene unchanged.
bool valid_side(AdjustSide side) {
    const auto v = static_cast<int32_t>(side);
    return v >= 0 && v <= 4;
}

// The same check for triangles, over 0 to 2.
bool valid_triangle(AdjustTriangle triangle) {
    const auto v = static_cast<int32_t>(triangle);
    return v >= 0 && v <= 2;
}

// The choices live in the tool values; the scene's marks show them in the view.
EditResult apply_side(EditContext& ctx, AdjustSide side) {
    ctx.tools.side = side;
    ctx.scene.marked_side = static_cast<int32_t>(side);
    EditResult result;
    result.redraw = true;
    return result;
}

EditResult apply_triangle(EditContext& ctx, AdjustTriangle triangle) {
    ctx.tools.triangle = triangle;
    ctx.scene.marked_triangle = static_cast<int32_t>(triangle);
    EditResult result;
    result.redraw = true;
    return result;
}

// Both mode buttons end here, so a single `edit_mode` value decides which button shows as pressed.
EditResult set_edit_mode(EditContext& ctx, int32_t mode) {
    ctx.scene.edit_mode = mode;
    EditResult result;
    result.redraw = true;
    result.refresh_tools = true;  // the two mode buttons show the mode
    return result;
}

}  // namespace

EditResult ChooseShape(EditContext& ctx, int shape) {
    // The shape is stored without a range check, and the empty result asks for no redraw or
    // refresh.
    ctx.state.current_shape = shape;
    return {};
}

EditResult ChooseDirection(EditContext& ctx, bool left_right) {
    ctx.tools.left_right = left_right;
    return {};
}

EditResult SetSelectMode(EditContext& ctx, bool down) {
    // Releasing the button gives `kSectorMode`, not the previous mode.
    return set_edit_mode(ctx, down ? kSelectionMode : kSectorMode);
}

EditResult SetStaticMeshMode(EditContext& ctx, bool down) {
    return set_edit_mode(ctx, down ? kStaticMeshMode : kSectorMode);
}

EditResult ResetAllSelection(EditContext& ctx) {
    EditResult result;
    // With no current room, nothing is redrawn or marked.
    if (!has_current_room(ctx)) return result;
    bool any = false;
    // The callback ignores the cell coordinates; `any` only records that at least one sector was
    // cleared.
    for_each_selected_sector(current_room(ctx), [&](Sector& s, int, int) {
        s.selected = 0;
        any = true;
    });
    if (any) mark_changed(ctx, result);  // the marks are stored with the sectors
    // A redraw is asked for even when nothing was selected.
    result.redraw = true;
    return result;
}

EditResult ChooseAdjustSide(EditContext& ctx, AdjustSide side) {
    // An out-of-range side returns an empty result, so focus stays where it was.
    if (!valid_side(side)) return {};
    EditResult result = apply_side(ctx, side);
    result.focus_main = true;
    return result;
}

EditResult ChooseAdjustTriangle(EditContext& ctx, AdjustTriangle triangle) {
    if (!valid_triangle(triangle)) return {};
    EditResult result = apply_triangle(ctx, triangle);
    result.focus_main = true;
    return result;
}

EditResult ChooseSurface(EditContext& ctx, bool ceiling) {
    ctx.tools.ceiling_surface = ceiling;
    return {};
}

EditResult StepAdjustSide(EditContext& ctx) {
    // The switch has no default, so a side value outside the five cases steps to `kAll`.
    AdjustSide next = AdjustSide::kAll;
    switch (ctx.tools.side) {
        case AdjustSide::kAll:
            next = AdjustSide::kFront;
            break;
        case AdjustSide::kFront:
            next = AdjustSide::kLeft;
            break;
        case AdjustSide::kLeft:
            next = AdjustSide::kBack;
            break;
        case AdjustSide::kBack:
            next = AdjustSide::kRight;
            break;
        case AdjustSide::kRight:
            next = AdjustSide::kAll;
            break;
    }
    EditResult result = apply_side(ctx, next);
    result.refresh_tools = true;  // the radio buttons follow the key
    return result;
}

EditResult StepAdjustTriangle(EditContext& ctx) {
    // As with sides, an unknown triangle value steps to `kBoth`.
    AdjustTriangle next = AdjustTriangle::kBoth;
    switch (ctx.tools.triangle) {
        case AdjustTriangle::kBoth:
            next = AdjustTriangle::kTriangle1;
            break;
        case AdjustTriangle::kTriangle1:
            next = AdjustTriangle::kTriangle2;
            break;
        case AdjustTriangle::kTriangle2:
            next = AdjustTriangle::kBoth;
            break;
    }
    EditResult result = apply_triangle(ctx, next);
    result.refresh_tools = true;
    return result;
}

std::mt19937 ClockSeededRandom() {
    // The steady clock's tick count is converted to the generator's `result_type`, which may drop
    // high bits; two calls within the same tick give the same sequence.
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::mt19937(static_cast<std::mt19937::result_type>(ticks));
}

}  // namespace rw
