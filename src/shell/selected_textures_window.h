#pragma once
// The four textures editing applies, each with its picture.

#include <array>

#include "shell/tool_window.h"

class QLabel;
class QSpinBox;

namespace rw {

class TFtextures : public ToolWindow {
  public:
    explicit TFtextures(TForm1& form);

    // Also shows a new base level: its texture count and pictures.
    void refresh() override;

    // Handlers: spin edit k's value becomes the texture of its slot.
    void SpinEdit1Change() { texture_changed(0); }
    void SpinEdit2Change() { texture_changed(1); }
    void SpinEdit3Change() { texture_changed(2); }
    void SpinEdit4Change() { texture_changed(3); }

    QSpinBox* spin(int k) const { return spins_[static_cast<size_t>(k)]; }
    // The picture under spin edit k.
    QLabel* image(int k) const { return images_[static_cast<size_t>(k)]; }

  private:
    void texture_changed(int k);
    void show_texture(int k);

    std::array<QSpinBox*, 4> spins_{};
    std::array<QLabel*, 4> images_{};
};

}  // namespace rw
