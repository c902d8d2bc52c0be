/*
 * Translates Qt key codes and modifiers into the desktop's numbering that the Keys.h constants
 * use.
 */
#include "Keys.h"

namespace platform {

int desktopKeyCode(int qtKey)
{
    // F3, for example, gives 112 + 2 = 114.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return kKeyF1 + (qtKey - Qt::Key_F1);
    return qtKey;
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) + (modifiers & Qt::ControlModifier ? 2 : 0)
           + (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace platform
