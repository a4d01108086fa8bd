#pragma once
// The portal rooms, climb walls, step sound and death a click stamps, and which of them it stamps.

#include <array>
#include <utility>
#include <vector>

#include "shell/tool_window.h"

class QCheckBox;
class QRadioButton;
class QSpinBox;

namespace rw {

class TFsector_properties : public ToolWindow {
  public:
    explicit TFsector_properties(TForm1& form);

    void refresh() override;

    // Handlers.
    void SpinEdit1Change(int value);    // "Room Above"
    void SpinEdit2Change(int value);    // "Room Side"
    void SpinEdit3Change(int value);    // "Room Below"
    void RadioButtonClick(int choice);  // "Normal", "Wood", "Metal", "Grass"

  private:
    void create_controls();
    // A check box that only holds a tool value.
    QCheckBox* value_box(QWidget* parent, const char* name, const char* caption,
                         bool ToolValues::*value);

    QSpinBox* SpinEdit1 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QSpinBox* SpinEdit3 = nullptr;
    std::array<QRadioButton*, 4> step_sounds_{};  // RadioButton1..RadioButton4
    // Check boxes and the tool values they hold.
    std::vector<std::pair<QCheckBox*, bool ToolValues::*>> boxes_;
};

}  // namespace rw
