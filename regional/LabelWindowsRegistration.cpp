#include "Regional.h"

namespace stavell::regional {

void registerLabelWindows() {}

} // namespace stavell::regional
