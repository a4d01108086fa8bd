/*
 * Carries out the script's one-line commands against a loaded level. Each command checks its
 * argument count, resolves the room and sector through locate_sector, and then either adds a
 * record (an item, a camera or a static mesh) or inserts floor-data words into a sector. Every
 * floor-data write goes through insert_floor_data, which turns the result of scp_insert_floor_data
 * into a ScriptFault. The record layouts and intensity fields depend on level.game_version, so the
 * same arguments give different stored values for different game codes. Success is
 * ScriptFault::kNone.
 */
#include "script/script_commands.h"

#include "script/floor_data.h"

namespace rw {

namespace {

// The end bit is combined with the function code, so this single word is a complete, terminated
// entry.
constexpr uint16_t kDeathEntry = kFloorDataEndBit | kFunctionDeath;
constexpr uint16_t kMonkeyEntry = kFloorDataEndBit | kFunctionMonkey;

// A 15-bit colour of three 5-bit shades; larger shades spill as the stored word does.
uint16_t colour15(int32_t shade1, int32_t shade2, int32_t shade3) {
    // The sum is taken in 64 bits so large or negative shades cannot overflow before the cast to
    // 16 bits. For example, (16, 16, 16) gives 16*1024 + 16*32 + 16 = 16912.
    return static_cast<uint16_t>(int64_t{shade3} * 1024 + int64_t{shade2} * 32 + shade1);
}

// The shift is done unsigned, so negative values shift in a defined way. Only the low byte of
// value survives in the high byte of the result: 16 gives 0x1000, and 0x1FF gives 0xFF00.
uint16_t times256(int32_t value) {
    return static_cast<uint16_t>(static_cast<uint32_t>(value) << 8);
}

// The second byte of the room's ambient value, the default shade of items and meshes.
int32_t ambient_shade(const troom& room) {
    return room.ambient[1];
}

// The word is stored little-endian into two bytes, which are inserted as one entry. The fault
// comes from insert_floor_data.
ScriptFault insert_word(Ttrlevel& level, const SectorRef& at, uint16_t word) {
    uint8_t bytes[2];
    store_le(bytes, word);
    return insert_floor_data(level, at, bytes, 2);
}

// Raises the camera count by one and fills the last camera record with the point. room_field and
// flags are cut to 16 bits.
void append_camera(Ttrlevel& level, WorldPoint p, int32_t room_field, int32_t flags) {
    level.set_num_cameras(level.num_cameras + 1);
    level.cameras.back() =
        tr_camera{p.x, p.y, p.z, static_cast<int16_t>(room_field), static_cast<uint16_t>(flags)};
}

}  // namespace

// The return after the switch covers any InsertResult value outside the three enumerators handled
// here.
ScriptFault insert_floor_data(Ttrlevel& level, const SectorRef& at, const uint8_t* bytes,
                              int32_t length) {
    switch (scp_insert_floor_data(level, at.room_number, at.x, at.z, bytes, length)) {
        case InsertResult::kDone:
            return ScriptFault::kNone;
        case InsertResult::kNoSuchSector:
            return ScriptFault::kSectorOutOfRange;
        case InsertResult::kFloorDataFull:
            return ScriptFault::kFloorDataFull;
    }
    return ScriptFault::kFloorDataFull;
}

ScriptFault put_item(Ttrlevel& level, ScriptArgs a) {
    // The first three arguments locate the sector. a[3] and a[6] give the point, a[4] the object,
    // a[5] the angle, a[7] the flags, a[8] the copy count, a[9] to a[11] the shades and a[12] the
    // OCB.
    if (a.size() < 7) return ScriptFault::kNotEnoughParameters;
    SectorRef at;
    if (const auto f = locate_sector(level, a[0], a[1], a[2], at); f != ScriptFault::kNone)
        return f;
    // With fewer than one copy, the command succeeds without writing anything. The limit check is
    // done in 64 bits, so a huge copy count cannot wrap past kMaxItems.
    const int32_t copies = arg_or(a, 8, 1);
    if (copies < 1) return ScriptFault::kNone;
    if (int64_t{level.num_items} + copies > kMaxItems) return ScriptFault::kTooManyItems;

    // The shades stay 16 unless more than eight arguments are given. In that case a missing a[9]
    // falls back to the room's ambient shade, and each later shade falls back to the one before
    // it: with a[9]=20 and nothing after it, all three shades are 20.
    int32_t shade1 = 16, shade2 = 16, shade3 = 16;
    if (a.size() > 8) {
        shade1 = arg_or(a, 9, ambient_shade(*at.room));
        shade2 = arg_or(a, 10, shade1);
        shade3 = arg_or(a, 11, shade2);
    }
    const WorldPoint p = sector_point(at, a[3], a[6]);
    const auto object_id = static_cast<int16_t>(a[4]);
    const auto room = static_cast<int16_t>(at.room_number - 1);
    const uint16_t angle = script_angle(a[5]);
    // a[7] goes into the high byte, so 31 becomes 0x1F00.
    const uint16_t flags = times256(arg_or(a, 7, 0));

    // Every copy gets identical fields, so the copies stack at the same point.
    const int32_t first = level.num_items;
    level.set_num_items(first + copies);
    for (int32_t i = first; i < level.num_items; ++i) {
        const auto k = static_cast<size_t>(i);
        if (level.game_version <= kTUB) {
            // The older record holds shade1 in its high byte and 0xFF in its low byte: a shade of
            // 16 gives 0x10FF.
            const auto intensity = static_cast<int16_t>(times256(shade1) | 0xFF);
            level.items1[k] = tr_item1{object_id, room, p.x, p.y, p.z, angle, intensity, flags};
            continue;
        }
        // These are the defaults for codes above kTUB. kTR3 replaces both with the packed colour.
        // kTR4 and later keep intensity1 and store a[12] as the second field. Codes between kTUB
        // and kTR3 keep both defaults.
        auto intensity1 = static_cast<int16_t>(0xFF00 | (shade1 & 0xFF));
        auto intensity2 = static_cast<int16_t>(0xFF0F);
        if (level.game_version == kTR3) {
            intensity1 = intensity2 = static_cast<int16_t>(colour15(shade1, shade2, shade3));
        } else if (level.game_version >= kTR4) {
            intensity2 = static_cast<int16_t>(arg_or(a, 12, 0));  // OCB
        }
        level.items[k] =
            tr_item{object_id, room, p.x, p.y, p.z, angle, intensity1, intensity2, flags};
    }
    return ScriptFault::kNone;
}

ScriptFault kill_lara(Ttrlevel& level, ScriptArgs a) {
    if (a.size() < 3) return ScriptFault::kNotEnoughParameters;
    SectorRef at;
    if (const auto f = locate_sector(level, a[0], a[1], a[2], at); f != ScriptFault::kNone)
        return f;
    return insert_word(level, at, kDeathEntry);
}

ScriptFault add_camera(Ttrlevel& level, ScriptArgs a) {
    if (a.size() < 4) return ScriptFault::kNotEnoughParameters;
    SectorRef at;
    if (const auto f = locate_sector(level, a[0], a[1], a[2], at); f != ScriptFault::kNone)
        return f;
    // The camera's room field is the zero-based room number, because scripts count rooms from 1.
    append_camera(level, sector_point(at, a[3]), at.room_number - 1, arg_or(a, 4, 0));
    return ScriptFault::kNone;
}

// An underwater current is stored as a camera whose room field holds its force.
ScriptFault add_sink(Ttrlevel& level, ScriptArgs a) {
    if (a.size() < 5) return ScriptFault::kNotEnoughParameters;
    SectorRef at;
    if (const auto f = locate_sector(level, a[0], a[1], a[2], at); f != ScriptFault::kNone)
        return f;
    // Unlike add_camera, the room field gets a[4] unchanged, not a room number.
    append_camera(level, sector_point(at, a[3]), a[4], arg_or(a, 5, 0));
    return ScriptFault::kNone;
}

ScriptFault put_alternate(Ttrlevel& level, ScriptArgs a) {
    // Both rooms must resolve before either one changes, so a bad number leaves both untouched.
    // Each room stores the other's zero-based number. Naming the same room twice links it to
    // itself.
    if (a.size() < 2) return ScriptFault::kNotEnoughParameters;
    troom* room = script_room(level, a[0]);
    troom* alternate = script_room(level, a[1]);
    if (room == nullptr || alternate == nullptr) return ScriptFault::kRoomOutOfRange;
    room->alternate_room = static_cast<int16_t>(a[1] - 1);
    alternate->alternate_room = static_cast<int16_t>(a[0] - 1);
    return ScriptFault::kNone;
}

ScriptFault put_static_mesh(Ttrlevel& level, ScriptArgs a) {
    if (a.size() < 6) return ScriptFault::kNotEnoughParameters;
    SectorRef at;
    if (const auto f = locate_sector(level, a[0], a[1], a[2], at); f != ScriptFault::kNone)
        return f;
    troom& room = *at.room;
    // The limit is checked before num_room_statics is raised. The new slot k is the old count.
    if (room.num_room_statics >= kRoomMaxStatics) return ScriptFault::kTooManyStaticMeshes;

    // a[7] to a[9] are the shades, each falling back as in put_item. a[6] is the height argument
    // for the point and defaults to 0.
    const int32_t shade1 = arg_or(a, 7, ambient_shade(room));
    const int32_t shade2 = arg_or(a, 8, shade1);
    const int32_t shade3 = arg_or(a, 9, shade2);
    const WorldPoint p = sector_point(at, a[3], arg_or(a, 6, 0));
    const uint16_t rotation = script_angle(a[5]);
    const auto mesh_id = static_cast<uint16_t>(a[4]);
    const auto k = static_cast<size_t>(room.num_room_statics++);
    if (level.game_version <= kTUB) {
        room.room_statics1[k] = tr_room_static1{p.x, p.y, p.z, rotation, times256(shade1), mesh_id};
        return ScriptFault::kNone;
    }
    // A .tr2 level keeps a grey level; every later code, the .trg one included, a colour.
    const bool grey = level.game_version == kTR2;
    // A shade of 16 gives 0x1000 on kTR2 and 16912 on kTR3 and later. kTR5 always stores 1 as the
    // second intensity.
    const uint16_t intensity1 = grey ? times256(shade1) : colour15(shade1, shade2, shade3);
    const uint16_t intensity2 = level.game_version == kTR5 ? 1 : intensity1;
    room.room_statics[k] = tr_room_static{p.x, p.y, p.z, rotation, intensity1, intensity2, mesh_id};
    return ScriptFault::kNone;
}

ScriptFault climb_wall(Ttrlevel& level, ScriptArgs a) {
    // a[3] is a bitmask. Bit 0 is the sector at z-1, bit 1 the one at x-1, bit 2 the one at z+1
    // and bit 3 the one at x+1. The first pass locates every flagged neighbour, so a neighbour off
    // the room is refused before anything is written. The second pass does the inserting.
    if (a.size() < 4) return ScriptFault::kNotEnoughParameters;
    SectorRef at;
    if (const auto f = locate_sector(level, a[0], a[1], a[2], at); f != ScriptFault::kNone)
        return f;
    // Each direction bit marks the wall in the neighbouring sector that faces it.
    struct Side {
        int32_t dx, dz;
        uint16_t entry;
    };
    static constexpr Side kSides[] = {
        {0, -1, 0x8106}, {-1, 0, 0x8206}, {0, 1, 0x8406}, {1, 0, 0x8806}};
    SectorRef neighbours[4];
    for (int bit = 0; bit < 4; ++bit) {
        if ((a[3] & (1 << bit)) == 0) continue;
        const int32_t x = at.x + kSides[bit].dx;
        if (x < 1) return ScriptFault::kSectorOutOfRange;  // column 0 would mean column 1
        if (const auto f =
                locate_sector(level, at.room_number, x, at.z + kSides[bit].dz, neighbours[bit]);
            f != ScriptFault::kNone)
            return f;
    }
    for (int bit = 0; bit < 4; ++bit) {
        if ((a[3] & (1 << bit)) == 0) continue;
        if (const auto f = insert_word(level, neighbours[bit], kSides[bit].entry);
            f != ScriptFault::kNone)
            return f;
    }
    return ScriptFault::kNone;
}

ScriptFault monkey_swing(Ttrlevel& level, ScriptArgs a) {
    if (a.size() < 3) return ScriptFault::kNotEnoughParameters;
    // For codes before kTR3, the command reports success without touching the level, but only
    // after the argument count has been checked.
    if (level.game_version < kTR3) return ScriptFault::kNone;  // no monkey swings before TR3
    SectorRef at;
    if (const auto f = locate_sector(level, a[0], a[1], a[2], at); f != ScriptFault::kNone)
        return f;
    return insert_word(level, at, kMonkeyEntry);
}

}  // namespace rw
