#include "shell/secondary_geometry_window.h"

namespace rw {

TFsecoundary_Geometry::TFsecoundary_Geometry(TForm1& form)
    : ToolWindow(form, "fsecoundary_geometry", "Secoundary Geometry Edit",
                 QRect(7, 170, 202, 317)) {}

}  // namespace rw
