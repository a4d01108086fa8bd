#pragma once
// The build log and progress, open until OK.

#include "shell/tool_window.h"

namespace rw {

class Tfbuilding : public ToolWindow {
  public:
    explicit Tfbuilding(TForm1& form);
};

}  // namespace rw
