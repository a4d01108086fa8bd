#pragma once
// The base level's static meshes with a preview, and the current room's ornaments.

#include "shell/tool_window.h"

namespace rw {

class Tfstatic_mesh : public ToolWindow {
  public:
    explicit Tfstatic_mesh(TForm1& form);
};

}  // namespace rw
