// The tools bar: its tabs, its picture buttons and what each one does.

#include "shell/tools_bar_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <set>

#include "gl_test_environment.h"
#include "levelfile/level_file.h"
#include "scripted_dialogs.h"
#include "shell/build_window.h"
#include "shell/main_form.h"
#include "shell/portal_manager_window.h"
#include "shell/primary_geometry_window.h"
#include "shell/render_options_window.h"
#include "shell/room_manager_window.h"
#include "shell/secondary_geometry_window.h"
#include "shell/sector_properties_window.h"
#include "shell/selected_textures_window.h"
#include "shell/static_mesh_window.h"
#include "shell/tools_bar_pictures.h"
#include "temp_dir.h"
#include "user_folders.h"

namespace rw {
namespace {

// Builds a path under RW_SAMPLES_DIR, so sample("sample.rmw") gives that folder followed by
// "/sample.rmw".
std::string sample(const char* name) {
    return std::string(RW_SAMPLES_DIR) + "/" + name;
}

// Each test works on its own copy of the sample project inside a temporary folder, so what it
// edits or builds never touches the sample itself.
struct ToolsBar : testing::Test {
    void SetUp() override {
        // Without a display the test is skipped, or failed where one is required, before any
        // window is built.
        REQUIRE_DISPLAY();
        project = dir.path("level.rmw");
        std::filesystem::copy_file(sample("sample.rmw"), project);
        // The raw pointer is taken before the unique_ptr is moved into the form, so tests can
        // still script the dialogs and read their counts. It stays valid only while form lives.
        auto scripted = std::make_unique<test::ScriptedDialogs>();
        dialogs = scripted.get();
        EditorOptions options;
        options.project_path = project;
        form = std::make_unique<TForm1>(options, std::move(scripted));
    }
    TFMain_tools& bar() { return *form->windows().tools_bar; }

    // Members are destroyed in reverse order, so the form goes first, then the temporary folder,
    // and the environment is restored last.
    test::UserFolders folders;
    test::TempDir dir;
    std::string project;
    test::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<TForm1> form;
};

TEST_F(ToolsBar, HasTwoTabsOfPictureButtonsWhoseHintsAreTheirOnlyText) {
    EXPECT_EQ(bar().windowTitle(), "Tools Bar");
    ASSERT_EQ(bar().PageControl1->count(), 2);
    EXPECT_EQ(bar().PageControl1->tabText(0), "Tools-1");
    EXPECT_EQ(bar().PageControl1->tabText(1), "Tools-2");
    // The hints are compared character for character, trailing spaces and spellings included, and
    // the ninth button must have an empty one.
    const struct {
        QToolButton* button;
        int tab;
        const char* hint;
    } buttons[] = {
        {bar().SpeedButton1, 0, "Room manager. add, edit, delete, copy, clone rooms."},
        {bar().SpeedButton2, 0, "Primary room  geometry edit"},
        {bar().SpeedButton3, 0, "Secoundary room geometry edit"},
        {bar().SpeedButton4, 0, "Portals views manager, add, replace, delete, put."},
        {bar().SpeedButton5, 0, "Current Textures "},
        {bar().SpeedButton6, 0, "Sector properties"},
        {bar().SpeedButton7, 0, "Render options"},
        {bar().SpeedButton8, 0, "Build level"},
        {bar().SpeedButton9, 1, ""},
    };
    // Holds the raw pixel bytes of each picture. If two buttons shared a picture, nine buttons
    // would give only eight entries, and the count check at the end would fail.
    std::set<QByteArray> pictures;
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.hint);
        // A button's parent must be the page of its tab, so SpeedButton9 has to sit on the second
        // page.
        EXPECT_EQ(b.button->parentWidget(), bar().PageControl1->widget(b.tab));
        EXPECT_EQ(b.button->toolTip().toStdString(), b.hint);
        EXPECT_TRUE(b.button->text().isEmpty());
        // Every icon is rendered at the same kToolsBarPictureSize square, so their byte contents
        // can be compared.
        const QImage picture =
            b.button->icon().pixmap(kToolsBarPictureSize, kToolsBarPictureSize).toImage();
        // Stops the test here, so a missing picture never puts empty bytes into the set.
        ASSERT_FALSE(picture.isNull());
        pictures.insert(QByteArray(reinterpret_cast<const char*>(picture.constBits()),
                                   static_cast<qsizetype>(picture.sizeInBytes())));
    }
    EXPECT_EQ(pictures.size(), std::size(buttons));  // nine different pictures
}

// SpeedButton8 is left out of this table because it builds a level instead of showing a window;
// the two tests after this one cover it.
TEST_F(ToolsBar, EachWindowButtonShowsItsWindow) {
    const auto& w = form->windows();
    const struct {
        QToolButton* button;
        QWidget* window;
    } buttons[] = {
        {bar().SpeedButton1, static_cast<QWidget*>(w.room_manager)},
        {bar().SpeedButton2, static_cast<QWidget*>(w.primary_geometry)},
        {bar().SpeedButton3, static_cast<QWidget*>(w.secondary_geometry)},
        {bar().SpeedButton4, static_cast<QWidget*>(w.portal_manager)},
        {bar().SpeedButton5, static_cast<QWidget*>(w.textures)},
        {bar().SpeedButton6, static_cast<QWidget*>(w.sector_properties)},
        {bar().SpeedButton7, static_cast<QWidget*>(w.render_options)},
        {bar().SpeedButton9, static_cast<QWidget*>(w.static_mesh)},
    };
    bar().show();
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button->objectName().toStdString());
        // Each window is hidden first, so being visible afterwards can only come from the click.
        b.window->hide();
        // The button's page is made current before the click, as a user would have to do.
        bar().PageControl1->setCurrentWidget(b.button->parentWidget());
        QTest::mouseClick(b.button, Qt::LeftButton);
        EXPECT_TRUE(b.window->isVisible());
    }
}

TEST_F(ToolsBar, BuildButtonBuildsAtOnceWhenBothLevelsAreNamed) {
    const std::string out = dir.path("built.tr4");
    // Only the output is named here. The base level comes from the copied project, so both levels
    // are named.
    form->document().new_level_path.assign(out);
    QTest::mouseClick(bar().SpeedButton8, Qt::LeftButton);
    // modal_runs counts the modal dialogs run through the scripted dialogs. Zero means the build
    // window was never opened.
    EXPECT_EQ(dialogs->modal_runs, 0);  // no build window
    // The message after << is only built when the assertion fails, that is, when errors is not
    // empty, so reading errors[0] there has an element to read.
    ASSERT_TRUE(dialogs->errors.empty()) << dialogs->errors[0];
    auto built = std::make_unique<Ttrlevel>();
    std::string refusal;
    // The built file is read back. On failure, refusal holds the reader's reason.
    ASSERT_EQ(load_level(*built, out, &refusal), kLoadOk) << refusal;
    EXPECT_EQ(built->num_rooms, form->document().room_count);
}

// A name made only of spaces counts as not named: "  " for the new level in the first case, and "
// " for the base level in the second.
TEST_F(ToolsBar, BuildButtonOpensTheBuildWindowWhenALevelIsNotNamed) {
    const struct {
        const char* name;
        const char* base;
        const char* out;
    } cases[] = {{"no new level", nullptr, "  "}, {"no base level", " ", "out.tr4"}};
    // The document is not reset between cases, so the second case starts with the first case's "
    // " output. That name is then replaced by "out.tr4".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.base != nullptr) form->document().base_level_path.assign(c.base);
        form->document().new_level_path.assign(c.out);
        QDialog* shown = nullptr;
        // The hook only records the dialog it is handed, so the test can tell which window was
        // opened.
        dialogs->modal = [&](QDialog& dialog) { shown = &dialog; };
        // The count is taken again for each case because runs add up across the loop.
        const int before = dialogs->modal_runs;
        QTest::mouseClick(bar().SpeedButton8, Qt::LeftButton);
        EXPECT_EQ(dialogs->modal_runs, before + 1);
        EXPECT_EQ(shown, static_cast<QDialog*>(form->windows().build));
        // Even with "out.tr4" named in the second case, nothing may be built while the base level
        // is blank.
        EXPECT_FALSE(std::filesystem::exists(dir.path("out.tr4")));
    }
}

TEST_F(ToolsBar, ShowMainToolbarShowsTheToolsBar) {
    bar().hide();
    // The action is found by its object name among the menu bar's children and triggered as if the
    // menu item were chosen.
    form->menuBar()->findChild<QAction*>("ShowMainToolbar1")->trigger();
    EXPECT_TRUE(bar().isVisible());
}

}  // namespace
}  // namespace rw
