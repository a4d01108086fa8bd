/*
 * Tests SelectDefaultTextures, which fills the four texture selections. With no rooms it selects
 * texture 1 for all four; otherwise it selects the current room's four defaults. Each call reports
 * refresh_tools and no document change.
 */
#include "document/selected_textures.h"

#include "document/room_selection.h"
#include "edit_fixture.h"

namespace rw {
namespace {

using SelectedTextures = test::EditFixture;

// Gathers the selections in slot order: top floor, floor wall, top ceiling, ceiling wall.
std::array<int32_t, kTextureSlots> selected(const ToolValues& tools) {
    return {tools.top_floor, tools.wall_floor, tools.top_ceiling, tools.wall_ceiling};
}

TEST_F(SelectedTextures, ALoadWithoutRoomsSelectsTextureOneEverywhere) {
    tools.top_floor = 7, tools.wall_floor = 8, tools.top_ceiling = 9, tools.wall_ceiling = 10;
    const EditResult result = SelectDefaultTextures(ctx);
    EXPECT_EQ(selected(tools), (std::array<int32_t, 4>{1, 1, 1, 1}));
    EXPECT_TRUE(result.refresh_tools);
    EXPECT_FALSE(result.changed);
}

TEST_F(SelectedTextures, ALoadWithRoomsSelectsTheCurrentRoomsDefaults) {
    add_room(5, 5);
    Room& second = add_room(4, 4);
    second.default_floor_texture = 11;
    second.default_floor_wall_texture = 12;
    second.default_ceiling_texture = 13;
    second.default_ceiling_wall_texture = 14;
    SelectDefaultTextures(ctx);
    EXPECT_EQ(selected(tools), (std::array<int32_t, 4>{11, 12, 13, 14}));
    // After switching to the first room, the selections read 1, 2, 3, 4, the defaults that
    // add_room gave that room.
    MakeRoomCurrent(ctx, 1);
    SelectDefaultTextures(ctx);
    EXPECT_EQ(selected(tools), (std::array<int32_t, 4>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace rw
