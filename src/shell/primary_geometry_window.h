#pragma once
// Chooses the shape a click in the view stamps, and its slope direction.

#include <array>

#include "shell/tool_window.h"

class QRadioButton;
class QToolButton;

namespace rw {

class TFPrimary_Geometry : public ToolWindow {
  public:
    explicit TFPrimary_Geometry(TForm1& form);

    void refresh() override;

    // Handlers.
    void ShapeButtonClick(int shape);      // SpeedButton5 .. SpeedButton1 ("WALL")
    void DirectionClick(bool left_right);  // "Back-Front", "Left-Right"

    // The button that chooses shape 1..12.
    QToolButton* shape_button(int shape) const;

  private:
    void create_controls();
    void draw_pictures(bool left_right);

    std::array<QToolButton*, 12> shapes_{};
    QRadioButton* RadioButton1 = nullptr;  // "Back-Front"
    QRadioButton* RadioButton2 = nullptr;  // "Left-Right"
    bool pictures_left_right_ = false;
};

}  // namespace rw
