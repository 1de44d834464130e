#pragma once

#include "forms/Numbers.h"

namespace stavell {

// The weight summary lines shared by the main window and every load window.
forms::Caption basicOperatingWeightLine(float weight);
forms::Caption paxWeightLine(float weight);
forms::Caption allowableFuelLine(float weight);
forms::Caption totalWeightLine(float weight);

} // namespace stavell
