#include "Crj200.h"
#include "Regional.h"

#include "core/LoadWindows.h"

namespace stavell::regional {

void registerCrj200Window()
{
    registerLoadWindows(WindowKind::Crj200, [](const AircraftType&) -> LoadWindow* {
        // One window for the whole run, made when first needed, never freed.
        static CRJ200* window = new CRJ200;
        return window;
    });
}

} // namespace stavell::regional
