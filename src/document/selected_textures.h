#pragma once
// The four textures a click stamps, as the selected textures window holds them: "Top Floor",
// "Wall Floor", "Top Ceiling" and "Wall Ceiling". Texture numbers count from 1 (object texture
// n - 1 of the base level); 0 selects no texture.

#include <array>
#include <cstdint>

#include "document/edit_context.h"

namespace rw {

enum class TextureSlot : int { kTopFloor = 0, kWallFloor = 1, kTopCeiling = 2, kWallCeiling = 3 };
inline constexpr int kTextureSlots = 4;

// The tool value of each slot, in slot order.
inline constexpr std::array<int32_t ToolValues::*, kTextureSlots> kTextureSlotValues{
    &ToolValues::top_floor, &ToolValues::wall_floor, &ToolValues::top_ceiling,
    &ToolValues::wall_ceiling};

inline int32_t& selected_texture(ToolValues& tools, TextureSlot slot) {
    return tools.*kTextureSlotValues[static_cast<size_t>(slot)];
}

// After a base level is loaded: the current room's default textures, or texture 1 in every slot
// when the document has no rooms.
EditResult SelectDefaultTextures(EditContext& ctx);

}  // namespace rw
