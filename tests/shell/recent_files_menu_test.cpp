// The recent files in the File menu: None1 to None5 show the paths, most recent first, and
// open them as "&Open" does.

#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <cstring>
#include <filesystem>
#include <memory>

#include "document/project_file.h"
#include "gl_test_environment.h"
#include "scripted_dialogs.h"
#include "shell/main_form.h"
#include "temp_dir.h"
#include "user_folders.h"

namespace rw {
namespace {

// Each test needs a display, and each gets its own user folders and temporary folder. The recent
// list therefore starts empty.
struct RecentFilesMenu : testing::Test {
    void SetUp() override { REQUIRE_DISPLAY(); }

    std::unique_ptr<TForm1> start() {
        auto scripted = std::make_unique<test::ScriptedDialogs>();
        // The form takes ownership of the scripted dialogs, so the fixture keeps only a raw
        // pointer. The pointer is valid while that form lives, and each start replaces it.
        dialogs = scripted.get();
        return std::make_unique<TForm1>(EditorOptions{}, std::move(scripted));
    }

    // An empty project whose description names it.
    std::string project(const std::string& name) {
        auto doc = std::make_unique<LevelDocument>();
        doc->level_description.assign(name);
        // The description equals the file name, so a later open can be identified from
        // level_description alone.
        const std::string path = dir.path(name);
        WriteProjectFile(*doc, path);
        return path;
    }

    static QAction* item(TForm1& form, int number) {
        // Items are found by object name among the menu bar's children, independent of their
        // captions.
        auto* action = form.menuBar()->findChild<QAction*>(QString("None%1").arg(number));
        EXPECT_NE(action, nullptr) << number;
        return action;
    }

    // The captions of None1 to None5.
    static std::vector<std::string> captions(TForm1& form) {
        std::vector<std::string> texts;
        for (int n = 1; n <= 5; ++n)
            texts.push_back(item(form, n)->text().toStdString());
        return texts;
    }

    // Opens each project through "&Open", as the user does.
    void open_all(TForm1& form, const std::vector<std::string>& paths) {
        for (const std::string& path : paths) {
            // Each "&Open" takes the next queued path from the scripted open dialog. The ASSERT
            // stops the loop at the first file that did not become the project.
            dialogs->files_to_open = {path};
            form.menuBar()->findChild<QAction*>("Open1")->trigger();
            ASSERT_EQ(form.editor_state().project_path, path);
        }
    }

    test::UserFolders folders;
    test::TempDir dir;
    test::ScriptedDialogs* dialogs = nullptr;
};

// At start all five items read "None" and are disabled. After opening a then b, b is on top, and
// only the two filled items are enabled.
TEST_F(RecentFilesMenu, ItemsShowTheListedPathsAndTheOthersStayNoneAndDisabled) {
    auto form = start();
    EXPECT_EQ(captions(*form), (std::vector<std::string>(5, "None")));
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(item(*form, n)->isEnabled()) << n;

    const std::string a = project("a.rmw"), b = project("b.rmw");
    open_all(*form, {a, b});
    EXPECT_EQ(captions(*form), (std::vector<std::string>{b, a, "None", "None", "None"}));
    EXPECT_TRUE(item(*form, 1)->isEnabled());
    EXPECT_TRUE(item(*form, 2)->isEnabled());
    EXPECT_FALSE(item(*form, 3)->isEnabled());
}

// A caption doubles each ampersand, so the menu shows a literal "&" and QKeySequence::mnemonic
// finds no accelerator.
TEST_F(RecentFilesMenu, AnAmpersandInAPathIsShownAndIsNoAccelerator) {
    auto form = start();
    const std::string path = project("Tom & Jerry &Co.rmw");
    open_all(*form, {path});
    const QString caption = item(*form, 1)->text();
    EXPECT_EQ(caption.toStdString(), dir.path("Tom && Jerry &&Co.rmw"));
    EXPECT_TRUE(QKeySequence::mnemonic(caption).isEmpty());
    // The item still opens the file as it is named.
    form->New1Click();
    // The item opens the real path with single ampersands, not the doubled caption.
    item(*form, 1)->trigger();
    EXPECT_EQ(form->editor_state().project_path, path);
    EXPECT_EQ(form->document().level_description.str(), "Tom & Jerry &Co.rmw");
}

// Six opens drop the oldest, 1.rmw. Triggering item 3 opens the fourth file and moves it to the
// top. The other items keep their relative order and no message is shown.
TEST_F(RecentFilesMenu, ASixthFileDropsTheOldestAndAClickedItemOpensAndMovesToTheTop) {
    auto form = start();
    std::vector<std::string> files;
    for (const char* name : {"1.rmw", "2.rmw", "3.rmw", "4.rmw", "5.rmw", "6.rmw"})
        files.push_back(project(name));
    open_all(*form, files);
    EXPECT_EQ(captions(*form),
              (std::vector<std::string>{files[5], files[4], files[3], files[2], files[1]}));

    item(*form, 3)->trigger();  // the fourth file
    EXPECT_EQ(form->editor_state().project_path, files[3]);
    EXPECT_EQ(form->document().level_description.str(), "4.rmw");
    EXPECT_EQ(captions(*form),
              (std::vector<std::string>{files[3], files[5], files[4], files[2], files[1]}));
    EXPECT_TRUE(dialogs->messages.empty());
}

// The first form is closed and destroyed in its own block before the second starts. The second
// form shows the list the first left, with a, opened last, on top.
TEST_F(RecentFilesMenu, TheItemsComeBackInTheirOrderAfterARestart) {
    const std::string a = project("a.rmw"), b = project("b.rmw"), c = project("c.rmw");
    {
        auto form = start();
        open_all(*form, {c, b, a});
        form->close();
    }
    auto again = start();
    EXPECT_EQ(captions(*again), (std::vector<std::string>{a, b, c, "None", "None"}));
    item(*again, 2)->trigger();
    EXPECT_EQ(again->document().level_description.str(), "b.rmw");
}

// Opening Level.rmw then level.rmw gives two items. Triggering item 2 opens the upper-case file
// and moves it to the top. That leaves the lower-case file in item 2 for the next trigger.
TEST_F(RecentFilesMenu, TwoFilesDifferingOnlyInCaseKeepTheirOwnItems) {
    auto form = start();
    const std::string upper = project("Level.rmw"), lower = project("level.rmw");
    open_all(*form, {upper, lower});
    EXPECT_EQ(captions(*form), (std::vector<std::string>{lower, upper, "None", "None", "None"}));
    item(*form, 2)->trigger();
    EXPECT_EQ(form->editor_state().project_path, upper);
    EXPECT_EQ(form->document().level_description.str(), "Level.rmw");
    item(*form, 2)->trigger();
    EXPECT_EQ(form->document().level_description.str(), "level.rmw");
}

// A removed file gives "File not found!!!" followed by its path. No save question is asked, even
// though the document is modified. The project, the edit and the list all stay unchanged, and the
// gone path is still listed.
TEST_F(RecentFilesMenu, AVanishedFileIsNamedAfterFileNotFoundAndNothingChanges) {
    auto form = start();
    const std::string a = project("a.rmw"), gone = project("gone.rmw");
    open_all(*form, {gone, a});
    std::filesystem::remove(gone);
    const auto before = captions(*form);
    form->document().level_description.assign("being edited");
    // Bumping modification_count marks the document as edited, so any save question would be
    // recorded in save_questions.
    ++form->editor_state().modification_count;

    item(*form, 2)->trigger();
    EXPECT_EQ(dialogs->messages, (std::vector<std::string>{"File not found!!!" + gone}));
    EXPECT_TRUE(dialogs->save_questions.empty());
    EXPECT_EQ(captions(*form), before);
    EXPECT_EQ(form->recent_files(), (std::vector<std::string>{a, gone}));
    EXPECT_EQ(form->editor_state().project_path, a);
    EXPECT_EQ(form->document().level_description.str(), "being edited");
}

// The file is overwritten with 900 'x' bytes, which is no project, so opening it is refused with
// kInvalidProjectMessage. The project path and title still name kept, so the following Save writes
// kept and leaves the foreign bytes alone.
TEST_F(RecentFilesMenu, ARefusedFileLeavesTheProjectPathSoSaveNeverWritesOverIt) {
    auto form = start();
    const std::string kept = project("kept.rmw"), refused = project("refused.rmw");
    open_all(*form, {refused, kept});
    const std::vector<uint8_t> foreign(900, 'x');
    test::write_file(refused, foreign);

    item(*form, 2)->trigger();
    EXPECT_EQ(dialogs->messages, (std::vector<std::string>{kInvalidProjectMessage}));
    EXPECT_EQ(form->editor_state().project_path, kept);
    EXPECT_EQ(form->windowTitle().toStdString(), "Roomforge - " + kept + "[*]");
    EXPECT_EQ(form->recent_files(), (std::vector<std::string>{kept, refused}));

    form->document().level_description.assign("saved");
    ++form->editor_state().modification_count;
    form->menuBar()->findChild<QAction*>("Save1")->trigger();
    EXPECT_EQ(test::read_file(refused), foreign);
    auto stored = std::make_unique<LevelDocument>();
    // ReadProjectFile returning 0 is taken as success here.
    ASSERT_EQ(ReadProjectFile(*stored, kept, nullptr), 0);
    EXPECT_EQ(stored->level_description.str(), "saved");
}

// With unsaved changes, Cancel keeps b open and keeps the edit. No opens a without saving and
// clears the window's modified flag. Each trigger asks exactly once.
TEST_F(RecentFilesMenu, UnsavedChangesAreAskedAboutFirstAndCancelOpensNothing) {
    auto form = start();
    const std::string a = project("a.rmw"), b = project("b.rmw");
    open_all(*form, {a, b});
    form->document().level_description.assign("edited");
    ++form->editor_state().modification_count;

    dialogs->save_answer = SaveAnswer::kCancel;
    item(*form, 2)->trigger();
    EXPECT_EQ(dialogs->save_questions.size(), 1u);
    EXPECT_EQ(form->editor_state().project_path, b);
    EXPECT_EQ(form->document().level_description.str(), "edited");

    dialogs->save_answer = SaveAnswer::kNo;
    item(*form, 2)->trigger();
    EXPECT_EQ(dialogs->save_questions.size(), 2u);
    EXPECT_EQ(form->editor_state().project_path, a);
    EXPECT_FALSE(form->isWindowModified());
}

}  // namespace
}  // namespace rw
