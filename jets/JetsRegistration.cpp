#include "Jets.h"

namespace stavell::jets {

void registerWindows() {}

} // namespace stavell::jets
