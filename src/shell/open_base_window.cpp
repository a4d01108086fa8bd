#include "shell/open_base_window.h"

namespace rw {

TFopen_Base::TFopen_Base(TForm1& form)
    : ToolWindow(form, "fopen_base", "Open TR file Base", QRect(300, 20, 420, 300)) {}

}  // namespace rw
