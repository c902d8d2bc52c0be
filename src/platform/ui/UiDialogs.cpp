/*
 * Looks up the dialogs through ui().dialogs(), so each call reaches whichever UI services are
 * installed at that moment.
 */
#include "UiDialogs.h"

#include "platform/UiServices.h"

#include <QtGlobal>

namespace platform {

UiDialogs& dialogs()
{
    UiDialogs* shown = ui().dialogs();
    if (!shown)
        qFatal("The UI services installed show no dialogs: install services that show windows before the first "
               "dialog");
    return *shown;
}

} // namespace platform
