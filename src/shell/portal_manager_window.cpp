#include "shell/portal_manager_window.h"

namespace rw {

TFportal_Manager::TFportal_Manager(TForm1& form)
    : ToolWindow(form, "fportal_manager", "Portals View Manager", QRect(2, 3, 210, 253)) {}

void TFportal_Manager::FillPortalList() {}

}  // namespace rw
