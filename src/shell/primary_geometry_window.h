#pragma once
// Chooses the shape a click in the view stamps, and its slope direction.

#include "shell/tool_window.h"

namespace rw {

class TFPrimary_Geometry : public ToolWindow {
  public:
    explicit TFPrimary_Geometry(TForm1& form);
};

}  // namespace rw
