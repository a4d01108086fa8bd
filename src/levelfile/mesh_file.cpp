/*
 * Reads mesh files, which hold geometry for each room and optionally zone arrays, into a level
 * that is already loaded. scan_mesh_file walks the image with a bounds-checked Cursor and records
 * each room block's offset and counts in a MeshFileLayout. It refuses a file that ends too early
 * or has counts beyond a room's capacity, and it takes its record sizes from the level's game
 * version. import_checked_image checks the file's version byte against the level before that scan,
 * then copies each block's records into the matching room and the zone entries into the level.
 * import_mesh_image and import_mesh_file wrap it and turn allocation failures into a refusal.
 */
#include "levelfile/mesh_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <stdexcept>

#include "levelfile/colour15.h"
#include "levelfile/little_endian.h"
#include "levelfile/troom.h"
#include "levelfile/zfile.h"

namespace rw {

namespace {

// Zone arrays of the normal state, in the order mesh files store them.
constexpr std::array<int, 3> kClassicZones = {kZoneGround1, kZoneGround2, kZoneFly};
constexpr std::array<int, 5> kLaterZones = {kZoneGround1, kZoneGround2, kZoneGround3, kZoneGround4,
                                            kZoneFly};

// A bounded cursor over the file image: every read checks what remains.
class Cursor {
  public:
    Cursor(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    size_t position() const { return at_; }
    size_t remaining() const { return size_ - at_; }
    // skip and read leave the position unchanged when too few bytes remain, so a chain of reads
    // stops cleanly at the first one that fails.
    bool skip(size_t n) {
        if (n > remaining()) return false;
        at_ += n;
        return true;
    }
    template <class T>
    bool read(T& value) {
        if (sizeof(T) > remaining()) return false;
        value = load_le<T>(data_ + at_);
        at_ += sizeof(T);
        return true;
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// TR1 and TUB files are accepted for each other, and the result is then the level's version. Any
// other pair must match exactly, and a mismatch comes back as the file's version.
int32_t accepted_version(uint8_t file_version, int32_t level_version) {
    // The two first games read each other's files.
    if (file_version == kTR1 && level_version == kTUB) return kTUB;
    if (file_version == kTUB && level_version == kTR1) return kTR1;
    return file_version;
}

// The first byte must equal the magic's length, and the magic's bytes must follow it.
bool has_mesh_magic(const uint8_t* data, size_t size) {
    return size >= 1 + kMeshFileMagic.size() && data[0] == kMeshFileMagic.size() &&
           std::memcmp(data + 1, kMeshFileMagic.data(), kMeshFileMagic.size()) == 0;
}

// Keeps whatever the scan has gathered so far, such as the rooms already read, and adds the result
// and the reason.
MeshFileLayout refuse(MeshFileLayout layout, MeshFileResult result, std::string fault) {
    layout.result = result;
    layout.fault = std::move(fault);
    return layout;
}

// Rooms are numbered from 1 in the message, so index 2 reads as room 3.
std::string over(size_t room, const char* what, int count, int capacity) {
    return "room " + std::to_string(room + 1) + " holds " + std::to_string(count) + " " + what +
           "; a room holds at most " + std::to_string(capacity);
}

// A float position as the game's 16-bit coordinate, the fraction dropped; values that no
// coordinate can hold wrap as the stored 16 bits would.
int16_t coordinate(float v) {
    // A non-finite value has no coordinate and gives 0.
    if (!std::isfinite(v)) return 0;
    // Clamping first keeps the conversion to int64 defined. The cast then truncates toward zero
    // and only the low 16 bits stay, so 70000.7 becomes 4464 and -1.5 becomes -1.
    const double clamped = std::clamp(static_cast<double>(v), -1e12, 1e12);
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<int64_t>(clamped) & 0xFFFF));
}

// The light byte (0 brightest, 31 darkest) that the TR5 layer turns back into this grey.
uint8_t light_of_colour(uint8_t red, uint8_t green, uint8_t blue) {
    // Brighter greys give smaller bytes: a mean of 255 gives 0, a mean of 0 gives 31, and (200,
    // 100, 0) has mean 100, giving 31 - 12 = 19.
    const int mean = (red + green + blue) / 3;
    return static_cast<uint8_t>(std::clamp(31 - mean / 8, 0, 31));
}

void copy_records(void* destination, const uint8_t* source, size_t count, size_t size) {
    if (count > 0) std::memcpy(destination, source, count * size);
}

// The TR5 records imported into a code-7 room, turned into the older forms that the TR5 layer
// step rebuilds them from.
void derive_older_forms(troom& room) {
    // Each vertex's float position becomes a 16-bit coordinate in both older tables. Its colour
    // becomes the light byte in the high byte of vertices' lighting, and the 15-bit colour in
    // vertices2's lighting2.
    for (size_t i = 0; i < room.num_vertices; ++i) {
        const tr5_vertex& v5 = room.vertices5[i];
        tr_vertex& v = room.vertices[i];
        tr_vertex2& v2 = room.vertices2[i];
        v.x = v2.x = coordinate(v5.x);
        v.y = v2.y = coordinate(v5.y);
        v.z = v2.z = coordinate(v5.z);
        const uint8_t light = light_of_colour(v5.red, v5.green, v5.blue);
        v.lighting =
            static_cast<int16_t>((static_cast<uint16_t>(v.lighting) & 0x00FF) | light << 8);
        v2.lighting2 = colour15_of_channels(v5.red, v5.green, v5.blue);
    }
    for (size_t i = 0; i < room.num_rectangles; ++i)
        room.rectangles[i] = {room.rectangles5[i].vertices, room.rectangles5[i].texture};
    for (size_t i = 0; i < room.num_triangles; ++i)
        room.triangles[i] = {room.triangles5[i].vertices, room.triangles5[i].texture};
    // The grey of these bytes becomes the second ambient byte.
    uint8_t colour[4];  // blue, green, red, 0
    store_le<uint32_t>(colour, room.tr5_room_colour);
    room.ambient[1] = light_of_colour(colour[2], colour[1], colour[0]);
}

// block.offset points at the room's vertex count. Each table starts two bytes past its count, and
// the pointer then passes the records and the next count. The version picks the destination:
// vertices up to TUB, vertices2 up to TR4, and otherwise vertices5, with TR5 also using
// rectangles5 and triangles5. Only rooms whose counts scan_mesh_file checked against capacity
// reach this step.
void import_room(troom& room, const uint8_t* data, const MeshFileRoom& block, int32_t version,
                 const MeshRecordSizes& sizes) {
    const uint8_t* at = data + block.offset + 2;
    room.num_vertices = block.num_vertices;
    void* vertices = version <= kTUB   ? static_cast<void*>(room.vertices.data())
                     : version <= kTR4 ? static_cast<void*>(room.vertices2.data())
                                       : static_cast<void*>(room.vertices5.data());
    copy_records(vertices, at, block.num_vertices, static_cast<size_t>(sizes.vertex));
    at += size_t{block.num_vertices} * static_cast<size_t>(sizes.vertex) + 2;
    room.num_rectangles = block.num_rectangles;
    copy_records(version == kTR5 ? static_cast<void*>(room.rectangles5.data())
                                 : static_cast<void*>(room.rectangles.data()),
                 at, block.num_rectangles, static_cast<size_t>(sizes.rectangle));
    at += size_t{block.num_rectangles} * static_cast<size_t>(sizes.rectangle) + 2;
    room.num_triangles = block.num_triangles;
    copy_records(version == kTR5 ? static_cast<void*>(room.triangles5.data())
                                 : static_cast<void*>(room.triangles.data()),
                 at, block.num_triangles, static_cast<size_t>(sizes.triangle));
    // The block's light values replace the leading bytes of the room colour and the rest is kept;
    // the older forms are then derived from the new records.
    if (version == kTR5) {
        uint8_t colour[4];
        store_le<uint32_t>(colour, room.tr5_room_colour);
        std::copy(block.light.begin(), block.light.end(), colour);
        room.tr5_room_colour = load_le<uint32_t>(colour);
        derive_older_forms(room);
    } else {
        // Older versions take the light values as the room's ambient bytes.
        std::copy(block.light.begin(), block.light.end(), room.ambient.begin());
    }
}

}  // namespace

// Record sizes in bytes for vertex, rectangle and triangle in each range of versions.
MeshRecordSizes mesh_record_sizes(int32_t game_version) {
    if (game_version <= kTUB) return {8, 10, 8};
    if (game_version <= kTR4) return {12, 10, 8};
    return {28, 12, 10};
}

// The image holds the magic, a version code and a room count. Each room then gives its counts,
// each followed by its records, and then three light values. If bytes remain after the rooms, a
// zone count and the zone arrays follow. Rooms past rooms_to_fit are still walked, to find where
// the zones start, but their counts are not checked.
MeshFileLayout scan_mesh_file(const uint8_t* data, size_t size, int32_t game_version,
                              int32_t rooms_to_fit) {
    MeshFileLayout layout;
    Cursor in(data, size);
    if (!has_mesh_magic(data, size)) {
        return refuse(std::move(layout), kMeshNotAMeshFile, "not a mesh file");
    }
    in.skip(1 + kMeshFileMagic.size());
    if (!in.read(layout.version_code) || !in.read(layout.room_count)) {
        return refuse(std::move(layout), kMeshRefused, "the file ends inside its header");
    }
    const MeshRecordSizes sizes = mesh_record_sizes(game_version);
    for (size_t n = 0; n < layout.room_count; ++n) {
        MeshFileRoom room;
        room.offset = in.position();
        const bool whole =
            in.read(room.num_vertices) &&
            in.skip(size_t{room.num_vertices} * static_cast<size_t>(sizes.vertex)) &&
            in.read(room.num_rectangles) &&
            in.skip(size_t{room.num_rectangles} * static_cast<size_t>(sizes.rectangle)) &&
            in.read(room.num_triangles) &&
            in.skip(size_t{room.num_triangles} * static_cast<size_t>(sizes.triangle)) &&
            in.read(room.light[0]) && in.read(room.light[1]) && in.read(room.light[2]);
        if (!whole) {
            return refuse(std::move(layout), kMeshRefused,
                          "the file ends inside room " + std::to_string(n + 1));
        }
        layout.rooms.push_back(room);
        if (static_cast<int64_t>(n) >= rooms_to_fit) continue;
        if (room.num_vertices > kRoomMaxVertices) {
            return refuse(std::move(layout), kMeshRefused,
                          over(n, "vertices", room.num_vertices, kRoomMaxVertices));
        }
        if (room.num_rectangles > kRoomMaxRectangles) {
            return refuse(std::move(layout), kMeshRefused,
                          over(n, "rectangles", room.num_rectangles, kRoomMaxRectangles));
        }
        if (room.num_triangles > kRoomMaxTriangles) {
            return refuse(std::move(layout), kMeshRefused,
                          over(n, "triangles", room.num_triangles, kRoomMaxTriangles));
        }
    }
    // An image that ends exactly after its rooms has no zones.
    if (in.remaining() == 0) return layout;
    layout.has_zones = true;
    // Three arrays up to TUB and five for later versions, in the order the import reads them.
    layout.zone_arrays = game_version <= kTUB ? static_cast<int32_t>(kClassicZones.size())
                                              : static_cast<int32_t>(kLaterZones.size());
    if (!in.read(layout.zone_count)) {
        return refuse(std::move(layout), kMeshRefused, "the file ends inside its zone count");
    }
    layout.zone_offset = in.position();
    // Worked out in 64 bits so that a large count cannot wrap; 10 zones in each of 5 arrays need
    // 100 bytes.
    if (uint64_t{layout.zone_count} * 2 * static_cast<uint64_t>(layout.zone_arrays) >
        in.remaining()) {
        return refuse(std::move(layout), kMeshRefused, "the file ends inside its zone arrays");
    }
    return layout;
}

namespace {

// Returns kMeshImported or a refusal code, and puts the reason into refusal when one is given.
int import_checked_image(Ttrlevel& level, const uint8_t* data, size_t size, std::string* refusal) {
    const int32_t version = level.game_version;
    auto refuse = [&](int result, std::string why) {
        if (refusal != nullptr) *refusal = std::move(why);
        return result;
    };
    if (!has_mesh_magic(data, size)) return refuse(kMeshNotAMeshFile, "not a mesh file");
    // The version decides the record sizes, so it is judged before the rest of the file.
    constexpr size_t kVersionAt = 1 + kMeshFileMagic.size();
    // A file too short to hold a version byte passes this check and is then refused by the scan as
    // ending inside its header.
    if (size > kVersionAt && accepted_version(data[kVersionAt], version) != version) {
        return refuse(kMeshOtherVersion, "made for game version " +
                                             std::to_string(data[kVersionAt]) + ", the level is " +
                                             std::to_string(version));
    }
    const MeshFileLayout layout = scan_mesh_file(data, size, version, level.num_rooms);
    if (layout.result != kMeshImported) return refuse(layout.result, layout.fault);

    const MeshRecordSizes sizes = mesh_record_sizes(version);
    // File rooms beyond the level's count are ignored, and level rooms beyond the file's count
    // keep the geometry they had.
    const size_t rooms = std::min<size_t>(layout.room_count, level.num_rooms);
    for (size_t n = 0; n < rooms; ++n)
        import_room(level.rooms[n], data, layout.rooms[n], version, sizes);
    if (!layout.has_zones) return kMeshImported;

    // Each array holds zone_count entries in the file; the level keeps as many as it has boxes.
    const size_t kept = std::min<size_t>(layout.zone_count, static_cast<size_t>(level.num_zones));
    const uint8_t* at = data + layout.zone_offset;
    auto read_array = [&](int zone) {
        for (size_t i = 0; i < kept; ++i)
            level.zones[static_cast<size_t>(zone)][i] = load_le<uint16_t>(at + 2 * i);
        // Advances by the file's full count, not the kept count, so the next array starts in the
        // right place: with 10 entries and 8 zones, 8 are kept and 20 bytes are passed.
        at += size_t{layout.zone_count} * 2;
    };
    if (version <= kTUB) {
        for (const int zone : kClassicZones)
            read_array(zone);
    } else {
        for (const int zone : kLaterZones)
            read_array(zone);
    }
    return kMeshImported;
}

}  // namespace

// Allocation failures in the scan or the import become kMeshRefused with the out-of-memory
// message; other exceptions pass through.
int import_mesh_image(Ttrlevel& level, const uint8_t* data, size_t size, std::string* refusal) {
    try {
        return import_checked_image(level, data, size, refusal);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    if (refusal != nullptr) *refusal = kMeshOutOfMemoryMessage;
    return kMeshRefused;
}

// Reads the file into a TZfile buffer and imports that image; as above, only allocation failures
// are turned into a result.
int import_mesh_file(Ttrlevel& level, const std::string& file_name, std::string* refusal) {
    try {
        TZfile f;
        zf_assign(f, file_name);
        zf_reset(f, 1);
        return import_mesh_image(level, f.buffer, static_cast<size_t>(zf_size(f)), refusal);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    if (refusal != nullptr) *refusal = kMeshOutOfMemoryMessage;
    return kMeshRefused;
}

}  // namespace rw
