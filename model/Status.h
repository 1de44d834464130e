#pragma once

#include "LoadState.h"

#include "forms/Numbers.h"

#include <QString>

namespace stavell {

// The centre of gravity may lie this fraction of the stations' extent either side of
// the datum.
inline constexpr float kBalanceTolerance = 0.02f;

// A chart picture's size, twips.
struct ChartSize {
    double width = 0;
    double height = 0;
};

// Where one balance chart's axis, datum tick and marker go in its picture, twips from
// the top-left corner.
struct BalanceChart {
    float axisLeft = 0, axisRight = 0, axisY = 0;
    float tickX = 0, tickTop = 0, tickBottom = 0;
    float markerX = 0, markerY = 0, markerRadius = 0;
    int markerColor = 0; // red beyond the tolerance, blue within it
};

// The chart of one direction: the axis spans max .. min (ft) with larger values to the
// left (the nose, the right side), the tick is at the datum, the marker at cg.
BalanceChart balanceChart(float max, float min, float cg, float tolerance, ChartSize size);

// What the status evaluation gives a load window to show. The texts are held in place:
// a window makes strings only of those its labels do not show yet.
struct StatusResult {
    float allowableFuel = 0;
    forms::Caption lblbow, lblpax, lblmf, lbltot; // the weight lines
    bool zeroFuelExceeded = false;
    forms::Caption zeroFuelWarning; // the warning's caption when it is exceeded
    forms::Caption lblpass; // from the counts as they stand: a window recounts first (passengerLine)
    forms::Caption lblmaxtow, lblmaxfuel;
    bool outOfBalance = false;
    // Extents of the stations' positions and the centre of gravity, ft.
    float maxArm = 0, minArm = 0, maxLat = 0, minLat = 0;
    float cgX = 0, cgY = 0;
    BalanceChart longitudinal, lateral;

    int lblpaxColor() const;
    // Shown in red while either check fails, the balance text winning; hidden and black
    // otherwise, its caption left as it was.
    bool warningShown() const { return zeroFuelExceeded || outOfBalance; }
    forms::Caption warningText() const;
    int warningColor() const;
};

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

// Empties a station and takes its weight off paxWeight, under the same check: emptying
// a negative weight from an edited load file adds to the load.
bool emptyStationWeight(int station);

// The station weights and paxWeight before an automatic load. keep() puts them back
// when the new load would carry a figure past the single range, and says whether the
// new load stays.
class WeightsBefore {
public:
    explicit WeightsBefore(LoadState& st = state());
    bool keep() const;

private:
    LoadState& st_;
    std::array<float, kStationSlots> weights_;
    float paxWeight_;
};

// The evaluation of the state as it stands, passengerCount and occupiedCargoCount
// included; the chart sizes place the charts.
StatusResult evaluateStatus(const LoadState& st, const QString& typeKey, ChartSize longitudinal, ChartSize lateral);

// lblpass: containers for the three freighters that count them, passengers otherwise.
forms::Caption passengerLine(const LoadState& st, const QString& typeKey);

} // namespace stavell
