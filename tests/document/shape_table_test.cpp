/*
 * Checks PutShape, which writes a numbered shape's base, raise, four edge heights and split onto
 * either the floor or the ceiling of a Sector. Each case starts from a sector filled with values
 * no shape puts, so every field the shape writes shows up. The opposite surface is compared with
 * its copy from before the call to prove it is untouched. Numbers outside the table must return
 * false and leave both surfaces as they were.
 */
#include "document/shape_table.h"

#include <gtest/gtest.h>

#include <array>

namespace rw {
namespace {

// Gathers the seven fields of one surface so a whole surface compares in one EXPECT_EQ; the
// defaulted == compares them member by member.
struct Surface {
    int32_t base, raise, front, back, left, right;
    uint16_t split;
    bool operator==(const Surface&) const = default;
};

Surface floor_of(const Sector& s) {
    return {s.floor_base, s.floor_raise, s.floor_front, s.floor_back,
            s.floor_left, s.floor_right, s.floor_split};
}
Surface ceiling_of(const Sector& s) {
    return {s.ceiling_base, s.ceiling_raise, s.ceiling_front, s.ceiling_back,
            s.ceiling_left, s.ceiling_right, s.ceiling_split};
}

// A sector whose every shape field holds a value no shape puts, split on both surfaces.
Sector stale_sector() {
    Sector s{};
    // -9 on the floor and -7 on the ceiling differ, so a write to the wrong surface shows; the
    // nonzero splits show that every shape in the table resets its split to 0.
    s.floor_base = s.floor_raise = s.floor_front = s.floor_back = s.floor_left = s.floor_right = -9;
    s.ceiling_base = s.ceiling_raise = s.ceiling_front = s.ceiling_back = s.ceiling_left =
        s.ceiling_right = -7;
    s.floor_split = 2;
    s.ceiling_split = 1;
    return s;
}

TEST(ShapeTable, EveryShapePutsItsRowInBothDirectionsOnFloorAndCeiling) {
    // High Sel. 5, room height 3. Rows: shape, base, raise, then front, back, left, right for
    // "Back-Front" and for "Left-Right".
    struct Case {
        int shape, base, raise;
        std::array<int, 4> back_front, left_right;
    };
    const Case cases[] = {
        {1, 5, 4, {0, 0, 0, 0}, {0, 0, 0, 0}},  {2, 5, 3, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {3, 5, 2, {0, 0, 0, 0}, {0, 0, 0, 0}},  {4, 5, 1, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {5, 5, 0, {0, 2, 0, 0}, {0, 0, 0, 2}},  {6, 5, 0, {2, 4, 0, 0}, {0, 0, 2, 4}},
        {7, 5, 0, {4, 2, 0, 0}, {0, 0, 4, 2}},  {8, 5, 0, {2, 0, 0, 0}, {0, 0, 2, 0}},
        {9, 5, 0, {0, 4, 0, 0}, {0, 0, 0, 4}},  {10, 5, 0, {4, 0, 0, 0}, {0, 0, 4, 0}},
        {11, 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}}, {12, 3, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (const bool left_right : {false, true}) {
            for (const bool ceiling : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "shape " << c.shape << (left_right ? " LR" : " BF")
                             << (ceiling ? " ceiling" : " floor"));
                Sector s = stale_sector();
                const Sector before = s;
                // The request reads {shape, left_right, High Sel., room height}, here High Sel. 5
                // and room height 3 as the table's comment says.
                ASSERT_TRUE(PutShape(s, ceiling, {c.shape, left_right, 5, 3}));
                const auto& e = left_right ? c.left_right : c.back_front;
                // Example: shape 6 in "Left-Right" expects base 5, raise 0, front 0, back 0, left
                // 2, right 4, while in "Back-Front" the same 2 and 4 land on front and back.
                const Surface expected{c.base, c.raise, e[0], e[1], e[2], e[3], 0};
                EXPECT_EQ(ceiling ? ceiling_of(s) : floor_of(s), expected);
                // The other surface is left alone.
                EXPECT_EQ(ceiling ? floor_of(s) : ceiling_of(s),
                          ceiling ? floor_of(before) : ceiling_of(before));
            }
        }
    }
}

TEST(ShapeTable, TheWallTakesTheRoomHeightWhateverHighSelSays) {
    Sector s{};
    // The base must come from the room height 3, not from High Sel. 60.
    PutShape(s, false, {kWallShape, false, 60, 3});
    EXPECT_EQ(s.floor_base, 3);
}

TEST(ShapeTable, AShapeOutsideTheTablePutsNothing) {
    // 0 and 13 sit just outside the table's rows 1 to 12; -1 and 1000 lie far outside.
    for (const int shape : {0, 13, -1, 1000}) {
        SCOPED_TRACE(shape);
        Sector s = stale_sector();
        EXPECT_FALSE(PutShape(s, false, {shape, false, 5, 3}));
        EXPECT_FALSE(PutShape(s, true, {shape, true, 5, 3}));
        EXPECT_EQ(floor_of(s), floor_of(stale_sector()));
        EXPECT_EQ(ceiling_of(s), ceiling_of(stale_sector()));
    }
}

}  // namespace
}  // namespace rw
