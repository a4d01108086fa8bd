/*
 * Drives the texture panel window of an editor opened on the sample project. Each of its four
 * pictures shows one panel bitmap of the base view, laid out as cells with a one-pixel gap between
 * them, and the panel's entries hold each cell's zero-based texture index. The fixture's helpers
 * turn a cell number into the picture pixel at its middle and into the one-based texture number a
 * click should pick. A click with the left or right button, with or without Shift, sends that
 * number to one of the four slots of the tool values and to the matching spin and image of the
 * selected textures window.
 */
#include "shell/texture_panel_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTest>

#include "gl_test_environment.h"
#include "shell/main_form.h"
#include "shell/selected_textures_window.h"

namespace rw {
namespace {

std::string sample(const char* name) {
    return std::string(RW_SAMPLES_DIR) + "/" + name;
}

// The window is shown and exposed before any test, so the mouse events sent to its pictures are
// handled.
struct TexturePanel : testing::Test {
    void SetUp() override {
        REQUIRE_DISPLAY();
        EditorOptions options;
        options.project_path = sample("sample.rmw");
        form = std::make_unique<TForm1>(options);
        ASSERT_TRUE(form->base_level().is_loaded());
        window = form->windows().texture_panel;
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void TearDown() override { form.reset(); }

    // The middle of cell `cell` (0-based, reading order) of panel k, in picture pixels.
    QPoint cell_middle(int k, int cell) const {
        const tpanel_texture& p = form->base_view().panels[static_cast<size_t>(k)];
        // With 8 columns of 64 x 64 cells, cell 10 is row 1, column 2, and its middle is (2 * 65 +
        // 32, 1 * 65 + 32) = (162, 97).
        const int row = cell / p.columns, column = cell % p.columns;
        return {column * (p.cell_width + 1) + p.cell_width / 2,
                row * (p.cell_height + 1) + p.cell_height / 2};
    }
    // The panel entry is zero-based, and the tool values and spins count from 1.
    int texture_of_cell(int k, int cell) const {
        return form->base_view().panels[static_cast<size_t>(k)].entries[static_cast<size_t>(cell)] +
               1;
    }

    std::unique_ptr<TForm1> form;
    TFpanel1* window = nullptr;
};

// Each picture is shown pixel for pixel, at the size of its panel bitmap.
TEST_F(TexturePanel, ShowsEachPanelsPictureAtItsOwnSize) {
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const Bitmap& bitmap = form->base_view().panels[static_cast<size_t>(k)].panel_bitmap;
        ASSERT_FALSE(bitmap.empty());
        EXPECT_EQ(window->picture(k)->pixmap().size(), QSize(bitmap.width(), bitmap.height()));
    }
}

TEST_F(TexturePanel, TheFourMouseButtonsSendTheCellUnderTheClickToTheSelectedTextures) {
    const struct {
        int panel, cell;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        // Pointer to the ToolValues field this button and modifier pair should set.
        int32_t ToolValues::*slot;
        int spin;
    } cases[] = {
        {0, 0, Qt::LeftButton, Qt::NoModifier, &ToolValues::top_floor, 0},
        {0, 5, Qt::RightButton, Qt::NoModifier, &ToolValues::wall_floor, 1},
        {1, 1, Qt::LeftButton, Qt::ShiftModifier, &ToolValues::top_ceiling, 2},
        {3, 2, Qt::RightButton, Qt::ShiftModifier, &ToolValues::wall_ceiling, 3},
    };
    TFtextures& textures = *form->windows().textures;
    // All four slots start at 0, so each expected value can only come from the click.
    for (const auto& c : cases)
        form->tools().*c.slot = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spin);
        const int texture = texture_of_cell(c.panel, c.cell);
        QTest::mouseClick(window->picture(c.panel), c.button, c.modifiers,
                          cell_middle(c.panel, c.cell));
        EXPECT_EQ(form->tools().*c.slot, texture);
        EXPECT_EQ(textures.spin(c.spin)->value(), texture);
        EXPECT_FALSE(textures.image(c.spin)->pixmap().isNull());
    }
}

TEST_F(TexturePanel, HoverShowsTheTextureNumberAndAClickOffEveryCellSelectsNothing) {
    QLabel* picture = window->picture(0);
    // Sent straight to the picture: the display is shared with other tests, whose pointer
    // moves may reach this window through the event loop.
    const QPointF at = cell_middle(0, 1);
    // The move is sent straight to the picture, so no other pointer movement on the shared display
    // comes between it and the title check.
    QMouseEvent move(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    const int texture = texture_of_cell(0, 1);
    EXPECT_EQ(window->windowTitle(), QString("TEXTURA# %1").arg(texture));
    EXPECT_EQ(window->hovered_texture(), texture);

    // The top row of pixels lies over no cell: the hovered texture is not taken.
    const int32_t before = form->tools().top_floor;
    // A click at y = 0, above the hovered cell's middle, leaves top_floor as it was, so hovering
    // alone does not select a texture.
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(cell_middle(0, 1).x(), 0));
    EXPECT_EQ(form->tools().top_floor, before);
}

}  // namespace
}  // namespace rw
