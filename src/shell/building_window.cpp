#include "shell/building_window.h"

namespace rw {

Tfbuilding::Tfbuilding(TForm1& form)
    : ToolWindow(form, "fbuilding", "Building playable Level...", QRect(300, 20, 520, 420)) {}

}  // namespace rw
