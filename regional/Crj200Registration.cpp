#include "Regional.h"

namespace stavell::regional {

void registerCrj200Window() {}

} // namespace stavell::regional
