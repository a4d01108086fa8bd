#pragma once
// The base level's textures in four panels by size; clicks choose the selected textures.

#include "shell/tool_window.h"

namespace rw {

class TFpanel1 : public ToolWindow {
  public:
    explicit TFpanel1(TForm1& form);
};

}  // namespace rw
