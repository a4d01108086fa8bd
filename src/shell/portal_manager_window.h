#pragma once
// The current room's portal views: adds, replaces and deletes them.

#include "shell/tool_window.h"

namespace rw {

class TFportal_Manager : public ToolWindow {
  public:
    explicit TFportal_Manager(TForm1& form);

    // Fills the view list with one line per portal view of the current room.
    void FillPortalList();
};

}  // namespace rw
