#pragma once
// The main window's keys (the window previews every key its controls receive; menu shortcuts
// go to the menu first). Keys are the virtual key codes the window reports.
//
//   Enter        static mesh mode: turn the current ornament 90 degrees; otherwise the next
//                adjuster Side (All, Front, Left, Back, Right)
//   Space        the next adjuster triangle (Both, Trian1, Trian2)
//   Page Up/Down turn the view about X; Left/Right turn it about Y
//   Home         centre the view on the current room
//   Up/Down      raise/lower the picked (in selection mode: the selected) floors; with Shift
//                the ceilings, which hang down from the room's top
//   Delete       delete the current ornament
//   Q/A, S/W     the floor adjuster up/down, the ceiling adjuster down/up (selection mode)
//   keypad +/-   zoom in/out

#include "document/edit_context.h"

namespace rw {

enum VirtualKey : int {
    kKeyEnter = 13,
    kKeySpace = 32,
    kKeyPageUp = 33,
    kKeyPageDown = 34,
    kKeyHome = 36,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyDelete = 46,
    kKeyA = 65,
    kKeyQ = 81,
    kKeyS = 83,
    kKeyW = 87,
    kKeyAdd = 107,       // numeric keypad +
    kKeySubtract = 109,  // numeric keypad -
};

inline constexpr double kKeyTurnDegrees = 3;
inline constexpr double kKeyZoomStep = 0.5;

// A key pressed in the main window; keys outside the table do nothing.
EditResult ViewKeyDown(EditContext& ctx, int key, Modifiers modifiers);

// Up (`up`) or Down: floors up or down a block, or with `ceilings` the ceilings; neither goes
// below 0. Acts on the selected sectors in selection mode, otherwise on the picked sector.
// Takes no undo snapshot.
EditResult MoveHeights(EditContext& ctx, bool up, bool ceilings);

}  // namespace rw
