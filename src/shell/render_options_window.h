#pragma once
// Render mode, the part of the room shown, the neighbour room, the base height and replicate counts
// of a click.

#include <array>

#include "shell/tool_window.h"

class QCheckBox;
class QRadioButton;
class QSpinBox;

namespace rw {

class TFrender_options : public ToolWindow {
  public:
    explicit TFrender_options(TForm1& form);

    void refresh() override;

    // Handlers.
    void RadioButtonClick(int k);     // "Wireframe", "Solid", "Textured"
    void SpinEdit1Change(int value);  // "Show From" Row
    void SpinEdit2Change(int value);  // "Show From" Column
    void SpinEdit4Change(int value);  // "Neighbor"
    void CheckBox1Click(bool on);     // "Hide Neighbor"
    void CheckBox2Click(bool on);     // "Hide Portals"

  private:
    void create_controls();
    // Sets a field of the scene and draws the view again.
    template <typename T>
    void set_scene(T& field, T value);

    std::array<QRadioButton*, 3> modes_{};  // RadioButton1..RadioButton3
    QSpinBox* SpinEdit1 = nullptr;          // Show From Row
    QSpinBox* SpinEdit2 = nullptr;          // Show From Column
    QCheckBox* CheckBox1 = nullptr;         // Hide Neighbor
    QCheckBox* CheckBox2 = nullptr;         // Hide Portals
    QSpinBox* SpinEdit4 = nullptr;          // Neighbor
    QSpinBox* SpinEdit6 = nullptr;          // High Sel.
    QSpinBox* SpinEdit5 = nullptr;          // Replicate Row
    QSpinBox* SpinEdit3 = nullptr;          // Replicate Col
};

}  // namespace rw
