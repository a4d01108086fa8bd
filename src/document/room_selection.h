#pragma once
// The room manager's selection handler: the one place where the current room changes. Every
// operation that makes another room current (a click in the room list, the swap with the
// neighbour in the view, Send to, Delete, loading a project) goes through it.

#include <string>

#include "document/edit_context.h"

namespace rw {

// The room list's click: makes the room of the selected line (`tools.room_line`) current, with
// everything that goes with it; nothing when no line of a live room is selected.
EditResult RoomListClick(EditContext& ctx);

// The live room the selected line of the room list names, or 0 when it names none. The line
// comes from the tool values, which may hold anything, so nothing is added to it unchecked.
int SelectedListRoom(const EditContext& ctx);

// Selects the list line of room n and runs the handler.
EditResult MakeRoomCurrent(EditContext& ctx, int n);

// "Room#3-->10x12x3": the room's number, rows, columns and height.
std::string RoomStatusText(const LevelDocument& doc, int n);

}  // namespace rw
