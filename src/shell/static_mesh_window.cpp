#include "shell/static_mesh_window.h"

namespace rw {

Tfstatic_mesh::Tfstatic_mesh(TForm1& form)
    : ToolWindow(form, "fstatic_mesh", "Static Mesh Manager", QRect(-2, 0, 212, 574)) {}

}  // namespace rw
