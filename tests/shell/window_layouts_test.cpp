// The View menu's default layouts put every window where the layout says.

#include "shell/window_layouts.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <map>
#include <string>

#include "gl_test_environment.h"
#include "scripted_dialogs.h"
#include "shell/editor_settings.h"
#include "shell/main_form.h"
#include "shell/tool_window.h"
#include "user_folders.h"

namespace rw {
namespace {

using Places = std::map<std::string, QRect>;

struct WindowLayouts : testing::Test {
    // Without a display each layout test is skipped, or failed where one is required.
    void SetUp() override { REQUIRE_DISPLAY(); }

    // Where the main window ("form1") and each tool window are now.
    static Places places(const TForm1& form) {
        // Places are keyed by object name, except the main window, which is stored under "form1".
        Places now{{"form1", QRect(form.pos(), form.size())}};
        for (const ToolWindow* window : form.windows().all)
            now[window->objectName().toStdString()] = QRect(window->pos(), window->size());
        return now;
    }

    // A window is never made smaller than its contents need: the layout's size, or what the
    // window's controls take where that is more.
    static QSize at_least_contents(const TForm1& form, const std::string& window, QSize size) {
        // expandedTo takes the larger value in each dimension, so a layout size of 210 x 219 with
        // a minimum of 220 x 200 is expected as 220 x 219. A name that matches no tool window
        // keeps the layout's size.
        for (const ToolWindow* w : form.windows().all)
            if (w->objectName().toStdString() == window) return size.expandedTo(w->minimumSize());
        return size;
    }

    // Settings written when a layout is applied stay in this test's own folders.
    test::UserFolders folders;
};

TEST_F(WindowLayouts, EachLayoutPutsTheMainWindowAndTheNineToolWindowsInTheirPlaces) {
    const struct {
        const char* item;
        Places expected;
    } layouts[] = {
        {"Default800x6001",
         {{"form1", {211, 0, 435, 475}},
          {"fmain_tools", {0, 453, 135, 118}},
          {"fportal_manager", {2, 3, 210, 253}},
          {"fprimary_geometry", {2, 255, 210, 219}},
          {"frender_options", {134, 474, 513, 96}},
          {"froom_manager", {2, 0, 210, 256}},
          {"fsecoundary_geometry", {2, 170, 210, 305}},
          {"fsector_properties", {646, 228, 152, 342}},
          {"ftextures", {646, 0, 152, 229}},
          {"fstatic_mesh", {0, 0, 212, 574}}}},
        {"Default640x400layout1",
         {{"form1", {211, 0, 421, 388}},
          {"fmain_tools", {505, 360, 135, 118}},
          {"fportal_manager", {2, 3, 210, 253}},
          {"fprimary_geometry", {0, 255, 213, 219}},
          {"frender_options", {0, 380, 509, 96}},
          {"froom_manager", {2, 0, 210, 256}},
          {"fsecoundary_geometry", {0, 256, 210, 219}},
          {"fsector_properties", {61, 0, 152, 342}},
          {"ftextures", {61, 0, 152, 229}},
          {"fstatic_mesh", {0, 0, 212, 400}}}},
    };
    TForm1 form(EditorOptions{}, std::make_unique<test::ScriptedDialogs>());
    form.show();
    // All tool windows are shown before places are read, so designed holds each one's first place.
    form.ShowToolWindows();
    const Places designed = places(form);
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.item);
        form.menuBar()->findChild<QAction*>(layout.item)->trigger();
        // Events posted by the trigger are handled before the places are read.
        QApplication::processEvents();
        // Expected places start from the designed ones, not from the previous layout, and only the
        // windows a layout names are replaced.
        Places expected = designed;  // windows of no layout stay where they were
        for (const auto& [window, rect] : layout.expected)
            expected[window] = QRect(rect.topLeft(), at_least_contents(form, window, rect.size()));
        EXPECT_EQ(places(form), expected);
    }
}

TEST(WindowLayoutTable, NamesTheMainWindowAndEveryToolWindowWhosePlaceIsKept) {
    for (const DefaultLayout layout : {DefaultLayout::k800x600, DefaultLayout::k640x480}) {
        const auto places = DefaultLayoutPlaces(layout);
        // Ten entries: the main window first, then one for each tool window section.
        ASSERT_EQ(places.size(), 10u);
        EXPECT_STREQ(places[0].window, "form1");
        // The index is shifted by one because entry 0 is "form1", so entry i names
        // kToolWindowSections[i - 1].
        for (size_t i = 1; i < places.size(); ++i)
            EXPECT_STREQ(places[i].window, kToolWindowSections[i - 1]);
    }
}

}  // namespace
}  // namespace rw
