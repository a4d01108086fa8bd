#pragma once
// A left click in the view in static mesh mode: on an ornament it makes it current (Ctrl also
// loads the static mesh manager from it); on a sector it adds the manager's ornament there
// (no modifier) or moves the current ornament there (Shift).

#include <cstdint>

#include "document/edit_context.h"

namespace rw {

EditResult StaticMeshModeClick(EditContext& ctx, int32_t name, Modifiers modifiers);

}  // namespace rw
