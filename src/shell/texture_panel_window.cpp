#include "shell/texture_panel_window.h"

namespace rw {

TFpanel1::TFpanel1(TForm1& form)
    : ToolWindow(form, "fpanel1", "Texture Panel 1", QRect(200, 20, 330, 600)) {}

}  // namespace rw
