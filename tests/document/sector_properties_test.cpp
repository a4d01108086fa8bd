/*
 * Tests the handlers behind the room portal spins and the step sound radio. A nonzero side room
 * clears the above and below rooms. A nonzero above or below room clears only the side, and every
 * spin is held to 0..150. refresh_tools is set when any spin ends up showing a value it was not
 * given.
 */
#include "document/sector_properties.h"

#include "edit_fixture.h"

namespace rw {
namespace {

using SectorProperties = test::EditFixture;

TEST_F(SectorProperties, RoomSpinsClearTheOnesThatCannotGoWithThem) {
    struct Step {
        // Each step calls one setter, then gives the three spins and the refresh flag it should
        // leave.
        EditResult (*set)(EditContext&, int);
        int value;
        int32_t above, side, below;
        bool refresh;  // another spin, or this one, shows a value it was not given
    };
    const Step steps[] = {
        {SetRoomSide, 4, 0, 4, 0, true},
        {SetRoomAbove, 2, 2, 0, 0, true},
        {SetRoomBelow, 7, 2, 0, 7, false},
        {SetRoomSide, 6, 0, 6, 0, true},
        {SetRoomAbove, 0, 0, 6, 0, false},  // no room clears nothing
        {SetRoomBelow, 0, 0, 6, 0, false},
        {SetRoomBelow, 3, 0, 0, 3, true},
        {SetRoomSide, 0, 0, 0, 3, false},
        {SetRoomAbove, 151, 150, 0, 3, true},  // held to the spin's range
        {SetRoomSide, -4, 150, 0, 3, true},
    };
    // Nonzero above and below values, so the first side set can be seen to clear both.
    tools.room_above = 3;
    tools.room_below = 5;
    int i = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(i++);
        const EditResult result = step.set(ctx, step.value);
        EXPECT_EQ(tools.room_above, step.above);
        EXPECT_EQ(tools.room_side, step.side);
        EXPECT_EQ(tools.room_below, step.below);
        EXPECT_EQ(result.refresh_tools, step.refresh);
        EXPECT_FALSE(result.changed);
    }
}

TEST_F(SectorProperties, StepSoundRadioSetsTheChoiceAndIgnoresOthers) {
    for (const int choice : {3, 1, 0, 2}) {
        ChooseStepSound(ctx, choice);
        EXPECT_EQ(state.step_sound_choice, choice);
    }
    // Out-of-range choices leave the last valid choice, 2.
    for (const int choice : {-1, 4, 255}) {
        ChooseStepSound(ctx, choice);
        EXPECT_EQ(state.step_sound_choice, 2);
    }
}

}  // namespace
}  // namespace rw
