#pragma once
// The base level's textures in four panels by size; clicks choose the selected textures.

#include <array>

#include "document/texture_panel_window.h"
#include "shell/tool_window.h"

class QLabel;
class QScrollArea;

namespace rw {

class PanelPicture;

class TFpanel1 : public ToolWindow {
  public:
    explicit TFpanel1(TForm1& form);

    void BaseLevelChanged() override;

    // Handlers of panel k (0 = "64x64" .. 3 = "64x16"), at pixel (x, y) of its picture.
    void ImageMouseMove(int k, int x, int y);
    void ImageMouseDown(int k, TextureClickButton button, bool shift, int x, int y);
    void CloseClick() { close(); }

    QScrollArea* scroll_area(int k) const { return areas_[static_cast<size_t>(k)]; }
    QLabel* picture(int k) const;
    int hovered_texture() const { return hovered_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    std::array<QScrollArea*, 4> areas_{};
    std::array<PanelPicture*, 4> pictures_{};
    int hovered_ = 0;  // the 1-based texture number last under the pointer
};

}  // namespace rw
