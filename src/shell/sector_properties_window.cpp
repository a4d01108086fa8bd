#include "shell/sector_properties_window.h"

namespace rw {

TFsector_properties::TFsector_properties(TForm1& form)
    : ToolWindow(form, "fsector_properties", "Sector Properties", QRect(646, 228, 152, 342)) {}

}  // namespace rw
