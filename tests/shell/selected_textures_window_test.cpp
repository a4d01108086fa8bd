#include "shell/selected_textures_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include "gl_test_environment.h"
#include "levelfile/level_file.h"
#include "levelfile/texture_table.h"
#include "shell/bitmap_image.h"
#include "shell/main_form.h"
#include "temp_dir.h"

namespace rw {
namespace {

std::string sample(const char* name) {
    return std::string(RW_SAMPLES_DIR) + "/" + name;
}

// Types a number into the spin edit as a user does: select the text, type, and leave with Enter.
void type_into(QSpinBox* spin, int value) {
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    QTest::keyClick(spin, Qt::Key_Return);
}

struct SelectedTexturesWindow : testing::Test {
    void SetUp() override { REQUIRE_DISPLAY(); }
    std::unique_ptr<TForm1> open(const char* base) {
        EditorOptions options;
        options.project_path = sample("sample.rmw");
        options.base_level = sample(base);
        return std::make_unique<TForm1>(options);
    }
};

TEST_F(SelectedTexturesWindow, ZeroClearsThePictureAndTheLastTextureCanBeChosen) {
    auto form = open("sample.tr4");
    TFtextures& window = *form->windows().textures;
    window.show();
    const int count = form->base_view().texture_table.texture_count;
    ASSERT_GT(count, 1);

    type_into(window.spin(0), 0);
    EXPECT_EQ(form->tools().top_floor, 0);
    EXPECT_TRUE(window.image(0)->pixmap().isNull());

    // Texture numbers count from 1: the last one is the texture count itself, not one below.
    EXPECT_EQ(window.spin(1)->maximum(), count);
    type_into(window.spin(1), count);
    EXPECT_EQ(form->tools().wall_floor, count);
    const QPixmap last = window.image(1)->pixmap();
    ASSERT_FALSE(last.isNull());
    // The picture of an object texture, not the small white one of a number beyond the table.
    EXPECT_GT(last.width(), 4);
}

// How many of `samples` points along the diagonal from the top-left corner are white.
int white_on_diagonal(const QImage& picture, int samples) {
    int white = 0;
    for (int i = 0; i < samples; ++i) {
        const int x = i * (picture.width() - 1) / (samples - 1);
        const int y = i * (picture.height() - 1) / (samples - 1);
        const QColor c = picture.pixelColor(x, y);
        if (c.red() >= 240 && c.green() >= 240 && c.blue() >= 240) ++white;
    }
    return white;
}

TEST_F(SelectedTexturesWindow, ATriangleTextureShowsItsMarkLineAndAFullTextureShowsAtItsOwnSize) {
    auto form = open("sample.tr4");
    TFtextures& window = *form->windows().textures;
    window.show();
    const Ttrlevel& level = form->base_level();
    const int count = form->base_view().texture_table.texture_count;
    int triangle = -1, square = -1;
    for (int i = 0; i < count && (triangle < 0 || square < 0); ++i) {
        if (is_triangle_texture(level, i) && triangle < 0) triangle = i;
        if (!is_triangle_texture(level, i) && square < 0) square = i;
    }
    ASSERT_GE(triangle, 0);
    ASSERT_GE(square, 0);

    type_into(window.spin(0), triangle + 1);
    const QImage marked = window.image(0)->pixmap().toImage();
    ASSERT_FALSE(marked.isNull());
    constexpr int kSamples = 20;
    EXPECT_GE(white_on_diagonal(marked, kSamples), kSamples - 2);
    // The texture itself is not white along that line: the mark is what shows there. (The
    // table keeps the last picture asked for by its number alone: ask for another one first.)
    Ttabla_textures& table = form->base_view().texture_table;
    texture_image(square, table, false);
    const QImage plain = to_qimage(texture_image(triangle, table, false));
    EXPECT_LT(white_on_diagonal(plain, kSamples), kSamples / 2);

    // A whole 64 x 64 cell is shown pixel for pixel, not squeezed into the frame.
    type_into(window.spin(1), square + 1);
    const Bitmap& texture = texture_image(square, table, true);
    EXPECT_EQ(window.image(1)->pixmap().size(), QSize(texture.width(), texture.height()));
}

TEST_F(SelectedTexturesWindow, ShowsNoPictureBeforeABaseLevelIsLoaded) {
    TForm1 form;
    TFtextures& window = *form.windows().textures;
    type_into(window.spin(2), 7);
    EXPECT_EQ(form.tools().top_ceiling, 7);
    EXPECT_TRUE(window.image(2)->pixmap().isNull());
}

// The sample level of that version with only its first `textures` object textures.
std::string level_with_fewer_textures(const test::TempDir& dir, const char* base, int textures) {
    Ttrlevel level;
    EXPECT_EQ(load_level(level, sample(base)), 0);
    level.set_num_object_textures(textures);
    const std::string path = dir.path(std::string("fewer_") + base);
    EXPECT_EQ(save_level(level, path), 0);
    return path;
}

TEST_F(SelectedTexturesWindow, AnotherBaseLevelBringsItsTextureCountAndTheRoomsDefaults) {
    auto form = open("sample.tr4");
    const int first_count = form->base_view().texture_table.texture_count;
    TFtextures& window = *form->windows().textures;
    type_into(window.spin(3), 5);

    test::TempDir dir;
    form->editor_state().base_level_file = level_with_fewer_textures(dir, "sample.tr4", 60);
    ASSERT_EQ(form->LoadBaseLevel(), 0);
    const int count = form->base_view().texture_table.texture_count;
    ASSERT_EQ(count, 60);
    ASSERT_NE(count, first_count);
    const Room& room = form->document().room(form->document().current_room);
    const int expected[] = {room.default_floor_texture, room.default_floor_wall_texture,
                            room.default_ceiling_texture, room.default_ceiling_wall_texture};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(window.spin(k)->maximum(), count);
        EXPECT_EQ(window.spin(k)->value(), expected[k]);
        EXPECT_FALSE(window.image(k)->pixmap().isNull());
    }
    EXPECT_EQ(form->tools().wall_ceiling, expected[3]);
}

TEST_F(SelectedTexturesWindow, ShowingATextureBeyondTheLevelKeepsItsNumber) {
    // A texture number loaded from a sector laid with another base level's textures.
    auto form = open("sample.tr4");
    const int beyond = form->base_view().texture_table.texture_count + 50;
    form->tools().top_floor = beyond;
    EditResult result;
    result.refresh_tools = true;
    form->Apply(result);
    EXPECT_EQ(form->windows().textures->spin(0)->value(), beyond);
    EXPECT_EQ(form->tools().top_floor, beyond);
}

}  // namespace
}  // namespace rw
