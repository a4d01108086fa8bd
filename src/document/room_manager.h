#pragma once
// The room manager window and its room dialog: adding, editing, deleting and cloning rooms, and
// moving the current room with the X, Y and Z spins. The shell shows the dialog modally; it
// edits `ToolValues::room_dialog`, which keeps its values between uses.

#include <string>

#include "document/edit_context.h"

namespace rw {

inline constexpr const char* kRoomsFullMessage = " Only 150 rooms max per level are allowed ";
inline constexpr const char* kDeleteRoomQuestion = "Room will be deleted, Are you sure? ";
inline constexpr const char* kResetRoomQuestion = "WARNING: ROOM WILL BE RESETED!. CONTINUE? ";
inline constexpr const char* kAddRoomCaption = "Add New Room";
inline constexpr const char* kRoomPropertiesCaption = "Room Properties";

// The name a new room gets: "Room #" and its number.
std::string NewRoomName(int n);

// Readies the dialog for "Add": the name of the next room, "ReBuild" unchecked (and hidden). The
// other values stay as last entered.
void PrepareAddRoomDialog(EditContext& ctx);

// "Add" after the dialog's OK: appends a room made from the dialog values, with border walls and
// nothing else in it, and makes it current. Refused when the level is full.
EditResult AddRoom(EditContext& ctx);

// Readies the dialog for "Properties" from the room of the selected list line; false (and the
// dialog is not shown) when no line of a room is selected.
bool PrepareRoomPropertiesDialog(EditContext& ctx);

// "Properties" after the dialog's OK: stores the values into the room of the selected line. A
// new size or "ReBuild" asks first whether the room may be reset; No keeps the old size.
EditResult EditRoomProperties(EditContext& ctx);

// "Delete": after a Yes, drops the last room of the level, whichever line is selected.
EditResult DeleteRoom(EditContext& ctx);

// "Clone": appends a copy of the room of the selected line. Refused when the level is full.
EditResult CloneRoom(EditContext& ctx);

enum class PositionAxis { kX, kY, kZ };

// The X, Y and Z spins: moves the current room along one axis, within the spin's range.
EditResult SetRoomPosition(EditContext& ctx, PositionAxis axis, int32_t value);

// "Center Camera": fits the view to the current room.
EditResult CenterCamera(EditContext& ctx);

}  // namespace rw
