#pragma once
// Selection mode and the tools that act on the selected sectors: adjusters, random shapes, triangle
// pairs.

#include "shell/tool_window.h"

namespace rw {

class TFsecoundary_Geometry : public ToolWindow {
  public:
    explicit TFsecoundary_Geometry(TForm1& form);
};

}  // namespace rw
