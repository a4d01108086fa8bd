/*
 * Prints moveable and animation records held as raw byte arrays, decoding each field from its
 * little-endian offset rather than through a struct. stored_count bounds each loop by both the
 * level's declared count and the table's real size. The version picks the table: kTR5 reads
 * moveables5, and kTR4 and above read the longer animation records with lateral fields. Both
 * arrays are written as keys into the caller's open object.
 */
#include "model_details.h"

#include <algorithm>

#include "levelfile/little_endian.h"

namespace rw::info {

namespace {

template <class Table>
size_t stored_count(int32_t count, const Table& table) {
    // Negative counts become 0, and counts above the table's size are cut to it: a count of 12
    // with 10 entries gives 10, and a count of -1 gives 0.
    return std::min(static_cast<size_t>(std::max(count, 0)), table.size());
}

void write_moveable(JsonWriter& json, const uint8_t* p) {
    json.begin_object(true);
    // The offsets cover a 32-bit id at 0, 16-bit fields at 4 and 6, 32-bit fields at 8 and 12 and
    // a 16-bit animation at 16, so each record must hold at least 18 bytes.
    json.field("object_id", load_le<uint32_t>(p));
    json.field("num_meshes", load_le<uint16_t>(p + 4));
    json.field("starting_mesh", load_le<uint16_t>(p + 6));
    json.field("mesh_tree", load_le<uint32_t>(p + 8));
    json.field("frame_offset", load_le<uint32_t>(p + 12));
    json.field("animation", load_le<uint16_t>(p + 16));
    json.end_object();
}

// TR4 and TR5 store a lateral speed and acceleration before the frame range.
void write_animation(JsonWriter& json, const uint8_t* p, bool lateral) {
    // Shared fields fill bytes 0–15; the frame range follows at 16, or at 24 when the 8 lateral
    // bytes come between. The range spans 16 bytes, so records need 32 or 40 bytes.
    const uint8_t* range = p + (lateral ? 24 : 16);
    json.begin_object(true);
    json.field("frame_offset", load_le<uint32_t>(p));
    // These two single bytes are read directly with no endian conversion.
    json.field("frame_rate", p[4]);
    json.field("frame_size", p[5]);
    json.field("state_id", load_le<uint16_t>(p + 6));
    json.field("speed", load_le<int32_t>(p + 8));
    json.field("accel", load_le<int32_t>(p + 12));
    json.field("frame_start", load_le<uint16_t>(range));
    json.field("frame_end", load_le<uint16_t>(range + 2));
    json.field("next_animation", load_le<uint16_t>(range + 4));
    json.field("next_frame", load_le<uint16_t>(range + 6));
    json.field("num_state_changes", load_le<uint16_t>(range + 8));
    json.field("state_change_offset", load_le<uint16_t>(range + 10));
    json.field("num_anim_commands", load_le<uint16_t>(range + 12));
    json.field("anim_command", load_le<uint16_t>(range + 14));
    json.end_object();
}

}  // namespace

void write_moveables(JsonWriter& json, const Ttrlevel& level) {
    json.key("moveables");
    json.begin_array();
    if (level.game_version == kTR5) {
        for (size_t i = 0; i < stored_count(level.num_moveables, level.moveables5); ++i)
            write_moveable(json, level.moveables5[i].data());
    } else {
        for (size_t i = 0; i < stored_count(level.num_moveables, level.moveables); ++i)
            write_moveable(json, level.moveables[i].data());
    }
    json.end_array();
}

void write_animations(JsonWriter& json, const Ttrlevel& level) {
    json.key("animations");
    json.begin_array();
    // Versions at or above kTR4 read animations4 with the lateral layout; lower versions read
    // animations with the range at 16.
    if (level.game_version >= kTR4) {
        for (size_t i = 0; i < stored_count(level.num_animations, level.animations4); ++i)
            write_animation(json, level.animations4[i].data(), true);
    } else {
        for (size_t i = 0; i < stored_count(level.num_animations, level.animations); ++i)
            write_animation(json, level.animations[i].data(), false);
    }
    json.end_array();
}

}  // namespace rw::info
