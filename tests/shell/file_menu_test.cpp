// The main window's File menu, caption and modified flag, and base level loading, driven
// through the menu's actions with scripted answers to every question.

#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <cstring>
#include <filesystem>
#include <memory>

#include "document/project_file.h"
#include "gl_test_environment.h"
#include "levelfile/level_file.h"
#include "scripted_dialogs.h"
#include "shell/main_form.h"
#include "shell/open_base_window.h"
#include "temp_dir.h"

namespace rw {
namespace {

// Builds the path of a file in the samples folder that RW_SAMPLES_DIR gives at build time.
std::string sample(const char* name) {
    return std::string(RW_SAMPLES_DIR) + "/" + name;
}

// The sample project copied into a folder of the test, so that saving it touches nothing else.
std::string copy_of_sample(const test::TempDir& dir, const char* name = "sample.rmw") {
    const std::string path = dir.path(name);
    // copy_file with default options throws when the target exists, so each name can be copied
    // only once per folder.
    std::filesystem::copy_file(sample("sample.rmw"), path);
    return path;
}

// Each test gets its own temporary folder. open() replaces dialogs on every call, so after a
// second open dialogs belongs to the newest form.
struct FileMenu : testing::Test {
    void SetUp() override { REQUIRE_DISPLAY(); }

    // A main window on the project, answering through `dialogs`.
    std::unique_ptr<TForm1> open(const std::string& project) {
        auto scripted = std::make_unique<test::ScriptedDialogs>();
        dialogs = scripted.get();
        EditorOptions options;
        options.project_path = project;
        return std::make_unique<TForm1>(options, std::move(scripted));
    }

    static QAction* action(TForm1& form, const char* name) {
        auto* a = form.menuBar()->findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    // A change of the document as an editing operation makes it.
    static void edit(TForm1& form, const char* description) {
        // The text is changed, modification_count is bumped and a changed result is applied. These
        // are the three steps an editing operation takes, so the form's modified flag and caption
        // follow.
        form.document().level_description.assign(description);
        ++form.editor_state().modification_count;
        EditResult result;
        result.changed = true;
        form.Apply(result);
    }

    static bool same_document(const LevelDocument& a, const LevelDocument& b) {
        // Compares the two documents byte for byte over sizeof LevelDocument.
        return std::memcmp(&a, &b, sizeof a) == 0;
    }

    test::TempDir dir;
    test::ScriptedDialogs* dialogs = nullptr;
};

TEST_F(FileMenu, SavingAndOpeningAgainGivesTheSameBytes) {
    auto form = open(sample("sample.rmw"));
    // Each Save As takes the next queued name, so the first one writes first.rmw.
    dialogs->files_to_save = {dir.path("first.rmw"), dir.path("second.rmw")};
    action(*form, "SaveAs1")->trigger();
    // "[*]" is Qt's placeholder in a window title, shown only while the window is marked modified.
    EXPECT_EQ(form->windowTitle().toStdString(), "Roomforge - " + dir.path("first.rmw") + "[*]");
    EXPECT_FALSE(form->isWindowModified());

    auto reopened = open(dir.path("first.rmw"));
    dialogs->files_to_save = {dir.path("second.rmw")};
    action(*reopened, "SaveAs1")->trigger();
    // Reading first.rmw and saving it under a new name must reproduce it byte for byte.
    EXPECT_EQ(test::read_file(dir.path("first.rmw")), test::read_file(dir.path("second.rmw")));
    EXPECT_TRUE(dialogs->errors.empty());

    // Save writes to the project's own file without asking for a name.
    edit(*reopened, "changed");
    EXPECT_TRUE(reopened->isWindowModified());
    // The last Save As made second.rmw the reopened form's project, so Save writes the edit there.
    action(*reopened, "Save1")->trigger();
    EXPECT_FALSE(reopened->isWindowModified());
    auto doc = std::make_unique<LevelDocument>();
    ASSERT_EQ(ReadProjectFile(*doc, dir.path("second.rmw"), nullptr), 0);
    EXPECT_EQ(doc->level_description.str(), "changed");
}

TEST_F(FileMenu, SaveWithoutAProjectFileAsksForOneAndCancellingWritesNothing) {
    auto form = open("");
    action(*form, "Save1")->trigger();  // no name given: cancelled
    // Save on an untitled project asked for a name using the project filter only, and the empty
    // answer left the caption untitled.
    EXPECT_EQ(dialogs->filters, (std::vector<std::string>{kProjectFilter}));
    EXPECT_EQ(form->windowTitle().toStdString(), "Roomforge[*]");
    dialogs->files_to_save = {dir.path("new.rmw")};
    action(*form, "Save1")->trigger();
    EXPECT_TRUE(std::filesystem::exists(dir.path("new.rmw")));
    EXPECT_EQ(form->editor_state().project_path, dir.path("new.rmw"));
}

// For each command and answer, a fresh copy of the project is opened, edited and given the
// command. Cancel stops the command and saves nothing, No goes on without saving, and Yes saves
// and then goes on.
TEST_F(FileMenu, NewOpenAndExitAskToSaveUnsavedChangesAndDoWhatTheAnswerSays) {
    const std::string other = copy_of_sample(dir, "other.rmw");
    struct Case {
        const char* command;
        SaveAnswer answer;
        bool saved;    // the project file holds the edit afterwards
        bool carried;  // the command went on
    };
    const Case cases[] = {
        {"New1", SaveAnswer::kCancel, false, false},  {"New1", SaveAnswer::kNo, false, true},
        {"New1", SaveAnswer::kYes, true, true},       {"Open1", SaveAnswer::kCancel, false, false},
        {"Open1", SaveAnswer::kNo, false, true},      {"Open1", SaveAnswer::kYes, true, true},
        {"Exit1", SaveAnswer::kCancel, false, false}, {"Exit1", SaveAnswer::kNo, false, true},
        {"Exit1", SaveAnswer::kYes, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " answered " +
                     std::to_string(static_cast<int>(c.answer)));
        const std::string project = dir.path("edited.rmw");
        // The previous case's file is removed first, since copy_file will not overwrite it.
        std::filesystem::remove(project);
        std::filesystem::copy_file(sample("sample.rmw"), project);
        auto form = open(project);
        // The form is shown so that Exit's closing can be seen through isVisible.
        form->show();
        edit(*form, "edited");
        ASSERT_TRUE(form->isWindowModified());
        dialogs->save_answer = c.answer;
        // Open needs a file to go on to; the other commands leave this unused.
        dialogs->files_to_open = {other};
        action(*form, c.command)->trigger();

        EXPECT_EQ(dialogs->save_questions.size(), 1u);
        // Only the save question may be asked; a second confirmation on top of it would appear in
        // questions.
        EXPECT_TRUE(dialogs->questions.empty()) << "no \"Are you sure?\" over unsaved changes";
        auto stored = std::make_unique<LevelDocument>();
        ASSERT_EQ(ReadProjectFile(*stored, project, nullptr), 0);
        EXPECT_EQ(stored->level_description.str() == "edited", c.saved);
        const std::string command = c.command;
        if (command == "New1") {
            EXPECT_EQ(form->document().room_count == 0, c.carried);
            EXPECT_EQ(form->windowTitle().toStdString(),
                      c.carried ? "Roomforge[*]" : "Roomforge - " + project + "[*]");
        } else if (command == "Open1") {
            EXPECT_EQ(form->editor_state().project_path, c.carried ? other : project);
        } else {
            EXPECT_EQ(form->isVisible(), !c.carried);
        }
        // Unsaved changes stay unsaved only where the command did not go on, or quit without.
        EXPECT_EQ(form->isWindowModified(), !c.carried || (command == "Exit1" && !c.saved));
    }
}

// With nothing unsaved, New asks a plain confirmation instead of the save question. Answering
// false keeps the rooms, true clears them, and the loaded base level stays either way.
TEST_F(FileMenu, NewWithNothingUnsavedAsksAreYouSure) {
    auto form = open(sample("sample.rmw"));
    const int rooms = form->document().room_count;
    dialogs->confirm_answer = false;
    action(*form, "New1")->trigger();
    EXPECT_EQ(dialogs->questions, (std::vector<std::string>{"Are you sure?"}));
    EXPECT_EQ(form->document().room_count, rooms);
    dialogs->confirm_answer = true;
    action(*form, "New1")->trigger();
    EXPECT_EQ(form->document().room_count, 0);
    EXPECT_TRUE(dialogs->save_questions.empty());
    EXPECT_TRUE(form->base_level().is_loaded()) << "the base level stays after New";
}

TEST_F(FileMenu, AProjectThatCannotBeReadLeavesTheDocumentAndTheWindowAsTheyWere) {
    const std::string project = copy_of_sample(dir);
    auto form = open(project);
    auto before = std::make_unique<LevelDocument>();
    // The document's bytes are copied before any failed open, so each attempt can be compared
    // against them.
    std::memcpy(static_cast<void*>(before.get()), &form->document(), sizeof *before);
    const QString caption = form->windowTitle();

    // A compressed project whose stream claims far more than any project holds.
    std::vector<uint8_t> damaged = test::read_file(project);
    damaged.resize(std::min<size_t>(damaged.size(), 64));
    for (size_t i = 20; i < damaged.size(); ++i)
        damaged[i] = 0xFF;
    test::write_file(dir.path("damaged.rmw"), damaged);
    test::write_file(dir.path("foreign.rmw"), std::vector<uint8_t>(900, 'x'));
    std::filesystem::create_directory(dir.path("folder.rmw"));

    // Four ways to fail: a damaged stream, a file of 900 'x' bytes, a folder with the project
    // extension, and a file that does not exist.
    for (const char* name : {"damaged.rmw", "foreign.rmw", "folder.rmw", "missing.rmw"}) {
        SCOPED_TRACE(name);
        dialogs->messages.clear();
        dialogs->errors.clear();
        dialogs->files_to_open = {dir.path(name)};
        action(*form, "Open1")->trigger();
        // Each failure shows exactly one message or error. An error must name the file, and the
        // document, project path, caption and modified flag must all be as before.
        EXPECT_EQ(dialogs->messages.size() + dialogs->errors.size(), 1u);
        if (!dialogs->errors.empty()) {
            EXPECT_NE(dialogs->errors[0].find(dir.path(name)), std::string::npos)
                << dialogs->errors[0];
        }
        EXPECT_TRUE(same_document(*before, form->document()));
        EXPECT_EQ(form->editor_state().project_path, project);
        EXPECT_EQ(form->windowTitle(), caption);
        EXPECT_FALSE(form->isWindowModified());
    }
}

TEST_F(FileMenu, ABaseLevelIsShownEverywhereAndOneThatCannotBeReadChangesNoWindow) {
    auto form = open(copy_of_sample(dir));
    ASSERT_TRUE(form->base_level().is_loaded());

    dialogs->files_to_open = {sample("sample.phd")};
    action(*form, "OpenBase1")->trigger();
    ASSERT_EQ(form->base_level().game_version, kTR1);
    EXPECT_EQ(form->editor_state().base_level_file, sample("sample.phd"));
    EXPECT_EQ(form->document().base_level_path.str(), sample("sample.phd"));
    EXPECT_TRUE(form->isWindowModified()) << "the project names another base level";
    // The view's texture table must hold one entry for each object texture of the loaded level.
    EXPECT_EQ(form->base_view().texture_table.texture_count,
              form->base_level().num_object_textures);
    EXPECT_GT(form->base_view().mesh_list.mesh_count, 0);
    const QString log = form->windows().open_base->Memo1->toPlainText();
    EXPECT_TRUE(log.startsWith(
        QString::fromStdString("Loading Tr base file " + sample("sample.phd") + "...")))
        << log.toStdString();
    EXPECT_TRUE(log.contains("Loading textures into Opengl buffers...")) << log.toStdString();
    // The loading window logs its progress and is hidden again once the load ends.
    EXPECT_FALSE(form->windows().open_base->isVisible());

    // These counts come from the good load, to show that the failed load changes none of them.
    const int32_t textures = form->base_view().texture_table.texture_count;
    const int32_t meshes = form->base_view().mesh_list.mesh_count;
    const int32_t top_floor = form->tools().top_floor;
    test::write_file(dir.path("BROKEN.TR4"), std::vector<uint8_t>(300, 0x5A));
    dialogs->files_to_open = {dir.path("BROKEN.TR4")};
    action(*form, "OpenBase1")->trigger();
    ASSERT_EQ(dialogs->errors.size(), 1u);
    EXPECT_EQ(dialogs->errors[0].rfind(kOpenBaseFailedMessage, 0), 0u) << dialogs->errors[0];
    EXPECT_NE(dialogs->errors[0].find(dir.path("BROKEN.TR4")), std::string::npos);
    // After the failure the editor drops its base file name, but the document keeps the new path.
    // The loaded level, the view tables and the tools stay those of the earlier file.
    EXPECT_TRUE(form->editor_state().base_level_file.empty());
    EXPECT_EQ(form->document().base_level_path.str(), dir.path("BROKEN.TR4"));
    EXPECT_EQ(form->base_level().game_version, kTR1);
    EXPECT_EQ(form->base_level().num_object_textures, textures);
    EXPECT_EQ(form->base_view().texture_table.texture_count, textures);
    EXPECT_EQ(form->base_view().mesh_list.mesh_count, meshes);
    EXPECT_EQ(form->tools().top_floor, top_floor);
}

TEST_F(FileMenu, SaveAsWithNoBaseLevelLoadedKeepsTheProjectsBaseLevel) {
    auto form = open(copy_of_sample(dir));
    const std::string base = form->document().base_level_path.str();
    ASSERT_FALSE(base.empty());
    form->editor_state().base_level_file.clear();  // as after a failed load or "&New"
    dialogs->files_to_save = {dir.path("copy.rmw")};
    action(*form, "SaveAs1")->trigger();
    auto doc = std::make_unique<LevelDocument>();
    ASSERT_EQ(ReadProjectFile(*doc, dir.path("copy.rmw"), nullptr), 0);
    // The stored path is unchanged even though no base level file is loaded.
    EXPECT_EQ(doc->base_level_path.str(), base);
}

TEST_F(FileMenu, ABaseLevelPathTooLongForTheProjectIsStoredRelativeOrRefused) {
    // A project deep enough that the absolute path of a level beside it does not fit.
    std::filesystem::path deep = dir.root();
    // Folders are added until the path is at least 100 characters long, so an absolute path to a
    // file under it is longer still.
    while (deep.string().size() < 100)
        deep /= "deeper_folder";
    std::filesystem::create_directories(deep / "levels");
    const std::string project = (deep / "level.rmw").string();
    std::filesystem::copy_file(sample("sample.rmw"), project);
    const std::string base = (deep / "levels" / "BASE.TR4").string();
    std::filesystem::copy_file(sample("sample.tr4"), base);

    auto form = open(project);
    dialogs->files_to_open = {base};
    action(*form, "OpenBase1")->trigger();
    // The relative path fits, so it is stored without any message.
    EXPECT_EQ(form->document().base_level_path.str(), "levels/BASE.TR4");
    EXPECT_TRUE(dialogs->messages.empty());
    action(*form, "Save1")->trigger();
    auto reopened = open(project);
    // Reopening resolves the relative path against the project's folder, giving back the absolute
    // file, which loads.
    EXPECT_EQ(reopened->editor_state().base_level_file, base);
    EXPECT_TRUE(reopened->base_level().is_loaded());

    // A level the project cannot reach within 100 characters keeps the stored path.
    const std::string far = (deep / std::string(100, 'x') / "far.tr4").string();
    std::filesystem::create_directories(std::filesystem::path(far).parent_path());
    std::filesystem::copy_file(sample("sample.tr4"), far);
    dialogs->files_to_open = {far};
    action(*reopened, "OpenBase1")->trigger();
    EXPECT_EQ(reopened->editor_state().base_level_file, far);
    EXPECT_EQ(reopened->document().base_level_path.str(), "levels/BASE.TR4");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_NE(dialogs->messages[0].find(far), std::string::npos);
}

// Command-line room 3 and neighbour 2 end up where the room and neighbour lists would put them,
// and choosing them does not mark the document modified.
TEST_F(FileMenu, TheCommandLineRoomAndNeighbourAreChosenAsInTheirWindows) {
    auto scripted = std::make_unique<test::ScriptedDialogs>();
    EditorOptions options;
    options.project_path = sample("sample.rmw");
    options.room = 3;
    options.neighbour = 2;
    TForm1 form(options, std::move(scripted));
    EXPECT_EQ(form.document().current_room, 3);
    EXPECT_EQ(form.scene().scene_room, 3);
    EXPECT_EQ(form.tools().room_line, 2);
    EXPECT_EQ(form.scene().neighbour_room, 2);
    EXPECT_FALSE(form.isWindowModified());
}

TEST_F(FileMenu, UndoAndRedoFromTheEditMenuTakeTheCurrentRoomBackAndForth) {
    auto form = open(sample("sample.rmw"));
    EditContext ctx = form->edit_context();
    Room& room = current_room(ctx);
    const int32_t before = room.sector(2, 2).floor_raise;
    // The snapshot is taken before the raise, so Undo brings back the old value; the window stays
    // marked modified after Undo.
    take_snapshot(ctx);
    room.sector(2, 2).floor_raise = before + 3;
    action(*form, "Undo1")->trigger();
    EXPECT_EQ(room.sector(2, 2).floor_raise, before);
    EXPECT_TRUE(form->isWindowModified());
    action(*form, "Redo1")->trigger();
    EXPECT_EQ(room.sector(2, 2).floor_raise, before + 3);
}

TEST_F(FileMenu, EditRoomsAndTexturesItemsChangeTheDocumentThroughTheCore) {
    auto form = open(sample("sample.rmw"));
    EditContext ctx = form->edit_context();
    // Texture 7, chosen in the tools, is what Re-Texture Room applies both to the sectors and to
    // the room's default floor texture.
    form->tools().top_floor = 7;
    QKeyEvent ctrl_t(QEvent::KeyPress, Qt::Key_T, Qt::ControlModifier);
    QCoreApplication::sendEvent(&form->panel(),
                                &ctrl_t);  // Ctrl+T typed in the view: "Re-Texture Room"
    EXPECT_EQ(current_room(ctx).sector(3, 3).floor_texture, 7);
    EXPECT_EQ(current_room(ctx).default_floor_texture, 7);
    EXPECT_TRUE(form->isWindowModified());

    const int room = form->document().current_room;
    // Any room other than the current one will do as the neighbour.
    const int neighbour = room == 1 ? 2 : 1;
    form->scene().neighbour_room = neighbour;
    action(*form, "SendtoRight1")->trigger();
    EXPECT_EQ(form->document().current_room, room);
    const Room& beside = form->document().room(neighbour);
    // Worked example: with the neighbour at pos_x 10 and 8 columns, the current room moves to
    // pos_x 16, so the two rooms share two columns.
    EXPECT_EQ(form->document().room(room).pos_x, beside.pos_x + beside.columns - 2);
}

TEST_F(FileMenu, DeleteAndCloneRoomFromTheRoomsMenu) {
    // Clone adds one room. Delete asks each time: false keeps the room and true removes it, so two
    // questions are asked in all, and the current room afterwards must still be a live room.
    auto form = open(sample("sample.rmw"));
    const int rooms = form->document().room_count;
    action(*form, "Clone1")->trigger();
    EXPECT_EQ(form->document().room_count, rooms + 1);
    dialogs->confirm_answer = false;
    action(*form, "DeleteRoom1")->trigger();
    EXPECT_EQ(form->document().room_count, rooms + 1);
    dialogs->confirm_answer = true;
    action(*form, "DeleteRoom1")->trigger();
    EXPECT_EQ(form->document().room_count, rooms);
    EXPECT_EQ(dialogs->questions.size(), 2u);
    EXPECT_TRUE(is_live_room(form->document(), form->document().current_room));
}

// Checks each named action's caption, shortcut and enabled state; None3 is the only one in this
// list expected to be disabled.
TEST_F(FileMenu, EveryItemOfTheMenuIsThereWithItsShortcutAndThoseOfLaterWorkDisabled) {
    auto form = open("");
    const struct {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        bool enabled;
    } items[] = {
        {"Open1", "&Open", QKeySequence(Qt::Key_F3), true},
        {"Save1", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), true},
        {"OpenBase1", "Open &Base", QKeySequence(Qt::CTRL | Qt::Key_B), true},
        {"BuildLevel1", "Build &Level", QKeySequence(Qt::Key_F10), true},
        {"Config1", "&Config", {}, true},
        {"None3", "None", {}, false},
        {"ShowMainToolbar1", "Show &MainToolbar", {}, true},
        {"Default640x400layout1", "Default 640x480 layout", {}, true},
        {"RenderLevel1", "Render Level", {}, true},
        {"keysGuide1", "&Readme File", QKeySequence(Qt::Key_F1), true},
        {"Front1", "Apply texture at Front", QKeySequence(Qt::CTRL | Qt::Key_F1), true},
        {"AddRoom1", "&Add Room", QKeySequence(Qt::SHIFT | Qt::Key_Insert), true},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.name);
        QAction* a = action(*form, item.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text().toStdString(), item.caption);
        EXPECT_EQ(a->shortcut(), item.shortcut);
        EXPECT_EQ(a->isEnabled(), item.enabled);
    }
    // Front1 starts checked, and triggering it turns apply_texture_at[kWallFront] off.
    QAction* front = action(*form, "Front1");
    EXPECT_TRUE(front->isChecked());
    front->trigger();
    EXPECT_FALSE(form->tools().apply_texture_at[kWallFront]);
    // The two triangle items work as a pair: triggering the second clears triangle1_is_portal and
    // unchecks the first.
    QAction* triangle2 = action(*form, "Triangle2istheportal1");
    EXPECT_TRUE(action(*form, "Triangle1istheportal1")->isChecked());
    triangle2->trigger();
    EXPECT_FALSE(form->tools().triangle1_is_portal);
    EXPECT_FALSE(action(*form, "Triangle1istheportal1")->isChecked());
    // The form starts with exactly this geometry.
    EXPECT_EQ(form->geometry(), QRect(219, 18, 426, 475));
}

}  // namespace
}  // namespace rw
