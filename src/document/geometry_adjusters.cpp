// The secondary geometry window's operations on the selected sectors: the adjusters, the random
// surfaces and the triangle pairs.

#include <algorithm>
#include <cstring>
#include <limits>

#include "document/corner_heights.h"
#include "document/geometry_tools.h"
#include "document/sector_targets.h"
#include "document/surface_fields.h"

namespace rw {
namespace {

inline constexpr int32_t kMaxTriangleRaise = 15;
inline constexpr int32_t kHighSelMax = 64;  // the "High Sel." spin's range

// The value an adjuster moves: on a flat surface the chosen edge, or the raise for "All"; on a
// split one the chosen triangle's free corner, or the raise for "Both". None for a choice that
// names nothing.
int32_t* adjusted_value(const SurfaceFields& f, const ToolValues& tools) {
    if (f.split == 0) {
        switch (tools.side) {
            case AdjustSide::kAll:
                return &f.raise;
            case AdjustSide::kFront:
                return &f.front;
            case AdjustSide::kBack:
                return &f.back;
            case AdjustSide::kLeft:
                return &f.left;
            case AdjustSide::kRight:
                return &f.right;
        }
        return nullptr;
    }
    switch (tools.triangle) {
        case AdjustTriangle::kBoth:
            return &f.raise;
        case AdjustTriangle::kTriangle1:
            return &f.front;
        case AdjustTriangle::kTriangle2:
            return &f.back;
    }
    return nullptr;
}

bool add_clicks(int32_t& value, int d) {
    const int64_t sum = static_cast<int64_t>(value) + d;
    if (sum < std::numeric_limits<int32_t>::min() || sum > std::numeric_limits<int32_t>::max())
        return false;
    value = static_cast<int32_t>(sum);
    return true;
}

// Moves one sector's surface by d clicks; a step that would take a corner below the surface's
// base (or a value beyond 32 bits) leaves the sector as it was.
void adjust_sector(Sector& s, bool ceiling, int d, const ToolValues& tools) {
    const Sector before = s;
    const SurfaceFields f = surface_fields(s, ceiling);
    int32_t* value = adjusted_value(f, tools);
    if (value == nullptr || !add_clicks(*value, d)) return;
    if (f.split != 0) {
        f.front = std::min(f.front, kMaxTriangleRaise);
        f.back = std::min(f.back, kMaxTriangleRaise);
    }
    Corners corners{};
    CornerHeights(f.split, 0, f.raise, f.front, f.back, f.left, f.right, corners);
    if (lowest(corners) < 0) s = before;
}

EditResult adjust(EditContext& ctx, int d, bool ceiling) {
    EditResult result;
    if (!has_current_room(ctx) || ctx.scene.edit_mode != kSelectionMode) return result;
    bool changed = false;
    for_each_selected_sector(current_room(ctx), [&](Sector& s, int, int) {
        const Sector before = s;
        adjust_sector(s, ceiling, d, ctx.tools);
        changed |= std::memcmp(&before, &s, sizeof(Sector)) != 0;
    });
    if (changed) mark_changed(ctx, result);
    result.redraw = true;
    return result;
}

EditResult randomise(EditContext& ctx, std::mt19937& random, bool ceiling) {
    EditResult result;
    if (!has_current_room(ctx)) return result;
    const int32_t n = std::clamp(ctx.tools.high_sel, 0, kHighSelMax) + 2;
    std::uniform_int_distribution<int32_t> clicks(0, n - 1);
    bool any = false;
    for_each_selected_sector(current_room(ctx), [&](Sector& s, int, int) {
        const SurfaceFields f = surface_fields(s, ceiling);
        f.front = clicks(random);
        f.back = clicks(random);
        f.left = clicks(random);
        f.right = clicks(random);
        f.split = 0;
        any = true;
    });
    if (any) mark_changed(ctx, result);
    result.redraw = true;
    return result;
}

}  // namespace

EditResult AdjustFloor(EditContext& ctx, int d) {
    return adjust(ctx, d, false);
}

EditResult AdjustCeiling(EditContext& ctx, int d) {
    return adjust(ctx, d, true);
}

EditResult RandomFloor(EditContext& ctx, std::mt19937& random) {
    return randomise(ctx, random, false);
}

EditResult RandomCeiling(EditContext& ctx, std::mt19937& random) {
    return randomise(ctx, random, true);
}

EditResult MakeTrianglePairs(EditContext& ctx, int split_kind) {
    EditResult result;
    if (split_kind != 1 && split_kind != 2) return result;
    if (!has_current_room(ctx) || ctx.scene.edit_mode != kSelectionMode) return result;
    const bool ceiling = ctx.tools.ceiling_surface;
    // The floor and the ceiling store the portal triangle with opposite codes.
    const bool triangle1 = ctx.tools.triangle1_is_portal;
    const uint8_t portal = ceiling ? (triangle1 ? 0 : 1) : (triangle1 ? 1 : 0);
    bool any = false;
    for_each_selected_sector(current_room(ctx), [&](Sector& s, int, int) {
        const SurfaceFields f = surface_fields(s, ceiling);
        f.split = static_cast<uint16_t>(split_kind);
        f.front = f.back = 0;
        f.portal_triangle = portal;
        any = true;
    });
    if (any) mark_changed(ctx, result);
    result |= ChooseAdjustTriangle(ctx, AdjustTriangle::kTriangle1);
    result.refresh_tools = true;
    return result;
}

}  // namespace rw
