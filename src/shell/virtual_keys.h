#pragma once
// Qt's key codes as the virtual key codes of the main window's key table.

#include <Qt>

namespace rw {

// The key table's code of a key; 0 for a key outside the table. Only the numeric keypad's
// + and - zoom.
int VirtualKey(int key, Qt::KeyboardModifiers modifiers);

}  // namespace rw
