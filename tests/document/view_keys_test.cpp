/*
 * Tests ViewKeyDown, which turns a key and its modifiers in the 3D view into an edit of the
 * current room or a camera request in the EditResult. Height keys move the picked sector's floor
 * or ceiling base, or every selected sector's in selection mode. Enter and Space step the adjust
 * side and triangle, and other keys work the current ornament or the adjusters. View keys return
 * rotate, zoom or centre values. A key outside the table must leave the room alone and ask for no
 * redraw.
 */
#include "document/view_keys.h"

#include "edit_fixture.h"

namespace rw {
namespace {

constexpr Modifiers kNone{};
constexpr Modifiers kShift{true, false, false};

struct ViewKeys : test::EditFixture {
    ViewKeys() { add_room(10, 10, 4); }
    Room& here() { return current_room(ctx); }
};

TEST_F(ViewKeys, UpAndDownMoveThePickedFloorOrCeilingAndNeitherGoesBelowZero) {
    struct Case {
        int key;
        bool shift;
        int floor, ceiling;            // before
        int want_floor, want_ceiling;  // after
    };
    // Up raises the floor, Shift+Up lowers the ceiling, Down lowers the floor and Shift+Down
    // raises the ceiling, each by one; nothing goes below 0, and INT32_MAX stays put rather than
    // overflowing.
    const Case cases[] = {
        {kKeyUp, false, 0, 0, 1, 0},
        {kKeyUp, true, 0, 0, 0, 0},
        {kKeyUp, true, 0, 2, 0, 1},
        {kKeyDown, false, 0, 0, 0, 0},
        {kKeyDown, false, 3, 1, 2, 1},
        {kKeyDown, true, 0, 0, 0, 1},
        {kKeyUp, false, -4, -2, 0, 0},  // stored below zero: both are raised to 0
        {kKeyUp, false, INT32_MAX, 0, INT32_MAX, 0},
    };
    state.selected_column = 4, state.selected_row = 6;
    const Room snapshot = here();
    // A known snapshot is set so the last check can show no height key replaced it.
    state.undo_room = snapshot;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.key == kKeyUp ? "Up" : "Down") << (c.shift ? "+Shift" : "") << " from "
                     << c.floor << "," << c.ceiling);
        Sector& s = sector(4, 6);
        s.floor_base = c.floor, s.ceiling_base = c.ceiling;
        const EditResult result = ViewKeyDown(ctx, c.key, c.shift ? kShift : kNone);
        EXPECT_EQ(s.floor_base, c.want_floor);
        EXPECT_EQ(s.ceiling_base, c.want_ceiling);
        EXPECT_TRUE(result.redraw);
        // redraw is always asked for, changed only when a base really moved.
        EXPECT_EQ(result.changed, c.floor != c.want_floor || c.ceiling != c.want_ceiling);
    }
    EXPECT_EQ(sector(4, 5).floor_base, 0);
    EXPECT_TRUE(same_bytes(state.undo_room, snapshot));  // no snapshot
}

TEST_F(ViewKeys, InSelectionModeTheHeightKeysMoveEverySelectedSectorAndNotThePickedOne) {
    scene.edit_mode = kSelectionMode;
    sector(2, 2).selected = sector(3, 5).selected = 1;
    // The pick (7, 7) is set to show that selection mode ignores it.
    state.selected_column = 7, state.selected_row = 7;
    ViewKeyDown(ctx, kKeyUp, kNone);
    ViewKeyDown(ctx, kKeyUp, kNone);
    EXPECT_EQ(sector(2, 2).floor_base, 2);
    EXPECT_EQ(sector(3, 5).floor_base, 2);
    EXPECT_EQ(sector(7, 7).floor_base, 0);
    // Shift+Down raises the ceiling of the selected sectors only.
    ViewKeyDown(ctx, kKeyDown, kShift);
    EXPECT_EQ(sector(2, 2).ceiling_base, 1);
    EXPECT_EQ(sector(4, 4).ceiling_base, 0);
}

TEST_F(ViewKeys, TheHeightKeysNeedAPickedSectorOfTheRoom) {
    const Room before = here();
    // 0 on either axis, past the 10-wide room, and far past it all count as no pick.
    for (const auto& [c, r] : {std::pair{0, 0}, {3, 0}, {0, 3}, {11, 2}, {2, 11}, {33, 33}}) {
        SCOPED_TRACE(testing::Message() << c << "," << r);
        state.selected_column = c, state.selected_row = r;
        const EditResult result = ViewKeyDown(ctx, kKeyUp, kNone);
        EXPECT_FALSE(result.changed);
        EXPECT_TRUE(same_bytes(here(), before));
    }
    // With no rooms not even a redraw is asked for.
    doc.room_count = 0;
    state.selected_column = state.selected_row = 2;
    EXPECT_FALSE(ViewKeyDown(ctx, kKeyUp, kNone).redraw);
    EXPECT_TRUE(same_bytes(here(), before));
}

TEST_F(ViewKeys, EnterStepsTheSideAndSpaceTheTriangleAndTheViewMarksThem) {
    // Each Enter moves to the next side in this order, and the view's marked_side holds the same
    // value as an int.
    const AdjustSide sides[] = {AdjustSide::kFront, AdjustSide::kLeft, AdjustSide::kBack,
                                AdjustSide::kRight, AdjustSide::kAll};
    for (const AdjustSide side : sides) {
        const EditResult result = ViewKeyDown(ctx, kKeyEnter, kNone);
        EXPECT_EQ(tools.side, side);
        EXPECT_EQ(scene.marked_side, static_cast<int32_t>(side));
        EXPECT_TRUE(result.refresh_tools);
        EXPECT_TRUE(result.redraw);
    }
    const AdjustTriangle triangles[] = {AdjustTriangle::kTriangle1, AdjustTriangle::kTriangle2,
                                        AdjustTriangle::kBoth};
    for (const AdjustTriangle triangle : triangles) {
        for (const int mode : {kSectorMode, kStaticMeshMode}) {
            scene.edit_mode = mode;
            // Sets the triangle to the one before, so Space must step Both to 1, 1 to 2 and 2 to
            // Both in both sector and static mesh mode.
            tools.triangle = triangle == AdjustTriangle::kTriangle1   ? AdjustTriangle::kBoth
                             : triangle == AdjustTriangle::kTriangle2 ? AdjustTriangle::kTriangle1
                                                                      : AdjustTriangle::kTriangle2;
            ViewKeyDown(ctx, kKeySpace, kNone);
            EXPECT_EQ(tools.triangle, triangle);
            EXPECT_EQ(scene.marked_triangle, static_cast<int32_t>(triangle));
        }
    }
}

TEST_F(ViewKeys, EnterInStaticMeshModeTurnsTheCurrentOrnamentInstead) {
    scene.edit_mode = kStaticMeshMode;
    here().ornament_count = 1;
    here().ornaments[0] = Ornament{};
    here().ornaments[0].rotation = 6;
    here().current_ornament = 1;
    const EditResult result = ViewKeyDown(ctx, kKeyEnter, kNone);
    // Rotation 6 becomes 0, as Turn adds two and sends anything past 7 to 0.
    EXPECT_EQ(here().ornaments[0].rotation, 0);
    EXPECT_EQ(tools.ornament_rotation, 0);
    EXPECT_TRUE(result.changed);
    // The side keeps its starting value because Enter turned the ornament instead of stepping.
    EXPECT_EQ(tools.side, AdjustSide::kAll);
    here().current_ornament = 0;  // none: nothing turns, and the side stays
    EXPECT_FALSE(ViewKeyDown(ctx, kKeyEnter, kNone).changed);
    EXPECT_EQ(here().ornaments[0].rotation, 0);
    EXPECT_EQ(tools.side, AdjustSide::kAll);
}

TEST_F(ViewKeys, TheViewKeysTurnZoomAndCentreTheView) {
    struct Case {
        const char* name;
        int key;
        std::array<double, 3> rotate;
        double zoom;
        bool center;
    };
    // Page Up and Down turn about the first axis by 3 either way, Left and Right about the second,
    // keypad + and - zoom by 0.5, and Home asks to centre with no redraw.
    const Case cases[] = {{"Page Up", kKeyPageUp, {3, 0, 0}, 0, false},
                          {"Page Down", kKeyPageDown, {-3, 0, 0}, 0, false},
                          {"Left", kKeyLeft, {0, 3, 0}, 0, false},
                          {"Right", kKeyRight, {0, -3, 0}, 0, false},
                          {"keypad +", kKeyAdd, {0, 0, 0}, 0.5, false},
                          {"keypad -", kKeySubtract, {0, 0, 0}, -0.5, false},
                          {"Home", kKeyHome, {0, 0, 0}, 0, true}};
    const Room before = here();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EditResult result = ViewKeyDown(ctx, c.key, kNone);
        EXPECT_EQ(result.rotate, c.rotate);
        EXPECT_EQ(result.zoom, c.zoom);
        EXPECT_EQ(result.center_camera, c.center);
        EXPECT_EQ(result.redraw, !c.center);
        EXPECT_FALSE(result.changed);
    }
    EXPECT_TRUE(same_bytes(here(), before));
}

TEST_F(ViewKeys, DeleteRemovesTheCurrentOrnamentInAnyMode) {
    for (const int mode : {kSectorMode, kSelectionMode, kStaticMeshMode}) {
        SCOPED_TRACE(mode);
        scene.edit_mode = mode;
        // The count is reset to 2 in each mode so every pass deletes the second ornament, leaving
        // one with current 1.
        here().ornament_count = 2;
        here().current_ornament = 2;
        const EditResult result = ViewKeyDown(ctx, kKeyDelete, kNone);
        EXPECT_EQ(here().ornament_count, 1);
        EXPECT_EQ(here().current_ornament, 1);
        EXPECT_TRUE(result.changed);
    }
    here().current_ornament = 0;
    EXPECT_FALSE(ViewKeyDown(ctx, kKeyDelete, kNone).changed);
    EXPECT_EQ(here().ornament_count, 1);
}

TEST_F(ViewKeys, QAAndSWWorkTheAdjustersOnTheSelectedSectorsInSelectionMode) {
    struct Case {
        int key;
        int floor_raise, ceiling_raise;  // after the key, from 1 and 1
    };
    // Q and A raise and lower floor_raise, S and W raise and lower ceiling_raise, each by one, and
    // only in selection mode.
    const Case cases[] = {{kKeyQ, 2, 1}, {kKeyA, 0, 1}, {kKeyS, 1, 2}, {kKeyW, 1, 0}};
    sector(5, 5).selected = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<char>(c.key));
        for (const int mode : {kSectorMode, kSelectionMode}) {
            scene.edit_mode = mode;
            sector(5, 5).floor_raise = sector(5, 5).ceiling_raise = 1;
            ViewKeyDown(ctx, c.key, kNone);
            const bool acts = mode == kSelectionMode;
            EXPECT_EQ(sector(5, 5).floor_raise, acts ? c.floor_raise : 1);
            EXPECT_EQ(sector(5, 5).ceiling_raise, acts ? c.ceiling_raise : 1);
            // The unselected sector (4, 4) never moves.
            EXPECT_EQ(sector(4, 4).floor_raise, 0);
        }
    }
}

TEST_F(ViewKeys, KeysOutsideTheTableDoNothing) {
    const Room before = here();
    // Shift is held too, so these keys must do nothing with Shift either.
    for (const int key : {0, 8, 27, 66, 98, 1000, -13}) {
        SCOPED_TRACE(key);
        const EditResult result = ViewKeyDown(ctx, key, kShift);
        EXPECT_FALSE(result.redraw);
        EXPECT_FALSE(result.center_camera);
    }
    EXPECT_TRUE(same_bytes(here(), before));
}

}  // namespace
}  // namespace rw
