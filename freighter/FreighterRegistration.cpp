#include "Freighter.h"

namespace stavell::freighter {

void registerWindows() {}

} // namespace stavell::freighter
