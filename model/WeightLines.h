#pragma once

#include <QString>

namespace stavell {

// The weight summary lines shared by the main window and every load window.
QString basicOperatingWeightLine(float weight);
QString paxWeightLine(float weight);
QString allowableFuelLine(float weight);
QString totalWeightLine(float weight);

} // namespace stavell
