/*
 * Serialises a parsed level into JSON through a JsonWriter, one key per record table.
 * write_room_details emits one room's sectors, portals, lights and static meshes, and
 * write_level_details emits the level-wide tables in a fixed order, handing moveables and
 * animations to model_details. The game version picks the record layout: up to kTUB the TR1
 * records are read, and later versions read their own. Room counts are clamped to their fixed
 * array capacity before indexing, while level counts bound their loops directly.
 */
#include "level_details.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "model_details.h"

namespace rw::info {

namespace {

// Fields of the packed TR1 records are misaligned, so they are handed over by value.
auto field_writer(JsonWriter& json) {
    // The writer is captured by reference, so the returned callable must not outlive it; every put
    // call from one helper writes to the same writer.
    return [&json](const char* name, auto value) { json.field(name, value); };
}

// Writes a named array holding every element of any iterable, each passed to json.value with its
// own element type.
template <class Array>
void write_numbers(JsonWriter& json, const char* name, const Array& numbers) {
    json.key(name);
    json.begin_array(true);
    for (auto n : numbers)
        json.value(n);
    json.end_array();
}

// Records whose fields the system carries without reading them, as hexadecimal bytes.
template <size_t N>
std::string hex(const std::array<uint8_t, N>& bytes) {
    // Each byte becomes two lowercase digits, high nibble first: 0xa7 gives "a7", so an N-byte
    // record yields 2N characters.
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// Columns run outer and rows inner, both from 1 up to the room's sector counts. A null sector
// skips its cell, so the array may hold fewer than num_x_sectors × num_z_sectors entries, and each
// entry carries its own column and row.
void write_sectors(JsonWriter& json, const troom& room) {
    json.key("sectors");
    json.begin_array();
    for (int x = 1; x <= room.num_x_sectors; ++x) {
        for (int z = 1; z <= room.num_z_sectors; ++z) {
            const tr_sector* s = room.sector_at(x, z);
            if (s == nullptr) continue;
            json.begin_object(true);
            json.field("column", x);
            json.field("row", z);
            json.field("fd_index", s->fd_index);
            json.field("box_index", s->box_index);
            json.field("pit_room", s->pit_room);
            json.field("floor", s->floor);
            json.field("sky_room", s->sky_room);
            json.field("ceiling", s->ceiling);
            json.end_object();
        }
    }
    json.end_array();
}

void write_portals(JsonWriter& json, const troom& room) {
    json.key("portals");
    json.begin_array();
    // The count is clamped to kRoomMaxPortals, so a stored count larger than the portal array is
    // cut to the array's size.
    const int count = std::min<int>(room.num_portals, kRoomMaxPortals);
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        const tr_portal& p = room.portals[i];
        json.begin_object(true);
        json.field("adjoining_room", p.adjoining_room);
        write_numbers(json, "normal", p.normal);
        json.key("vertices");
        json.begin_array(true);
        // Each vertex becomes its own nested array of int16 coordinates, inside the portal's
        // vertices array.
        for (const auto& v : p.vertices) {
            json.begin_array(true);
            for (int16_t c : v)
                json.value(c);
            json.end_array();
        }
        json.end_array();
        json.end_object();
    }
    json.end_array();
}

// The version picks the layout. Up to kTUB reads lights1, exactly kTR3 reinterprets the lights
// slot as a coloured tr3_light, other versions below kTR3 read tr_light, kTR4 dumps lights4 as
// hex, and every other version dumps light5 as hex.
void write_light(JsonWriter& json, const troom& room, size_t i, int32_t v) {
    const auto put = field_writer(json);
    if (v <= kTUB) {
        const tr_light1& l = room.lights1[i];
        put("x", l.x);
        put("y", l.y);
        put("z", l.z);
        put("intensity", l.intensity);
        put("fade", l.fade);
    } else if (v == kTR3) {
        tr3_light l;  // the same bytes, read as a coloured light
        // Copying sizeof l bytes from the same slot reads it as another type without casting a
        // pointer, so tr3_light must not be larger than an element of lights.
        std::memcpy(&l, &room.lights[i], sizeof l);
        put("x", l.x);
        put("y", l.y);
        put("z", l.z);
        put("red", l.red);
        put("green", l.green);
        put("blue", l.blue);
        put("intensity", l.intensity);
        put("fade", l.fade);
    } else if (v < kTR3) {
        const tr_light& l = room.lights[i];
        put("x", l.x);
        put("y", l.y);
        put("z", l.z);
        put("intensity1", l.intensity1);
        put("intensity2", l.intensity2);
        put("fade1", l.fade1);
        put("fade2", l.fade2);
    } else if (v == kTR4) {
        put("bytes", hex(room.lights4[i]));
    } else {
        put("bytes", hex(room.light5[i]));
    }
}

void write_lights(JsonWriter& json, const troom& room, int32_t v) {
    json.key("lights");
    json.begin_array();
    // Clamped to kRoomMaxLights as portals are; the same index i is used in whichever light array
    // write_light chooses.
    const int count = std::min<int>(room.num_lights, kRoomMaxLights);
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        json.begin_object(true);
        write_light(json, room, i, v);
        json.end_object();
    }
    json.end_array();
}

void write_room_statics(JsonWriter& json, const troom& room, int32_t v) {
    json.key("room_statics");
    json.begin_array();
    const auto put = field_writer(json);
    // Clamped to kRoomMaxStatics, so i stays within both room_statics1 and room_statics as long as
    // each holds that many.
    const int count = std::min<int>(room.num_room_statics, kRoomMaxStatics);
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        json.begin_object(true);
        // TR1-era statics carry one intensity; later ones carry two, written as intensity1 and
        // intensity2.
        if (v <= kTUB) {
            const tr_room_static1& s = room.room_statics1[i];
            put("x", s.x);
            put("y", s.y);
            put("z", s.z);
            put("rotation", s.rotation);
            put("intensity", s.intensity);
            put("mesh_id", s.mesh_id);
        } else {
            const tr_room_static& s = room.room_statics[i];
            put("x", s.x);
            put("y", s.y);
            put("z", s.z);
            put("rotation", s.rotation);
            put("intensity1", s.intensity1);
            put("intensity2", s.intensity2);
            put("mesh_id", s.mesh_id);
        }
        json.end_object();
    }
    json.end_array();
}

void write_items(JsonWriter& json, const Ttrlevel& level) {
    json.key("items");
    json.begin_array();
    const auto put = field_writer(json);
    // num_items bounds the loop with no clamp, so it must not exceed the length of items1 or
    // items, whichever the version selects.
    for (size_t i = 0; i < static_cast<size_t>(level.num_items); ++i) {
        json.begin_object(true);
        // The version is checked per item; it is the same for every item, so all entries share one
        // layout.
        if (level.game_version <= kTUB) {
            const tr_item1& item = level.items1[i];
            put("object_id", item.object_id);
            put("room", item.room);
            put("x", item.x);
            put("y", item.y);
            put("z", item.z);
            put("angle", item.angle);
            put("intensity", item.intensity);
            put("flags", item.flags);
        } else {
            const tr_item& item = level.items[i];
            put("object_id", item.object_id);
            put("room", item.room);
            put("x", item.x);
            put("y", item.y);
            put("z", item.z);
            put("angle", item.angle);
            put("intensity1", item.intensity1);
            put("intensity2", item.intensity2);
            put("flags", item.flags);
        }
        json.end_object();
    }
    json.end_array();
}

void write_cameras(JsonWriter& json, const Ttrlevel& level) {
    json.key("cameras");
    json.begin_array();
    // Cameras are iterated as a container, so every stored camera is written and no count field is
    // consulted.
    for (const tr_camera& camera : level.cameras) {
        json.begin_object(true);
        json.field("x", camera.x);
        json.field("y", camera.y);
        json.field("z", camera.z);
        json.field("room", camera.room);
        json.field("flags", camera.flags);
        json.end_object();
    }
    json.end_array();
}

// One template serves both the TR1 and the later box records, reading only the six named fields,
// with z bounds before x bounds.
template <class Box>
void write_box(JsonWriter& json, const Box& box) {
    const auto put = field_writer(json);
    json.begin_object(true);
    put("z_min", box.z_min);
    put("z_max", box.z_max);
    put("x_min", box.x_min);
    put("x_max", box.x_max);
    put("true_floor", box.true_floor);
    put("overlap_index", box.overlap_index);
    json.end_object();
}

void write_boxes(JsonWriter& json, const Ttrlevel& level) {
    json.key("boxes");
    json.begin_array();
    // As with items, num_boxes bounds the loop directly and must fit within boxes1 or boxes.
    for (size_t i = 0; i < static_cast<size_t>(level.num_boxes); ++i) {
        if (level.game_version <= kTUB) {
            write_box(json, level.boxes1[i]);
        } else {
            write_box(json, level.boxes[i]);
        }
    }
    json.end_array();
}

void write_zones(JsonWriter& json, const Ttrlevel& level) {
    static const char* const names[kZoneArrayCount] = {"ground1",
                                                       "ground2",
                                                       "ground3",
                                                       "ground4",
                                                       "fly",
                                                       "ground1_alternate",
                                                       "ground2_alternate",
                                                       "ground3_alternate",
                                                       "ground4_alternate",
                                                       "fly_alternate"};
    // The Tomb Raider games store only the first two ground zones and the fly zone of each half.
    const bool tr1 = level.game_version <= kTUB;
    json.key("zones");
    json.begin_object();
    for (int z = 0; z < kZoneArrayCount; ++z) {
        // Indices 0–4 form one half and 5–9 the alternate half, so z % 5 is the place within a
        // half. For TR1, z = 2, 3, 7 and 8 (ground3 and ground4 of each half) are skipped, leaving
        // six arrays; other versions write all ten.
        const bool stored = !tr1 || (z % 5 != 2 && z % 5 != 3);
        if (stored) write_numbers(json, names[z], level.zones[static_cast<size_t>(z)]);
    }
    json.end_object();
}

}  // namespace

// Only keys and values are written here, so the caller must already have an object open. The
// version is passed in because the room record does not carry it.
void write_room_details(JsonWriter& json, const troom& room, int32_t game_version) {
    write_sectors(json, room);
    write_portals(json, room);
    write_lights(json, room, game_version);
    write_room_statics(json, room, game_version);
}

// Keys come out in this fixed order into the caller's open object; moveables and animations are
// written by model_details.
void write_level_details(JsonWriter& json, const Ttrlevel& level) {
    write_numbers(json, "floor_data", level.floor_data);
    write_items(json, level);
    write_moveables(json, level);
    write_animations(json, level);
    write_cameras(json, level);
    write_boxes(json, level);
    write_numbers(json, "overlaps", level.overlaps);
    write_zones(json, level);
}

}  // namespace rw::info
