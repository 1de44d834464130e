#include "Freighter.h"

#include "FreighterWindow.h"

#include "core/LoadWindows.h"

namespace stavell::freighter {

void registerWindows()
{
    registerLoadWindows(WindowKind::Freighter, [](const AircraftType&) -> LoadWindow* {
        // One window for the whole run, made when first asked for.
        static FreighterWindow* window = new FreighterWindow;
        return window;
    });
}

} // namespace stavell::freighter
