/*
 * Tests the geometry pool. push_face fills a face_list, and faces_to_room turns that list into a
 * room's vertices, rectangles and triangles through a vertex_pool. build_tr5_layer then derives
 * per-vertex colours, a room colour and a layer header from the room's fields. Each test builds
 * its level on the heap, either through Room or directly. The tests pin down four behaviours:
 * corners shared by faces become one vertex whose light is the faces' average, degenerate quads
 * shrink to triangles, overflow is counted in `requested` and never written past capacity, and
 * counts saturate rather than wrap.
 */
#include "levelfile/geometry_pool.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "levelfile/tr5_layer.h"
#include "levelfile/trlevel.h"

namespace rw {
namespace {

// Owns a level holding exactly one room, so faces_to_room can be handed a troom that lives inside
// a real Ttrlevel.
struct Room {
    Room() { level->set_num_rooms(1); }
    troom& get() { return level->rooms[0]; }
    std::unique_ptr<Ttrlevel> level = std::make_unique<Ttrlevel>();
};

// Spreads the four corners over push_face's flat argument list in the order a, b, c, d, which is
// the winding the stored rectangle keeps.
void push_quad(face_list& list, face_corner a, face_corner b, face_corner c, face_corner d,
               uint16_t texture, uint8_t light) {
    push_face(list, a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z, d.x, d.y, d.z, texture, light);
}

// Casting to uint16_t before the shift reads the top eight of sixteen bits without sign extension.
int light_byte(const tr_vertex& v) {
    return static_cast<uint16_t>(v.lighting) >> 8;
}

// The two quads share the edge at x = 1024, so their 8 corners become 6 vertices. Vertices are
// numbered by first appearance: 0 to 3 come from the first quad, then 4 at (2048,0,0) and 5 at
// (2048,0,1024). The second rectangle is therefore {1, 4, 5, 2}, and the shared vertices 1 and 2
// get the average light of 10 and 20.
TEST(FacesToRoom, FacesSharingAnEdgeShareTheirVerticesAndAverageTheLight) {
    Room r;
    auto list = std::make_unique<face_list>();
    push_quad(*list, {0, 0, 0}, {1024, 0, 0}, {1024, 0, 1024}, {0, 0, 1024}, 3, 10);
    push_quad(*list, {1024, 0, 0}, {2048, 0, 0}, {2048, 0, 1024}, {1024, 0, 1024}, 4, 20);
    const auto needs = faces_to_room(*list, r.get());
    troom& room = r.get();
    EXPECT_EQ(room.num_vertices, 6);
    EXPECT_EQ(needs.vertices, 6);
    EXPECT_EQ(room.num_rectangles, 2);
    EXPECT_EQ(room.num_triangles, 0);
    EXPECT_EQ(light_byte(room.vertices[0]), 10);
    EXPECT_EQ(light_byte(room.vertices[1]), 15);  // (10 + 20) / 2
    EXPECT_EQ(light_byte(room.vertices[2]), 15);
    EXPECT_EQ(light_byte(room.vertices[4]), 20);
    EXPECT_EQ(room.vertices2[1].x, 1024);
    EXPECT_EQ(room.rectangles[1].vertices, (std::array<uint16_t, 4>{1, 4, 5, 2}));
    EXPECT_EQ(room.rectangles[1].texture, 4);
}

// A repeated neighbouring corner and a last corner equal to the first both leave three distinct
// corners. Each shape must become one triangle over vertices 0, 1 and 2 that keeps the quad's
// texture.
TEST(FacesToRoom, DegenerateQuadsBecomeTriangles) {
    const face_corner a{0, 0, 0}, b{1024, 0, 0}, c{1024, 0, 1024};
    struct Case {
        const char* shape;
        face_corner corners[4];
    };
    const Case cases[] = {{"A B B C", {a, b, b, c}}, {"A B C A", {a, b, c, a}}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.shape);
        Room r;
        auto list = std::make_unique<face_list>();
        push_quad(*list, tc.corners[0], tc.corners[1], tc.corners[2], tc.corners[3], 7, 0);
        faces_to_room(*list, r.get());
        ASSERT_EQ(r.get().num_triangles, 1);
        EXPECT_EQ(r.get().num_rectangles, 0);
        EXPECT_EQ(r.get().triangles[0].vertices, (std::array<uint16_t, 3>{0, 1, 2}));
        EXPECT_EQ(r.get().triangles[0].texture, 7);
    }
}

// Once count reaches kFaceListCapacity, a further push leaves count and the last stored face alone
// but still raises requested, so a caller can tell how many faces were wanted.
TEST(PushFace, FullListDropsFurtherFacesButCountsThem) {
    auto list = std::make_unique<face_list>();
    for (int i = 0; i < kFaceListCapacity; ++i) {
        push_face(*list, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, static_cast<uint16_t>(i), 0);
    }
    const face last = list->faces[kFaceListCapacity - 1];
    push_face(*list, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 1, 1);
    EXPECT_EQ(list->count, kFaceListCapacity);
    EXPECT_EQ(list->faces[kFaceListCapacity - 1].texture, last.texture);
    EXPECT_EQ(list->requested, kFaceListCapacity + 1);
}

// The push must still store the face while requested stays at INT32_MAX instead of overflowing.
TEST(PushFace, ACountAtItsMostStaysThereAsFacesFollow) {
    auto list = std::make_unique<face_list>();
    list->requested = std::numeric_limits<int32_t>::max();  // a wall of countless blocks
    push_face(*list, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 7, 0);
    EXPECT_EQ(list->requested, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(list->count, 1);
}

// vertex_pool_find returns one more than the index of the first matching vertex, so 0 means not
// found. With the vertices shown, (5,5,5) gives 1 and (7,7,7) gives 2.
TEST(VertexPool, FindsTheFirstVertexAtAPositionAndStopsAtTheRoomCapacity) {
    Room r;
    troom& room = r.get();
    room.num_vertices = 3;
    room.vertices[0] = {5, 5, 5, 0};
    room.vertices[1] = {7, 7, 7, 0};
    room.vertices[2] = {5, 5, 5, 0};  // a duplicate: the first one is found
    vertex_pool pool(room);
    EXPECT_EQ(vertex_pool_find(pool, 5, 5, 5), 1);
    EXPECT_EQ(vertex_pool_find(pool, 7, 7, 7), 2);
    EXPECT_EQ(vertex_pool_find(pool, 1, 2, 3), 0);

    // Each x differs, so every add makes a new vertex until the loop condition sees the room full.
    for (int16_t i = 0; room.num_vertices < kRoomMaxVertices; ++i)
        vertex_pool_add(pool, i, 1, 1, 0);
    // An add past capacity returns 0, stores nothing, and is still counted in pool.requested.
    EXPECT_EQ(vertex_pool_add(pool, -1, -1, -1, 0), 0);
    EXPECT_EQ(room.num_vertices, kRoomMaxVertices);
    EXPECT_EQ(pool.requested, kRoomMaxVertices + 1);
    EXPECT_EQ(vertex_pool_find(pool, -1, -1, -1), 0);
}

// Quads 8 units apart share no corner, so needs reports the full 1600 vertices and 400 rectangles.
// The room stops at its vertex capacity and keeps only the 375 quads whose four corners were all
// placed (375 × 4 = 1500 vertices).
TEST(FacesToRoom, ReportsWhatDidNotFitWithoutWritingPastTheRoom) {
    Room r;
    auto list = std::make_unique<face_list>();
    for (int16_t i = 0; i < 400; ++i) {  // 400 separate quads: 1600 vertices
        const auto x = static_cast<int16_t>(i * 8);
        push_face(*list, x, 0, 0, static_cast<int16_t>(x + 1), 0, 0, static_cast<int16_t>(x + 1), 0,
                  1, x, 0, 1, 0, 0);
    }
    const auto needs = faces_to_room(*list, r.get());
    EXPECT_EQ(needs.vertices, 1600);
    EXPECT_EQ(needs.rectangles, 400);
    EXPECT_EQ(r.get().num_vertices, kRoomMaxVertices);
    EXPECT_EQ(r.get().num_rectangles, 375);  // faces with an unplaced corner are left out
}

// Vertex colour channels follow (31 − light byte) × 8: light 0 gives 248 and light 0x1F gives 0.
// The room colour uses ambient 6 in the same way, (31 − 6) × 8 = 200 = 0xC8 per channel. The
// second room carries the water flag, so red is cleared in both its vertex colours and its room
// colour.
TEST(BuildTr5Layer, ColoursFollowTheLightAndWaterDropsRed) {
    auto level = std::make_unique<Ttrlevel>();
    level->set_num_rooms(2);
    for (int n = 0; n < 2; ++n) {
        troom& room = level->rooms[static_cast<size_t>(n)];
        room.num_vertices = 2;
        room.vertices[0] = {1, 2, 3, 0x0000};
        room.vertices[1] = {4, 5, 6, 0x1F00};
        room.vertices2[0] = {1, -2, 3, 0, 0, 0};
        room.vertices2[1] = {4, 5, 6, 0, 0, 0};
        room.num_rectangles = 1;
        room.rectangles[0] = {{0, 1, 1, 0}, 9};
        room.ambient = {0, 6, 0, 0};
        room.num_x_sectors = 3;
        room.num_z_sectors = 5;
        room.y_top = 20480;
        room.y_bottom = 31744;
    }
    level->rooms[1].room_flags[0] = 0x01;  // water
    build_tr5_layer(*level);

    const troom& dry = level->rooms[0];
    EXPECT_EQ(dry.vertices5[0].y, -2.0f);
    EXPECT_EQ(dry.vertices5[0].red, 248);
    EXPECT_EQ(dry.vertices5[0].green, 248);
    EXPECT_EQ(dry.vertices5[0].blue, 248);
    EXPECT_EQ(dry.vertices5[0].alpha, 255);
    EXPECT_EQ(dry.vertices5[1].red, 0);
    EXPECT_EQ(dry.rectangles5[0].texture, 9);
    EXPECT_EQ(dry.rectangles5[0].flags, 0);
    EXPECT_EQ(dry.tr5_num_rectangles, 1u);
    EXPECT_EQ(dry.tr5_room_colour, 0x00C8C8C8u);  // (31 - 6) * 8 = 200
    EXPECT_EQ(dry.tr5_filler1, 0x00007FFFu);      // as the game's own rooms hold
    EXPECT_EQ(dry.tr5_filler2, 0x00007FFFu);
    ASSERT_EQ(dry.layer_headers.size(), 1u);
    const auto& h = dry.layer_headers[0];
    // The header's `rest` begins at header offset 10, so each header offset is shifted by 10
    // before reading a little-endian float. The floats checked are 0, y_top, 0, 3 columns × 1024 =
    // 3072, y_bottom, and 5 rows × 1024 = 5120.
    auto f32 = [&](size_t at) { return load_le<float>(h.rest.data() + at - 10); };
    EXPECT_EQ(f32(16), 0.0f);
    EXPECT_EQ(f32(20), 20480.0f);
    EXPECT_EQ(f32(24), 0.0f);
    EXPECT_EQ(f32(28), 3072.0f);
    EXPECT_EQ(f32(32), 31744.0f);
    EXPECT_EQ(f32(36), 5120.0f);
    EXPECT_EQ(load_le<uint32_t>(h.rest.data() + 44 - 10), 0x0036362Cu);

    const troom& wet = level->rooms[1];
    EXPECT_EQ(wet.vertices5[0].red, 0);
    EXPECT_EQ(wet.vertices5[0].green, 248);
    EXPECT_EQ(wet.tr5_room_colour, 0x0000C8C8u);
}

}  // namespace
}  // namespace rw
