/*
 * Turns a room's ornaments into room statics of the built level. build_room_statics walks the
 * room's ornaments, looks up each one's static mesh id and hands a placement to place_room_static.
 * place_room_static works out the world position, rotation and light, then writes the record in
 * the layout of the level's game version. The caller logs each placement that fails.
 */
#include "builder/room_statics.h"

#include <string>

#include "builder/game_units.h"
#include "levelfile/colour15.h"

namespace rw {

bool place_room_static(Ttrlevel& level, int n, const StaticPlacement& p) {
    // n counts rooms from 1.
    troom& room = level.rooms[static_cast<size_t>(n - 1)];
    const tr_sector* sector = room.sector_at(p.column, p.row);
    // Any rejection, including a full static table, reaches the caller's log as an ornament
    // standing outside the room.
    if (sector == nullptr || p.column < 1 || room.num_room_statics >= kRoomMaxStatics) return false;

    int64_t red = p.red, green = p.green, blue = p.blue;
    // A negative red means no colour was given, so all three channels take the room's ambient[1].
    if (red < 0) red = green = blue = room.ambient[1];
    // Sector centre in 64 bits: column 3 gives room.x + 2*kBlock + kBlock/2.
    int64_t x = int64_t{room.x} + int64_t{p.column - 1} * kBlock + kBlock / 2;
    int64_t z = int64_t{room.z} + int64_t{p.row - 1} * kBlock + kBlock / 2;
    // Alignments 1 to 4 push the point half a block onto an edge (1 +z, 2 -z, 3 -x, 4 +x); other
    // values keep the centre.
    switch (p.alignment) {
        case 1:
            z += kBlock / 2;
            break;
        case 2:
            z -= kBlock / 2;
            break;
        case 3:
            x -= kBlock / 2;
            break;
        case 4:
            x += kBlock / 2;
            break;
        default:
            break;
    }
    // Below, rotation 2 gives 64 << 8 = 0x4000, and rotation 8 gives 256 & 0xFF = 0, a full turn.
    const int64_t y = (int64_t{sector->floor} - p.height) * kClick;
    // Only the low bits of the stored eighths count: a whole turn is 256 of the game's units.
    const auto rotation = static_cast<uint16_t>((int64_t{p.rotation} * 32 & 0xFF) << 8);

    // Slot k is the first free one; the count grows before the record is written.
    const auto k = static_cast<size_t>(room.num_room_statics++);
    // Versions up to kTUB use the older record with a single intensity, red * 256.
    if (level.game_version <= kTUB) {
        tr_room_static1& st = room.room_statics1[k];
        st = {low32(x), low32(y), low32(z), rotation, static_cast<uint16_t>(red * 256), p.mesh_id};
    } else {
        // An ornament's colour is stored blue first: blue in the top field, red in the bottom.
        const uint16_t intensity1 = level.game_version == kTR2 ? static_cast<uint16_t>(red * 256)
                                                               : colour15(blue, green, red);
        // TR5 stores 1 as the second intensity; other versions repeat the first.
        const uint16_t intensity2 = level.game_version == kTR5 ? 1 : intensity1;
        room.room_statics[k] = {low32(x),   low32(y),   low32(z), rotation,
                                intensity1, intensity2, p.mesh_id};
    }
    return true;
}

void build_room_statics(Ttrlevel& level, const Room& room, int n, LogSink* log) {
    // Ornaments are numbered from 1 in the log, and at most kMaxOrnaments are read.
    for (int k = 1; k <= room.ornament_count && k <= kMaxOrnaments; ++k) {
        const Ornament& o = room.ornaments[static_cast<size_t>(k - 1)];
        // A mesh index outside the level's static meshes ends the whole loop, so later ornaments
        // are neither placed nor logged.
        if (o.mesh < 0 || o.mesh >= level.num_static_meshes) return;
        const StaticPlacement p{
            o.column,   o.row,
            o.lift,     static_cast<uint16_t>(level.static_meshes[static_cast<size_t>(o.mesh)].id),
            o.rotation, o.alignment,
            o.red,      o.green,
            o.blue};
        if (!place_room_static(level, n, p) && log != nullptr) {
            log->add_line("Room " + std::to_string(n) + ": ornament " + std::to_string(k) +
                          " stands outside the room and was left out");
        }
    }
}

}  // namespace rw
