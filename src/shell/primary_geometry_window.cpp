#include "shell/primary_geometry_window.h"

namespace rw {

TFPrimary_Geometry::TFPrimary_Geometry(TForm1& form)
    : ToolWindow(form, "fprimary_geometry", "Primary geometry Edit", QRect(2, 255, 210, 219)) {}

}  // namespace rw
