#include "document/sector_properties.h"

#include <algorithm>

namespace rw {
namespace {

inline constexpr int kStepSoundChoices = 4;

// Stores a spin's value, held to the spin's range; true when the spin must show another value
// than it was given.
bool set_spin(int32_t& spin, int room) {
    spin = std::clamp(room, 0, kMaxPortalRoomSpin);
    return spin != room;
}

// The spins whose value changed here show it.
EditResult refreshed(bool any) {
    EditResult result;
    result.refresh_tools = any;
    return result;
}

bool clear(int32_t& spin) {
    const bool was_set = spin != 0;
    spin = 0;
    return was_set;
}

}  // namespace

EditResult SetRoomAbove(EditContext& ctx, int room) {
    ToolValues& t = ctx.tools;
    const bool held = set_spin(t.room_above, room);
    return refreshed(held | (t.room_above != 0 && clear(t.room_side)));
}

EditResult SetRoomBelow(EditContext& ctx, int room) {
    ToolValues& t = ctx.tools;
    const bool held = set_spin(t.room_below, room);
    return refreshed(held | (t.room_below != 0 && clear(t.room_side)));
}

EditResult SetRoomSide(EditContext& ctx, int room) {
    ToolValues& t = ctx.tools;
    bool refresh = set_spin(t.room_side, room);
    if (t.room_side != 0) {
        refresh |= clear(t.room_above);
        refresh |= clear(t.room_below);
    }
    return refreshed(refresh);
}

EditResult ChooseStepSound(EditContext& ctx, int choice) {
    if (choice < 0 || choice >= kStepSoundChoices) return {};
    ctx.state.step_sound_choice = choice;
    return {};
}

}  // namespace rw
