#pragma once
// The portal rooms, climb walls, step sound and death a click stamps, and which of them it stamps.

#include "shell/tool_window.h"

namespace rw {

class TFsector_properties : public ToolWindow {
  public:
    explicit TFsector_properties(TForm1& form);
};

}  // namespace rw
