#include "Freighter.h"

#include "Halvo.h"

#include "core/LoadWindows.h"

namespace stavell::freighter {

void registerWindows()
{
    registerLoadWindows(WindowKind::Freighter, [](const AircraftType&) -> LoadWindow* {
        // One window for the whole run, made when first asked for.
        static halvo* window = new halvo;
        return window;
    });
}

} // namespace stavell::freighter
