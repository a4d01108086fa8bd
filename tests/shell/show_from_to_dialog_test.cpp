// "Render Level" and its dialog: the rooms of the range asked for are drawn together.

#include "shell/show_from_to_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <memory>
#include <set>

#include "../view/recording_gl.h"
#include "document/editor_state.h"
#include "gl_test_environment.h"
#include "scripted_dialogs.h"
#include "shell/main_form.h"
#include "user_folders.h"

namespace rw {
namespace {

struct RenderLevel : testing::Test {
    void SetUp() override {
        REQUIRE_DISPLAY();
        auto scripted = std::make_unique<test::ScriptedDialogs>();
        dialogs = scripted.get();
        form = std::make_unique<TForm1>(EditorOptions{}, std::move(scripted));
        // Five rooms of one sector, room n lying at x = 10 n.
        LevelDocument& doc = form->document();
        for (int n = 1; n <= 5; ++n) {
            doc.room_count = n;
            Room& room = doc.room(n);
            room.columns = room.rows = 3;
            room.height = 4;
            room.pos_x = 10 * n;
            InitRoomSectors(doc, n);
            for (Sector& sector : room.sectors)  // faces without a texture are not drawn
                sector.floor_texture = sector.floor_texture2 = 1;
        }
        form->scene().scene_room = 1;
    }
    void TearDown() override {
        if (form) form->scene().gl = &opengl();
    }

    // Runs "Render Level" with the dialog given `from`, `to` and the button pressed; returns
    // the rooms whose faces were drawn, told apart by where they lie (room n from x = 10 n to
    // 10 n + 3).
    std::set<int> render_level(int from, int to, bool ok) {
        dialogs->modal = [&](QDialog& dialog) {
            auto& range = static_cast<Tshowfromto&>(dialog);
            range.SpinEdit1->setValue(from);
            range.SpinEdit2->setValue(to);
            QTest::mouseClick(ok ? range.Button1 : range.Button2, Qt::LeftButton);
        };
        gl.primitives.clear();
        form->scene().gl = &gl;
        form->menuBar()->findChild<QAction*>("RenderLevel1")->trigger();
        form->scene().gl = &opengl();
        std::set<int> rooms;
        for (const auto& primitive : gl.primitives)
            for (const auto& v : primitive.vertices) {
                const int n = static_cast<int>(v.x) / 10;
                if (v.x >= 10 * n && v.x <= 10 * n + 3) rooms.insert(n);
            }
        return rooms;
    }

    test::UserFolders folders;
    test::RecordingGl gl;
    test::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<TForm1> form;
};

TEST_F(RenderLevel, TheDialogAsksForTheFirstAndLastRoom) {
    Tshowfromto dialog(form.get());
    EXPECT_EQ(dialog.windowTitle(), "Enter the room range to render");
    EXPECT_EQ(dialog.SpinEdit1->minimum(), 1);
    EXPECT_EQ(dialog.SpinEdit1->maximum(), 255);
    EXPECT_EQ(dialog.SpinEdit1->value(), 1);
    EXPECT_EQ(dialog.SpinEdit2->minimum(), 1);
    EXPECT_EQ(dialog.SpinEdit2->maximum(), 255);
    EXPECT_EQ(dialog.SpinEdit2->value(), 255);
    EXPECT_EQ(dialog.Button1->text(), "OK");
    EXPECT_EQ(dialog.Button2->text(), "Cancel");
}

TEST_F(RenderLevel, RangeThreeTo255OfFiveRoomsDrawsRoomsThreeToFive) {
    EXPECT_EQ(render_level(3, 255, true), (std::set<int>{3, 4, 5}));
    EXPECT_EQ(dialogs->modal_runs, 1);
}

TEST_F(RenderLevel, RangesWithinAndBeyondTheDocumentDrawTheRoomsThatExist) {
    const struct {
        int from, to;
        std::set<int> drawn;
    } cases[] = {
        {1, 255, {1, 2, 3, 4, 5}}, {2, 3, {2, 3}}, {4, 4, {4}}, {200, 255, {5}}, {4, 2, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << ".." << c.to);
        EXPECT_EQ(render_level(c.from, c.to, true), c.drawn);
    }
}

TEST_F(RenderLevel, CancelDrawsNothing) {
    EXPECT_TRUE(render_level(3, 255, false).empty());
}

}  // namespace
}  // namespace rw
