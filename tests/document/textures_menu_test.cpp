/*
 * Tests the Textures menu: the Re-Texture commands that stamp the tools' four selected textures
 * onto a room's sectors, PutTextureTriangle for one triangle of a surface, and
 * ToggleApplyTextureAt for the four wall-side marks. In selection mode only selected sectors
 * change, and otherwise every sector of the room does. Each edit must leave the room as it stood
 * before as the undo snapshot. The fixture gives each selected texture a distinct value, so a
 * texture landing in the wrong field shows.
 */
#include "document/textures_menu.h"

#include <functional>
#include <memory>

#include "edit_fixture.h"

namespace rw {
namespace {

struct TexturesMenu : test::EditFixture {
    TexturesMenu() {
        tools.top_floor = 21;
        tools.wall_floor = 0x10022;  // the three side walls keep its low 16 bits
        tools.top_ceiling = 23;
        tools.wall_ceiling = 24;
    }
};

// Expected change of one target sector.
using Stamp = std::function<void(Sector&)>;

// The front wall is expected to get the full 32-bit value, the other three its cast to uint16_t.
void floor_walls(Sector& s, int32_t t) {
    s.floor_wall_front = t;
    s.floor_wall_back = s.floor_wall_left = s.floor_wall_right = static_cast<uint16_t>(t);
}
void ceiling_walls(Sector& s, int32_t t) {
    s.ceiling_wall_front = t;
    s.ceiling_wall_back = s.ceiling_wall_left = s.ceiling_wall_right = static_cast<uint16_t>(t);
}

TEST_F(TexturesMenu, ReTextureCommandsStampTheTargetSectorsWhateverTheApplyTextureMarks) {
    struct Case {
        const char* what;
        EditResult (*command)(EditContext&);
        Stamp stamp;
    };
    const Case cases[] = {
        {"Re-Texture Room", ReTextureRoom,
         [](Sector& s) {
             s.floor_texture = s.floor_texture2 = 21;
             floor_walls(s, 0x10022);
             s.ceiling_texture = s.ceiling_texture2 = 23;
             ceiling_walls(s, 24);
         }},
        {"Re-Texture Floor", ReTextureFloor,
         [](Sector& s) { s.floor_texture = s.floor_texture2 = 21; }},
        {"Re-Texture Walls", ReTextureWalls,
         [](Sector& s) {
             floor_walls(s, 0x10022);
             ceiling_walls(s, 24);
         }},
        {"Re-Texture Ceilings", ReTextureCeilings,
         [](Sector& s) { s.ceiling_texture = s.ceiling_texture2 = 23; }},
    };
    for (const Case& k : cases) {
        for (const bool selection_mode : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << k.what << (selection_mode ? " in selection mode" : ""));
            // Zeroing room_count drops the previous case's room so add_room makes room 1 afresh.
            doc.room_count = 0;
            add_room(5, 4);
            sector(2, 3).selected = sector(5, 4).selected = 1;
            scene.edit_mode = selection_mode ? kSelectionMode : kSectorMode;
            // Only one mark is set, yet the expected stamps ignore the marks entirely.
            tools.apply_texture_at = {false, true, false, false};
            // The copy from before the call is compared with the undo snapshot and is the base of
            // every expected sector.
            const auto before = std::make_unique<Room>(room(1));

            const EditResult result = k.command(ctx);

            EXPECT_TRUE(result.changed);
            EXPECT_TRUE(result.redraw);
            EXPECT_TRUE(same_bytes(state.undo_room, *before));
            for (int c = 1; c <= kGridSize; ++c) {
                for (int r = 1; r <= kGridSize; ++r) {
                    Sector expected = before->sector(c, r);
                    // Sectors outside the 5 x 4 room, up to kGridSize, must stay exactly as they
                    // were.
                    const bool in_room = c <= 5 && r <= 4;
                    if (in_room && (!selection_mode || expected.selected)) k.stamp(expected);
                    // memcmp compares each whole sector, so a stray write to any field fails.
                    ASSERT_EQ(std::memcmp(&sector(c, r), &expected, sizeof expected), 0)
                        << "column " << c << " row " << r;
                }
            }
        }
    }
}

TEST_F(TexturesMenu, ReTextureRoomAlsoMakesTheTexturesTheRoomsAndTheAddDialogsDefaults) {
    add_room(5, 4);
    const EditResult result = ReTextureRoom(ctx);
    const Room& r = room(1);
    EXPECT_EQ(r.default_floor_texture, 21);
    EXPECT_EQ(r.default_floor_wall_texture, 0x10022);
    EXPECT_EQ(r.default_ceiling_texture, 23);
    EXPECT_EQ(r.default_ceiling_wall_texture, 24);
    const RoomDialogValues& d = tools.room_dialog;
    EXPECT_EQ(d.default_floor_texture, 21);
    EXPECT_EQ(d.default_floor_wall_texture, 0x10022);
    EXPECT_EQ(d.default_ceiling_texture, 23);
    EXPECT_EQ(d.default_ceiling_wall_texture, 24);
    // The dialog defaults live in the tools, so the tools must be refreshed.
    EXPECT_TRUE(result.refresh_tools);
}

TEST_F(TexturesMenu, PutTextureTrianglePutsOneTriangleOfTheSelectedOrThePickedSector) {
    struct Case {
        TextureTriangle triangle;
        int32_t Sector::*field;
        int32_t texture;
    };
    const Case cases[] = {
        {TextureTriangle::kFloor1, &Sector::floor_texture, 21},
        {TextureTriangle::kFloor2, &Sector::floor_texture2, 21},
        {TextureTriangle::kCeiling1, &Sector::ceiling_texture, 23},
        {TextureTriangle::kCeiling2, &Sector::ceiling_texture2, 23},
    };
    struct Mode {
        const char* what;
        int32_t edit_mode;
        int pick_column, pick_row;
        bool acts;
        std::vector<std::pair<int, int>> stamped;
    };
    // Selection mode ignores the pick (1, 1) and stamps the two selected sectors; sector and
    // static mesh modes stamp only the picked sector; a pick of 0, 0 or column 6 in the 5-wide
    // room does nothing and takes no snapshot.
    const Mode modes[] = {
        {"selection mode: the selected sectors, not the pick",
         kSelectionMode,
         1,
         1,
         true,
         {{2, 3}, {5, 4}}},
        {"sector mode: the picked sector", kSectorMode, 4, 2, true, {{4, 2}}},
        {"static mesh mode: the picked sector", kStaticMeshMode, 1, 4, true, {{1, 4}}},
        {"sector mode with no pick: nothing", kSectorMode, 0, 0, false, {}},
        {"sector mode with a pick beyond the room: nothing", kSectorMode, 6, 1, false, {}},
    };
    for (const Case& k : cases) {
        for (const Mode& m : modes) {
            SCOPED_TRACE(testing::Message()
                         << "triangle " << static_cast<int>(k.triangle) << ", " << m.what);
            doc.room_count = 0;
            add_room(5, 4);
            sector(2, 3).selected = sector(5, 4).selected = 1;
            scene.edit_mode = m.edit_mode;
            state.selected_column = m.pick_column, state.selected_row = m.pick_row;
            // Emptying the snapshot first lets undo_room.empty() afterwards show whether the
            // command took one.
            state.undo_room.rows = 0;
            const auto before = std::make_unique<Room>(room(1));

            const EditResult result = PutTextureTriangle(ctx, k.triangle);

            EXPECT_EQ(result.changed, m.acts);
            EXPECT_EQ(state.undo_room.empty(), !m.acts);
            auto expected = std::make_unique<Room>(*before);
            for (const auto& [c, r] : m.stamped)
                expected->sector(c, r).*k.field = k.texture;
            EXPECT_TRUE(same_bytes(room(1), *expected));
        }
    }
}

TEST_F(TexturesMenu, ApplyTextureAtTogglesItsOwnMarkOnly) {
    const WallSide sides[] = {kWallFront, kWallBack, kWallLeft, kWallRight};
    for (const WallSide side : sides) {
        SCOPED_TRACE(side);
        tools.apply_texture_at = {true, true, true, true};
        EXPECT_TRUE(ToggleApplyTextureAt(ctx, side).refresh_tools);
        for (const WallSide other : sides)
            EXPECT_EQ(tools.apply_texture_at[other], other != side);
        ToggleApplyTextureAt(ctx, side);
        EXPECT_TRUE(tools.apply_texture_at[side]);
    }
    // 4 and -1 are outside the four sides and must leave every mark set.
    ToggleApplyTextureAt(ctx, static_cast<WallSide>(4));
    ToggleApplyTextureAt(ctx, static_cast<WallSide>(-1));
    EXPECT_EQ(tools.apply_texture_at, (std::array<bool, 4>{true, true, true, true}));
}

TEST_F(TexturesMenu, CommandsWithoutARoomDoNothing) {
    using Command = EditResult (*)(EditContext&);
    for (const Command command :
         {ReTextureRoom, ReTextureFloor, ReTextureWalls, ReTextureCeilings}) {
        EXPECT_FALSE(command(ctx).changed);
    }
    EXPECT_FALSE(PutTextureTriangle(ctx, TextureTriangle::kFloor1).changed);
    // Without a room the dialog defaults keep their earlier value 1.
    EXPECT_EQ(tools.room_dialog.default_floor_texture, 1);
}

}  // namespace
}  // namespace rw
