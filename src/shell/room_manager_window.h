#pragma once
// The room list: makes a room current; adds, edits, deletes and clones rooms and moves the current
// one.

#include "shell/tool_window.h"

class QListWidget;
class QPushButton;
class QSpinBox;

namespace rw {

class TFadd_rooms;

class TFroom_manager : public ToolWindow {
  public:
    explicit TFroom_manager(TForm1& form);

    void refresh() override;
    // Fills the room list with the names of the live rooms and selects the current room's line.
    void FillRoomList();

    // Handlers; the Rooms menu's "&Add Room" and "&Edit Properties" run the first two.
    void SpeedButton19Click();  // "Add"
    void SpeedButton20Click();  // "Properties"
    void SpeedButton21Click();  // "Delete"
    void SpeedButton22Click();  // "Clone"
    void ListBox2Click();
    void Button1Click();  // "Center Camera"

    TFadd_rooms& room_dialog() { return *dialog_; }

  private:
    void create_controls();
    // Shows the room dialog on the core's dialog values; true when it closed with OK, the values
    // then taken back.
    bool run_room_dialog(bool properties);

    QListWidget* ListBox2 = nullptr;
    QSpinBox* SpinEdit5 = nullptr;  // X
    QSpinBox* SpinEdit6 = nullptr;  // Y
    QSpinBox* SpinEdit7 = nullptr;  // Z
    TFadd_rooms* dialog_ = nullptr;
};

}  // namespace rw
