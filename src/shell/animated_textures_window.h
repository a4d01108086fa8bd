#pragma once
// The base level's animated texture ranges with a cycling preview.

#include "shell/tool_window.h"

namespace rw {

class TFanimated : public ToolWindow {
  public:
    explicit TFanimated(TForm1& form);
};

}  // namespace rw
