// The console compiler end to end on the bundled sample levels and script.
#include "cuecomp/cuecomp_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "levelfile/level_file.h"
#include "temp_dir.h"

namespace rw {
namespace {

// RW_SAMPLES_DIR names the folder that holds the bundled sample levels and script.
const std::string kSamples = RW_SAMPLES_DIR;
// Every run prints this banner first, and prints the usage after it when the arguments form no
// command.
const std::string kBanner =
    "VO Viradudir Aridezuv. Version 2.03, Compile a SCP file to a TR level.\n\n";
const std::string kUsage =
    "Sintax: Cuecomp EmptyLevel Scriptfile Newlevel\n"
    "\n"
    "Example: Cuecomp empty.phd level2.scp level2.phd\n"
    "\n"
    "Type: Cuecomp LevelFile\n"
    "for find out how much Items & Cameras the level has.\n";

struct Outcome {
    int exit_code;
    std::string out, err;
};

// Runs the compiler on string streams and returns its exit code with both outputs, so that tests
// can compare the exact text.
Outcome cuecomp(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = run_cuecomp(args, out, err);
    return {code, out.str(), err.str()};
}

std::string sample_level(const std::string& file) {
    return kSamples + "/" + file;
}

void write_text(const std::string& path, const std::string& text) {
    test::write_file(path, {text.begin(), text.end()});
}

// One sample level per game version. Tests where the version does not matter use the TR1
// level, the quickest to write.
const char* const kSampleLevels[] = {"sample.phd",     "sample.tub", "sample.tr2", "sample.trg",
                                     "sample_tr3.tr2", "sample.tr4", "sample.trc"};

// Zero arguments and two arguments both print the usage. The temporary folder is checked
// afterwards to show that neither run wrote a file.
TEST(Cuecomp, PrintsTheUsageForNoArgumentsOrTwoAndWritesNothing) {
    test::TempDir dir;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {sample_level("sample.tr4"), kSamples + "/sample.scp"}}) {
        SCOPED_TRACE(args.size());
        const Outcome run = cuecomp(args);
        EXPECT_EQ(run.exit_code, kCuecompUsage);
        EXPECT_EQ(run.out, kBanner + kUsage);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.root()));
}

TEST(Cuecomp, HelpAndVersionAloneAnswerAndSucceedWhileNoArgumentsKeepTheUsage) {
    // The help text is the banner and usage followed by two option lines; the version text is
    // checked only for how it starts.
    const Outcome help = cuecomp({"--help"});
    EXPECT_EQ(help.exit_code, kCuecompOk);
    EXPECT_EQ(help.out, kBanner + kUsage +
                            "\n  --help      show this text\n  --version   show the version\n");
    const Outcome version = cuecomp({"--version"});
    EXPECT_EQ(version.exit_code, kCuecompOk);
    EXPECT_EQ(version.out.rfind("cuecomp 2.03 (Roomwright ", 0), 0u) << version.out;
    // With other arguments they are file names, as every argument was.
    const Outcome named = cuecomp({"--help", "x.scp", "out.phd"});
    EXPECT_EQ(named.exit_code, kCuecompFailed);
    EXPECT_EQ(named.out, kBanner + "File --help Not Found!.\n");
}

// Each sample level holds one item and no camera before any script is compiled into it.
TEST(Cuecomp, CountsTheItemsAndCamerasOfALevelGivenAlone) {
    for (const char* file : kSampleLevels) {
        SCOPED_TRACE(file);
        const Outcome run = cuecomp({sample_level(file)});
        EXPECT_EQ(run.exit_code, kCuecompOk);
        EXPECT_EQ(run.out, kBanner +
                               "Opening the file...\n"
                               "Items used in this level:1\n"
                               "Cameras used in this level:0\n");
    }
}

TEST(Cuecomp, ReportsAMissingLevelOrScriptAndWritesNothing) {
    test::TempDir dir;
    const std::string missing = dir.path("missing.tr4");
    const std::string out_level = dir.path("out.tr4");
    // A missing level is reported the same way whether it is given alone or first of three, and
    // the report comes before the opening line is printed.
    Outcome run = cuecomp({missing});
    EXPECT_EQ(run.exit_code, kCuecompFailed);
    EXPECT_EQ(run.out, kBanner + "File " + missing + " Not Found!.\n");

    run = cuecomp({missing, kSamples + "/sample.scp", out_level});
    EXPECT_EQ(run.exit_code, kCuecompFailed);
    EXPECT_EQ(run.out, kBanner + "File " + missing + " Not Found!.\n");

    const std::string no_script = dir.path("none.scp");
    // A missing script is found only after the level opened, and the output level is never
    // created.
    run = cuecomp({sample_level("sample.tr4"), no_script, out_level});
    EXPECT_EQ(run.exit_code, kCuecompFailed);
    EXPECT_EQ(run.out, kBanner + "Opening the file...\nFile " + no_script + " Not Found!.\n");
    EXPECT_FALSE(std::filesystem::exists(out_level));
}

TEST(Cuecomp, RefusesALevelItCannotRead) {
    test::TempDir dir;
    const std::string garbage = dir.path("garbage.tr4");
    write_text(garbage, "this is no level at all");
    const Outcome run = cuecomp({garbage});
    EXPECT_EQ(run.exit_code, kCuecompFailed);
    // Standard output says only that opening failed; the cause goes to the error stream, prefixed
    // by the file's path.
    EXPECT_EQ(run.out, kBanner + "Opening the file...\nError Opening the Level file!.\n\n");
    EXPECT_EQ(run.err, garbage + ": " + kLoadUnknownVersionMessage + "\n");
}

TEST(Cuecomp, RefusesALevelWhoseCompressedDataIsDamaged) {
    test::TempDir dir;
    std::vector<uint8_t> bytes = test::read_file(sample_level("sample.tr4"));
    // The 32-bit tile chunk's deflated bytes start after the version word, three tile counts
    // and the chunk's two lengths.
    constexpr size_t kFirstChunk = 4 + 3 * 2 + 4 + 4;
    ASSERT_GT(bytes.size(), kFirstChunk + 64);
    // Sixty-four bytes are overwritten from two bytes past the chunk start, leaving the first two
    // deflated bytes as they were.
    std::fill_n(bytes.begin() + kFirstChunk + 2, 64, uint8_t{0x55});
    const std::string damaged = dir.path("damaged.tr4");
    test::write_file(damaged, bytes);
    const Outcome run = cuecomp({damaged});
    EXPECT_EQ(run.exit_code, kCuecompFailed);
    EXPECT_EQ(run.out, kBanner + "Opening the file...\nError Opening the Level file!.\n\n");
    // The cause names the file once.
    EXPECT_EQ(run.err.find(damaged), 0u);
    EXPECT_EQ(run.err.find(damaged, 1), std::string::npos);
}

TEST(Cuecomp, ReportsAScriptErrorWithItsLineAndWritesNothing) {
    test::TempDir dir;
    const std::string script = dir.path("bad.scp");
    write_text(script,
               "; a script whose seventh line is wrong\n"
               "\n"
               "Add_Camera(1,2,2,0)\n"
               "Start_Trigger(1,3,3)\n"
               "Do_with_Activate(0,0,0)\n"
               "; the list is not closed\n"
               "Add_Camera(1,2,2,0)\n");
    const std::string out_level = dir.path("out.phd");
    const Outcome run = cuecomp({sample_level("sample.phd"), script, out_level});
    EXPECT_EQ(run.exit_code, kCuecompFailed);
    EXPECT_EQ(run.out, kBanner +
                           "Opening the file...\n"
                           "Compiling the Commands scripts...\n"
                           "Error at line 7\n"
                           "Missing End() command:->Add_Camera(1,2,2,0)\n");
    EXPECT_FALSE(std::filesystem::exists(out_level));
}

TEST(Cuecomp, WritesTheLevelUnchangedForAnEmptyScript) {
    test::TempDir dir;
    // An empty file and a file holding only a comment and a blank line both count as an empty
    // script.
    for (const char* text : {"", "; only a comment\n\n"}) {
        SCOPED_TRACE(text);
        const std::string script = dir.path("empty.scp");
        write_text(script, text);
        const std::string out_level = dir.path("out.phd");
        const Outcome run = cuecomp({sample_level("sample.phd"), script, out_level});
        EXPECT_EQ(run.exit_code, kCuecompOk);
        EXPECT_EQ(run.out, kBanner +
                               "Opening the file...\n"
                               "Compiling the Commands scripts...\n"
                               "Done.\n");
        // The same bytes as the sample level read and written again without a script.
        Ttrlevel level;
        // Reading the sample and saving it unchanged gives the reference bytes that the compiled
        // output must match.
        ASSERT_EQ(load_level(level, sample_level("sample.phd")), kLoadOk);
        const std::string plain = dir.path("plain.phd");
        ASSERT_EQ(save_level(level, plain), kSaveOk);
        EXPECT_EQ(test::read_file(out_level), test::read_file(plain));
    }
}

TEST(Cuecomp, CompilesTheSampleScriptIntoEverySampleLevel) {
    test::TempDir dir;
    for (const char* file : kSampleLevels) {
        SCOPED_TRACE(file);
        // The output keeps the sample's name, which tells the writer the game version.
        const std::string out_level = dir.path(file);
        // Arguments after the third are ignored.
        Outcome run = cuecomp({sample_level(file), kSamples + "/sample.scp", out_level, "extra"});
        EXPECT_EQ(run.exit_code, kCuecompOk) << run.out;
        EXPECT_EQ(run.out, kBanner +
                               "Opening the file...\n"
                               "Compiling the Commands scripts...\n"
                               "Done.\n");
        // Running the tool again on the output counts 6 items and 3 cameras: the level's one item
        // plus five items and three cameras from the sample script.
        run = cuecomp({out_level});
        EXPECT_EQ(run.out, kBanner +
                               "Opening the file...\n"
                               "Items used in this level:6\n"
                               "Cameras used in this level:3\n");
    }
}

// .tr2 and .trg files hold the same layout; only a .tr2 level keeps a static mesh's shade as a
// grey level (shade 1 x 256), a .trg one takes the 15-bit colour of the later games.
TEST(Cuecomp, PutStaticMeshStoresAColourInATrgLevelAndAGreyLevelInATr2One) {
    test::TempDir dir;
    const std::string script = dir.path("mesh.scp");
    write_text(script, "Put_Static_Mesh(1,3,3,0,0,0,0,1,2,3)\n");
    const struct {
        const char* file;
        uint16_t intensity;
    } cases[] = {{"sample.tr2", 1 * 256}, {"sample.trg", 3 * 1024 + 2 * 32 + 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string out_level = dir.path(c.file);
        ASSERT_EQ(cuecomp({sample_level(c.file), script, out_level}).exit_code, kCuecompOk);
        Ttrlevel level;
        ASSERT_EQ(load_level(level, out_level), kLoadOk);
        const troom& hall = level.rooms[0];
        ASSERT_GE(hall.num_room_statics, 1);
        // The mesh the script adds is the last static of room 0.
        const tr_room_static& added = hall.room_statics[hall.num_room_statics - 1u];
        EXPECT_EQ(added.intensity1, c.intensity);
        EXPECT_EQ(added.intensity2, c.intensity);
        EXPECT_EQ(added.mesh_id, 0);
    }
}

TEST(Cuecomp, SampleScriptAddsItsTriggerBehindTheHallDoorwaysPortal) {
    test::TempDir dir;
    const std::string out_level = dir.path("compiled.phd");
    ASSERT_EQ(cuecomp({sample_level("sample.phd"), kSamples + "/sample.scp", out_level}).exit_code,
              kCuecompOk);
    Ttrlevel before, after;
    ASSERT_EQ(load_level(before, sample_level("sample.phd")), kLoadOk);
    ASSERT_EQ(load_level(after, out_level), kLoadOk);
    const tr_sector* old_doorway = before.rooms[0].sector_at(6, 3);
    const tr_sector* doorway = after.rooms[0].sector_at(6, 3);
    ASSERT_NE(old_doorway->fd_index, 0);
    const uint16_t portal = before.floor_data[old_doorway->fd_index];
    ASSERT_EQ(portal, 0x8001);  // a portal entry that ended the chain
    const uint16_t portal_room = before.floor_data[old_doorway->fd_index + 1u];
    // The old portal entry now comes first with its 0x8000 bit cleared, so the chain goes on;
    // after the portal room word come the trigger words the script adds.
    const std::vector<uint16_t> expected = {0x0001, portal_room, 0x8104, 0x1F00, 0x0003, 0x8004};
    // The six words must lie inside the level's floor data before they are copied out for
    // comparison.
    ASSERT_LE(doorway->fd_index + expected.size(), after.floor_data.size());
    EXPECT_EQ(std::vector<uint16_t>(after.floor_data.begin() + doorway->fd_index,
                                    after.floor_data.begin() + doorway->fd_index + 6),
              expected);
}

TEST(Cuecomp, ReportsALevelThatCannotBeWritten) {
    test::TempDir dir;
    const std::string script = dir.path("empty.scp");
    write_text(script, "");
    // The folder does not exist, so the write fails after the script has compiled.
    const std::string out_level = dir.path("no-such-folder/out.phd");
    const Outcome run = cuecomp({sample_level("sample.phd"), script, out_level});
    EXPECT_EQ(run.exit_code, kCuecompFailed);
    // Nothing beyond the cause, on the error stream.
    EXPECT_EQ(run.out, kBanner +
                           "Opening the file...\n"
                           "Compiling the Commands scripts...\n");
    EXPECT_EQ(run.err.find(out_level), 0u);
    EXPECT_EQ(run.err.find(out_level, 1), std::string::npos);
}

}  // namespace
}  // namespace rw
