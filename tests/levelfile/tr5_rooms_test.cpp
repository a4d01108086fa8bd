/*
 * Checks that TR5 rooms read by load_level_from_bytes merge their per-layer vertex lists into one
 * room vertex list with whole int16 positions, and that save_level_to_bytes writes them back as a
 * single layer with sizes, offsets and light counts recomputed. Each test builds a fixture level
 * with level_file, loads it through loaded, and either inspects the resulting troom or saves it
 * and reads little-endian fields measured from first_room_at. The classic arrays (vertices,
 * vertices2, rectangles, triangles) and the TR5 arrays (vertices5, rectangles5, triangles5,
 * light5) are indexed in parallel. The last test shows which layer layouts make the loader refuse
 * the file as damaged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "byte_builder.h"
#include "level_fixture.h"
#include "levelfile/level_file.h"

namespace rw {
namespace {

using test::fixture_layer;
using test::fixture_level;
using test::fixture_room;
using test::level_file;

// The level sizes sit at offsets 32 and 36 of the rest, which is where the level-size test below
// reads and garbles them.
constexpr size_t kFirstRoomInRest = 32 + 8 + 8;  // tr5_header, level sizes, zero, room count

fixture_level tr5_level(std::vector<fixture_room> rooms) {
    fixture_level plan;
    plan.version = kTR5;
    plan.rooms = std::move(rooms);
    return plan;
}

// A failed load only records a non-fatal expectation carrying the refusal text, so the level is
// still returned and the caller carries on with whatever state the loader left.
std::unique_ptr<Ttrlevel> loaded(const std::vector<uint8_t>& bytes) {
    auto level = std::make_unique<Ttrlevel>();
    std::string refusal;
    EXPECT_EQ(load_level_from_bytes(*level, "a.trc", bytes.data(), bytes.size(), &refusal), kLoadOk)
        << refusal;
    return level;
}

// As with loaded, a refused save is reported but does not stop the test, so the caller may get an
// empty or partial buffer.
std::vector<uint8_t> saved(Ttrlevel& level) {
    std::vector<uint8_t> out;
    std::string refusal;
    EXPECT_EQ(save_level_to_bytes(level, "b.trc", out, &refusal), kSaveOk) << refusal;
    return out;
}

// The rest is the tail of the packed file, so it starts at file.size() - rest.size(). For example,
// with a 1000-byte file and a 600-byte rest, the rest starts at 400 and the first room at 448.
size_t first_room_at(const std::vector<uint8_t>& file) {
    return file.size() - test::split_packed_file(file, false).rest.size() + kFirstRoomInRest;
}

uint32_t u32_at(const std::vector<uint8_t>& b, size_t at) {
    return load_le<uint32_t>(b.data() + at);
}

// Two layers sharing an edge whose x positions differ below one unit.
fixture_room two_layer_room() {
    fixture_layer a, b;
    // Both x = 10.9 here and x = 10.2 in layer b truncate to 10, so a's corners at z 0 and 1024
    // coincide with b's first two vertices and only b's third vertex is new.
    a.vertices = {{10.9f, 0, 0}, {1024, 0, 0}, {1024, 0, 1024}, {10.9f, 0, 1024}};
    a.rectangles = {{0, 1, 2, 3}};
    b.vertices = {{10.2f, 0, 0}, {10.2f, 0, 1024}, {-1024, 0, 512}};
    b.triangles = {{0, 1, 2}};
    fixture_room room;
    room.layers = {a, b};
    // The alternate room is checked again after a save and reload, to show that merging the layers
    // does not lose it.
    room.alternate_room = 5;
    return room;
}

TEST(Tr5Rooms, LayerVerticesAtTheSameWholePositionBecomeOneRoomVertex) {
    const auto level = loaded(level_file(tr5_level({two_layer_room()})));
    const troom& room = level->rooms[0];
    ASSERT_EQ(room.num_layers, 2);
    ASSERT_EQ(room.num_vertices, 5);  // 4 + 3, two of them shared
    // The merged list keeps a's four vertices at indices 0 to 3 and appends b's one unshared
    // vertex at 4. That is why b's triangle {0, 1, 2} comes out as {0, 3, 4}.
    EXPECT_EQ(room.vertices[0].x, 10);
    EXPECT_EQ(room.vertices2[3].x, 10);
    EXPECT_EQ(room.vertices[4].x, -1024);
    // The shared vertex keeps the last layer's full record.
    EXPECT_EQ(room.vertices5[0].x, 10.2f);
    ASSERT_EQ(room.num_rectangles, 1);
    EXPECT_EQ(room.rectangles[0].vertices, (std::array<uint16_t, 4>{0, 1, 2, 3}));
    EXPECT_EQ(room.rectangles5[0].flags, 0x8000);
    ASSERT_EQ(room.num_triangles, 1);
    EXPECT_EQ(room.triangles[0].vertices, (std::array<uint16_t, 3>{0, 3, 4}));
    EXPECT_EQ(room.triangles5[0].vertices, (std::array<uint16_t, 3>{0, 3, 4}));
    // The TR5 triangle record must carry the same texture as the classic one it was built from.
    EXPECT_EQ(room.triangles5[0].texture, room.triangles[0].texture);
    // colour 0xF8 red, 0x80 green, blue 8 x index: (31 << 10) | (16 << 5) | (blue / 8)
    EXPECT_EQ(room.vertices2[1].lighting2, (31 << 10) | (16 << 5) | 1);
}

TEST(Tr5Rooms, LayerPositionsBeyondTheRoomVertexRangeAreHeldAtItsEdge) {
    // The far wall of a room 32 sectors wide lies at 32768, one past what a room vertex holds.
    fixture_layer layer;
    layer.vertices = {{32768.0f, -40000.5f, 5.5f}, {-32768.9f, 1e9f, -5.5f}, {32767.9f, 0, 0}};
    layer.triangles = {{0, 1, 2}};
    fixture_room wide;
    wide.layers = {layer};
    const auto level = loaded(level_file(tr5_level({wide})));
    const troom& room = level->rooms[0];
    ASSERT_EQ(room.num_vertices, 3);
    // The cases show each coordinate truncating toward zero and then clamping to the int16 range.
    // So 5.5 gives 5 and -5.5 gives -5, -40000.5 and -32768.9 give -32768, and 32768, 1e9 and
    // 32767.9 give 32767.
    EXPECT_EQ(room.vertices[0].x, 32767);
    EXPECT_EQ(room.vertices[0].y, -32768);
    EXPECT_EQ(room.vertices[0].z, 5);
    EXPECT_EQ(room.vertices2[1].x, -32768);
    EXPECT_EQ(room.vertices2[1].y, 32767);
    EXPECT_EQ(room.vertices2[1].z, -5);
    EXPECT_EQ(room.vertices[2].x, 32767);
    EXPECT_EQ(room.vertices5[0].x, 32768.0f);  // the full record keeps the stored position
}

TEST(Tr5Rooms, OddTriangleTotalsArePaddedBeforeTheVertices) {
    struct Case {
        const char* layout;
        std::vector<size_t> triangles_per_layer;
    };
    // The totals are 1, 2, 2 and 3, so odd and even counts are both covered, within one layer and
    // across two.
    const Case cases[] = {
        {"one layer, one triangle", {1}},
        {"one layer, two triangles", {2}},
        {"two layers of one triangle", {1, 1}},
        {"three triangles over two layers", {2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        fixture_room room;
        int16_t base = 0;
        for (size_t n : c.triangles_per_layer) {
            fixture_layer layer;
            layer.vertices = {{static_cast<float>(base), 0, 0},
                              {static_cast<float>(base + 1024), 0, 0},
                              {static_cast<float>(base), 0, 1024}};
            layer.triangles.assign(n, {0, 1, 2});
            room.layers.push_back(layer);
            // Each layer starts 4096 units further along x, so no positions are shared and the
            // room keeps exactly three vertices per layer.
            base = static_cast<int16_t>(base + 4096);
        }
        const auto level = loaded(level_file(tr5_level({room})));
        const troom& r = level->rooms[0];
        ASSERT_EQ(r.num_vertices, 3 * c.triangles_per_layer.size());
        // The third full vertex record and the last classic vertex hold the z of 1024 they were
        // built with only if the reader steps over the padding at the right place for each
        // triangle total.
        EXPECT_EQ(r.vertices5[2].z, 1024.0f);
        EXPECT_EQ(r.vertices5[2].alpha, 0xFF);
        EXPECT_EQ(r.vertices[r.num_vertices - 1u].z, 1024);
    }
}

TEST(Tr5Rooms, MultiLayerRoomIsWrittenAsOneLayerAndKeepsItsAlternateRoom) {
    // The second, plain room is there to show that a room without an alternate reloads with -1.
    auto level = loaded(level_file(tr5_level({two_layer_room(), fixture_room{}})));
    const auto out = saved(*level);
    const size_t room = first_room_at(out);
    EXPECT_EQ(u32_at(out, room + 80), 0xFFFFFFFFu);
    EXPECT_EQ(load_le<int16_t>(out.data() + room + test::kTr5RoomAlternateAt), 5);
    EXPECT_EQ(u32_at(out, room + 176), 1u);  // one layer
    // Five merged vertices at 28 bytes each give 140 bytes of vertex data.
    EXPECT_EQ(u32_at(out, room + test::kTr5RoomVertexBytesAt), 5u * 28);

    const auto again = loaded(out);
    const troom& r = again->rooms[0];
    EXPECT_EQ(r.alternate_room, 5);
    EXPECT_EQ(r.num_layers, 1);
    EXPECT_EQ(r.num_vertices, 5);
    EXPECT_EQ(r.num_rectangles, 1);
    EXPECT_EQ(r.num_triangles, 1);
    EXPECT_EQ(r.triangles[0].vertices, (std::array<uint16_t, 3>{0, 3, 4}));
    EXPECT_EQ(again->rooms[1].alternate_room, -1);
}

TEST(Tr5Rooms, EveryLightIsWrittenBackFollowedByItsFillers) {
    fixture_room room;
    room.lights = 3;
    const auto input = level_file(tr5_level({room}));
    auto level = loaded(input);
    // The three lights must differ, so that a reordering or duplication on write would show up in
    // the byte comparison.
    ASSERT_NE(level->rooms[0].light5[0], level->rooms[0].light5[2]);
    const auto out = saved(*level);
    // The round trip must be byte for byte identical to the fixture's file.
    EXPECT_TRUE(out == input);
    const size_t at = first_room_at(out);
    // 264 bytes is three lights at 88 bytes each.
    EXPECT_EQ(u32_at(out, at + test::kTr5RoomLightDataSizeAt), 264u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const size_t light = at + test::kTr5RoomDataStart + static_cast<size_t>(i) * 88;
        EXPECT_EQ(std::vector<uint8_t>(out.begin() + static_cast<std::ptrdiff_t>(light),
                                       out.begin() + static_cast<std::ptrdiff_t>(light + 85)),
                  test::pattern(85, 1 + 40 + i));
        // Each 88-byte light is 85 bytes of its own data followed by filler bytes, and the 0xCD
        // filler is checked at offsets 85 and 87.
        EXPECT_EQ(out[light + 85], 0xCD);
        EXPECT_EQ(out[light + 87], 0xCD);
    }
}

// A light added in memory (the script's Put_RGB_Light, a built room) reaches both counts of
// the light data, as readers that compare them demand.
TEST(Tr5Rooms, ARoomThatGainsALightIsWrittenWithBothLightCountsEqual) {
    fixture_room room;
    room.lights = 1;
    auto level = loaded(level_file(tr5_level({room})));
    troom& r = level->rooms[0];
    // Only num_lights is raised; tr5_num_lights2 stays stale in memory until the save runs.
    r.light5[1] = r.light5[0];
    r.num_lights = 2;
    const auto out = saved(*level);
    const size_t at = first_room_at(out);
    // The 16-bit light count in the room header must report the added light.
    EXPECT_EQ(load_le<uint16_t>(out.data() + at + 56), 2);
    // The light data size and the second light count must read 176 (2 × 88) and 2.
    const auto counts = test::ByteBuilder().u32(2 * 88).u32(2).take();
    EXPECT_EQ(
        std::vector<uint8_t>(
            out.begin() + static_cast<std::ptrdiff_t>(at) + test::kTr5RoomLightDataSizeAt,
            out.begin() + static_cast<std::ptrdiff_t>(at) + test::kTr5RoomLightDataSizeAt + 8),
        counts);
    // The save writes the recomputed second count back into the in-memory room as well, since
    // saved takes the level by non-const reference.
    EXPECT_EQ(r.tr5_num_lights2, 2u);
    const auto again = loaded(out);
    EXPECT_EQ(again->rooms[0].num_lights, 2);
    EXPECT_EQ(again->rooms[0].tr5_num_lights2, 2u);
}

TEST(Tr5Rooms, OffsetsAndLevelSizesAreRecomputedWhateverTheFileSaid) {
    const auto proper = level_file(tr5_level({fixture_room{}, two_layer_room()}));
    auto level = loaded(proper);
    // Saving the correctly built level gives the reference bytes that the garbled copy must
    // reproduce.
    std::vector<uint8_t> expected = saved(*level);  // the writer's own form of the same level

    auto garbled = proper;
    const size_t rest = first_room_at(garbled) - kFirstRoomInRest;
    // Flipping one bit in each chosen field makes the stored sizes and offsets wrong; the saved
    // output still has to equal the reference, so none of these stored values can survive into the
    // written file.
    garbled[rest + 36] ^= 0x01;  // second level size
    const size_t room = rest + kFirstRoomInRest;
    for (size_t field : {12, 16, 24, 156, 180, 184, 188, 192, 196})
        garbled[room + field] ^= 0x10;
    auto from_garbled = loaded(garbled);
    EXPECT_TRUE(saved(*from_garbled) == expected);

    const size_t out_rest = first_room_at(expected) - kFirstRoomInRest;
    const uint32_t size = u32_at(expected, out_rest + 32);
    EXPECT_EQ(u32_at(expected, out_rest + 36), size);
    // The level data runs from the end of the two size fields, 40 bytes into the rest, for the
    // stated size. For example, a size of 5000 with the rest at 100 puts the end at 5140.
    const size_t level_end = out_rest + 40 + size;
    EXPECT_EQ(level_end, expected.size() - 10);  // the ten sample bytes follow
    EXPECT_EQ(u32_at(expected, level_end - 4), 0xCDCDCDCDu);
}

TEST(Tr5Rooms, RoomWithoutLayerHeadersIsWrittenWithTheBuiltOne) {
    auto level = loaded(level_file(tr5_level({fixture_room{}})));
    // Clearing the headers makes the writer build one itself, and the changed y_top shows up in
    // that built header.
    level->rooms[0].layer_headers.clear();
    level->rooms[0].y_top = -2048;
    const auto out = saved(*level);
    const auto again = loaded(out);
    const auto& h = again->rooms[0].layer_headers.at(0);
    EXPECT_EQ(h.value4, 0);
    EXPECT_EQ(h.num_vertices, 4u);
    // The header's rest begins at header byte 10, so header byte 20 is rest byte 10. That is where
    // y_top is expected as a float.
    EXPECT_EQ(load_le<float>(h.rest.data() + 20 - 10), -2048.0f);
    EXPECT_EQ(load_le<uint32_t>(h.rest.data() + 52 - 10), 0x01651DB0u);
}

TEST(Tr5Rooms, LayersThatCannotBeMergedIntoTheRoomAreRefused) {
    // When shared_positions is false, layer l puts its vertices at y = l, so no two layers share a
    // vertex. Two layers of 1000 then merge to 2000 distinct vertices.
    auto many_vertices = [](size_t per_layer, size_t layers, bool shared_positions) {
        fixture_room room;
        for (size_t l = 0; l < layers; ++l) {
            fixture_layer layer;
            for (size_t i = 0; i < per_layer; ++i)
                layer.vertices.push_back(
                    {static_cast<float>(i), shared_positions ? 0.0f : static_cast<float>(l), 7.0f});
            room.layers.push_back(layer);
        }
        return room;
    };
    fixture_layer stray;
    stray.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // The layer has only vertices 0 to 2, so vertex 3 lies beyond it.
    stray.triangles = {{0, 1, 3}};
    fixture_room stray_room;
    stray_room.layers = {stray};
    fixture_layer nan_layer;
    nan_layer.vertices = {{std::nanf(""), 0, 0}};
    fixture_room nan_room;
    nan_room.layers = {nan_layer};

    struct Case {
        const char* fault;
        fixture_room room;
        const char* reason;
    };
    const Case cases[] = {
        {"merged_vertex_count_over_capacity", many_vertices(1000, 2, false), "1500 vertices"},
        {"layer_face_names_a_vertex_beyond_its_layer", stray_room, "vertex 3"},
        {"layer_vertex_without_finite_position", nan_room, "finite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const auto bytes = level_file(tr5_level({c.room}));
        auto level = std::make_unique<Ttrlevel>();
        std::string refusal;
        EXPECT_EQ(load_level_from_bytes(*level, "a.trc", bytes.data(), bytes.size(), &refusal),
                  kLoadDamaged);
        EXPECT_NE(refusal.find(c.reason), std::string::npos) << refusal;
    }
    // Layers that share their positions fit however many there are.
    EXPECT_EQ(loaded(level_file(tr5_level({many_vertices(1000, 3, true)})))->rooms[0].num_vertices,
              1000);
}

}  // namespace
}  // namespace rw
