#include "shell/render_options_window.h"

namespace rw {

TFrender_options::TFrender_options(TForm1& form)
    : ToolWindow(form, "frender_options", "Render Options", QRect(134, 474, 513, 96)) {}

}  // namespace rw
