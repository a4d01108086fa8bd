#pragma once
// The main window's Textures menu: re-texturing the target sectors with the texture window's
// four selected textures, putting a texture on one triangle of split sectors, and the "Apply
// texture at" marks that choose which walls a click textures.

#include "document/edit_context.h"

namespace rw {

// "Re-Texture Room" (Ctrl+T): floors, all four floor walls, ceilings and all four ceiling walls
// of the target sectors; the room's default textures and the add-room dialog's texture spins
// take the same four values.
EditResult ReTextureRoom(EditContext& ctx);
// "Re-Texture Floor": both floor triangles of the target sectors get "Top Floor".
EditResult ReTextureFloor(EditContext& ctx);
// "Re-Texture Walls": all four walls of the target sectors, whatever the "Apply texture at" marks.
EditResult ReTextureWalls(EditContext& ctx);
// "Re-Texture Ceilings": both ceiling triangles of the target sectors get "Top Ceiling".
EditResult ReTextureCeilings(EditContext& ctx);

enum class TextureTriangle { kFloor1, kFloor2, kCeiling1, kCeiling2 };

// "Put Floor Texture Triangle#1" .. "Put Ceiling Texture Triangle#2": one triangle of every
// selected sector in selection mode, otherwise of the picked sector only (nothing when none).
EditResult PutTextureTriangle(EditContext& ctx, TextureTriangle triangle);

// "Apply texture at Front" .. "Apply texture at Right" (Ctrl+F1 .. Ctrl+F4): toggles the mark.
EditResult ToggleApplyTextureAt(EditContext& ctx, WallSide side);

}  // namespace rw
