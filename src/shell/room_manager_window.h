#pragma once
// The room list: makes a room current; adds, edits, deletes and clones rooms and moves the current
// one.

#include "shell/tool_window.h"

namespace rw {

class TFroom_manager : public ToolWindow {
  public:
    explicit TFroom_manager(TForm1& form);

    // Fills the room list with the names of the live rooms and selects the current room's line.
    void FillRoomList();
};

}  // namespace rw
