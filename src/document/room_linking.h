#pragma once
// "Automatic Room Linking": joins the current room to the "Neighbor" room placed beside, below
// or above it. The current room's facing wall line, floor or ceiling is opened towards the
// neighbour, the neighbour's matching sectors are opened back, both get the other's room number
// as their portal room and each gets a portal view of the other.

#include "document/edit_context.h"
#include "document/neighbour_side.h"

namespace rw {

using LinkSide = NeighbourSide;  // the dialog's "At Front" .. "At Up"

inline constexpr const char* kLinkTooWideMessage = "Linking rooms failed...room is too wide";
inline constexpr const char* kLinkTooLongMessage = "Linking rooms failed...room is too longer";
inline constexpr const char* kLinkNotAlignedMessage =
    "Linking rooms failed...room is not well aligned";
inline constexpr const char* kLinkTooHighOrLowMessage =
    "Linking rooms failed...room is too high or too low";
inline constexpr const char* kLinkNoNeighbourMessage =
    "Linking rooms failed...neighbor room is not valid";
inline constexpr const char* kLinkTooManyViewsMessage =
    "Linking rooms failed...room has 20 portal views already";

// Links the current room to the "Neighbor" room on the dialog's side. A refusal shows its
// message and leaves both rooms as they were. Not undoable: the undo and redo rooms are emptied.
EditResult LinkRooms(EditContext& ctx, LinkSide side);

}  // namespace rw
