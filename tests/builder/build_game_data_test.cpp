/*
 * Tests build_game_data, which turns the rooms of a LevelDocument into a level's rooms, boxes,
 * portals, floor data and Lara item, checking what it sends to recording log, progress and message
 * sinks. Build holds a document, an empty level of one game version and those sinks. Each test
 * adds rooms, calls run, then compares log lines, messages and level fields. The cases cover the
 * one-room step log, the TR5 layer and second Lara, and the fallback for Lara's room. They also
 * cover refusals of empty or oversized documents and the handling of missing or faulty script and
 * mesh files.
 */
#include <gtest/gtest.h>

#include "build_fixture.h"
#include "builder/build_level.h"
#include "byte_builder.h"
#include "recording_sinks.h"
#include "temp_dir.h"

namespace rw {
namespace {

using Lines = std::vector<std::string>;

// A document and a level of one game version, built with recording sinks.
struct Build {
    // The level starts with the given version and zero rooms and the document starts empty, so
    // every test adds the rooms it needs.
    explicit Build(int32_t version = kTR4) : level(test::empty_level(version, 0)) {}
    bool run() {
        // The fourth sink, the base-level listener, is null because this step does not load a base
        // level.
        return build_game_data(*doc, *level, compiler, {&log, &progress, &messages, nullptr});
    }
    std::unique_ptr<LevelDocument> doc = test::empty_document();
    std::unique_ptr<Ttrlevel> level;
    ScriptCompiler compiler;
    test::RecordingLog log;
    test::RecordingProgress progress;
    test::RecordingMessages messages;
};

// The log of a successful one-room build with no script or mesh file; tests of other paths append
// their own lines to a copy of it.
const Lines kRoomSteps = {"generating rooms's meshes & colisional data...",
                          "building boxes...",
                          "Total Boxes used in level------>1",
                          "Total Overlaps used in level--->1",
                          "Building Portals, adding step sounds...",
                          "Adding Lara item...",
                          "Converting data..."};

TEST(BuildGameData, OneRoomLogsEachStepInOrder) {
    Build b;
    test::add_room(*b.doc, {});
    ASSERT_TRUE(b.run());
    EXPECT_EQ(b.log.lines, kRoomSteps);
    // For a single room, progress runs from 0 to 100 twice.
    EXPECT_EQ(b.progress.values, (std::vector<int>{0, 100, 0, 100}));
    EXPECT_TRUE(b.messages.messages.empty());
    EXPECT_EQ(b.level->num_rooms, 1);
    EXPECT_EQ(b.level->num_items, 1);
    // The first floor-data word holds the number of floor-data words, so index 0 is never a
    // sector's own entry.
    EXPECT_EQ(b.level->floor_data.front(), b.level->num_floor_data);
}

TEST(BuildGameData, TR5AddsTheLayerStepWeatherAndASecondLaraWithObject434) {
    Build b(kTR5);
    test::add_room(*b.doc, {});
    b.doc->tr5_weather = 2;
    ASSERT_TRUE(b.run());
    Lines expected = kRoomSteps;
    expected.push_back("building TR5 layer...");
    EXPECT_EQ(b.log.lines, expected);
    ASSERT_EQ(b.level->num_items, 2);
    EXPECT_EQ(b.level->items[0].object_id, 0);
    EXPECT_EQ(b.level->items[1].object_id, 434);
    EXPECT_EQ(b.level->items[1].x, b.level->items[0].x);
    // The weather value set on the document appears as the little-endian word at byte 2 of the TR5
    // header.
    EXPECT_EQ(load_le<uint16_t>(b.level->tr5_header.data() + 2), 2);
    EXPECT_EQ(b.level->rooms[0].layer_headers.size(), 1u);
}

TEST(BuildGameData, LaraInARoomBeyondTheCountStartsInRoomOne) {
    Build b;
    for (int n = 0; n < 3; ++n)
        test::add_room(*b.doc, {3, 3, 4, 4 * n, 0, 1});
    // Room 7 lies past the three rooms, so the build resets the document's Lara room to 1, and the
    // item goes into the level's room 0, which is room 1 counted from one.
    b.doc->lara_room = 7;
    ASSERT_TRUE(b.run());
    EXPECT_EQ(b.doc->lara_room, 1);
    EXPECT_EQ(b.level->items[0].room, 0);
    EXPECT_EQ(b.level->items[0].x, 1024 + 512);
}

TEST(BuildGameData, ADocumentWithoutRoomsIsRefusedAndTheLevelKeepsWhatItHeld) {
    Build b;
    b.level = test::empty_level(kTR4, 2);
    EXPECT_FALSE(b.run());
    EXPECT_EQ(b.messages.messages, (Lines{kNoRoomsMessage}));
    EXPECT_EQ(b.level->num_rooms, 2);
    EXPECT_EQ(b.level->num_items, 0);
}

TEST(BuildGameData, RoomsBoxesAndPortalsAreMadeForEveryRoom) {
    Build b(kTR3);
    // The second room gets one portal view, a room_side mark on sector (1, 2) and a step sound on
    // sector (2, 2); the checks below read the floor data of (1, 2) and the box index of (2, 2).
    test::add_room(*b.doc, {4, 4, 4, 0, 0, 1}).tiled_boxes = 1;
    Room& second = test::add_room(*b.doc, {3, 3, 4, 3, 0, 1});
    second.portal_views[0] = {kFacingLeft, 0, 1, 1, 2, 2, 1};
    second.portal_view_count = 1;
    second.sector(1, 2).room_side = 1;
    second.sector(2, 2).step_sound = 2;
    ASSERT_TRUE(b.run());
    EXPECT_EQ(b.level->num_boxes, 5);  // four tiled, one for the room
    EXPECT_EQ(b.level->rooms[1].num_portals, 1);
    const tr_sector& middle = *b.level->rooms[1].sector_at(2, 2);
    EXPECT_EQ(middle.box_index, (4 << 4) | 13);
    const tr_sector& portal = *b.level->rooms[1].sector_at(1, 2);
    EXPECT_EQ(b.level->floor_data[portal.fd_index], 0x8001);
    EXPECT_EQ(b.level->floor_data[portal.fd_index + 1u], 0);
    EXPECT_EQ(b.level->boxes[4].x_min, 4);
}

TEST(BuildGameData, AMissingScriptStopsTheBuild) {
    Build b;
    test::add_room(*b.doc, {});
    // The path has a space at each end. The message names it trimmed, while the compile log line
    // keeps the untrimmed text, which gives the double space and the space before the dots.
    b.doc->script_path.assign(" /no/such/script.scp ");
    EXPECT_FALSE(b.run());
    EXPECT_EQ(b.messages.messages, (Lines{"Scripting program file /no/such/script.scp not found"}));
    Lines expected = kRoomSteps;
    expected.insert(expected.end(),
                    {"Compiling TR Scripting Program  /no/such/script.scp ...",
                     "TR Scripting Program HAS ERRORS!!!", "***Levels WAS NOT BUILT***"});
    EXPECT_EQ(b.log.lines, expected);
}

TEST(BuildGameData, AScriptErrorIsShownAndTheBuildGoesOn) {
    test::TempDir dir;
    test::write_file(dir.path("bad.scp"),
                     test::ByteBuilder().text("; a comment\r\nNo_Such_Command(1)\r\n").take());
    Build b;
    test::add_room(*b.doc, {});
    b.doc->script_path.assign(dir.path("bad.scp"));
    EXPECT_TRUE(b.run());
    EXPECT_EQ(b.messages.messages,
              (Lines{"Error at line 2 --> Invalid Command:->No_Such_Command(1)"}));
    EXPECT_EQ(b.log.lines.back(), "Was FOUND ERRORS in scp file");
}

TEST(BuildGameData, AMissingOrFaultyMeshFileIsReportedAndTheBuildGoesOn) {
    test::TempDir dir;
    test::write_file(dir.path("bad.msh"), test::ByteBuilder().text("not a mesh file").take());
    struct Case {
        std::string path;
        Lines messages;
        Lines extra_lines;
    };
    // A missing file and a file that is not a mesh both let the build succeed. Each adds one
    // message and two log lines after the room steps, and the second log line differs between the
    // two cases.
    const Case cases[] = {
        {dir.path("none.msh"),
         {"Polysmith Meshes file " + dir.path("none.msh") + " not found"},
         {",Using Polysmith Geometry & texture & light file " + dir.path("none.msh") + "...",
          "Polysmith Msh file WAS NOT USED"}},
        {dir.path("bad.msh"),
         {"Error en MSH file!"},
         {",Using Polysmith Geometry & texture & light file " + dir.path("bad.msh") + "...",
          "not a mesh file"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.path);
        Build b;
        test::add_room(*b.doc, {});
        b.doc->mesh_file_path.assign(tc.path);
        EXPECT_TRUE(b.run());
        EXPECT_EQ(b.messages.messages, tc.messages);
        Lines expected = kRoomSteps;
        expected.insert(expected.end(), tc.extra_lines.begin(), tc.extra_lines.end());
        EXPECT_EQ(b.log.lines, expected);
    }
}

TEST(BuildGameData, ARefusedRoomStopsTheBuildWithAMessageAndALogLine) {
    Build b;
    test::add_room(*b.doc, {});
    // A 31 x 31 room with every sector opened is refused. The message starts with the room's
    // number counted from one, and the log stops after the first step with that message and the
    // not-built line.
    test::open_all(test::add_room(*b.doc, {31, 31, 4, 0, 0, 1}));
    EXPECT_FALSE(b.run());
    ASSERT_EQ(b.messages.messages.size(), 1u);
    EXPECT_EQ(b.messages.messages[0].rfind("Room 2 needs ", 0), 0u);
    EXPECT_EQ(b.log.lines, (Lines{"generating rooms's meshes & colisional data...",
                                  b.messages.messages[0], "***Levels WAS NOT BUILT***"}));
}

TEST(BuildGameData, MoreBoxesThanTR3OnwardsCanNumberAreRefusedAndTR2TakesThem) {
    for (const int32_t version : {kTR2, kTR4}) {
        SCOPED_TRACE(testing::Message() << "version " << version);
        Build b(version);
        // Thirteen rooms of 324 open sectors give 13 * 324 = 4212 tiled boxes. That is above the
        // 4095 named for TR4, so TR4 is refused at room 13 while TR2 builds them all.
        for (int n = 0; n < 13; ++n)  // 18 x 18 open sectors each
            test::add_room(*b.doc, {20, 20, 4, 20 * n, 0, 1}).tiled_boxes = 1;
        if (version == kTR2) {
            EXPECT_TRUE(b.run());
            EXPECT_EQ(b.level->num_boxes, 13 * 324);
        } else {
            EXPECT_FALSE(b.run());
            EXPECT_EQ(
                b.messages.messages,
                (Lines{"Room 13 brings the level to 4212 boxes; a level holds at most 4095"}));
        }
    }
}

TEST(BuildGameData, FloorDataBeyondWhatASectorCanAddressIsRefused) {
    Build b;
    // Twenty-three rooms, each with 18 x 18 sectors that carry floor_front, death and both climb
    // settings, need more floor data than word 65535 can address.
    for (int n = 0; n < 23; ++n) {
        Room& room = test::add_room(*b.doc, {20, 20, 4, 20 * n, 0, 1});
        for (int c = 2; c < 20; ++c) {
            for (int r = 2; r < 20; ++r) {
                Sector& s = room.sector(c, r);
                s.floor_front = 1;
                s.death = 1;
                s.climb_front = s.climb_back = 1;
            }
        }
    }
    EXPECT_FALSE(b.run());
    ASSERT_EQ(b.messages.messages.size(), 1u);
    EXPECT_NE(b.messages.messages[0].find("needs floor data beyond word 65535"), std::string::npos);
}

TEST(BuildGameData, ADocumentBeyondItsOwnCapacitiesIsRefusedBeforeAnythingIsBuilt) {
    Build b;
    // A room asking for 25 portal views is refused before any room is built, so the log holds only
    // the refusal and the not-built line, and the level keeps no rooms.
    test::add_room(*b.doc, {}).portal_view_count = 25;
    EXPECT_FALSE(b.run());
    EXPECT_EQ(b.log.lines, (Lines{"Room 1 needs 25 portal views; a room holds at most 20",
                                  "***Levels WAS NOT BUILT***"}));
    EXPECT_EQ(b.level->num_rooms, 0);
}

TEST(BuildGameData, ASectorJoiningARoomTheLevelDoesNotHaveStopsTheBuildBeforeAnythingIsBuilt) {
    Build b;
    test::add_room(*b.doc, {});
    // room_below = 3 names a room that the two-room document lacks. The check runs before
    // building, so the level's room count stays at 0.
    test::add_room(*b.doc, {}).sector(2, 2).room_below = 3;
    EXPECT_FALSE(b.run());
    const std::string refusal =
        "Room 2 (column 2, row 2) joins room 3 below; the level has 2 rooms";
    EXPECT_EQ(b.messages.messages, (Lines{refusal}));
    EXPECT_EQ(b.log.lines, (Lines{refusal, "***Levels WAS NOT BUILT***"}));
    EXPECT_EQ(b.level->num_rooms, 0);
}

}  // namespace
}  // namespace rw
