#include "Configuration.h"

namespace stavell {

void loadConfiguration() {}
bool saveConfiguration() { return false; }

} // namespace stavell
