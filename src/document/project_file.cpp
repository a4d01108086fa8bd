#include "document/project_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "levelfile/little_endian.h"

namespace rw {

static_assert(sizeof(ShortString<16>) == 17);
static_assert(sizeof(ShortString<40>) == 41);
static_assert(sizeof(ShortString<100>) == 101);
static_assert(sizeof(ShortString<250>) == 251);
static_assert(kSectorGridBytes == 151552);
static_assert(sizeof(Room::sectors) == kSectorGridBytes);

namespace {

template <class T>
void put(TZfile& f, T value) {
    uint8_t bytes[sizeof(T)];
    store_le<T>(bytes, value);
    zf_write(f, bytes, sizeof(T));
}

template <class T>
void get(TZfile& f, T& value) {
    uint8_t bytes[sizeof(T)];
    if (zf_read(f, bytes, sizeof(T)) == static_cast<int32_t>(sizeof(T))) {
        value = load_le<T>(bytes);
    }
}

template <class Record>
void put_records(TZfile& f, const Record* records, int32_t count) {
    zf_write(f, records, count * static_cast<int32_t>(sizeof(Record)));
}

template <class Record>
void get_records(TZfile& f, Record* records, int32_t count) {
    zf_read(f, records, count * static_cast<int32_t>(sizeof(Record)));
}

// ---- the layout of a stored room, described once for the writer, the check and the reader ----

// The room's own fields (pos_x .. default_ceiling_wall_texture) start with pos_x, pos_y and
// pos_z, then rows and columns, which bound every walk through its grid.
constexpr int64_t kStoredRowsAt = 3 * sizeof(int32_t);
constexpr int64_t kStoredColumnsAt = kStoredRowsAt + sizeof(uint16_t);
static_assert(sizeof(Room::pos_x) + sizeof(Room::pos_y) + sizeof(Room::pos_z) == kStoredRowsAt);
static_assert(sizeof(Room::rows) == 2 && sizeof(Room::columns) == 2);

// The room's own fields in stored order, for the writer and the reader alike.
template <class RoomT, class Field>
void for_each_room_field(RoomT& room, Field&& field) {
    field(room.pos_x);
    field(room.pos_y);
    field(room.pos_z);
    field(room.rows);
    field(room.columns);
    field(room.height);
    field(room.name);
    field(room.water);
    field(room.outdoor);
    field(room.quicksand);
    field(room.sky);
    field(room.spare_flag);
    field(room.ambient);
    field(room.tiled_boxes);
    field(room.default_floor_texture);
    field(room.default_floor_wall_texture);
    field(room.default_ceiling_texture);
    field(room.default_ceiling_wall_texture);
}

// A number is stored little-endian; the name as its bytes.
template <class T>
void put_field(TZfile& f, const T& field) {
    if constexpr (std::is_arithmetic_v<T>)
        put(f, field);
    else
        zf_write(f, &field, sizeof field);
}

template <class T>
void get_field(TZfile& f, T& field) {
    if constexpr (std::is_arithmetic_v<T>)
        get(f, field);
    else
        zf_read(f, &field, sizeof field);
}

// The lists that follow a room's grid, in file order: each a 32-bit count and that many records.
enum StoredListKind : size_t { kPortalViewList, kReservedList, kOrnamentList, kStoredListKinds };
struct ListLayout {
    uint8_t since_version;
    int32_t capacity;
    int32_t record_size;
};
constexpr std::array<ListLayout, kStoredListKinds> kStoredLists = {{
    {kOldestProjectVersion, kMaxPortalViews, sizeof(PortalView)},
    {7, kMaxReservedRecords, sizeof(ReservedRecord)},
    {9, kMaxOrnaments, sizeof(Ornament)},
}};
// current_ornament follows the ornaments from the version that stores them on.
constexpr uint8_t kCurrentOrnamentSince = 9;

int64_t grid_bytes(uint8_t version) {
    return version >= 7 ? kSectorGridBytes : kVersion6GridBytes;
}

// Where one list of a stored room lies, and how many records it holds.
struct StoredList {
    int32_t count = 0;
    int64_t at = 0;  // of the first record
};

// Where the parts of one stored room lie, from the start of the content.
struct StoredRoom {
    int64_t at = 0;  // of its fields
    std::array<StoredList, kStoredListKinds> lists{};
    int64_t current_ornament_at = -1;  // -1: the version stores none
};

using StoredRooms = std::array<StoredRoom, kMaxRooms>;

// The number of list records a room stores: never more than its list holds, so a document whose
// count went past a capacity still saves a file that loads.
std::array<int32_t, kStoredListKinds> stored_counts(const Room& room) {
    const int32_t counts[] = {room.portal_view_count, room.reserved_count, room.ornament_count};
    std::array<int32_t, kStoredListKinds> stored{};
    for (size_t k = 0; k < kStoredListKinds; ++k)
        stored[k] = std::clamp(counts[k], 0, kStoredLists[k].capacity);
    return stored;
}

int stored_room_count(const LevelDocument& doc) {
    return std::min<int>(doc.room_count, kMaxRooms);
}

int64_t stored_room_size(const Room& room) {
    const auto counts = stored_counts(room);
    int64_t size = kRoomFieldsSize + grid_bytes(kProjectVersion) + 4;  // current_ornament
    for (size_t k = 0; k < kStoredListKinds; ++k)
        size += 4 + int64_t{counts[k]} * kStoredLists[k].record_size;
    return size;
}

void write_room(TZfile& f, const Room& room) {
    const auto counts = stored_counts(room);
    for_each_room_field(room, [&f](const auto& field) { put_field(f, field); });
    put_records(f, room.sectors.data(), kSectorsPerRoom);
    put(f, counts[kPortalViewList]);
    put_records(f, room.portal_views.data(), counts[kPortalViewList]);
    put(f, counts[kReservedList]);
    put_records(f, room.reserved_records.data(), counts[kReservedList]);
    put(f, counts[kOrnamentList]);
    put_records(f, room.ornaments.data(), counts[kOrnamentList]);
    put(f, room.current_ornament);
}

// Walks the stored rooms once, noting where each part lies. Returns why the content cannot be
// loaded, found before anything is copied into the document, or nothing when it can.
std::optional<const char*> walk_layout(const uint8_t* data, int32_t size, uint8_t version,
                                       StoredRooms& rooms) {
    if (size < kProjectHeaderSize) return kDamagedProjectMessage;
    const uint8_t room_count = data[876];
    if (room_count > kMaxRooms) return kOverfullProjectMessage;
    int64_t at = kProjectHeaderSize;
    for (int n = 0; n < room_count; ++n) {
        StoredRoom& room = rooms[static_cast<size_t>(n)];
        room.at = at;
        // Every user of a room walks its rows and columns through the fixed grid.
        if (at + kRoomFieldsSize > size) return kDamagedProjectMessage;
        const auto rows = load_le<uint16_t>(data + at + kStoredRowsAt);
        const auto columns = load_le<uint16_t>(data + at + kStoredColumnsAt);
        if (rows > kGridSize || columns > kGridSize) return kOverfullProjectMessage;
        at += kRoomFieldsSize + grid_bytes(version);
        for (size_t k = 0; k < kStoredListKinds; ++k) {
            const ListLayout& list = kStoredLists[k];
            room.lists[k] = {};
            if (version < list.since_version) continue;
            if (at + 4 > size) return kDamagedProjectMessage;
            const auto count = load_le<int32_t>(data + at);
            if (count < 0 || count > list.capacity) return kOverfullProjectMessage;
            room.lists[k] = {count, at + 4};
            at += 4 + int64_t{count} * list.record_size;
        }
        room.current_ornament_at = -1;
        if (version >= kCurrentOrnamentSince) {
            room.current_ornament_at = at;
            at += 4;
        }
        if (at > size) return kDamagedProjectMessage;
    }
    return std::nullopt;
}

void read_version6_grid(TZfile& f, Room& room) {
    for (Sector& s : room.sectors) {
        // The fields this layout does not store start as in a fresh document, never as the
        // project open before left them.
        s = Sector{};
        zf_read(f, &s, kVersion6SectorSize);
        s.floor_split = 0;
        s.ceiling_split = 0;
    }
}

// Reads one room from where the walk found its parts; `start` is the content's position in `f`.
void read_room(TZfile& f, int32_t start, const StoredRoom& stored, Room& room, uint8_t version) {
    auto seek = [&](int64_t at) { zf_seek(f, start + static_cast<int32_t>(at)); };
    seek(stored.at);
    for_each_room_field(room, [&f](auto& field) { get_field(f, field); });
    if (version >= 7) {
        get_records(f, room.sectors.data(), kSectorsPerRoom);
    } else {
        read_version6_grid(f, room);
    }
    if (version < 9) {
        // Older files knew one wall texture per side pair: the front one.
        for (Sector& s : room.sectors) {
            s.floor_wall_back = s.floor_wall_left = s.floor_wall_right =
                static_cast<uint16_t>(s.floor_wall_front);
            s.ceiling_wall_back = s.ceiling_wall_left = s.ceiling_wall_right =
                static_cast<uint16_t>(s.ceiling_wall_front);
        }
    }
    // Lists the version does not store are empty.
    const auto& lists = stored.lists;
    room.portal_view_count = lists[kPortalViewList].count;
    seek(lists[kPortalViewList].at);
    get_records(f, room.portal_views.data(), room.portal_view_count);
    room.reserved_count = lists[kReservedList].count;
    seek(lists[kReservedList].at);
    get_records(f, room.reserved_records.data(), room.reserved_count);
    room.ornament_count = lists[kOrnamentList].count;
    seek(lists[kOrnamentList].at);
    get_records(f, room.ornaments.data(), room.ornament_count);
    room.current_ornament = 0;  // older files have no ornaments, so none is current
    if (stored.current_ornament_at >= 0) {
        seek(stored.current_ornament_at);
        get(f, room.current_ornament);
    }
}

// The editing code indexes rooms and ornaments with the current ones: a stored value out of range
// is brought to the nearest one the document has.
void clamp_current_indices(LevelDocument& doc) {
    doc.current_room = static_cast<uint8_t>(
        std::clamp<int>(doc.current_room, 1, std::max<int>(doc.room_count, 1)));
    for (int n = 1; n <= doc.room_count; ++n) {
        Room& room = doc.room(n);
        room.current_ornament = std::clamp(room.current_ornament, 0, room.ornament_count);
    }
}

}  // namespace

void WriteProjectStream(const LevelDocument& doc, TZfile& f) {
    const int rooms = stored_room_count(doc);
    int64_t size = kProjectHeaderSize;
    for (int n = 1; n <= rooms; ++n)
        size += stored_room_size(doc.room(n));
    zf_reserve(f, zf_pos(f) + size);

    ShortString<16> magic;
    magic.assign(kProjectMagic);
    zf_write(f, &magic, sizeof magic);
    put(f, kProjectVersion);
    zf_write(f, &doc.level_description, sizeof doc.level_description);
    zf_write(f, &doc.comments, sizeof doc.comments);
    zf_write(f, &doc.base_level_path, sizeof doc.base_level_path);
    zf_write(f, &doc.items_table_path, sizeof doc.items_table_path);
    zf_write(f, &doc.mesh_file_path, sizeof doc.mesh_file_path);
    zf_write(f, &doc.script_path, sizeof doc.script_path);
    zf_write(f, &doc.new_level_path, sizeof doc.new_level_path);
    put(f, doc.current_room);
    put(f, static_cast<uint8_t>(rooms));
    put(f, doc.lara_room);
    put(f, doc.lara_column);
    put(f, doc.lara_row);
    put(f, doc.tr5_weather);
    for (int n = 1; n <= rooms; ++n)
        write_room(f, doc.room(n));
}

void WriteProjectFile(const LevelDocument& doc, const std::string& path) {
    TZfile f;
    zf_assign(f, path);
    zf_rewrite(f, 1);
    WriteProjectStream(doc, f);
    f.compressed = true;
    zf_close(f, true);
}

int ReadProjectStream(LevelDocument& doc, TZfile& f, MessageSink* messages) {
    auto refuse = [&](const char* message) {
        if (messages != nullptr) messages->show_message(message);
        zf_close(f, false);
        return 1;
    };
    // The checks below look at the same bytes the reads then copy: those from here on.
    const int32_t start = zf_pos(f);
    const uint8_t* const content = f.buffer + start;
    const int32_t content_size = zf_remaining(f);
    ShortString<16> magic;
    magic.length = 0xFF;  // a file shorter than the magic never matches
    zf_read(f, &magic, sizeof magic);
    uint8_t version = 0;
    get(f, version);
    if (magic.length != kProjectMagic.size() || magic.view() != kProjectMagic) {
        return refuse(kInvalidProjectMessage);
    }
    if (version < kOldestProjectVersion) return refuse(kOldProjectMessage);
    StoredRooms stored;
    if (auto why = walk_layout(content, content_size, version, stored)) return refuse(*why);

    zf_read(f, &doc.level_description, sizeof doc.level_description);
    zf_read(f, &doc.comments, sizeof doc.comments);
    zf_read(f, &doc.base_level_path, sizeof doc.base_level_path);
    zf_read(f, &doc.items_table_path, sizeof doc.items_table_path);
    zf_read(f, &doc.mesh_file_path, sizeof doc.mesh_file_path);
    zf_read(f, &doc.script_path, sizeof doc.script_path);
    zf_read(f, &doc.new_level_path, sizeof doc.new_level_path);
    get(f, doc.current_room);
    get(f, doc.room_count);
    get(f, doc.lara_room);
    get(f, doc.lara_column);
    get(f, doc.lara_row);
    get(f, doc.tr5_weather);
    for (int n = 1; n <= doc.room_count; ++n)
        read_room(f, start, stored[static_cast<size_t>(n - 1)], doc.room(n), version);
    clamp_current_indices(doc);
    zf_close(f, false);
    return 0;
}

int ReadProjectFile(LevelDocument& doc, const std::string& path, MessageSink* messages) {
    try {
        TZfile f;
        zf_assign(f, path);
        zf_reset(f, 1, kMaxProjectContentSize);
        return ReadProjectStream(doc, f, messages);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    if (messages != nullptr) messages->show_message(kProjectOutOfMemoryMessage);
    return 1;
}

}  // namespace rw
