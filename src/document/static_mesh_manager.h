#pragma once
// The static mesh manager's work on the current room's ornaments: picking, adding and moving
// them from view clicks, and its "Replace", "Rotate" and "Delete" buttons. Each acts only on an
// ornament the room holds, and only puts a mesh when the mesh list has a selected line.

#include "document/edit_context.h"

namespace rw {

inline constexpr char kTooManyOrnaments[] = " Only 40 ornaments max per room are allowed ";
inline constexpr char kDuplicatedOrnament[] = "Duplicated ornament properties in sector";

// The room's ornament that `current_ornament` names; null when it names none.
Ornament* CurrentOrnament(Room& room);

// A click on ornament `index` (from 1) makes it current; with `load` the manager's controls
// also take its mesh, height, alignment, colour and rotation.
EditResult PickOrnament(EditContext& ctx, int index, bool load);

// Places the ornament the manager describes on sector (c, r), unless the room is full or holds
// the same ornament there already.
EditResult AddOrnament(EditContext& ctx, int c, int r);

// Moves the current ornament onto sector (c, r).
EditResult MoveOrnament(EditContext& ctx, int c, int r);

// "Replace": the current ornament takes the manager's mesh, height, alignment, rotation and
// colour; it stays where it is.
EditResult ReplaceOrnament(EditContext& ctx);

// "Rotate": the current ornament turns by 45 degrees, 7 back to 0.
EditResult RotateOrnament(EditContext& ctx);

// Enter in static mesh mode: the current ornament turns by 90 degrees, past 7 back to 0.
EditResult TurnOrnament(EditContext& ctx);

// "Delete" and the Delete key: the last ornament takes the current one's place.
EditResult DeleteOrnament(EditContext& ctx);

}  // namespace rw
