#include "Crj200.h"
#include "Regional.h"

#include "core/LoadWindows.h"

namespace stavell::regional {

void registerCrj200Window()
{
    registerLoadWindow(QStringLiteral("CRJ-200ER"), [] {
        // One window for the whole run, made when first needed, never freed.
        static CRJ200* window = new CRJ200;
        return window;
    });
}

} // namespace stavell::regional
