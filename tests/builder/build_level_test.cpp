/*
 * Tests build_level, which loads or reuses a base level, builds the document's rooms into it,
 * compiles the script and writes the new level file. LevelBuild writes a fixture base level of one
 * game version into a temporary folder, plus a one-room document that names it and an output file
 * beside it. run takes the path of a base level already open, if any, and read_back loads the
 * written file. one_room_log gives the expected log of a successful run. The cases cover every
 * version, reuse of an open base level, relative paths, and each refusal that must leave no output
 * file.
 */
#include "builder/build_level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "build_fixture.h"
#include "level_cases.h"
#include "level_fixture.h"
#include "levelfile/level_file.h"
#include "recording_sinks.h"
#include "temp_dir.h"

namespace rw {
namespace {

using Lines = std::vector<std::string>;

// Records each path reported as loaded and counts each report that the base level was lost.
struct RecordingListener : BaseLevelListener {
    void base_level_loaded(const std::string& path) override { loaded.push_back(path); }
    void base_level_lost() override { ++lost; }
    Lines loaded;
    int lost = 0;
};

// A base level of one game version written to a temporary folder, and a one-room document
// that names it and a new level beside it.
struct LevelBuild {
    // Without an argument the sixth entry of the version cases is used. The output file takes the
    // base file's name with a built_ prefix.
    explicit LevelBuild(const test::version_case& version = test::kVersionCases[5])
        : base(dir.path(version.file_name)),
          out(dir.path(std::string("built_") + version.file_name)) {
        test::fixture_level plan;
        plan.version = version.version;
        test::write_file(base, test::level_file(plan));
        // The one room gives every case something to build; tests that need none set room_count to
        // zero.
        test::add_room(*doc, {4, 3, 4, 1, 1, 1});
        doc->base_level_path.assign(base);
        doc->new_level_path.assign(out);
    }
    bool run(const std::string& open_base = "") {
        return build_level(*doc, *level, open_base, compiler,
                           {&log, &progress, &messages, &listener});
    }
    // Loads the written file into a fresh level and fails the test with the loader's refusal text
    // if the file does not read.
    std::unique_ptr<Ttrlevel> read_back() const {
        auto built = std::make_unique<Ttrlevel>();
        std::string refusal;
        EXPECT_EQ(load_level(*built, out, &refusal), kLoadOk) << refusal;
        return built;
    }

    test::TempDir dir;
    std::string base, out;
    std::unique_ptr<LevelDocument> doc = test::empty_document();
    std::unique_ptr<Ttrlevel> level = std::make_unique<Ttrlevel>();
    ScriptCompiler compiler;
    test::RecordingLog log;
    test::RecordingProgress progress;
    test::RecordingMessages messages;
    RecordingListener listener;
};

// opens_base adds the base-loading line for runs that load the base themselves, and tr5 adds the
// TR5 layer step before the write.
Lines one_room_log(const std::string& out, bool opens_base, bool tr5) {
    Lines lines = {"Building new level " + out, " "};
    if (opens_base) lines.push_back("Opening base Level...");
    lines.insert(
        lines.end(),
        {"generating rooms's meshes & colisional data...", "building boxes...",
         "Total Boxes used in level------>1", "Total Overlaps used in level--->1",
         "Building Portals, adding step sounds...", "Adding Lara item...", "Converting data..."});
    if (tr5) lines.push_back("building TR5 layer...");
    lines.insert(lines.end(), {" ", "writing new level...", "***** DONE *****"});
    return lines;
}

TEST(BuildLevel, OneRoomInEveryVersionLogsEachStepAndWritesALevelThatReadsBack) {
    for (const auto& version : test::kVersionCases) {
        SCOPED_TRACE(version.file_name + std::string(" ") + test::version_label(version.version));
        LevelBuild b(version);
        ASSERT_TRUE(b.run()) << (b.messages.messages.empty() ? "" : b.messages.messages[0]);
        EXPECT_EQ(b.log.lines, one_room_log(b.out, true, version.version == kTR5));
        EXPECT_TRUE(b.messages.messages.empty());
        EXPECT_EQ(b.listener.loaded, Lines{b.base});
        EXPECT_EQ(b.level->num_rooms, 0) << "the build drops its rooms after writing";

        auto built = b.read_back();
        EXPECT_EQ(built->game_version, version.version);
        ASSERT_EQ(built->num_rooms, 1);
        const troom& room = built->rooms[0];
        EXPECT_EQ(room.num_x_sectors, 4);
        EXPECT_EQ(room.num_z_sectors, 3);
        EXPECT_EQ(room.x, 1024);
        EXPECT_EQ(room.y_bottom, 31744);
        // The open 2 x 1 area has six corners, each at five heights (floor, block joints, ceiling).
        EXPECT_EQ(room.num_vertices, 6 * 5);
        EXPECT_EQ(built->num_boxes, 1);
        EXPECT_EQ(built->floor_data[0], built->num_floor_data);
        // Versions up to kTUB keep their items in items1, and later versions keep them in items.
        const int32_t lara_x = version.version <= kTUB ? built->items1[0].x : built->items[0].x;
        EXPECT_EQ(lara_x, 1024 + 1024 + 512);
        EXPECT_EQ(built->num_items, version.version == kTR5 ? 2 : 1);
        if (version.version == kTR5) {
            EXPECT_EQ(built->items[1].object_id, 434);
            // The two words after the room info hold 0x7FFF, as in the game's own rooms.
            const std::vector<uint8_t> file = test::read_file(b.out);
            // Finds the first occurrence of the marker text in the raw bytes and reads the eight
            // bytes from 64 past it, each word stored little-endian and followed by two zero
            // bytes.
            const std::string marker = "XELA";
            const auto room_at =
                std::search(file.begin(), file.end(), marker.begin(), marker.end());
            ASSERT_LE(room_at + 72, file.end());
            EXPECT_EQ(std::vector<uint8_t>(room_at + 64, room_at + 72),
                      (std::vector<uint8_t>{0xFF, 0x7F, 0, 0, 0xFF, 0x7F, 0, 0}));
        }
    }
}

TEST(BuildLevel, TheBaseLevelAlreadyOpenIsUsedWithoutLoadingIt) {
    LevelBuild b;
    // Loading the base into the level first and passing its path as open_base makes the build
    // reuse it, so the log has no opening line and the listener gets no loaded report.
    ASSERT_EQ(load_level(*b.level, b.base), kLoadOk);
    ASSERT_TRUE(b.run(b.base));
    EXPECT_EQ(b.log.lines, one_room_log(b.out, false, false));
    EXPECT_TRUE(b.listener.loaded.empty());
}

TEST(BuildLevel, WithoutRoomsNothingIsDone) {
    LevelBuild b;
    // With room_count zero the build refuses before logging anything.
    b.doc->room_count = 0;
    EXPECT_FALSE(b.run());
    EXPECT_EQ(b.messages.messages, Lines{"There is not any room to build in the level"});
    EXPECT_TRUE(b.log.lines.empty());
}

TEST(BuildLevel, AMissingBaseLevelStopsBeforeAnythingIsBuilt) {
    LevelBuild b;
    b.doc->base_level_path.assign(b.dir.path("none.tr4"));
    EXPECT_FALSE(b.run());
    EXPECT_EQ(b.messages.messages,
              Lines{"Base Level file " + b.dir.path("none.tr4") + "\n not found"});
    // The missing base stops the build after the two opening log lines and before any file is
    // created.
    EXPECT_EQ(b.log.lines, (Lines{"Building new level " + b.out, " "}));
    EXPECT_FALSE(std::filesystem::exists(b.out));
}

TEST(BuildLevel, AnUnreadableBaseLevelIsReportedAndTheLevelHeldBeforeKept) {
    LevelBuild b;
    // The level holds a good base while the document names a 64-byte file of filler bytes. The
    // failed load reports the base as lost once, yet the level still reports loaded with its
    // texture count and table unchanged.
    ASSERT_EQ(load_level(*b.level, b.base), kLoadOk);
    const int32_t textures = b.level->num_object_textures;
    const std::string other = b.dir.path("damaged.tr4");
    test::write_file(other, std::vector<uint8_t>(64, 0xAB));
    b.doc->base_level_path.assign(other);
    EXPECT_FALSE(b.run(b.base));
    EXPECT_EQ(b.messages.messages, Lines{" ERROR...Unable to Open TR file! "});
    EXPECT_EQ(b.log.lines.back(), "***Levels WAS NOT BUILT***");
    EXPECT_EQ(b.listener.lost, 1);
    EXPECT_FALSE(std::filesystem::exists(b.out));
    EXPECT_TRUE(b.level->is_loaded());
    EXPECT_EQ(b.level->num_object_textures, textures);
    EXPECT_EQ(b.level->object_textures.size(), static_cast<size_t>(textures));
}

// The project path passed as the last argument gives the folder that the relative base, output and
// script paths are taken from. sub must exist for sub/../built.tr4 to resolve, and the log names
// the output with that part collapsed.
TEST(BuildLevel, RelativePathsAreTakenFromTheProjectsFolder) {
    LevelBuild b;
    const std::filesystem::path base(b.base);
    b.doc->base_level_path.assign(base.filename().string());
    b.doc->new_level_path.assign("sub/../built.tr4");
    test::write_file(b.dir.path("level.scp"),
                     test::ByteBuilder().text("Kill_Lara(1,2,2)\r\n").take());
    b.doc->script_path.assign("level.scp");
    ASSERT_TRUE(std::filesystem::create_directory(b.dir.path("sub")));
    ASSERT_TRUE(build_level(*b.doc, *b.level, "", b.compiler,
                            {&b.log, &b.progress, &b.messages, &b.listener},
                            b.dir.path("level.rmw")))
        << (b.messages.messages.empty() ? "" : b.messages.messages[0]);
    EXPECT_EQ(b.listener.loaded, Lines{b.base});
    EXPECT_EQ(b.log.lines[0], "Building new level " + b.dir.path("built.tr4"));
    EXPECT_TRUE(std::filesystem::exists(b.dir.path("built.tr4")));
    const auto compile_line =
        std::find(b.log.lines.begin(), b.log.lines.end(),
                  "Compiling TR Scripting Program " + b.dir.path("level.scp") + "...");
    EXPECT_NE(compile_line, b.log.lines.end());
}

TEST(BuildLevel, AMissingScriptWritesNothing) {
    LevelBuild b;
    b.doc->script_path.assign(b.dir.path("none.scp"));
    EXPECT_FALSE(b.run());
    EXPECT_EQ(b.log.lines.back(), "***Levels WAS NOT BUILT***");
    EXPECT_FALSE(std::filesystem::exists(b.out));
}

TEST(BuildLevel, AScriptIsCompiledIntoTheWrittenLevel) {
    LevelBuild b;
    test::write_file(b.dir.path("level.scp"),
                     test::ByteBuilder().text("Kill_Lara(1,2,2)\r\n").take());
    b.doc->script_path.assign(b.dir.path("level.scp"));
    ASSERT_TRUE(b.run());
    auto built = b.read_back();
    const tr_sector& s = *built->rooms[0].sector_at(2, 2);
    // The script command must give sector (2, 2) floor data of its own; index 0 is the count word,
    // not an entry.
    ASSERT_NE(s.fd_index, 0);
    EXPECT_EQ(built->floor_data[s.fd_index], 0x8005);
}

TEST(BuildLevel, ARefusedDocumentWritesNothing) {
    LevelBuild b;
    // Forty-one static meshes is one over the room limit named in the message, so the document is
    // refused and no file is written.
    b.doc->room(1).ornament_count = 41;
    EXPECT_FALSE(b.run());
    EXPECT_EQ(b.messages.messages, Lines{"Room 1 needs 41 static meshes; a room holds at most 40"});
    EXPECT_FALSE(std::filesystem::exists(b.out));
}

TEST(BuildLevel, ProgressRunsThroughTheRoomPassesAndTheWrite) {
    LevelBuild b;
    // With a second room, each room pass reports 0, 50 and 100, and the write then starts again
    // from 0.
    test::add_room(*b.doc, {3, 3, 4, 6, 1, 1});
    ASSERT_TRUE(b.run());
    const std::vector<int>& v = b.progress.values;
    ASSERT_GE(v.size(), 7u);
    EXPECT_EQ((std::vector<int>(v.begin(), v.begin() + 7)),
              (std::vector<int>{0, 50, 100, 0, 50, 100, 0}));
    EXPECT_EQ(b.level->gauge, nullptr) << "the gauge is lent to the level for the write only";
}

}  // namespace
}  // namespace rw
