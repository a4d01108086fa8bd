#pragma once
// Render mode, the part of the room shown, the neighbour room, the base height and replicate counts
// of a click.

#include "shell/tool_window.h"

namespace rw {

class TFrender_options : public ToolWindow {
  public:
    explicit TFrender_options(TForm1& form);
};

}  // namespace rw
