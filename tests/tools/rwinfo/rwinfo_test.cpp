/*
 * Tests the rwinfo tool on project files. A two-room LevelDocument is written with
 * WriteProjectFile into a temporary directory, then run is called with the tool's arguments and
 * returns the exit code, standard output and standard error, and the output is parsed with the
 * small JSON reader. The summary tests check the header and room fields, and the --full tests
 * check the sector, portal view and ornament lists. Patching single bytes of a written project
 * checks each refusal message. The last test starts the built RWINFO_PROGRAM through the shell so
 * that its real exit status is seen.
 */
#include "rwinfo.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "document/editor_state.h"
#include "document/project_file.h"
#include "mini_json.h"
#include "rwinfo_outcome.h"
#include "temp_dir.h"

namespace rw::info {
namespace {

using test::Json;
using test::JsonParser;

using test::Outcome;
using test::run;

// Two rooms with odd bytes in the texts and every list in use.
std::unique_ptr<LevelDocument> two_room_document() {
    auto doc = std::make_unique<LevelDocument>();
    // The quotes, the newline and the backslashes force the JSON output to escape them, and the
    // summary test expects each string back byte for byte.
    doc->level_description.assign("Tomb \"of\" tests");
    doc->comments.assign("line 1\nline 2");
    doc->base_level_path.assign(R"(C:\levels\base.tr4)");
    doc->items_table_path.assign("items.itm");
    doc->mesh_file_path.assign("meshes.msh");
    doc->script_path.assign("level.scp");
    doc->new_level_path.assign("out.tr4");
    // Rooms are addressed from 1 here, as doc->room(n) is for n of 1 and 2, so current_room and
    // lara_room both name the second room.
    doc->current_room = 2;
    doc->room_count = 2;
    doc->lara_room = 2;
    doc->lara_column = 3;
    doc->lara_row = 4;
    doc->tr5_weather = 2;
    // Room n gets 3+n columns and 5+n rows, so room 1 is 4 by 6 (24 sectors) and room 2 is 5 by 7
    // (35 sectors), which are the counts the full test expects.
    for (int n = 1; n <= 2; ++n) {
        Room& room = doc->room(n);
        room.columns = static_cast<uint16_t>(3 + n);
        room.rows = static_cast<uint16_t>(5 + n);
        room.height = 4;
        room.pos_x = 10 * n;
        room.pos_z = 20 * n;
        room.pos_y = n;
        room.ambient = 16 + n;
        room.default_floor_texture = 7;
        // Runs after height and default_floor_texture are set, because the full test expects the
        // sectors to carry them: a border sector has floor_base 4 and floor_texture is 7.
        InitRoomSectors(*doc, n);
    }
    Room& first = doc->room(1);
    first.name.assign("Caf\xe9 \xff");
    first.water = 1;
    first.tiled_boxes = 1;
    first.spare_flag = 9;
    // sector takes column, then row. In a room with 6 rows listed column by column, (2,3) is entry
    // (2-1)*6+(3-1)=8 and (4,6) is entry 3*6+5=23, which are the entries the full test reads.
    first.sector(2, 3).floor_split = 2;
    first.sector(2, 3).room_side = 2;
    first.sector(4, 6).floor_raise = -3;
    first.portal_view_count = 1;
    // The full test reads these values back as facing 3, view_room 2, width 4, view_height 3, row
    // 5 and column 4. The second value is not checked.
    first.portal_views[0] = {kFacingRight, 0, 2, 4, 3, 5, 4};
    first.reserved_count = 2;
    // Only ornament 1 is edited, so ornament 0 keeps its default values while it is still listed.
    first.ornament_count = 2;
    first.ornaments[1].mesh = 3;
    first.ornaments[1].red = -1;
    first.ornaments[1].alignment = 4;
    first.current_ornament = 2;
    doc->room(2).name.assign("Second");
    return doc;
}

// Each call writes to the same level.rmw in the directory, replacing any earlier file there.
std::string write_project(const test::TempDir& dir, const LevelDocument& doc) {
    const std::string path = dir.path("level.rmw");
    WriteProjectFile(doc, path);
    return path;
}

TEST(Rwinfo, SummaryNamesEveryHeaderFieldAndEveryRoomFieldWithListCounts) {
    test::TempDir dir;
    const auto path = write_project(dir, *two_room_document());
    const Outcome r = run({path});
    ASSERT_EQ(r.code, kPrinted) << r.err;
    EXPECT_EQ(r.err, "");
    const Json json = JsonParser::parse(r.out);
    EXPECT_EQ(json["kind"].text(), "project");
    EXPECT_TRUE(json["magic_accepted"].flag());
    // Version 9 is what WriteProjectFile writes, and the refusal test below turns this byte into 5
    // to get an old project.
    EXPECT_EQ(json["version"].integer(), 9);
    EXPECT_EQ(json["level_description"].text(), "Tomb \"of\" tests");
    EXPECT_EQ(json["comments"].text(), "line 1\nline 2");
    EXPECT_EQ(json["base_level_path"].text(), R"(C:\levels\base.tr4)");
    EXPECT_EQ(json["items_table_path"].text(), "items.itm");
    EXPECT_EQ(json["mesh_file_path"].text(), "meshes.msh");
    EXPECT_EQ(json["script_path"].text(), "level.scp");
    EXPECT_EQ(json["new_level_path"].text(), "out.tr4");
    EXPECT_EQ(json["current_room"].integer(), 2);
    EXPECT_EQ(json["room_count"].integer(), 2);
    EXPECT_EQ(json["lara_room"].integer(), 2);
    EXPECT_EQ(json["lara_column"].integer(), 3);
    EXPECT_EQ(json["lara_row"].integer(), 4);
    EXPECT_EQ(json["tr5_weather"].integer(), 2);

    ASSERT_EQ(json["rooms"].size(), 2u);
    const Json& room = json["rooms"][0];
    // The expected values follow from two_room_document for room 1: rows 5+1=6, columns 3+1=4,
    // pos_x 10*1, pos_z 20*1 and ambient 16+1=17. Fields that were never set are expected to be 0.
    const std::pair<const char*, int64_t> fields[] = {
        {"rows", 6},
        {"columns", 4},
        {"height", 4},
        {"pos_x", 10},
        {"pos_z", 20},
        {"pos_y", 1},
        {"water", 1},
        {"outdoor", 0},
        {"quicksand", 0},
        {"sky", 0},
        {"spare_flag", 9},
        {"tiled_boxes", 1},
        {"ambient", 17},
        {"default_floor_texture", 7},
        {"default_floor_wall_texture", 0},
        {"default_ceiling_texture", 0},
        {"default_ceiling_wall_texture", 0},
        {"current_ornament", 2},
        {"portal_view_count", 1},
        {"reserved_count", 2},
        {"ornament_count", 2},
    };
    for (const auto& [name, value] : fields) {
        SCOPED_TRACE(name);
        EXPECT_EQ(room[name].integer(), value);
    }
    EXPECT_EQ(room["name"].text(), "Caf\xe9 \xff");  // odd bytes come back as Latin-1 escapes
    // Summary output leaves out the sector list. Only --full adds it.
    EXPECT_FALSE(room.has("sectors"));
    EXPECT_EQ(json["rooms"][1]["name"].text(), "Second");
}

TEST(Rwinfo, FullListsEveryInUseSectorColumnMajorAndEveryPortalViewAndOrnament) {
    test::TempDir dir;
    const auto path = write_project(dir, *two_room_document());
    const Outcome r = run({"--full", path});
    ASSERT_EQ(r.code, kPrinted) << r.err;
    const Json json = JsonParser::parse(r.out);
    const Json& room = json["rooms"][0];
    const Json& sectors = room["sectors"];
    // One entry per sector of room 1: 4 columns times 6 rows.
    ASSERT_EQ(sectors.size(), 4u * 6u);
    EXPECT_EQ(sectors[0]["column"].integer(), 1);
    EXPECT_EQ(sectors[0]["row"].integer(), 1);
    // Column 1, row 1 lies on the room's edge, and its floor_base equals the height of 4 set on
    // the room.
    EXPECT_EQ(sectors[0]["floor_base"].integer(), 4);  // border wall
    // With 6 rows per column, the seventh entry (index 6) starts column 2.
    EXPECT_EQ(sectors[6]["column"].integer(), 2);
    EXPECT_EQ(sectors[6]["row"].integer(), 1);
    const Json& split = sectors[8];  // column 2, row 3
    EXPECT_EQ(split["floor_split"].integer(), 2);
    EXPECT_EQ(split["room_side"].integer(), 2);
    EXPECT_EQ(split["floor_texture"].integer(), 7);
    // A field added to or removed from the stored sector changes this count.
    EXPECT_EQ(split.size(), 2u + 40u);                    // column, row and every stored field
    EXPECT_EQ(sectors[23]["floor_raise"].integer(), -3);  // column 4, row 6

    ASSERT_EQ(room["portal_views"].size(), 1u);
    const Json& view = room["portal_views"][0];
    // kFacingRight, as set in the document, comes out as the number 3.
    EXPECT_EQ(view["facing"].integer(), 3);
    EXPECT_EQ(view["view_room"].integer(), 2);
    EXPECT_EQ(view["width"].integer(), 4);
    EXPECT_EQ(view["view_height"].integer(), 3);
    EXPECT_EQ(view["row"].integer(), 5);
    EXPECT_EQ(view["column"].integer(), 4);

    ASSERT_EQ(room["ornaments"].size(), 2u);
    const Json& ornament = room["ornaments"][1];
    EXPECT_EQ(ornament["mesh"].integer(), 3);
    EXPECT_EQ(ornament["red"].integer(), -1);
    EXPECT_EQ(ornament["alignment"].integer(), 4);
    for (const char* name : {"row", "column", "lift", "rotation", "green", "blue"}) {
        EXPECT_TRUE(ornament.has(name)) << name;
    }
    // Room 2 is 5 by 7. Its ornament_count was left as it was, and the output lists no ornaments
    // for it.
    EXPECT_EQ(json["rooms"][1]["sectors"].size(), 5u * 7u);
    EXPECT_EQ(json["rooms"][1]["ornaments"].size(), 0u);
}

TEST(Rwinfo, RefusedFilesPrintTheRefusalOnStandardErrorOnly) {
    test::TempDir dir;
    const auto path = write_project(dir, *two_room_document());
    // The project's bytes are read back through the zf_ calls, and the copy into good is made
    // before zf_close.
    TZfile f;
    zf_assign(f, path);
    zf_reset(f, 1);
    const std::vector<uint8_t> good(f.buffer, f.buffer + f.size);
    zf_close(f, false);

    struct Case {
        const char* fault;
        size_t at;
        uint8_t value;
        const char* message;
    };
    // Each case overwrites one byte at an offset in the layout WriteProjectFile gives this
    // document: one byte of the magic, the version set to 5, and the room count set to 151.
    const Case cases[] = {
        {"wrong_magic", 1, 'z', kInvalidProjectMessage},
        {"version_5", 17, 5, kOldProjectMessage},
        {"room_count_above_150", 876, 151, kOverfullProjectMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // A fresh copy for each case means only one byte differs from the good file.
        auto bytes = good;
        bytes[c.at] = c.value;
        test::write_file(dir.path("bad.rmw"), bytes);
        const Outcome r = run({"--full", dir.path("bad.rmw")});
        EXPECT_EQ(r.code, kRefused);
        EXPECT_EQ(r.out, "");
        // A refusal prints exactly the message and a newline, without the path, unlike the
        // failures in the next test.
        EXPECT_EQ(r.err, std::string(c.message) + "\n");
    }
}

TEST(Rwinfo, UnreadableOrDamagedFilesPrintTheCauseWithThePath) {
    test::TempDir dir;
    // A short file that starts with "ZLIB" but does not form a readable project. Like the absent
    // file, it gives kFailed with its path on standard error.
    test::write_file(dir.path("damaged.rmw"),
                     {'Z', 'L', 'I', 'B', 8, 0, 0, 0, 100, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8});
    for (const std::string& path : {dir.path("absent.rmw"), dir.path("damaged.rmw")}) {
        SCOPED_TRACE(path);
        const Outcome r = run({path});
        EXPECT_EQ(r.code, kFailed);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(path), std::string::npos) << r.err;
    }
}

TEST(Rwinfo, BadArgumentsAndUnknownKindsOfFilePrintUsage) {
    // In order: no file, an option with no file, an unknown option, two files, and an extension
    // the tool does not know.
    const std::vector<std::vector<std::string>> cases = {
        {}, {"--full"}, {"--verbose", "a.rmw"}, {"a.rmw", "b.rmw"}, {"level.xyz"}};
    for (const auto& args : cases) {
        const Outcome r = run(args);
        EXPECT_EQ(r.code, kUsage);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err, "");
    }
}

TEST(Rwinfo, HelpAndVersionAlonePrintOnStandardOutputAndSucceed) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.code, kPrinted);
    // rfind with a start position of 0 can only match at the start, so this checks that the help
    // text begins with the usage line.
    EXPECT_EQ(help.out.rfind("usage: rwinfo [--full] FILE\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--version"), std::string::npos);
    EXPECT_EQ(help.err, "");
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.code, kPrinted);
    EXPECT_EQ(version.out.rfind("rwinfo (Roomwright) ", 0), 0u) << version.out;
    // --help is accepted only when it stands alone. With a file it is a usage error.
    EXPECT_EQ(run({"--help", "a.rmw"}).code, kUsage);
}

// Runs the real program through the shell and discards its output. A program ended by a signal
// gives -1, which matches none of the expected codes.
int program_exit_code(const std::string& arguments) {
    const std::string command = std::string(RWINFO_PROGRAM) + " " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Rwinfo, ProgramExitsWithZeroOnTheSampleAndNonZeroOnARefusedFile) {
    test::TempDir dir;
    test::write_file(dir.path("bad.rmw"), {'n', 'o', 't', ' ', 'a', ' ', 'p', 'r', 'o', 'j'});
    EXPECT_EQ(program_exit_code(std::string(RW_SAMPLES_DIR) + "/sample.rmw"), 0);
    // The single quotes keep the temporary path as one shell argument even if it contains spaces.
    EXPECT_EQ(program_exit_code("--full '" + dir.path("bad.rmw") + "'"), kRefused);
}

}  // namespace
}  // namespace rw::info
