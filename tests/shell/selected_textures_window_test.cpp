#include "shell/selected_textures_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include "gl_test_environment.h"
#include "levelfile/level_file.h"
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
