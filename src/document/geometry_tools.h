#pragma once
// The two geometry tool windows. The primary window only chooses the shape a click stamps; the
// secondary window works on the sectors selected in selection mode: it turns that mode on and
// off, clears the selection, moves edges one click at a time, randomises surfaces and makes
// triangle pairs. The Enter, Space, Q, A, S and W keys of the main window reach the same
// functions.

#include <random>

#include "document/edit_context.h"

namespace rw {

// Primary window: a shape button (`current_shape` 1..12) and the "Back-Front"/"Left-Right"
// direction of sloped shapes.
EditResult ChooseShape(EditContext& ctx, int shape);
EditResult ChooseDirection(EditContext& ctx, bool left_right);

// "Select Mode" pressed (selection mode, the static mesh window's "Enabled" released) or
// released (sector mode).
EditResult SetSelectMode(EditContext& ctx, bool down);
// The static mesh window's "Enabled" pressed (static mesh mode, "Select Mode" released) or
// released (sector mode).
EditResult SetStaticMeshMode(EditContext& ctx, bool down);

// "Reset All": nothing of the current room stays selected.
EditResult ResetAllSelection(EditContext& ctx);

// The Side, triangle and surface radio buttons. Side and triangle also mark, in the view, the
// edge or triangle the adjusters move.
EditResult ChooseAdjustSide(EditContext& ctx, AdjustSide side);
EditResult ChooseAdjustTriangle(EditContext& ctx, AdjustTriangle triangle);
EditResult ChooseSurface(EditContext& ctx, bool ceiling);

// Enter outside static mesh mode: All -> Front -> Left -> Back -> Right -> All.
EditResult StepAdjustSide(EditContext& ctx);
// Space: Both -> Trian1 -> Trian2 -> Both.
EditResult StepAdjustTriangle(EditContext& ctx);

// The "Floor-->" and "<--Ceiling" adjusters (keys Q/A and S/W): move the chosen edge, raise or
// triangle of every selected floor (ceiling) by d clicks. Only in selection mode. A sector whose
// step would put a corner below the surface's base is left as it was; split sectors keep their
// triangle raises at 15 at most.
EditResult AdjustFloor(EditContext& ctx, int d);
EditResult AdjustCeiling(EditContext& ctx, int d);

// "Random": the four edges of every selected floor (ceiling) get random values from 0 to
// "High Sel." + 1 and the surface becomes unsplit. Acts in any mode. The editor seeds the
// generator from the clock; tests seed it as they like.
EditResult RandomFloor(EditContext& ctx, std::mt19937& random);
EditResult RandomCeiling(EditContext& ctx, std::mt19937& random);
// A generator seeded from the clock, as the "Random" buttons use.
std::mt19937 ClockSeededRandom();

// The two triangle buttons: every selected floor or ceiling (the surface choice) becomes two
// triangles split along kind 1 or 2, with the portal triangle the menu names. Only in selection
// mode; afterwards "Trian1" is the chosen triangle.
EditResult MakeTrianglePairs(EditContext& ctx, int split_kind);

}  // namespace rw
