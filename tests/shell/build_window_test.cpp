// The build window and the progress window, driven through their buttons.

#include "shell/build_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "document/project_file.h"
#include "gl_test_environment.h"
#include "levelfile/level_file.h"
#include "scripted_dialogs.h"
#include "shell/building_window.h"
#include "shell/main_form.h"
#include "temp_dir.h"

namespace rw {
namespace {

std::string sample(const char* name) {
    return std::string(RW_SAMPLES_DIR) + "/" + name;
}

// The sample project is copied into a temporary directory so that saving writes only there.
// `dialogs` keeps a raw pointer to the ScriptedDialogs after ownership moves into the form, so it
// is valid only while `form` lives.
struct BuildWindow : testing::Test {
    void SetUp() override {
        REQUIRE_DISPLAY();
        project = dir.path("level.rmw");
        std::filesystem::copy_file(sample("sample.rmw"), project);
        auto scripted = std::make_unique<test::ScriptedDialogs>();
        dialogs = scripted.get();
        EditorOptions options;
        options.project_path = project;
        form = std::make_unique<TForm1>(options, std::move(scripted));
    }
    // Triggering the action runs the build window through the modal callback instead of blocking.
    void build_level_menu() { form->menuBar()->findChild<QAction*>("BuildLevel1")->trigger(); }
    Tfbuild& window() { return *form->windows().build; }
    Tfbuilding& progress() { return *form->windows().building; }

    test::TempDir dir;
    std::string project;
    test::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<TForm1> form;
};

// Inside the callback, the output path is set, RadioButton2 is chosen and Button3 starts the
// build. The built file must then load back with the document's room count, and the document must
// hold the path and a weather value of 1.
TEST_F(BuildWindow, BuildLevelWritesALevelThatReadsBackAndTheLogStaysOpenUntilOK) {
    const std::string out = dir.path("built.tr4");
    dialogs->modal = [&](QDialog&) {
        EXPECT_EQ(window().windowTitle(), "Building new playable level");
        EXPECT_EQ(window().Edit3->text().toStdString(), sample("sample.tr4"));
        window().Edit4->setText(QString::fromStdString(out));
        window().RadioButton2->setChecked(true);
        QTest::mouseClick(window().Button3, Qt::LeftButton);
    };
    build_level_menu();
    // errors[0] is streamed only when the assertion fails, which means the list is not empty.
    ASSERT_TRUE(dialogs->errors.empty()) << dialogs->errors[0];
    auto built = std::make_unique<Ttrlevel>();
    std::string refusal;
    ASSERT_EQ(load_level(*built, out, &refusal), kLoadOk) << refusal;
    EXPECT_EQ(built->num_rooms, form->document().room_count);
    EXPECT_EQ(form->document().new_level_path.str(), out);
    EXPECT_EQ(form->document().tr5_weather, 1);
    EXPECT_TRUE(form->isWindowModified());

    EXPECT_EQ(progress().windowTitle(), "Building playable Level...");
    ASSERT_TRUE(progress().isVisible());
    // The log's first line names the output file, one line reports the box count read back from
    // the built level, and the last line is the done marker.
    const QStringList log = progress().Memo1->toPlainText().split('\n');
    EXPECT_EQ(log.first().toStdString(), "Building new level " + out);
    EXPECT_TRUE(
        log.contains("Total Boxes used in level------>" + QString::number(built->num_boxes)));
    EXPECT_EQ(log.last(), "***** DONE *****");
    EXPECT_TRUE(form->base_level().is_loaded());
    // The progress window stays up after the build until its Button1 is clicked.
    QTest::mouseClick(progress().Button1, Qt::LeftButton);
    EXPECT_FALSE(progress().isVisible());
}

// Each case starts from an empty new-level path and comments set to "before". A change to "after"
// in the document, together with a rise in modification_count, shows that the window's values were
// stored.
TEST_F(BuildWindow, BuildLevelNeedsBothLevelsAndOKStoresWithoutBuildingAndCancelStoresNothing) {
    const std::string out = dir.path("never.tr4");
    struct Case {
        const char* name;
        const char* base;  // null: left as filled
        const char* button;
        bool open_after;  // the window is still open after the click
        bool stored;      // the document took the window's values
    };
    const Case cases[] = {
        {"Build Level without a new level", nullptr, "Button3", true, false},
        {"Build Level with a blank base level", "   ", "Button3", true, false},
        {"OK", nullptr, "Button8", false, true},
        {"Cancel", nullptr, "Button4", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->document().new_level_path.assign("");
        form->document().comments.assign("before");
        bool open_after = false;
        dialogs->modal = [&](QDialog& dialog) {
            window().Edit2->setText("after");
            // With c.base null, the base field keeps the project's value and no new-level path is
            // entered. A blank base and a missing new level both keep the window open.
            if (c.base != nullptr) {
                window().Edit3->setText(c.base);
                window().Edit4->setText(QString::fromStdString(out));
            }
            // Run the real modal loop; the button is clicked from inside it.
            QTimer::singleShot(0, &dialog, [&] {
                QTest::mouseClick(window().findChild<QPushButton*>(c.button), Qt::LeftButton);
                open_after = dialog.isVisible();
                if (open_after) QTest::mouseClick(window().Button4, Qt::LeftButton);
            });
            dialog.exec();
        };
        const uint64_t edits = form->editor_state().modification_count;
        build_level_menu();
        EXPECT_EQ(open_after, c.open_after);
        EXPECT_EQ(form->editor_state().modification_count > edits, c.stored);
        EXPECT_EQ(form->document().comments.str(), c.stored ? "after" : "before");
        EXPECT_FALSE(progress().isVisible());
        // None of the four buttons may write the output file.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST_F(BuildWindow, BrowseButtonsFillTheirFieldsThroughTheirFilters) {
    // The queued file names are consumed in click order. Button1, Button6 and Button7 use the open
    // dialog and Button2 uses the save dialog; the filters are recorded in the same order.
    dialogs->files_to_open = {"/levels/LEVEL1.PHD", "/m/a.msh", "/s/a.scp"};
    dialogs->files_to_save = {"/out/NEW.TR4"};
    dialogs->modal = [&](QDialog&) {
        for (QPushButton* b :
             {window().Button1, window().Button6, window().Button7, window().Button2})
            QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(window().Edit3->text(), "/levels/LEVEL1.PHD");
        EXPECT_EQ(window().Edit6->text(), "/m/a.msh");
        EXPECT_EQ(window().Edit7->text(), "/s/a.scp");
        EXPECT_EQ(window().Edit4->text(), "/out/NEW.TR4");
        EXPECT_FALSE(window().Edit5->isEnabled());
        EXPECT_FALSE(window().Button5->isEnabled());
    };
    build_level_menu();
    EXPECT_EQ(dialogs->filters, (std::vector<std::string>{kBaseLevelFilter, kMeshFileFilter,
                                                          kScriptFileFilter, kNewLevelFilter}));
}

TEST_F(BuildWindow, LongPathsAreStoredRelativeToTheProjectOrRefusedLeavingTheWindowOpen) {
    std::string long_name = "levels";
    // "_x" is appended until the absolute path passes 100 characters, so only its form relative to
    // the project directory is short enough to store.
    while (dir.path(long_name + "/out.tr4").size() <= 100)
        long_name += "_x";
    const std::string fits_relative = dir.path(long_name + "/out.tr4");
    // A 150-character directory name leaves no storable form, so OK reports an error naming the
    // path and keeps the window open.
    const std::string too_long = "/" + std::string(150, 'z') + "/out.tr4";
    bool open_after = true;
    dialogs->modal = [&](QDialog& dialog) {
        window().Edit4->setText(QString::fromStdString(too_long));
        QTimer::singleShot(0, &dialog, [&] {
            QTest::mouseClick(window().Button8, Qt::LeftButton);
            EXPECT_TRUE(dialog.isVisible()) << "a path that cannot be stored keeps the window";
            window().Edit4->setText(QString::fromStdString(fits_relative));
            QTest::mouseClick(window().Button8, Qt::LeftButton);
            open_after = dialog.isVisible();
        });
        dialog.exec();
    };
    build_level_menu();
    EXPECT_FALSE(open_after);
    ASSERT_EQ(dialogs->errors.size(), 1u);
    EXPECT_NE(dialogs->errors[0].find(too_long), std::string::npos);
    // The document holds the path relative to the project's directory.
    EXPECT_EQ(form->document().new_level_path.str(), long_name + "/out.tr4");
    // Shown again as the file it names.
    dialogs->modal = [&](QDialog&) {
        // Reopening the window shows the stored relative path expanded back to the absolute file.
        EXPECT_EQ(window().Edit4->text().toStdString(), fits_relative);
    };
    build_level_menu();
}

// With CheckBox1 ticked, a project naming a different base level is written and then opened. The
// project path changes, but the base level file and its TR4 game version stay as they were.
TEST_F(BuildWindow, DoNotOpenBaseKeepsTheBaseLevelWhenAProjectIsOpened) {
    const std::string base = form->editor_state().base_level_file;
    window().CheckBox1->setChecked(true);
    EXPECT_EQ(window().CheckBox1->text(), "Do not Open Base \nwhen open RMW file");
    auto doc = std::make_unique<LevelDocument>();
    ASSERT_EQ(ReadProjectFile(*doc, project, nullptr), 0);
    doc->base_level_path.assign(sample("sample.phd"));
    WriteProjectFile(*doc, dir.path("other.rmw"));
    dialogs->files_to_open = {dir.path("other.rmw")};
    form->menuBar()->findChild<QAction*>("Open1")->trigger();
    EXPECT_EQ(form->editor_state().project_path, dir.path("other.rmw"));
    EXPECT_EQ(form->editor_state().base_level_file, base);
    EXPECT_EQ(form->base_level().game_version, kTR4);
}

}  // namespace
}  // namespace rw
