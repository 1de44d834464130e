#pragma once

#include "LoadState.h"

namespace stavell {

class LoadWindow;

// The weights of the type's stations added up in station order, as a load sets paxWeight.
float typeWeightSum(const LoadState& st);

// Fuel that may still be taken with paxWeight aboard: the take-off weight's remainder,
// at most the fuel capacity.
float allowableFuelFor(const AircraftLimits& limits, float paxWeight);

// Whether every figure shown or written for paxWeight stays a finite single: the weight,
// the allowable fuel, the totals and the zero-fuel budget of the automatic loads.
bool figuresFinite(const AircraftLimits& limits, float paxWeight);

// figuresFinite for the load as held, as its load file brings it back (the sum of the
// station weights) and emptied.
bool loadIsFinite(const LoadState& st);

// Puts `weight` on an empty station and adds it to paxWeight, unless a figure of the
// load would then leave the single range: nothing changes then, as for an answer that
// is no weight.
bool addStationWeight(int station, float weight);

// The station weights and paxWeight before an automatic load. keep() puts them back
// when the new load would carry a figure past the single range, and says whether the
// new load stays.
class WeightsBefore {
public:
    WeightsBefore();
    bool keep() const;

private:
    std::array<float, kStationSlots> weights_;
    float paxWeight_;
};

// Weights, limits and balance of the current load, written into the window's labels
// and balance charts. Runs after every change of station weights.
void showStatus(LoadWindow& window);

// The longitudinal (Picture4) and lateral (Picture3) balance charts.
void drawBalance(float maxX, float minX, float maxY, float minY, float cgX, float cgY, float tolerance,
                 LoadWindow& window);

} // namespace stavell
