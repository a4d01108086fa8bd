/*
 * Fills the four selected texture slots from the current room's defaults, or with texture 1 when
 * there is no current room, and asks for the tools to be redrawn.
 */
#include "document/selected_textures.h"

namespace rw {

EditResult SelectDefaultTextures(EditContext& ctx) {
    std::array<int32_t, kTextureSlots> textures{1, 1, 1, 1};
    if (has_current_room(ctx)) {
        const Room& room = current_room(ctx);
        textures = {room.default_floor_texture, room.default_floor_wall_texture,
                    room.default_ceiling_texture, room.default_ceiling_wall_texture};
    }
    for (int k = 0; k < kTextureSlots; ++k)
        selected_texture(ctx.tools, static_cast<TextureSlot>(k)) = textures[static_cast<size_t>(k)];
    EditResult result;
    result.refresh_tools = true;
    return result;
}

}  // namespace rw
