#include "Jets.h"

#include "JetWindow.h"

#include "core/LoadWindows.h"

namespace stavell::jets {

void registerWindows()
{
    // One window serves every jet type, made when first needed and never freed.
    registerLoadWindows(WindowKind::Jet, [](const AircraftType&) -> LoadWindow* {
        static JetWindow* instance = new JetWindow;
        return instance;
    });
}

} // namespace stavell::jets
