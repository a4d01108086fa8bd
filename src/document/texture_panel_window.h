#pragma once
// The texture panel window: the mouse over a panel names the texture under it in the caption, a
// click sends it to one of the four selected textures. The animated textures window's preview
// sends textures the same way.

#include <optional>
#include <string>

#include "document/edit_context.h"
#include "document/selected_textures.h"
#include "levelfile/texture_panel.h"

namespace rw {

enum class TextureClickButton { kLeft, kRight, kOther };

// The texture number (object texture + 1) of the cell under pixel (x, y) of the panel's
// picture; 0 over no cell.
int PanelTextureNumber(const tpanel_texture& panel, int x, int y);

// "TEXTURA# " n.
std::string PanelCaption(int number);
// The caption while the mouse is at (x, y); none over no cell, where the caption stays.
std::optional<std::string> PanelHoverCaption(const tpanel_texture& panel, int x, int y);

// Left sets the floor textures, right the walls from the floor; with Shift the ceiling ones.
std::optional<TextureSlot> TextureSlotForClick(TextureClickButton button, bool shift);

// Puts texture `number` into the selected texture the button and Shift choose.
EditResult SendTextureNumber(EditContext& ctx, int number, TextureClickButton button, bool shift);

// A click on a panel sends the texture of the cell under the click; over no cell it selects
// nothing.
EditResult PanelMouseDown(EditContext& ctx, const tpanel_texture& panel, int x, int y,
                          TextureClickButton button, bool shift);

}  // namespace rw
