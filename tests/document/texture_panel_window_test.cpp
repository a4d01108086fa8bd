/*
 * Tests the texture panel: build_texture_panel lays a level's object textures out in a grid,
 * PanelTextureNumber and PanelHoverCaption turn a pointer position into a one-based texture number
 * or a caption, and PanelMouseDown stores that number in one of four selected-texture slots of the
 * tools. The fixture builds a TR4 level with six object textures. The second is smaller than the
 * rest, so it is left out and the panel holds five entries.
 */
#include "document/texture_panel_window.h"

#include "edit_fixture.h"
#include "level_fixtures.h"

namespace rw {
namespace {

using test::quad_texture;

// A 64 x 64 panel of four columns listing object textures 0, 2, 3, 4 and 5 (texture 1 is of
// another size): two rows, the second with one cell.
struct TexturePanelWindow : test::EditFixture {
    TexturePanelWindow() {
        level.game_version = kTR4;
        // Fills the level's 16-bit tile data from a callback that gives 0 for every call.
        test::set_tiles16(level, 1, [](int, int, int) { return uint16_t{0}; });
        test::set_object_textures(
            level, {quad_texture(0, 0, 0, 64, 64), quad_texture(0, 0, 0, 32, 32),
                    quad_texture(0, 64, 0, 64, 64), quad_texture(0, 128, 0, 64, 64),
                    quad_texture(0, 192, 0, 64, 64), quad_texture(0, 0, 64, 64, 64)});
        build_texture_panel(64, 64, 4, panel, level);
    }
    Ttrlevel level;
    tpanel_texture panel;
};

TEST_F(TexturePanelWindow, NamesTheTextureUnderThePointerFromOne) {
    ASSERT_EQ(panel.entry_count, 5);
    struct Case {
        int x, y, number;
    };
    // Numbers are object texture numbers plus one: the cell at x 65 lists object texture 2 and
    // reads 3, the fourth cell lists texture 4 and reads 5, and the second row's first cell lists
    // texture 5 and reads 6.
    const Case cases[] = {
        {10, 10, 1},                                           // the cell listing object texture 0
        {65, 10, 3},  {200, 60, 5}, {258, 1, 5}, {10, 70, 6},  // second row, first cell
        {70, 70, 0},   // a cell of the last row that lists nothing
        {0, 0, 0},     // the panel's first pixel row counts as no row
        {260, 10, 0},  // right of the picture: would wrap into the next row's first cell
        {-1, 70, 0},   // left of the picture: would wrap into the row above
        {10, 200, 0},  // below the picture
        {10, -5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y);
        EXPECT_EQ(PanelTextureNumber(panel, c.x, c.y), c.number);
        const std::optional<std::string> caption = PanelHoverCaption(panel, c.x, c.y);
        // 0 means no texture, and then no caption at all is expected.
        if (c.number == 0) {
            EXPECT_FALSE(caption);
        } else {
            EXPECT_EQ(caption, "TEXTURA# " + std::to_string(c.number));
        }
    }
}

TEST_F(TexturePanelWindow, AnUnbuiltPanelNamesNothing) {
    tpanel_texture unbuilt;
    EXPECT_EQ(PanelTextureNumber(unbuilt, 10, 10), 0);
    // Clearing marker alone makes a built panel name nothing, so every lookup depends on it.
    panel.marker.clear();
    EXPECT_EQ(PanelTextureNumber(panel, 10, 10), 0);
}

TEST_F(TexturePanelWindow, ButtonAndShiftChooseWhichSelectedTextureAClickSets) {
    struct Case {
        TextureClickButton button;
        bool shift;
        int32_t ToolValues::*slot;
    };
    // Left sets a floor slot and right a wall slot; Shift moves each to its ceiling counterpart.
    const Case cases[] = {{TextureClickButton::kLeft, false, &ToolValues::top_floor},
                          {TextureClickButton::kRight, false, &ToolValues::wall_floor},
                          {TextureClickButton::kLeft, true, &ToolValues::top_ceiling},
                          {TextureClickButton::kRight, true, &ToolValues::wall_ceiling}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "right " << (c.button == TextureClickButton::kRight)
                                        << " shift " << c.shift);
        tools = ToolValues{};
        const ToolValues before = tools;

        // x 65, y 10 is the cell that reads texture number 3.
        const EditResult result = PanelMouseDown(ctx, panel, 65, 10, c.button, c.shift);

        EXPECT_EQ(tools.*c.slot, 3);
        for (const Case& other : cases) {
            if (other.slot != c.slot) {
                EXPECT_EQ(tools.*other.slot, before.*other.slot);
            }
        }
        EXPECT_TRUE(result.refresh_tools);
        // Choosing a texture changes only the tools, not the document, so changed stays false.
        EXPECT_FALSE(result.changed);
    }
}

TEST_F(TexturePanelWindow, ALeftClickOnTheCellOfObjectTextureZeroSelectsTextureOne) {
    tools.top_floor = 9;
    PanelMouseDown(ctx, panel, 10, 10, TextureClickButton::kLeft, false);
    // 9 is replaced by 1: object texture 0 is stored as number one, never as 0.
    EXPECT_EQ(tools.top_floor, 1);
}

TEST_F(TexturePanelWindow, AClickOverNoCellSelectsNothingWhateverWasHoveredBefore) {
    for (const auto& [x, y] : {std::pair{70, 70}, {260, 10}, {0, 0}, {-1, 70}}) {
        SCOPED_TRACE(testing::Message() << "x " << x << " y " << y);
        // The hover is rerun each time to show that a click is decided by its own position, not by
        // what was hovered before it.
        ASSERT_TRUE(PanelHoverCaption(panel, 65, 10));  // a cell was hovered just before
        tools.top_floor = 9;
        const EditResult result =
            PanelMouseDown(ctx, panel, x, y, TextureClickButton::kLeft, false);
        EXPECT_EQ(tools.top_floor, 9);
        EXPECT_FALSE(result.refresh_tools);
    }
}

TEST_F(TexturePanelWindow, OtherMouseButtonsSelectNothing) {
    const ToolValues before = tools;
    for (const bool shift : {false, true}) {
        EXPECT_FALSE(
            PanelMouseDown(ctx, panel, 65, 10, TextureClickButton::kOther, shift).refresh_tools);
    }
    EXPECT_EQ(tools.top_floor, before.top_floor);
    EXPECT_EQ(tools.wall_floor, before.wall_floor);
    EXPECT_EQ(tools.top_ceiling, before.top_ceiling);
    EXPECT_EQ(tools.wall_ceiling, before.wall_ceiling);
}

}  // namespace
}  // namespace rw
