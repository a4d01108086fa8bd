#include "shell/room_manager_window.h"

namespace rw {

TFroom_manager::TFroom_manager(TForm1& form)
    : ToolWindow(form, "froom_manager", "Room Manager", QRect(2, 0, 210, 256)) {}

void TFroom_manager::FillRoomList() {}

}  // namespace rw
