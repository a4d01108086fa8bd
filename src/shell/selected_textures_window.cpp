#include "shell/selected_textures_window.h"

namespace rw {

TFtextures::TFtextures(TForm1& form)
    : ToolWindow(form, "ftextures", "Selected Textures", QRect(646, 0, 152, 229)) {}

}  // namespace rw
