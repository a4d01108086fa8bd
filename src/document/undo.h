#pragma once
// One level of undo for the current room. Edits that can be taken back first copy the whole
// room into `undo_room` (take_snapshot); Undo swaps that copy in and keeps the undone state in
// `redo_room`, Redo swaps the other way. Both copies are forgotten whenever another room becomes
// current or the room's size changes, so they always belong to the current room.

#include "document/edit_context.h"

namespace rw {

// "&Undo": the current room goes back to the snapshot; what it was becomes the redo copy.
// Nothing without a snapshot.
EditResult Undo(EditContext& ctx);

// "&Redo": the current room takes the redo copy; what it was becomes the snapshot.
EditResult Redo(EditContext& ctx);

}  // namespace rw
