#pragma once
// The room commands of the main window's Edit menu: the room clipboard, the block pastes of a
// selected block of sectors, and the commands that reset or stamp the target sectors.

#include "document/edit_context.h"

namespace rw {

inline constexpr const char* kRoomCopiedStatus = "Room copied";
inline constexpr const char* kRoomPastedStatus = "Room Pasted";

// "&Copy Room": the whole current room goes to the room clipboard.
EditResult CopyRoom(EditContext& ctx);

// "&Paste Room": the clipboard room replaces the current room, which keeps its position. Not
// undoable: the undo snapshot stays as it was.
EditResult PasteRoom(EditContext& ctx);

// "Paste Floor Block" (Ctrl+F) and "Paste Ceiling Block" (Ctrl+C): the floor or ceiling half of
// the last block selection, its highest row on the picked row and its lowest column on the
// picked column; what falls outside the room is dropped.
EditResult PasteFloorBlock(EditContext& ctx);
EditResult PasteCeilingBlock(EditContext& ctx);

// "Reset Floor" and "Reset Ceiling": the target sectors' surface becomes flat and unsplit at
// the room bottom (or top), border walls included.
EditResult ResetFloor(EditContext& ctx);
EditResult ResetCeiling(EditContext& ctx);

// "Apply step sounds" and "Apply Death": stamp the sector properties' step sound or death flag
// on the target sectors, then clear the selection and leave selection mode.
EditResult ApplyStepSounds(EditContext& ctx);
EditResult ApplyDeath(EditContext& ctx);

}  // namespace rw
