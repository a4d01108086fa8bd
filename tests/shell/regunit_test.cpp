/*
 * Exercises Regunit, which keeps each key as an ini file at <config home>/<key>/<key>.ini.
 * OpenSettings loads a key, and the Read and Write calls work on it only while it is open.
 * CloseSettings writes the file and reports failure. Opening another key stores the first. Each
 * test points XDG_CONFIG_HOME at its own temporary folder and restores it afterwards.
 */
#include "shell/regunit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "temp_dir.h"

namespace rw {
namespace {

std::string text_of(const std::string& path) {
    // Reads in binary so line endings come back exactly as written.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_text(const std::string& path, const std::string& text) {
    // The key's folder does not exist yet in a fresh temporary folder, so it is created first.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Each test keeps its settings in a folder of its own.
struct SettingsStore : testing::Test {
    void SetUp() override {
        const char* old = std::getenv("XDG_CONFIG_HOME");
        // An unset variable is saved as an empty string.
        saved_ = old != nullptr ? old : "";
        setenv("XDG_CONFIG_HOME", dir.root().c_str(), 1);
    }
    void TearDown() override { setenv("XDG_CONFIG_HOME", saved_.c_str(), 1); }
    std::string ini() const { return dir.path("Roomwright/Roomwright.ini"); }

    test::TempDir dir;
    std::string saved_;
};

TEST_F(SettingsStore, KeyIsAnIniFileInTheUsersConfigurationFolder) {
    // An absolute XDG_CONFIG_HOME is used as given. A relative or empty one falls back to
    // $HOME/.config.
    EXPECT_EQ(settings_file_path("Roomwright"), ini());
    // A relative folder is not a valid configuration home, and an unset one means ~/.config.
    for (const char* config : {"relative/folder", ""}) {
        SCOPED_TRACE(config);
        setenv("XDG_CONFIG_HOME", config, 1);
        EXPECT_EQ(settings_file_path("Roomwright"),
                  std::string(std::getenv("HOME")) + "/.config/Roomwright/Roomwright.ini");
    }
}

TEST_F(SettingsStore, SectionsAndIdentifiersAppearInTheFileAsTheyStand) {
    Regunit store;
    store.OpenSettings("Roomwright");
    store.WriteSettingString("Version", "version", "Roomwright 2.0");
    store.WriteSettingInteger("Recent files", "count", 1);
    store.WriteSettingString("Recent files", "File name0", "/home/lara/My levels/tomb.rmw");
    store.WriteSettingInteger("form1", "left", -4);
    ASSERT_TRUE(store.CloseSettings());
    // Sections and identifiers come out sorted by byte value, so "Recent files" and "Version"
    // precede "form1". A blank line separates sections, and no spaces surround "=".
    EXPECT_EQ(text_of(ini()),
              "[Recent files]\n"
              "File name0=/home/lara/My levels/tomb.rmw\n"
              "count=1\n"
              "\n"
              "[Version]\n"
              "version=Roomwright 2.0\n"
              "\n"
              "[form1]\n"
              "left=-4\n");
}

TEST_F(SettingsStore, ReadsAFileWrittenByHand) {
    // The reader accepts CRLF endings and ";" and "#" comments. It trims spaces and tabs around
    // section names, keys and values, and skips lines without "=". A missing identifier reads as
    // "" or 0.
    write_text(ini(),
               "; written by hand\r\n"
               "# with comments\n"
               "[ Config ]\n"
               "  colorbits = 24  \r\n"
               "\n"
               "[Recent files]\n"
               "File name0 =  /tmp/a b.rmw\n"
               "a line without an equals sign\n"
               "count=\t2\n");
    Regunit store;
    store.OpenSettings("Roomwright");
    EXPECT_EQ(store.ReadSettingInteger("Config", "colorbits"), 24);
    EXPECT_EQ(store.ReadSettingString("Recent files", "File name0"), "/tmp/a b.rmw");
    EXPECT_EQ(store.ReadSettingInteger("Recent files", "count"), 2);
    EXPECT_EQ(store.ReadSettingString("Recent files", "File name1"), "");
    EXPECT_EQ(store.ReadSettingInteger("Nowhere", "count"), 0);
}

TEST_F(SettingsStore, TextsSurviveWhateverAFilePathHolds) {
    // These values hold spaces at the ends, backslashes, control characters, quotes, comment and
    // section signs, non-ASCII text, a trailing no-break space and blanks. Each must read back
    // unchanged after a close and reopen.
    const std::string texts[] = {
        " leading and trailing spaces ",
        "back\\slash\\s and \\n written out",
        "line\nbreak, carriage\rreturn and\ttab",
        "a=b; c # d [e] \"quoted\" 'single' , % %20",
        "/home/lara/Niveaux été/Ünïcode ✓.rmw",
        "ends with a no-break space\u00a0",
        "   ",
        "",
    };
    Regunit store;
    store.OpenSettings("Roomwright");
    for (size_t i = 0; i < std::size(texts); ++i)
        store.WriteSettingString("Texts", "text" + std::to_string(i), texts[i]);
    ASSERT_TRUE(store.CloseSettings());
    store.OpenSettings("Roomwright");
    for (size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(store.ReadSettingString("Texts", "text" + std::to_string(i)), texts[i]);
    }
}

TEST_F(SettingsStore, ValuesThatAreNotWholeNumbersReadAsZero) {
    write_text(ini(),
               "[n]\nplain=42\nnegative=-7\nword=abc\ntrailing=12x\nhuge=99999999999\n"
               "fraction=1.5\nempty=\n");
    Regunit store;
    store.OpenSettings("Roomwright");
    // Only a whole decimal that fits an int reads as a number. For example, 99999999999 exceeds
    // 2147483647, so it reads 0, as do "12x", "1.5", an empty value and a missing identifier.
    const std::pair<const char*, int> cases[] = {{"plain", 42},   {"negative", -7}, {"word", 0},
                                                 {"trailing", 0}, {"huge", 0},      {"fraction", 0},
                                                 {"empty", 0},    {"missing", 0}};
    for (const auto& [identifier, value] : cases) {
        SCOPED_TRACE(identifier);
        EXPECT_EQ(store.ReadSettingInteger("n", identifier), value);
    }
}

TEST_F(SettingsStore, NothingIsReadOrWrittenWhileNoKeyIsOpen) {
    write_text(ini(), "[Config]\ncolorbits=32\n");
    Regunit store;
    // Before any OpenSettings, reads give 0 and writes are dropped.
    EXPECT_EQ(store.ReadSettingInteger("Config", "colorbits"), 0);
    store.WriteSettingInteger("Config", "colorbits", 24);
    store.WriteSettingString("Config", "name", "x");
    // Closing with no key open still reports success and leaves the file as it was.
    EXPECT_TRUE(store.CloseSettings());
    EXPECT_EQ(text_of(ini()), "[Config]\ncolorbits=32\n");

    store.OpenSettings("Roomwright");
    // After a close the key is no longer open, so the stored 32 reads as 0.
    store.CloseSettings();
    EXPECT_EQ(store.ReadSettingInteger("Config", "colorbits"), 0);
}

TEST_F(SettingsStore, OpeningAnotherKeyStoresTheFirstAndKeepsTheirValuesApart) {
    Regunit store;
    store.OpenSettings("Roomwright");
    store.WriteSettingInteger("Config", "colorbits", 24);
    // Switching keys writes the first key's file. "Other" has a file of its own, so colorbits is
    // not found there.
    store.OpenSettings("Other");
    EXPECT_EQ(store.ReadSettingInteger("Config", "colorbits"), 0);
    store.CloseSettings();
    EXPECT_EQ(text_of(ini()), "[Config]\ncolorbits=24\n");
}

TEST_F(SettingsStore, ClosingReportsAFileThatCannotBeWritten) {
    // A directory at the file's path makes the write fail, so CloseSettings returns false.
    std::filesystem::create_directories(ini());  // a folder where the file should be
    Regunit store;
    store.OpenSettings("Roomwright");
    store.WriteSettingInteger("Config", "colorbits", 24);
    EXPECT_FALSE(store.CloseSettings());
}

}  // namespace
}  // namespace rw
