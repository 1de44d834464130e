#pragma once

#include "model/Status.h"

namespace stavell {

class LoadWindow;

// Weights, limits and balance of the current load, written into the window's labels
// and balance charts. Runs after every change of station weights.
void showStatus(LoadWindow& window);

// The longitudinal (Picture4) and lateral (Picture3) balance charts.
void drawBalance(float maxX, float minX, float maxY, float minY, float cgX, float cgY, float tolerance,
                 LoadWindow& window);

} // namespace stavell
