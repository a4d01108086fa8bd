#pragma once
// A main window on a document of rooms made by the test, answering every question through
// scripted dialogs, with helpers to click the view where a sector is drawn, to type keys and to
// run menu items the way a user does.

#include <gtest/gtest.h>

#include <QAction>
#include <QMatrix4x4>
#include <QMenuBar>
#include <QTest>
#include <memory>
#include <string>

#include "document/room_selection.h"
#include "gl_test_environment.h"
#include "scripted_dialogs.h"
#include "shell/main_form.h"

namespace rw::test {

struct EditorWindowFixture : testing::Test {
    void SetUp() override {
        REQUIRE_DISPLAY();
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        form = std::make_unique<TForm1>(EditorOptions{}, std::move(scripted));
    }

    // Appends a room with border walls, as the room dialog would.
    Room& add_room(int columns, int rows, int height, int x, int y, int z) {
        LevelDocument& doc = form->document();
        const int n = ++doc.room_count;
        Room& room = doc.room(n);
        room.rows = static_cast<uint16_t>(rows);
        room.columns = static_cast<uint16_t>(columns);
        room.height = static_cast<uint16_t>(height);
        room.pos_x = x, room.pos_y = y, room.pos_z = z;
        room.name.assign("Room #" + std::to_string(n));
        room.default_floor_texture = room.default_floor_wall_texture = 1;
        room.default_ceiling_texture = room.default_ceiling_wall_texture = 1;
        InitRoomSectors(doc, n);
        return room;
    }

    // Makes room n current through the room list, centres the view on it and looks straight
    // down on its floors, drawn solid with the ceilings hidden so that a floor is what a click
    // finds.
    void look_down_on(int n) {
        EditContext ctx = form->edit_context();
        EditResult result = MakeRoomCurrent(ctx, n);
        result.refill_room_list = result.refill_portal_list = result.refresh_tools = true;
        result.center_camera = true;
        form->Apply(result);
        form->scene().hide_ceiling = true;
        form->SetRenderMode(kSolid);
        form->viewport().view_rotation[0] = 90;
        form->viewport().Redraw();
    }

    Room& room(int n) { return form->document().room(n); }
    Sector& sector(int c, int r) { return room(form->document().current_room).sector(c, r); }

    // Where the middle of the floor of sector (c, r) of room n is drawn in the view, projected
    // as the viewport and the scene place it.
    QPoint sector_point(int n, int c, int r) {
        const Room& rm = room(n);
        const Sector& s = rm.sector(c, r);
        return project(rm.pos_x + c - 0.5, rm.pos_y + s.floor_base, -(rm.pos_z + r - 0.5));
    }

    QPoint project(double x, double y, double z) {
        const TGLViewport& v = form->viewport();
        const TGLCamera& camera = form->camera();
        const tr_scene& scene = form->scene();
        const int w = form->panel().panel_width(), h = form->panel().panel_height();
        QMatrix4x4 m;
        m.perspective(45, static_cast<float>(w) / static_cast<float>(h), 0.1f, 100);
        m.translate(-camera.GetX(), -camera.GetY(), -camera.GetZ());
        m.rotate(camera.angle_x, 1, 0, 0);
        m.rotate(camera.angle_y, 0, 1, 0);
        m.rotate(camera.angle_z, 0, 0, 1);
        m.scale(static_cast<float>(v.view_scale[0]), static_cast<float>(v.view_scale[1]),
                static_cast<float>(v.view_scale[2]));
        m.rotate(static_cast<float>(v.view_rotation[0]), 1, 0, 0);
        m.rotate(static_cast<float>(v.view_rotation[1]), 0, 1, 0);
        m.rotate(static_cast<float>(v.view_rotation[2]), 0, 0, 1);
        m.translate(static_cast<float>(scene.position[0]), static_cast<float>(scene.position[1]),
                    static_cast<float>(scene.position[2]));
        const QVector4D clip =
            m * QVector4D(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 1);
        const double ndc_x = clip.x() / clip.w(), ndc_y = clip.y() / clip.w();
        const double ratio = form->panel().devicePixelRatio();
        return QPoint(static_cast<int>((ndc_x + 1) / 2 * w / ratio),
                      static_cast<int>((1 - (ndc_y + 1) / 2) * h / ratio));
    }

    // A left click of the mouse in the view on sector (c, r) of room n.
    void click_sector(int n, int c, int r, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(&form->panel(), Qt::LeftButton, modifiers, sector_point(n, c, r));
    }

    void type_in_view(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&form->panel(), key, modifiers);
    }

    QAction* action(const char* name) {
        auto* a = form->menuBar()->findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    template <class Control>
    Control* control(QWidget* window, const char* name) {
        auto* c = window->findChild<Control*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    std::unique_ptr<TForm1> form;
    ScriptedDialogs* dialogs = nullptr;
};

}  // namespace rw::test
