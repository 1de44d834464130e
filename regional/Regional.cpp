/*
 * Registers the regional load windows, the label windows before the CRJ-200ER's.
 */
#include "Regional.h"

namespace stavell::regional {

void registerWindows()
{
    registerLabelWindows();
    registerCrj200Window();
}

} // namespace stavell::regional
