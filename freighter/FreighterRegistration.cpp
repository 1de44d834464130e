#include "Freighter.h"

#include "Halvo.h"

#include "core/LoadWindows.h"

namespace stavell::freighter {

void registerWindows()
{
    registerLoadWindow(QStringLiteral("DC-10-30F"), [] {
        // One window for the whole run, made when first asked for.
        static halvo* window = new halvo;
        return window;
    });
}

} // namespace stavell::freighter
