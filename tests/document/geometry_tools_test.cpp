/*
 * Tests the tools that reshape selected sectors: stepping a floor or ceiling side or triangle up
 * or down, random surfaces, splitting a surface into a triangle pair, stepping and choosing the
 * adjusted side and triangle, the mode buttons and clearing the selection. Each test calls a tool
 * function with the fixture's ctx. It then checks the sector fields, the tool and scene state the
 * call sets, and the EditResult flags that tell the caller what to redraw, refresh or focus. The
 * fixture starts in selection mode because several tools act only there, and tests of other modes
 * set edit_mode themselves.
 */
#include "document/geometry_tools.h"

#include <limits>
#include <set>

#include "edit_fixture.h"

namespace rw {
namespace {

// Base for every test below; a test that needs a larger room or another mode calls add_room or
// sets scene.edit_mode itself.
struct GeometryTools : test::EditFixture {
    GeometryTools() {
        add_room(6, 6);
        scene.edit_mode = kSelectionMode;
    }
};

// A floor or ceiling shape: split kind, raise and the four edge values.
struct Shape {
    uint16_t split;
    int32_t raise, front, back, left, right;
    // The defaulted comparison lets EXPECT_EQ compare a whole surface in one step.
    bool operator==(const Shape&) const = default;
};

// Copies the six floor fields in Shape's order, so a table row {split, raise, front, back, left,
// right} compares directly.
Shape floor_shape(const Sector& s) {
    return {s.floor_split, s.floor_raise, s.floor_front, s.floor_back, s.floor_left, s.floor_right};
}
Shape ceiling_shape(const Sector& s) {
    return {s.ceiling_split, s.ceiling_raise, s.ceiling_front,
            s.ceiling_back,  s.ceiling_left,  s.ceiling_right};
}
// Writes a Shape back into the floor fields; the adjuster test also uses it to undo an adjustment
// before comparing the whole room.
void put_floor(Sector& s, const Shape& shape) {
    s.floor_split = shape.split, s.floor_raise = shape.raise, s.floor_front = shape.front;
    s.floor_back = shape.back, s.floor_left = shape.left, s.floor_right = shape.right;
}
void put_ceiling(Sector& s, const Shape& shape) {
    s.ceiling_split = shape.split, s.ceiling_raise = shape.raise, s.ceiling_front = shape.front;
    s.ceiling_back = shape.back, s.ceiling_left = shape.left, s.ceiling_right = shape.right;
}

// Largest raise, used by the row that checks a step up from it is refused and leaves the value as
// it was.
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// One row of the adjuster table: the side and triangle set in the tool window, the step d passed
// to the adjuster, the surface before and the surface expected after, and what to name the row in
// the failure trace.
struct AdjustCase {
    const char* what;
    AdjustSide side;
    AdjustTriangle triangle;
    int d;
    Shape before;
    Shape after;
};

// Rows shared by the floor and ceiling tests; a refused row has after equal to before. On a flat
// surface (split 0) an edge may go below zero while raise plus that edge stays at or above zero:
// raise 1, front 0, step -1 gives front -1 and a corner of 0, but raise 0, front 0 refuses it. In
// the split rows kTriangle1 moves front and kTriangle2 moves back, each held at most 15, kBoth
// moves the raise, and left and right play no part.
const AdjustCase kAdjustCases[] = {
    {"front edge up",
     AdjustSide::kFront,
     AdjustTriangle::kBoth,
     1,
     {0, 0, 0, 0, 0, 0},
     {0, 0, 1, 0, 0, 0}},
    {"front edge down below the base is refused",
     AdjustSide::kFront,
     AdjustTriangle::kBoth,
     -1,
     {0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0}},
    {"back edge",
     AdjustSide::kBack,
     AdjustTriangle::kBoth,
     1,
     {0, 0, 0, 0, 0, 0},
     {0, 0, 0, 1, 0, 0}},
    {"left edge down over a raise",
     AdjustSide::kLeft,
     AdjustTriangle::kBoth,
     -1,
     {0, 2, 0, 0, 0, 0},
     {0, 2, 0, 0, -1, 0}},
    {"right edge",
     AdjustSide::kRight,
     AdjustTriangle::kBoth,
     1,
     {0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 1}},
    {"all moves the raise",
     AdjustSide::kAll,
     AdjustTriangle::kBoth,
     -1,
     {0, 4, 0, 0, 0, 0},
     {0, 3, 0, 0, 0, 0}},
    {"all down from a flat base is refused",
     AdjustSide::kAll,
     AdjustTriangle::kBoth,
     -1,
     {0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0}},
    {"a sloped edge may go down while its corners stay up",
     AdjustSide::kFront,
     AdjustTriangle::kBoth,
     -1,
     {0, 1, 0, 0, 0, 0},
     {0, 1, -1, 0, 0, 0}},
    {"flat surfaces ignore the triangle choice",
     AdjustSide::kAll,
     AdjustTriangle::kTriangle1,
     1,
     {0, 0, 0, 0, 0, 0},
     {0, 1, 0, 0, 0, 0}},
    {"triangle 1 up",
     AdjustSide::kFront,
     AdjustTriangle::kTriangle1,
     1,
     {1, 0, 3, 0, 0, 0},
     {1, 0, 4, 0, 0, 0}},
    {"triangle 1 stays at 15",
     AdjustSide::kAll,
     AdjustTriangle::kTriangle1,
     1,
     {1, 0, 15, 0, 0, 0},
     {1, 0, 15, 0, 0, 0}},
    {"triangle 2 stays at 15",
     AdjustSide::kAll,
     AdjustTriangle::kTriangle2,
     1,
     {2, 0, 0, 15, 0, 0},
     {2, 0, 0, 15, 0, 0}},
    {"the other triangle is capped as well",
     AdjustSide::kAll,
     AdjustTriangle::kTriangle1,
     1,
     {1, 0, 0, 20, 0, 0},
     {1, 0, 1, 15, 0, 0}},
    {"triangle 1 below the base is refused",
     AdjustSide::kAll,
     AdjustTriangle::kTriangle1,
     -1,
     {1, 0, 0, 0, 0, 0},
     {1, 0, 0, 0, 0, 0}},
    {"triangle 2 down",
     AdjustSide::kAll,
     AdjustTriangle::kTriangle2,
     -1,
     {2, 0, 0, 5, 0, 0},
     {2, 0, 0, 4, 0, 0}},
    {"both moves the raise of a split surface",
     AdjustSide::kFront,
     AdjustTriangle::kBoth,
     1,
     {2, 0, 0, 0, 0, 0},
     {2, 1, 0, 0, 0, 0}},
    {"both down from a flat base is refused",
     AdjustSide::kAll,
     AdjustTriangle::kBoth,
     -1,
     {1, 0, 2, 2, 0, 0},
     {1, 0, 2, 2, 0, 0}},
    {"split surfaces ignore the edges left and right",
     AdjustSide::kAll,
     AdjustTriangle::kBoth,
     -1,
     {1, 1, 0, 0, -8, -8},
     {1, 0, 0, 0, -8, -8}},
    {"a raise at the end of 32 bits stays",
     AdjustSide::kAll,
     AdjustTriangle::kBoth,
     1,
     {0, kMaxInt, 0, 0, 0, 0},
     {0, kMaxInt, 0, 0, 0, 0}},
    {"a side the window does not have moves nothing",
     static_cast<AdjustSide>(7),
     AdjustTriangle::kBoth,
     1,
     {0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0}},
};

// Every row runs on sector (3, 3), which stays selected from row to row.
TEST_F(GeometryTools, AdjustersMoveTheChosenValueOfSelectedFloorsAndRefuseCornersBelowTheBase) {
    for (const AdjustCase& c : kAdjustCases) {
        SCOPED_TRACE(c.what);
        Sector& s = sector(3, 3);
        put_floor(s, c.before);
        s.selected = 1;
        tools.side = c.side;
        tools.triangle = c.triangle;
        // Taken after put_floor, so the copy already holds the before shape.
        const Room others = room(1);

        const EditResult result = AdjustFloor(ctx, c.d);

        EXPECT_EQ(floor_shape(s), c.after);
        // changed is expected exactly when the row's shape differs, while redraw is expected in
        // every row, refused or not.
        EXPECT_EQ(result.changed, !(c.before == c.after));
        EXPECT_TRUE(result.redraw);
        // Undoing the adjustment means the room must now match the copy byte for byte if only the
        // floor shape fields were touched.
        put_floor(s, c.before);
        EXPECT_TRUE(same_bytes(room(1), others)) << "only the adjusted fields change";
    }
}

TEST_F(GeometryTools, CeilingAdjusterWorksOnTheCeilingFieldsByTheSameRules) {
    for (const AdjustCase& c : kAdjustCases) {
        SCOPED_TRACE(c.what);
        Sector& s = sector(3, 3);
        put_ceiling(s, c.before);
        // Taken after put_ceiling, so comparing it afterwards proves the ceiling adjuster leaves
        // every floor field alone.
        const Shape floor = floor_shape(s);
        s.selected = 1;
        tools.side = c.side;
        tools.triangle = c.triangle;

        AdjustCeiling(ctx, c.d);

        EXPECT_EQ(ceiling_shape(s), c.after);
        EXPECT_EQ(floor_shape(s), floor);
    }
}

// With step -1, the selected flat sector at raise 0 is refused on its own while the selected one
// at raise 2 goes to 1, and the unselected one at raise 2 is skipped.
TEST_F(GeometryTools, AdjusterRefusesTheStepPerSectorAndMovesTheOthers) {
    sector(2, 2).selected = 1;  // flat at the base: cannot go down
    sector(3, 2).selected = 1;
    sector(3, 2).floor_raise = 2;
    sector(4, 2).floor_raise = 2;  // not selected

    const EditResult result = AdjustFloor(ctx, -1);

    EXPECT_EQ(sector(2, 2).floor_raise, 0);
    EXPECT_EQ(sector(3, 2).floor_raise, 1);
    EXPECT_EQ(sector(4, 2).floor_raise, 2);
    EXPECT_TRUE(result.changed);
    // The whole call counts as a single modification.
    EXPECT_EQ(state.modification_count, 1u);
    EXPECT_TRUE(state.undo_room.empty()) << "the adjusters take no snapshot";
}

// In sector and static mesh mode neither adjuster asks for a redraw and room 1 stays byte for byte
// as it was.
TEST_F(GeometryTools, AdjustersDoNothingOutsideSelectionMode) {
    sector(3, 3).selected = 1;
    for (const int32_t mode : {kSectorMode, kStaticMeshMode}) {
        SCOPED_TRACE(mode);
        scene.edit_mode = mode;
        const Room before = room(1);
        EXPECT_FALSE(AdjustFloor(ctx, 1).redraw);
        EXPECT_FALSE(AdjustCeiling(ctx, 1).redraw);
        EXPECT_TRUE(same_bytes(room(1), before));
    }
}

// Room 2 gets a grid and a selected sector, so only the current_room check can explain the
// unchanged raise.
TEST_F(GeometryTools, AdjustersDoNothingWithoutALiveCurrentRoom) {
    doc.current_room = 2;  // past room_count
    room(2).rows = room(2).columns = 4;
    room(2).sector(2, 2).selected = 1;
    EXPECT_FALSE(AdjustFloor(ctx, 1).changed);
    EXPECT_EQ(room(2).sector(2, 2).floor_raise, 0);
}

TEST_F(GeometryTools, RandomSurfacesTakeEdgesFromZeroToHighSelPlusOneInAnyMode) {
    struct Case {
        // high_sel is the window's value and largest the highest edge expected, the held value
        // plus one: -5 is held to 0 and gives 1, 100000 is held to 64 and gives 65.
        int32_t high_sel;
        int32_t largest;
    };
    // Values beyond the spin's range are held to it.
    const Case cases[] = {{0, 1}, {3, 4}, {64, 65}, {-5, 1}, {100000, 65}};
    // 30 columns by 29 selected rows give 870 sectors and 3480 edge values; with seed 1234 the
    // test expects every value from 0 to largest among them.
    add_room(30, 30);
    for (int c = 1; c <= 30; ++c)
        for (int r = 1; r <= 29; ++r)
            sector(c, r).selected = 1;  // row 30 stays unselected
    for (const bool ceiling : {false, true}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << "ceiling " << ceiling << " high " << k.high_sel);
            // The ceiling runs in sector mode and the floor in static mesh mode, so random
            // surfaces need no selection mode.
            scene.edit_mode = ceiling ? kSectorMode : kStaticMeshMode;
            tools.high_sel = k.high_sel;
            // Reset each pass: a random surface sets its own split to 0 but must keep its raise of
            // 7 and the other surface's split of 2.
            sector(5, 5).floor_split = sector(5, 5).ceiling_split = 2;
            sector(5, 5).floor_raise = sector(5, 5).ceiling_raise = 7;
            // Byte copy of an unselected sector on row 30, compared with memcmp after the call.
            const Sector unselected = sector(4, 30);
            // A fixed seed makes the every-value check give the same result on each run.
            std::mt19937 random(1234);

            const EditResult result =
                ceiling ? RandomCeiling(ctx, random) : RandomFloor(ctx, random);

            std::set<int32_t> seen;
            for (int c = 1; c <= 30; ++c) {
                for (int r = 1; r <= 29; ++r) {
                    const Shape shape =
                        ceiling ? ceiling_shape(sector(c, r)) : floor_shape(sector(c, r));
                    for (const int32_t v : {shape.front, shape.back, shape.left, shape.right}) {
                        ASSERT_GE(v, 0);
                        ASSERT_LE(v, k.largest);
                        seen.insert(v);
                    }
                }
            }
            EXPECT_EQ(seen.size(), static_cast<size_t>(k.largest + 1)) << "every value occurs";
            const Sector& s = sector(5, 5);
            EXPECT_EQ(ceiling ? s.ceiling_split : s.floor_split, 0);
            EXPECT_EQ(ceiling ? s.ceiling_raise : s.floor_raise, 7) << "the raise stays";
            EXPECT_EQ(ceiling ? s.floor_split : s.ceiling_split, 2) << "the other surface stays";
            EXPECT_EQ(std::memcmp(&sector(4, 30), &unselected, sizeof(Sector)), 0);
            EXPECT_TRUE(result.changed);
            EXPECT_TRUE(result.redraw);
        }
    }
}

// Two generators with the same seed on the same selection must leave the room with identical
// bytes.
TEST_F(GeometryTools, RandomSurfacesAreTheSameForTheSameSeed) {
    sector(2, 2).selected = sector(3, 4).selected = 1;
    tools.high_sel = 10;
    std::mt19937 first(99);
    RandomFloor(ctx, first);
    const Room once = room(1);
    std::mt19937 again(99);
    RandomFloor(ctx, again);
    EXPECT_TRUE(same_bytes(room(1), once));
}

TEST_F(GeometryTools, TrianglePairsSplitTheChosenSurfaceWithThePortalTriangleTheMenuNames) {
    struct Case {
        bool ceiling;
        int kind;
        bool triangle1_is_portal;
        uint8_t portal_byte;  // the floor and the ceiling code triangle 1 differently
    };
    // Each case sets both surfaces to 0..5 and both portal triangle bytes to 7; only the chosen
    // surface may change, its split becoming the kind, front and back 0, raise, left and right
    // kept. For the same menu choice the floor and ceiling store a different portal byte, as
    // portal_byte lists.
    const Case cases[] = {
        {false, 1, true, 1}, {false, 2, false, 0}, {true, 1, true, 0}, {true, 2, false, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "ceiling " << k.ceiling << " kind " << k.kind);
        Sector& s = sector(3, 3);
        s.selected = 1;
        put_floor(s, {0, 1, 2, 3, 4, 5});
        put_ceiling(s, {0, 1, 2, 3, 4, 5});
        s.floor_portal_triangle = s.ceiling_portal_triangle = 7;
        tools.ceiling_surface = k.ceiling;
        tools.triangle1_is_portal = k.triangle1_is_portal;
        tools.triangle = AdjustTriangle::kBoth;
        scene.marked_triangle = 0;

        const EditResult result = MakeTrianglePairs(ctx, k.kind);

        const Shape split{static_cast<uint16_t>(k.kind), 1, 0, 0, 4, 5};
        const Shape untouched{0, 1, 2, 3, 4, 5};
        EXPECT_EQ(floor_shape(s), k.ceiling ? untouched : split);
        EXPECT_EQ(ceiling_shape(s), k.ceiling ? split : untouched);
        EXPECT_EQ(k.ceiling ? s.ceiling_portal_triangle : s.floor_portal_triangle, k.portal_byte);
        EXPECT_EQ(k.ceiling ? s.floor_portal_triangle : s.ceiling_portal_triangle, 7);
        // Afterwards triangle 1 is chosen both in the window and in the view's mark.
        EXPECT_EQ(tools.triangle, AdjustTriangle::kTriangle1);
        EXPECT_EQ(scene.marked_triangle, 1);
        EXPECT_TRUE(result.changed);
        EXPECT_TRUE(result.redraw);
        EXPECT_TRUE(result.focus_main);
        EXPECT_TRUE(result.refresh_tools);
    }
}

// A wrong mode, or a kind outside 1 and 2, changes no room byte, keeps the triangle choice at
// kBoth and asks for no redraw.
TEST_F(GeometryTools, TrianglePairsNeedSelectionModeAndAKindOfOneOrTwo) {
    sector(3, 3).selected = 1;
    struct Case {
        int32_t mode;
        int kind;
    };
    for (const Case k : {Case{kSectorMode, 1}, Case{kStaticMeshMode, 2}, Case{kSelectionMode, 0},
                         Case{kSelectionMode, 3}}) {
        SCOPED_TRACE(testing::Message() << "mode " << k.mode << " kind " << k.kind);
        scene.edit_mode = k.mode;
        const Room before = room(1);
        const EditResult result = MakeTrianglePairs(ctx, k.kind);
        EXPECT_TRUE(same_bytes(room(1), before));
        EXPECT_EQ(tools.triangle, AdjustTriangle::kBoth);
        EXPECT_FALSE(result.redraw);
    }
}

// From the fixture's starting choices, stepping cycles the side front, left, back, right, all and
// the triangle 1, 2, both; marked_side maps front 1, back 2, left 3, right 4, all 0, and
// marked_triangle takes the enum value.
TEST_F(GeometryTools, EnterStepsTheSideAndSpaceTheTriangleAndTheViewMarksFollow) {
    const AdjustSide sides[] = {AdjustSide::kFront, AdjustSide::kLeft, AdjustSide::kBack,
                                AdjustSide::kRight, AdjustSide::kAll};
    const int32_t side_marks[] = {1, 3, 2, 4, 0};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const EditResult result = StepAdjustSide(ctx);
        EXPECT_EQ(tools.side, sides[i]);
        EXPECT_EQ(scene.marked_side, side_marks[i]);
        EXPECT_TRUE(result.redraw);
        EXPECT_TRUE(result.refresh_tools);
    }
    const AdjustTriangle triangles[] = {AdjustTriangle::kTriangle1, AdjustTriangle::kTriangle2,
                                        AdjustTriangle::kBoth};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const EditResult result = StepAdjustTriangle(ctx);
        EXPECT_EQ(tools.triangle, triangles[i]);
        EXPECT_EQ(scene.marked_triangle, static_cast<int32_t>(triangles[i]));
        EXPECT_TRUE(result.refresh_tools);
    }
    // Stepping only changes tool and view state, so no modification is counted.
    EXPECT_EQ(state.modification_count, 0u);
}

// An out-of-range side or triangle steps to kAll or kBoth, and its mark to 0.
TEST_F(GeometryTools, SteppingFromAChoiceTheWindowDoesNotHaveStartsAgainAtAllOrBoth) {
    tools.side = static_cast<AdjustSide>(-3);
    tools.triangle = static_cast<AdjustTriangle>(40);
    StepAdjustSide(ctx);
    StepAdjustTriangle(ctx);
    EXPECT_EQ(tools.side, AdjustSide::kAll);
    EXPECT_EQ(scene.marked_side, 0);
    EXPECT_EQ(tools.triangle, AdjustTriangle::kBoth);
    EXPECT_EQ(scene.marked_triangle, 0);
}

// Choosing directly sets the same marks as stepping, kBack giving 2 and kTriangle2 giving 2, and
// focus_main hands the focus back to the main view.
TEST_F(GeometryTools, SideAndTriangleButtonsMarkTheViewAndGiveTheFocusBack) {
    const EditResult side = ChooseAdjustSide(ctx, AdjustSide::kBack);
    EXPECT_EQ(tools.side, AdjustSide::kBack);
    EXPECT_EQ(scene.marked_side, 2);
    EXPECT_TRUE(side.redraw);
    EXPECT_TRUE(side.focus_main);

    const EditResult triangle = ChooseAdjustTriangle(ctx, AdjustTriangle::kTriangle2);
    EXPECT_EQ(tools.triangle, AdjustTriangle::kTriangle2);
    EXPECT_EQ(scene.marked_triangle, 2);
    EXPECT_TRUE(triangle.focus_main);

    // Choices the window does not have change nothing.
    EXPECT_FALSE(ChooseAdjustSide(ctx, static_cast<AdjustSide>(5)).redraw);
    EXPECT_FALSE(ChooseAdjustTriangle(ctx, static_cast<AdjustTriangle>(-1)).redraw);
    // The marks keep the valid choices made above.
    EXPECT_EQ(scene.marked_side, 2);
    EXPECT_EQ(scene.marked_triangle, 2);
}

// Presses run in order on one scene: a press down sets its mode even from the other button's mode,
// and a release of either button returns to sector mode.
TEST_F(GeometryTools, ModeButtonsSetTheEditModeAndReleaseEachOther) {
    struct Case {
        EditResult (*press)(EditContext&, bool);
        bool down;
        int32_t mode;
    };
    const Case cases[] = {
        {SetSelectMode, true, kSelectionMode},   {SetStaticMeshMode, true, kStaticMeshMode},
        {SetStaticMeshMode, false, kSectorMode}, {SetStaticMeshMode, true, kStaticMeshMode},
        {SetSelectMode, true, kSelectionMode},   {SetSelectMode, false, kSectorMode}};
    for (const Case& k : cases) {
        const EditResult result = k.press(ctx, k.down);
        EXPECT_EQ(scene.edit_mode, k.mode);
        EXPECT_TRUE(result.redraw);
        EXPECT_TRUE(result.refresh_tools);
    }
}

// (7, 1) lies outside the 6 x 6 grid in use and keeps its flag; a second reset finds nothing to
// clear and reports no change.
TEST_F(GeometryTools, ResetAllClearsTheSelectionOfTheInUseGrid) {
    sector(1, 1).selected = sector(6, 6).selected = 1;
    sector(7, 1).selected = 1;  // outside the 6 x 6 grid in use
    EditResult result = ResetAllSelection(ctx);
    EXPECT_EQ(sector(1, 1).selected, 0);
    EXPECT_EQ(sector(6, 6).selected, 0);
    EXPECT_EQ(sector(7, 1).selected, 1);
    EXPECT_TRUE(result.changed);
    EXPECT_TRUE(result.redraw);

    result = ResetAllSelection(ctx);
    EXPECT_FALSE(result.changed) << "nothing was selected";
}

// Plain setters of the primary window: shape number, direction and surface go straight into state
// and tools.
TEST_F(GeometryTools, PrimaryWindowChoosesTheShapeAndDirection) {
    ChooseShape(ctx, 12);
    ChooseDirection(ctx, true);
    ChooseSurface(ctx, true);
    EXPECT_EQ(state.current_shape, 12);
    EXPECT_TRUE(tools.left_right);
    EXPECT_TRUE(tools.ceiling_surface);
}

}  // namespace
}  // namespace rw
