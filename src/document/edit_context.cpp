/*
 * Merges a later step's result into this one: the flags are ORed together, a status text replaces
 * the earlier one only where the later step set it, and the rotations and zoom add up.
 */
#include "document/edit_context.h"

namespace rw {

EditResult& EditResult::operator|=(const EditResult& other) {
    redraw |= other.redraw;
    center_camera |= other.center_camera;
    for (size_t i = 0; i < status.size(); ++i)
        if (other.status[i]) status[i] = other.status[i];
    refill_room_list |= other.refill_room_list;
    refill_portal_list |= other.refill_portal_list;
    refresh_tools |= other.refresh_tools;
    focus_main |= other.focus_main;
    changed |= other.changed;
    for (size_t i = 0; i < rotate.size(); ++i)
        rotate[i] += other.rotate[i];
    zoom += other.zoom;
    return *this;
}

}  // namespace rw
