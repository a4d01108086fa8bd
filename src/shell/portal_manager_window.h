#pragma once
// The current room's portal views: adds, replaces and deletes them.

#include "shell/tool_window.h"

class QComboBox;
class QListWidget;
class QSpinBox;

namespace rw {

class TFportal_Manager : public ToolWindow {
  public:
    explicit TFportal_Manager(TForm1& form);

    void refresh() override;
    // Fills the view list with one line per portal view of the current room.
    void FillPortalList();

    // Handlers.
    void Button1Click();   // "Add"
    void Button2Click();   // "Replace"
    void Button3Click();   // "Delete"
    void ListBox1Click();  // a line of the view list

  private:
    void create_controls();

    QListWidget* ListBox1 = nullptr;
    QSpinBox* SpinEdit9 = nullptr;   // "Room #"
    QSpinBox* SpinEdit8 = nullptr;   // "Width"
    QSpinBox* SpinEdit10 = nullptr;  // "Height"
    QComboBox* ComboBox1 = nullptr;  // "Type"
};

}  // namespace rw
