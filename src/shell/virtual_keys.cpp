/*
 * Turns a Qt key and its modifiers into the key table's code, or 0 for any key the table lacks.
 */
#include "shell/virtual_keys.h"

#include "document/view_keys.h"

namespace rw {

int VirtualKey(int key, Qt::KeyboardModifiers modifiers) {
    // Qt sets KeypadModifier for keys of the numeric keypad.
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    switch (key) {
        case Qt::Key_Return:
        // Return and the keypad's Enter both give kKeyEnter.
        case Qt::Key_Enter:
            return kKeyEnter;
        case Qt::Key_Space:
            return kKeySpace;
        case Qt::Key_PageUp:
            return kKeyPageUp;
        case Qt::Key_PageDown:
            return kKeyPageDown;
        case Qt::Key_Home:
            return kKeyHome;
        case Qt::Key_Left:
            return kKeyLeft;
        case Qt::Key_Up:
            return kKeyUp;
        case Qt::Key_Right:
            return kKeyRight;
        case Qt::Key_Down:
            return kKeyDown;
        case Qt::Key_Delete:
            return kKeyDelete;
        case Qt::Key_A:
            return kKeyA;
        case Qt::Key_Q:
            return kKeyQ;
        case Qt::Key_S:
            return kKeyS;
        case Qt::Key_W:
            return kKeyW;
        case Qt::Key_Plus:
            // The + and - of the main keyboard give 0, so only the keypad's zoom.
            return keypad ? kKeyAdd : 0;
        case Qt::Key_Minus:
            return keypad ? kKeySubtract : 0;
        default:
            return 0;
    }
}

}  // namespace rw
