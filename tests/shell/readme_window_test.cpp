/*
 * Checks how the readme text is found and shown. ReadmeText searches a list of folders in order
 * and returns the first readme.txt it finds. When no folder has the file, it returns a message
 * naming every folder searched. The help menu's keys guide shows that text in a dialog, which the
 * scripted dialogs inspect instead of running.
 */
#include "shell/readme_window.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <filesystem>
#include <fstream>

#include "gl_test_environment.h"
#include "scripted_dialogs.h"
#include "shell/main_form.h"
#include "temp_dir.h"

namespace rw {
namespace {

TEST(Readme, TextComesFromTheFirstFolderThatHasTheFile) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.path("program"));
    std::filesystem::create_directories(dir.path("share"));
    // The later folder's file is used only while the earlier folder has none. The accented UTF-8
    // line must come back byte for byte.
    std::ofstream(dir.path("share/readme.txt")) << "Installed guide\nsecond line été\n";
    const std::vector<std::string> folders = {dir.path("program"), dir.path("share")};
    EXPECT_EQ(ReadmeText(folders), "Installed guide\nsecond line été\n");
    // Once the earlier folder gains its own readme.txt, that file wins the search.
    std::ofstream(dir.path("program/readme.txt")) << "Guide beside the program\n";
    EXPECT_EQ(ReadmeText(folders), "Guide beside the program\n");
}

TEST(Readme, MissingFileIsSaidPlainlyWithTheFoldersSearched) {
    test::TempDir dir;
    // A folder that carries the file's name must not count as the file, so the not-found message
    // is still given.
    std::filesystem::create_directories(dir.path("share/readme.txt"));  // a folder, not a file
    const std::vector<std::string> folders = {dir.path("program"), dir.path("share")};
    const std::string text = ReadmeText(folders);
    // Every searched folder must appear in the message, so the user can see where to put the file.
    EXPECT_NE(text.find("readme.txt, was not found"), std::string::npos) << text;
    for (const std::string& folder : folders)
        EXPECT_NE(text.find(folder), std::string::npos) << folder;
}

TEST(Readme, WindowShowsTheGuideBesideTheProgramReadOnlyInThirteenPixelText) {
    REQUIRE_DISPLAY();
    auto scripted = std::make_unique<test::ScriptedDialogs>();
    test::ScriptedDialogs& dialogs = *scripted;
    // The form owns the scripted dialogs and keeps only a reference to them. The modal callback
    // checks the readme dialog in place of its event loop.
    TForm1 form(EditorOptions{}, std::move(scripted));
    dialogs.modal = [](QDialog& dialog) {
        auto& readme = static_cast<Tfreadme&>(dialog);
        EXPECT_EQ(readme.windowTitle(), "freadme");
        EXPECT_TRUE(readme.Memo1->isReadOnly());
        EXPECT_EQ(readme.Memo1->font().pixelSize(), 13);
        // Reads the guide found beside the program, not the temporary folders used above.
        EXPECT_TRUE(readme.Memo1->toPlainText().startsWith("ROOMWRIGHT"));
    };
    form.keysGuide1Click();
    // Exactly one modal run proves the menu command opened the dialog once.
    EXPECT_EQ(dialogs.modal_runs, 1);
}

}  // namespace
}  // namespace rw
