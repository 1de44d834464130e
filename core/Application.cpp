#include "Application.h"

namespace stavell {

void selectAircraft() {}
void showMainWindow() {}

} // namespace stavell
