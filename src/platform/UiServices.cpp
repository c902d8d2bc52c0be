#include "UiServices.h"

#include <QtGlobal>
#include <utility>

namespace platform {

namespace {
UiServices* g_installed = nullptr;
}

UiServices& ui()
{
    // The core has no desktop of its own to fall back on: a program or a test
    // that shows anything installs its services before it does.
    if (!g_installed)
        qFatal("No UI services are installed: install them (platform::installUi) before the first message, "
               "dialog or pointer change");
    return *g_installed;
}

UiServices* installUi(UiServices* services) { return std::exchange(g_installed, services); }

void endProgram(int code) { throw ProgramEnd(code); }

} // namespace platform
