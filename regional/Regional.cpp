#include "Regional.h"

namespace stavell::regional {

void registerWindows() {}

} // namespace stavell::regional
