#pragma once
// Reads the model tables of a level the way the games do: moveables, animations, state changes
// and dispatches field by field from their stored bytes, so tests check the sample models
// without trusting the generator's own structures.

#include <cstdint>

#include "levelfile/little_endian.h"
#include "levelfile/trlevel.h"

namespace rw::samples::test {

struct StoredMoveable {
    uint32_t object_id;
    uint16_t num_meshes, starting_mesh;
    uint32_t mesh_tree;     // index into mesh_hierarchy (32-bit values)
    uint32_t frame_offset;  // bytes into frames
    uint16_t animation;
};

struct StoredAnimation {
    uint32_t frame_offset;  // bytes into frames
    uint8_t frame_rate, frame_size;
    uint16_t state_id;
    int32_t speed, accel;
    uint16_t frame_start, frame_end, next_animation, next_frame;
    uint16_t num_state_changes, state_change_offset, num_anim_commands, anim_command;
};

struct StoredStateChange {
    uint16_t state_id, num_dispatches, first_dispatch;
};

struct StoredDispatch {
    int16_t low, high, next_animation, next_frame;
};

inline StoredMoveable moveable_at(const Ttrlevel& level, size_t i) {
    const uint8_t* p =
        level.game_version == kTR5 ? level.moveables5[i].data() : level.moveables[i].data();
    return {load_le<uint32_t>(p),     load_le<uint16_t>(p + 4),  load_le<uint16_t>(p + 6),
            load_le<uint32_t>(p + 8), load_le<uint32_t>(p + 12), load_le<uint16_t>(p + 16)};
}

// TR4 and TR5 put a lateral speed and acceleration after the acceleration.
inline StoredAnimation animation_at(const Ttrlevel& level, size_t i) {
    const bool newer = level.game_version >= kTR4;
    const uint8_t* p = newer ? level.animations4[i].data() : level.animations[i].data();
    const size_t t = newer ? 24 : 16;  // where the frame range starts
    return {load_le<uint32_t>(p),
            p[4],
            p[5],
            load_le<uint16_t>(p + 6),
            load_le<int32_t>(p + 8),
            load_le<int32_t>(p + 12),
            load_le<uint16_t>(p + t),
            load_le<uint16_t>(p + t + 2),
            load_le<uint16_t>(p + t + 4),
            load_le<uint16_t>(p + t + 6),
            load_le<uint16_t>(p + t + 8),
            load_le<uint16_t>(p + t + 10),
            load_le<uint16_t>(p + t + 12),
            load_le<uint16_t>(p + t + 14)};
}

inline StoredStateChange state_change_at(const Ttrlevel& level, size_t i) {
    const uint8_t* p = level.state_changes[i].data();
    return {load_le<uint16_t>(p), load_le<uint16_t>(p + 2), load_le<uint16_t>(p + 4)};
}

inline StoredDispatch dispatch_at(const Ttrlevel& level, size_t i) {
    const uint8_t* p = level.anim_dispatches[i].data();
    return {load_le<int16_t>(p), load_le<int16_t>(p + 2), load_le<int16_t>(p + 4),
            load_le<int16_t>(p + 6)};
}

}  // namespace rw::samples::test
