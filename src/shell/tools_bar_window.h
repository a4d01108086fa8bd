#pragma once
// Picture buttons that show the tool windows and build the level.

#include "shell/tool_window.h"

namespace rw {

class TFMain_tools : public ToolWindow {
  public:
    explicit TFMain_tools(TForm1& form);
};

}  // namespace rw
