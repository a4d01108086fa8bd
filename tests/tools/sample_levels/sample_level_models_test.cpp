// The sample moveables: their records as each version stores them, and tables that hold
// together the way a game reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "byte_builder.h"
#include "model_reader.h"
#include "sample_cache.h"
#include "temp_dir.h"

namespace rw::samples::test {
namespace {

using rw::test::ByteBuilder;
using rw::test::read_file;

std::string bundled(std::string_view name) {
    return std::string(RW_SAMPLES_DIR) + "/" + std::string(name);
}

// ---- the tables from animations to moveables, in file order, from the format tables ----

bool tr1_frames(int32_t v) {
    return v <= kTUB;
}

// Lara's keyframe turning the torso by `torso` and the head by `head` on it (1024 to a turn),
// with the box `half_x` / `half_z` around her.
void lara_keyframe(ByteBuilder& b, int32_t v, int torso, int head, int half_x, int half_z) {
    b.i16(-half_x).i16(half_x).i16(-784).i16(0).i16(-half_z).i16(half_z);
    b.i16(0).i16(-360).i16(0);
    const uint32_t torso_packed = static_cast<uint32_t>(torso & 1023) << 10;
    if (tr1_frames(v)) {
        // The mesh count, then each joint as a 32-bit value, low word first.
        const uint32_t head_packed = static_cast<uint32_t>(head & 1023) << 10;
        b.u16(4).u32(0).u32(torso_packed).u32(head_packed).u32(0);
        return;
    }
    // Two-word joints high word first; the head in the one-word y form.
    const uint16_t head_word = v >= kTR4 ? 0x8000 | ((head * 4) & 4095) : 0x8000 | (head & 1023);
    b.u16(0).u16(0);
    b.u16(torso_packed >> 16).u16(torso_packed & 0xFFFF);
    b.u16(head_word);
    b.u16(0).u16(0);
}

void still_keyframe(ByteBuilder& b, int32_t v, int half_x, int height, int half_z) {
    b.i16(-half_x).i16(half_x).i16(-height).i16(0).i16(-half_z).i16(half_z);
    b.i16(0).i16(0).i16(0);
    if (tr1_frames(v)) b.u16(1);
    b.u32(0);
}

void animation(ByteBuilder& b, int32_t v, uint32_t frame_offset, int rate, int size, int state,
               int end, int index, int state_changes) {
    b.u32(frame_offset).u8(rate).u8(size).u16(state).i32(0).i32(0);
    if (v >= kTR4) b.i32(0).i32(0);  // lateral speed and acceleration
    b.u16(0).u16(end).u16(index).u16(0).u16(state_changes).u16(0).u16(0).u16(0);
}

void moveable(ByteBuilder& b, int32_t v, uint32_t id, int meshes, int first_mesh,
              uint32_t frame_offset, int anim) {
    b.u32(id).u16(meshes).u16(first_mesh).u32(0).u32(frame_offset).u16(anim);
    if (v == kTR5) b.u16(0xFFEF);
}

std::vector<uint8_t> expected_model_tables(int32_t v) {
    const int lara_size = tr1_frames(v) ? 18 : 16;  // 9 + mesh count + rotation words
    const int still_size = tr1_frames(v) ? 12 : 11;
    const uint32_t door_frames = 4 * lara_size * 2;
    const uint32_t pickup_frames = door_frames + still_size * 2;

    ByteBuilder b;
    b.u32(3);
    animation(b, v, 0, 2, lara_size, 2, 6, 0, 1);
    animation(b, v, door_frames, 1, still_size, 0, 0, 1, 0);
    animation(b, v, pickup_frames, 1, still_size, 0, 0, 2, 0);
    b.u32(1).u16(1).u16(1).u16(0);            // to state 1 through dispatch 0
    b.u32(1).i16(0).i16(6).i16(0).i16(0);     // frames 0-6 go to animation 0, frame 0
    b.u32(0);                                 // no animation commands
    b.u32(12).i32(2).i32(0).i32(-40).i32(0);  // torso: push the hips
    b.i32(0).i32(0).i32(-256).i32(0);         // head on the torso
    b.i32(1).i32(0).i32(40).i32(0);           // legs: pop back to the hips
    b.u32(static_cast<uint32_t>(4 * lara_size + 2 * still_size));
    // The head turns on the turned torso: the 224 x 144 torso turned by 1/64 and the 128 x 128
    // head by 1/64 + 1/16 widen the box.
    lara_keyframe(b, v, 0, 0, 112, 72);
    lara_keyframe(b, v, 16, 64, 119, 87);
    lara_keyframe(b, v, 0, 0, 112, 72);
    lara_keyframe(b, v, -16, -64, 119, 87);
    still_keyframe(b, v, 512, 1536, 32);
    still_keyframe(b, v, 64, 96, 64);
    b.u32(3);
    moveable(b, v, 0, 4, 6, 0, 0);
    moveable(b, v, 57, 1, 10, door_frames, 1);
    moveable(b, v, 93, 1, 11, pickup_frames, 2);
    return b.take();
}

// The same tables as the level holds them, each behind its 32-bit count.
std::vector<uint8_t> held_model_tables(const Ttrlevel& level) {
    ByteBuilder b;
    auto table = [&b](int32_t count, const auto& records) {
        b.u32(static_cast<uint32_t>(count));
        b.raw(records.data(), records.size() * sizeof(records[0]));
    };
    if (level.game_version >= kTR4) {
        table(level.num_animations, level.animations4);
    } else {
        table(level.num_animations, level.animations);
    }
    table(level.num_state_changes, level.state_changes);
    table(level.num_anim_dispatches, level.anim_dispatches);
    table(level.num_anim_commands, level.anim_commands);
    table(level.num_mesh_hierarchy, level.mesh_hierarchy);
    table(level.num_frames, level.frames);
    if (level.game_version == kTR5) {
        table(level.num_moveables, level.moveables5);
    } else {
        table(level.num_moveables, level.moveables);
    }
    return b.take();
}

TEST(SampleLevelModels, TablesHoldTheRecordsAssembledFromTheFormatTables) {
    for (const int32_t v : kAllVersions) {
        SCOPED_TRACE(v);
        EXPECT_EQ(held_model_tables(sample_level(v)), expected_model_tables(v));
    }
}

// Where the level data is not compressed, the same bytes stand in the file between the mesh
// pointers and the static meshes.
TEST(SampleLevelModels, PlainFilesCarryTheAssembledTablesBeforeTheStaticMeshes) {
    const struct {
        const char* file;
        int32_t version;
    } cases[] = {
        {"sample.phd", kTR1}, {"sample.tr2", kTR2}, {"sample_tr3.tr2", kTR3}, {"sample.trc", kTR5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<uint8_t> file = read_file(bundled(c.file));
        std::vector<uint8_t> expected = expected_model_tables(c.version);
        const std::vector<uint8_t> statics = ByteBuilder().u32(kSampleStaticMeshCount).take();
        expected.insert(expected.end(), statics.begin(), statics.end());
        EXPECT_NE(std::search(file.begin(), file.end(), expected.begin(), expected.end()),
                  file.end());
    }
}

// ---- the tables hold together as a game reads them ----

struct Consistency {
    const Ttrlevel& level;

    void check_moveable(size_t i) {
        SCOPED_TRACE(testing::Message() << "moveable " << i);
        const StoredMoveable m = moveable_at(level, i);
        ASSERT_GE(m.num_meshes, 1);
        EXPECT_LE(m.starting_mesh + m.num_meshes, level.num_mesh_pointers);
        const uint32_t tree_values = 4u * (m.num_meshes - 1u);
        EXPECT_LE(m.mesh_tree + tree_values, static_cast<uint32_t>(level.num_mesh_hierarchy));
        int depth = 0;
        for (uint32_t n = 0; n < tree_values && m.mesh_tree + n < level.mesh_hierarchy.size();
             n += 4) {
            const int32_t flags = level.mesh_hierarchy[m.mesh_tree + n];
            if ((flags & 1) != 0) {
                EXPECT_GT(depth, 0) << "pop from an empty stack";
                --depth;
            }
            if ((flags & 2) != 0) ++depth;
        }
        ASSERT_LT(m.animation, level.num_animations);
        EXPECT_EQ(m.frame_offset, animation_at(level, m.animation).frame_offset);
        EXPECT_EQ(m.frame_offset % 2, 0u);
        EXPECT_LT(m.frame_offset / 2, static_cast<uint32_t>(level.num_frames));
    }

    // Words of one stored rotation from code 3 on: the one-word forms have bits 14-15 set.
    size_t rotation_words(size_t at) const {
        return (static_cast<uint16_t>(level.frames[at]) & 0xC000) != 0 ? 1 : 2;
    }

    // Walks a keyframe joint by joint and returns its length in words.
    size_t keyframe_words(size_t at, int meshes) const {
        size_t words = 9;
        if (level.game_version <= kTUB) {
            EXPECT_EQ(level.frames[at + 9], meshes);
            return 10 + 2 * static_cast<size_t>(meshes);
        }
        for (int j = 0; j < meshes && at + words < level.frames.size(); ++j)
            words += rotation_words(at + words);
        return words;
    }

    // Returns the frame words the animation's keyframes cover.
    size_t check_animation(size_t i, int meshes) {
        SCOPED_TRACE(testing::Message() << "animation " << i);
        const StoredAnimation a = animation_at(level, i);
        EXPECT_GE(a.frame_rate, 1);
        EXPECT_LE(a.frame_start, a.frame_end);
        EXPECT_EQ((a.frame_end - a.frame_start) % std::max<int>(a.frame_rate, 1), 0);
        const size_t keyframes =
            (a.frame_end - a.frame_start) / std::max<int>(a.frame_rate, 1) + 1u;
        const size_t first = a.frame_offset / 2;
        EXPECT_LE(first + keyframes * a.frame_size, level.frames.size());
        for (size_t k = 0; k < keyframes && first + (k + 1) * a.frame_size <= level.frames.size();
             ++k) {
            const size_t at = first + k * a.frame_size;
            EXPECT_EQ(keyframe_words(at, meshes), a.frame_size) << "keyframe " << k;
            for (size_t axis = 0; axis < 3; ++axis)
                EXPECT_LE(level.frames[at + axis * 2], level.frames[at + axis * 2 + 1]);
        }
        check_next(a.next_animation, a.next_frame);
        EXPECT_LE(a.state_change_offset + a.num_state_changes, level.num_state_changes);
        for (size_t s = 0; s < a.num_state_changes; ++s)
            check_state_change(a.state_change_offset + s, a);
        EXPECT_LE(a.anim_command + a.num_anim_commands, level.num_anim_commands);
        return keyframes * a.frame_size;
    }

    void check_state_change(size_t i, const StoredAnimation& owner) {
        const StoredStateChange s = state_change_at(level, i);
        ASSERT_LE(s.first_dispatch + s.num_dispatches, level.num_anim_dispatches);
        for (size_t d = 0; d < s.num_dispatches; ++d) {
            const StoredDispatch dispatch = dispatch_at(level, s.first_dispatch + d);
            EXPECT_GE(dispatch.low, owner.frame_start);
            EXPECT_LE(dispatch.high, owner.frame_end);
            EXPECT_LE(dispatch.low, dispatch.high);
            check_next(dispatch.next_animation, dispatch.next_frame);
        }
    }

    void check_next(int animation, int frame) {
        ASSERT_GE(animation, 0);
        ASSERT_LT(animation, level.num_animations);
        const StoredAnimation next = animation_at(level, static_cast<size_t>(animation));
        EXPECT_GE(frame, next.frame_start);
        EXPECT_LE(frame, next.frame_end);
    }
};

TEST(SampleLevelModels, EveryIndexAndOffsetLandsInsideItsTableInEveryVersion) {
    for (const int32_t v : kAllVersions) {
        SCOPED_TRACE(v);
        const Ttrlevel& level = sample_level(v);
        ASSERT_EQ(level.num_moveables, kSampleMoveableCount);
        ASSERT_EQ(level.num_animations, kSampleAnimationCount);
        EXPECT_EQ(level.num_mesh_hierarchy, static_cast<int32_t>(level.mesh_hierarchy.size()));
        EXPECT_EQ(level.num_frames, static_cast<int32_t>(level.frames.size()));
        Consistency check{level};
        size_t covered = 0;
        for (size_t i = 0; i < static_cast<size_t>(level.num_moveables); ++i) {
            check.check_moveable(i);
            const StoredMoveable m = moveable_at(level, i);
            covered += check.check_animation(m.animation, m.num_meshes);
        }
        // The keyframes of the animations fill the frame table with nothing left over.
        EXPECT_EQ(covered, level.frames.size());
    }
}

TEST(SampleLevelModels, LaraIsObjectZeroWithFourMeshesStandingOnTheFloor) {
    for (const int32_t v : kAllVersions) {
        SCOPED_TRACE(v);
        const Ttrlevel& level = sample_level(v);
        const StoredMoveable lara = moveable_at(level, kLaraMoveable);
        EXPECT_EQ(lara.object_id, 0u);
        EXPECT_EQ(lara.num_meshes, kLaraMeshCount);
        EXPECT_EQ(lara.starting_mesh, kLaraHipsMesh);
        const StoredAnimation stand = animation_at(level, lara.animation);
        EXPECT_EQ(stand.state_id, 2);
        EXPECT_EQ(stand.num_state_changes, 1);
        const size_t first = lara.frame_offset / 2;
        for (int k = 0; k < kLaraKeyframes; ++k) {
            const size_t at = first + static_cast<size_t>(k) * stand.frame_size;
            EXPECT_EQ(level.frames[at + 3], 0) << "keyframe " << k << ": feet on the floor";
            EXPECT_EQ(level.frames[at + 7], -360) << "keyframe " << k << ": hips above them";
        }
        for (size_t i = 1; i < static_cast<size_t>(level.num_moveables); ++i)
            EXPECT_NE(moveable_at(level, i).object_id, 0u);
    }
}

}  // namespace
}  // namespace rw::samples::test
