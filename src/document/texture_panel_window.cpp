/*
 * Turns a pixel of a texture panel's picture into a texture number and sends a click's texture to
 * one of the four selected textures. Both PanelMouseDown and PanelHoverCaption go through
 * PanelTextureNumber, so a pixel over no cell neither changes the caption nor selects anything.
 */
#include "document/texture_panel_window.h"

#include <algorithm>

namespace rw {

int PanelTextureNumber(const tpanel_texture& panel, int x, int y) {
    // Beyond the picture the cell arithmetic wraps into the neighbouring row's cells.
    const int width = panel.columns * (panel.cell_width + 1);
    // Each cell takes its size plus one pixel, so the picture is columns * (cell_width + 1) wide
    // and panel_rows * (cell_height + 1) high.
    if (x < 0 || y < 0 || x >= width || y >= panel.panel_rows * (panel.cell_height + 1)) return 0;
    const int p = panel_texture_at(x, y, panel);
    // Cells past the stored entries, or past kPanelCapacity, are empty.
    if (p < 1 || p > std::min(panel.entry_count, kPanelCapacity)) return 0;
    // Adding 1 keeps 0 free to mean no cell.
    return panel.entries[static_cast<size_t>(p - 1)] + 1;
}

std::string PanelCaption(int number) {
    return "TEXTURA# " + std::to_string(number);
}

std::optional<std::string> PanelHoverCaption(const tpanel_texture& panel, int x, int y) {
    const int n = PanelTextureNumber(panel, x, y);
    if (n == 0) return std::nullopt;
    return PanelCaption(n);
}

std::optional<TextureSlot> TextureSlotForClick(TextureClickButton button, bool shift) {
    switch (button) {
        case TextureClickButton::kLeft:
            return shift ? TextureSlot::kTopCeiling : TextureSlot::kTopFloor;
        case TextureClickButton::kRight:
            return shift ? TextureSlot::kWallCeiling : TextureSlot::kWallFloor;
        case TextureClickButton::kOther:
            break;
    }
    return std::nullopt;
}

EditResult SendTextureNumber(EditContext& ctx, int number, TextureClickButton button, bool shift) {
    EditResult result;
    const std::optional<TextureSlot> slot = TextureSlotForClick(button, shift);
    if (!slot) return result;
    // Only the tool value changes, so the document is not marked changed.
    selected_texture(ctx.tools, *slot) = number;
    result.refresh_tools = true;
    return result;
}

EditResult PanelMouseDown(EditContext& ctx, const tpanel_texture& panel, int x, int y,
                          TextureClickButton button, bool shift) {
    const int n = PanelTextureNumber(panel, x, y);
    if (n == 0) return {};
    return SendTextureNumber(ctx, n, button, shift);
}

}  // namespace rw
