// What the file readers do when memory runs out part way: each refuses the file with its own
// message instead of letting std::bad_alloc escape to the program, and leaves what it reads into
// as a refusal does.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "allocation_ceiling.h"
#include "byte_builder.h"
#include "document/project_file.h"
#include "levelfile/level_file.h"
#include "levelfile/mesh_file.h"
#include "recording_sinks.h"
#include "temp_dir.h"

namespace rw {
namespace {

using test::AllocationCeiling;

std::string sample(const char* name) {
    return std::string(RW_SAMPLES_DIR) + "/" + name;
}

TEST(ReaderMemory, LevelThatRunsOutOfMemoryIsRefusedAndTheInstanceStillLoadsLater) {
    for (const char* name : {"sample.phd", "sample.tr2", "sample.tr4", "sample.trc"}) {
        SCOPED_TRACE(name);
        auto level = std::make_unique<Ttrlevel>();
        std::string refusal;
        {
            // The texture tiles need more than this.
            const AllocationCeiling ceiling(256 * 1024);
            EXPECT_EQ(load_level(*level, sample(name), &refusal), kLoadOutOfMemory);
        }
        EXPECT_EQ(refusal, kLoadOutOfMemoryMessage);
        EXPECT_FALSE(level->is_loaded());
        EXPECT_EQ(load_level(*level, sample(name)), kLoadOk);
    }
}

TEST(ReaderMemory, ProjectThatRunsOutOfMemoryIsRefusedWithItsMessageAndChangesNothing) {
    test::TempDir dir;
    // A name longer than the ceiling: keeping it is the first allocation of the read.
    const std::string path = dir.path(std::string(200, 'p') + ".rmw");
    auto doc = std::make_unique<LevelDocument>();
    doc->comments.assign("saved");
    WriteProjectFile(*doc, path);
    doc->comments.assign("keep me");
    test::RecordingMessages messages;
    {
        const AllocationCeiling ceiling(128);
        EXPECT_EQ(ReadProjectFile(*doc, path, &messages), 1);
    }
    EXPECT_EQ(messages.messages, std::vector<std::string>{kProjectOutOfMemoryMessage});
    EXPECT_EQ(doc->comments.str(), "keep me");
    EXPECT_EQ(ReadProjectFile(*doc, path, &messages), 0);
    EXPECT_EQ(doc->comments.str(), "saved");
}

TEST(ReaderMemory, MeshFileThatRunsOutOfMemoryIsRefusedAndLeavesTheLevelAlone) {
    // A mesh file of 20000 empty rooms: its layout needs more than the ceiling to note them.
    test::ByteBuilder b;
    b.short_string("Zorvath MSH file", 16).u32(kTR4).u16(20000);
    for (int n = 0; n < 20000; ++n)
        b.u16(0).u16(0).u16(0).u8(1).u8(2).u8(3);
    auto level = std::make_unique<Ttrlevel>();
    level->game_version = kTR4;
    level->set_num_rooms(1);
    level->rooms[0].ambient[0] = 9;
    std::string refusal;
    {
        const AllocationCeiling ceiling(64 * 1024);
        EXPECT_EQ(import_mesh_image(*level, b.data().data(), b.size(), &refusal), kMeshRefused);
    }
    EXPECT_EQ(refusal, kMeshOutOfMemoryMessage);
    EXPECT_EQ(level->rooms[0].ambient[0], 9);
    EXPECT_EQ(import_mesh_image(*level, b.data().data(), b.size(), &refusal), kMeshImported);
    EXPECT_EQ(level->rooms[0].ambient[0], 1);
}

}  // namespace
}  // namespace rw
