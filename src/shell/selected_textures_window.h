#pragma once
// The four textures editing applies, each with its picture.

#include "shell/tool_window.h"

namespace rw {

class TFtextures : public ToolWindow {
  public:
    explicit TFtextures(TForm1& form);
};

}  // namespace rw
