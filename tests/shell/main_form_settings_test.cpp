/*
 * Tests that the main form writes its place, language, colour bits, recent files and each tool
 * window's place to an ini file when it closes, and that a new form reads them back. The fixture
 * points XDG_CONFIG_HOME at a temporary folder before each test and sets it back afterwards. Each
 * test therefore starts either with no settings or with text it wrote itself through write_ini.
 * text_of and parse_ini turn the saved file into nested maps, so one EXPECT_EQ compares a whole
 * file. Other tests cover settings of another version, stored colour bits, recent-file limits and
 * places that are off the screen.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "gl_test_environment.h"
#include "scripted_dialogs.h"
#include "shell/editor_settings.h"
#include "shell/main_form.h"
#include "shell/tool_window.h"
#include "temp_dir.h"

namespace rw {
namespace {

std::string text_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The ini text as section -> identifier -> value, in the order the file gives them.
using IniSections = std::map<std::string, std::map<std::string, std::string>>;

// Lines are handled one at a time. A line starting with '[' opens a section named by what lies
// between its first and last characters, so "[Config]" gives "Config". Any other line is split at
// its first '=', so "File name0=/levels/a.rmw" gives key "File name0" and value "/levels/a.rmw".
// Lines before any section go under the empty name, and a repeated key keeps its last value.
IniSections parse_ini(const std::string& text) {
    IniSections sections;
    std::istringstream lines(text);
    std::string line, section;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        if (line.front() == '[') {
            section = line.substr(1, line.size() - 2);
            // Creates the section even when no keys follow, so an empty section still takes part
            // in the comparison.
            sections[section];
            continue;
        }
        const size_t equals = line.find('=');
        sections[section][line.substr(0, equals)] = line.substr(equals + 1);
    }
    return sections;
}

// A linear search by object name over the form's windows. It returns nullptr when no window
// matches, which callers check with ASSERT_NE or use as it is.
ToolWindow* window_named(const TForm1& form, const std::string& name) {
    for (ToolWindow* window : form.windows().all)
        if (window->objectName().toStdString() == name) return window;
    return nullptr;
}

struct EditorSettings : testing::Test {
    void SetUp() override {
        REQUIRE_DISPLAY();
        const char* old = std::getenv("XDG_CONFIG_HOME");
        // An unset variable is kept as an empty string, which TearDown then sets.
        saved_ = old != nullptr ? old : "";
        // The third argument 1 replaces any value already set. ini() below expects the form to
        // keep its file under this root.
        setenv("XDG_CONFIG_HOME", dir.root().c_str(), 1);
    }
    void TearDown() override { setenv("XDG_CONFIG_HOME", saved_.c_str(), 1); }
    std::string ini() const { return dir.path("Roomwright/Roomwright.ini"); }
    void write_ini(const std::string& text) const {
        // The folder is made first because an ofstream does not create directories.
        std::filesystem::create_directories(dir.path("Roomwright"));
        std::ofstream(ini(), std::ios::binary) << text;
    }

    test::TempDir dir;
    std::string saved_;
};

TEST_F(EditorSettings, SaveWritesEveryValueUnderItsSectionAndLoadRestoresThemAll) {
    std::map<std::string, QRect> placed;
    {
        TForm1 form;
        form.move(120, 40);
        form.resize(640, 480);
        int i = 0;
        for (const char* section : kToolWindowSections) {
            ToolWindow* window = window_named(form, section);
            ASSERT_NE(window, nullptr) << section;
            // The rect grows with i, so no two windows share a place; for i = 2 it is (130, 80,
            // 242, 302).
            window->place(QRect(30 + i * 50, 20 + i * 30, 240 + i, 300 + i));
            // The expectation uses the geometry the window reports after placing, not the rect
            // that was asked for.
            placed[section] = window->geometry();
            ++i;
        }
        form.set_language_index(3);
        form.set_colour_bits(24);
        // Added c, then b, then a; the newest comes first, so the saved list reads a, b, c.
        for (const char* path : {"/levels/c.rmw", "/levels/b.rmw", "/levels/a.rmw"})
            form.AddRecentFile(path);
        form.close();  // closing saves
    }

    const IniSections ini_text = parse_ini(text_of(ini()));
    // Names every section and key the file may hold, so any extra or missing key fails the
    // comparison.
    IniSections expected = {
        {"Version", {{"version", "Roomwright 2.0"}}},
        {"form1",
         {{"left", "120"}, {"top", "40"}, {"width", "640"}, {"height", "480"}, {"language", "3"}}},
        {"Config", {{"colorbits", "24"}}},
        {"Recent files",
         {{"count", "3"},
          {"File name0", "/levels/a.rmw"},
          {"File name1", "/levels/b.rmw"},
          {"File name2", "/levels/c.rmw"}}},
    };
    // Each tool window's section holds its geometry as four keys in whole numbers.
    for (const auto& [section, rect] : placed)
        expected[section] = {{"left", std::to_string(rect.x())},
                             {"top", std::to_string(rect.y())},
                             {"width", std::to_string(rect.width())},
                             {"height", std::to_string(rect.height())}};
    EXPECT_EQ(ini_text, expected);

    // Built after the first form is gone, so it can only take its state from the saved file.
    TForm1 again;
    EXPECT_EQ(again.pos(), QPoint(120, 40));
    EXPECT_EQ(again.size(), QSize(640, 480));
    EXPECT_EQ(again.language_index(), 3);
    EXPECT_EQ(again.colour_bits(), 24);
    EXPECT_EQ(again.viewport().ColorBits, 24);
    EXPECT_EQ(again.recent_files(),
              (std::vector<std::string>{"/levels/a.rmw", "/levels/b.rmw", "/levels/c.rmw"}));
    for (const auto& [section, rect] : placed) {
        SCOPED_TRACE(section);
        EXPECT_EQ(window_named(again, section)->geometry(), rect);
    }
}

// A version line other than the current one makes the whole file count for nothing, including
// [Config]. ReadColorBits gives 0 before any form exists, and the form then falls back to 16 bits.
TEST_F(EditorSettings, SettingsOfAnotherVersionRestoreNothingAndGiveSixteenColourBits) {
    write_ini(
        "[Version]\nversion=Roomwright 1.9\n"
        "[Config]\ncolorbits=32\n"
        "[form1]\nleft=300\ntop=300\nwidth=500\nheight=500\nlanguage=4\n"
        "[froom_manager]\nleft=600\ntop=600\nwidth=300\nheight=300\n"
        "[Recent files]\ncount=1\nFile name0=/levels/a.rmw\n");
    EXPECT_EQ(ReadColorBits(), 0);
    TForm1 form;
    EXPECT_EQ(form.colour_bits(), 16);
    EXPECT_EQ(form.viewport().ColorBits, 16);
    EXPECT_EQ(form.language_index(), kEnglishLanguageIndex);
    EXPECT_TRUE(form.recent_files().empty());
    // The saved place of the form is not used.
    EXPECT_NE(form.pos(), QPoint(300, 300));
    for (ToolWindow* window : form.windows().all) {
        SCOPED_TRACE(window->objectName().toStdString());
        // Each tool window stays at the top left of its designed rect.
        EXPECT_EQ(window->pos(), window->designed_rect().topLeft());
    }
}

TEST_F(EditorSettings, NoSettingsAtAllGiveSixteenColourBitsAndTheDesignedPlaces) {
    EXPECT_EQ(ReadColorBits(), 0);
    TForm1 form;
    EXPECT_EQ(form.colour_bits(), 16);
    for (ToolWindow* window : form.windows().all)
        EXPECT_EQ(window->pos(), window->designed_rect().topLeft());
}

// Each case gives the stored text, the bits the form takes, and the red and alpha buffer sizes it
// asks of the view. 16 gives 5 red bits and no alpha, 24 gives 8 and no alpha, and 32 gives 8 with
// 8 of alpha. The values 0 and 17 fall back to 16.
TEST_F(EditorSettings, ColourBitsChooseTheSurfaceFormatOfTheView) {
    const struct {
        const char* stored;
        int bits, red, alpha;
    } cases[] = {
        {"16", 16, 5, 0}, {"24", 24, 8, 0}, {"32", 32, 8, 8}, {"0", 16, 5, 0}, {"17", 16, 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The ini is rewritten before each case, so each new form reads only that case's value.
        write_ini(std::string("[Version]\nversion=Roomwright 2.0\n[Config]\ncolorbits=") +
                  c.stored + "\n");
        TForm1 form;
        EXPECT_EQ(form.colour_bits(), c.bits);
        EXPECT_EQ(form.panel().requestedFormat().redBufferSize(), c.red);
        EXPECT_EQ(form.panel().requestedFormat().alphaBufferSize(), c.alpha);
    }
}

// A saved rect of all zeros is handled like a missing section: both give the static mesh manager
// the rect (0, 0, 212, 574).
TEST_F(EditorSettings, StaticMeshManagerWithoutASavedPlaceGetsItsFullHeightAtTheCorner) {
    const char* sections[] = {
        "[fstatic_mesh]\nleft=0\ntop=0\nwidth=0\nheight=0\n",  // all zeros
        "",                                                    // missing
    };
    for (const char* section : sections) {
        SCOPED_TRACE(section);
        write_ini(std::string("[Version]\nversion=Roomwright 2.0\n") + section);
        TForm1 form;
        const ToolWindow* meshes = window_named(form, "fstatic_mesh");
        EXPECT_EQ(meshes->geometry(), QRect(0, 0, 212, 574));
    }
}

// Five paths go in and come back newest first. "/p/Level.rmw" and "/p/level.rmw" are kept as two
// entries, so paths are compared with case.
TEST_F(EditorSettings, RecentFilesComeBackInTheirOrderAndPathsDifferingInCaseStayApart) {
    {
        TForm1 form;
        for (const char* path :
             {"/p/one.rmw", "/p/Level.rmw", "/p/two.rmw", "/p/level.rmw", "/p/three.rmw"})
            form.AddRecentFile(path);
        form.close();
    }
    const std::vector<std::string> order = {"/p/three.rmw", "/p/level.rmw", "/p/two.rmw",
                                            "/p/Level.rmw", "/p/one.rmw"};
    TForm1 second;
    EXPECT_EQ(second.recent_files(), order);
    second.AddRecentFile("/p/two.rmw");   // reopened: to the top
    // With five already listed, a sixth pushes out the oldest, "/p/one.rmw", so the list keeps at
    // most five.
    second.AddRecentFile("/p/four.rmw");  // a sixth: the oldest goes
    second.close();
    TForm1 third;
    EXPECT_EQ(third.recent_files(),
              (std::vector<std::string>{"/p/four.rmw", "/p/two.rmw", "/p/three.rmw", "/p/level.rmw",
                                        "/p/Level.rmw"}));
}

TEST_F(EditorSettings, ProjectsSavedAsOrOpenedJoinTheRecentFilesAtTheTop) {
    auto scripted = std::make_unique<test::ScriptedDialogs>();
    // The reference stays valid after the move because the form now owns the object for the rest
    // of the test.
    test::ScriptedDialogs& dialogs = *scripted;
    TForm1 form(EditorOptions{}, std::move(scripted));
    const std::string a = dir.path("a.rmw"), b = dir.path("b.rmw");
    // The two Save As calls are expected to use a and then b, which leaves b on top.
    dialogs.files_to_save = {a, b};
    ASSERT_TRUE(form.SaveAs1Click());
    ASSERT_TRUE(form.SaveAs1Click());
    EXPECT_EQ(form.recent_files(), (std::vector<std::string>{b, a}));
    // Opening a project already in the list moves it to the top.
    ASSERT_TRUE(form.OpenProject(a));
    EXPECT_EQ(form.recent_files(), (std::vector<std::string>{a, b}));
    // A file that cannot be read does not join the list.
    EXPECT_FALSE(form.OpenProject(dir.path("absent.rmw")));
    EXPECT_EQ(form.recent_files(), (std::vector<std::string>{a, b}));
}

// Eight entries are written, but count limits what comes back. The largest int still gives only
// five, a negative count gives none, and 2 gives the first two entries.
TEST_F(EditorSettings, RecentCountsBeyondTheListOrBelowZeroAreHeldWithinIt) {
    const struct {
        const char* count;
        std::vector<std::string> restored;
    } cases[] = {
        {"2147483647", {"/0", "/1", "/2", "/3", "/4"}},
        {"-3", {}},
        {"2", {"/0", "/1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        std::string text =
            std::string("[Version]\nversion=Roomwright 2.0\n[Recent files]\ncount=") + c.count +
            "\n";
        // Writes "File name0" to "File name7" with the values "/0" to "/7".
        for (int k = 0; k < 8; ++k)
            text += "File name" + std::to_string(k) + "=/" + std::to_string(k) + "\n";
        write_ini(text);
        TForm1 form;
        EXPECT_EQ(form.recent_files(), c.restored);
    }
}

// Places that lie off the screen are brought back onto it. The form saved at x = 5000 keeps its
// 600 x 400 size but lies inside the primary screen. froom_manager, saved at (-3000, -3000), moves
// to (0, 0) with its size kept. ftextures, saved with the largest int values, ends inside the
// screen.
TEST_F(EditorSettings, WindowSavedWhereNoScreenIsNowComesBackOntoTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    write_ini(
        "[Version]\nversion=Roomwright 2.0\n"
        "[form1]\nleft=5000\ntop=200\nwidth=600\nheight=400\n"
        "[froom_manager]\nleft=-3000\ntop=-3000\nwidth=210\nheight=256\n"
        "[ftextures]\nleft=2147483647\ntop=2147483647\nwidth=2147483647\nheight=0\n"
        "[fportal_manager]\nleft=10\ntop=20\nwidth=0\nheight=-5\n");
    TForm1 form;
    EXPECT_EQ(form.geometry().size(), QSize(600, 400));
    EXPECT_TRUE(screen.contains(form.geometry())) << form.x() << "," << form.y();
    EXPECT_EQ(window_named(form, "froom_manager")->geometry(), QRect(0, 0, 210, 256));
    const ToolWindow* textures = window_named(form, "ftextures");
    EXPECT_TRUE(screen.contains(textures->geometry()));
    // A size of nothing keeps the designed size rather than hiding the window.
    const ToolWindow* portals = window_named(form, "fportal_manager");
    EXPECT_EQ(portals->geometry(), QRect(QPoint(10, 20), portals->designed_rect().size()));
}

}  // namespace
}  // namespace rw
