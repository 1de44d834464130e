#pragma once

#include <QString>

namespace stavell::freighter {

// The DC-10-30F as built: 38 container positions first (main deck 0..22, lower deck
// forward 23..27, lower deck aft 28..37), the five crew seats last (38..42).
inline constexpr int kContainerStations = 38;
inline constexpr int kCrewStations = 5;
inline constexpr int kDC10Stations = kContainerStations + kCrewStations;

// Plan scale, twips per foot.
inline constexpr float kDC10DrawScale = 52;

// Container sizes, ft, from their inches.
inline constexpr double kPalletLength = 125.0 / 12;  // main-deck pallet along; forward lower deck across
inline constexpr double kPalletWidth = 96.0 / 12;    // main-deck pallet across
inline constexpr double kShortSide = 88.0 / 12;      // pair 11 across; forward lower deck along
inline constexpr double kAftLength = 68.2 / 12;      // aft lower deck along
inline constexpr double kAftWidth = 62.5 / 12;       // aft lower deck across

// Stores the limits, counts and the 43 stations with their drawing boxes, then the
// plan positions at drawScale. Writes only stations 0..42; their verticals become 0.
void loadStationsDC10(float drawScale);

// Plan positions of the type's stations, from arm and drawing box, at drawScale.
void plotStationsDC10(float drawScale);

} // namespace stavell::freighter
