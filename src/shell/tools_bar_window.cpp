#include "shell/tools_bar_window.h"

namespace rw {

TFMain_tools::TFMain_tools(TForm1& form)
    : ToolWindow(form, "fmain_tools", "Tools Bar", QRect(1, 422, 144, 124)) {}

}  // namespace rw
