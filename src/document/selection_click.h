#pragma once
// A left click in the view in selection mode: marks sectors for the secondary geometry window.
// A click toggles the sector's mark; with Shift it also sets one corner of a block, and the
// second Shift+click marks the whole block and keeps it as the block clipboard. With Ctrl or
// Alt held the click only picks the sector.

#include <cstdint>

#include "document/edit_context.h"

namespace rw {

EditResult SelectionModeClick(EditContext& ctx, int32_t name, Modifiers modifiers);

}  // namespace rw
