#include "shell/animated_textures_window.h"

namespace rw {

TFanimated::TFanimated(TForm1& form)
    : ToolWindow(form, "fanimated", "Animated Textures", QRect(300, 20, 200, 260)) {}

}  // namespace rw
