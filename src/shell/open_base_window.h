#pragma once
// The steps and progress of loading a base level.

#include "shell/tool_window.h"

namespace rw {

class TFopen_Base : public ToolWindow {
  public:
    explicit TFopen_Base(TForm1& form);
};

}  // namespace rw
