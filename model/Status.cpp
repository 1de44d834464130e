/*
 * Turns the loaded weights and the aircraft's limits into the figures, texts and charts a load
 * window shows, and guards changes to those weights. evaluateStatus only reads the state it is
 * given and fills one StatusResult, with allowableFuelFor, passengerLine and balanceChart
 * supplying its parts. Changes to a single station go through changeStationWeight, which alters
 * the station and paxWeight together in the shared state() and lets loadIsFinite judge the
 * outcome. WeightsBefore does the same for a whole load, from copies taken before it starts.
 */
#include "Status.h"

#include "Catalogue.h"
#include "WeightLines.h"

#include "forms/Colors.h"
#include "forms/Numbers.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace stavell {
namespace {

const QLatin1String kLb(" lb.");

bool showsContainers(const QString& key)
{
    // A key that matches no type gives null here and counts as a passenger type.
    const AircraftType* type = findType(key);
    return type && type->containerLine;
}

// Changes one station's weight and paxWeight with it; both go back when a figure of the
// load would leave the single range.
template <typename Change>
bool changeStationWeight(int station, Change change)
{
    if (station < 0 || station >= kStationSlots)
        return false;
    LoadState& st = state();
    float& w = st.stations.stationWeight[static_cast<std::size_t>(station)];
    const float weightBefore = w;
    const float paxBefore = st.status.paxWeight;
    // The change is made first and judged afterwards. The old values come back from copies because
    // reversing the arithmetic would not restore them: a sum that has become infinite stays
    // infinite when the weight is subtracted again.
    change(w, st.status.paxWeight);
    if (loadIsFinite(st))
        return true;
    st.status.paxWeight = paxBefore;
    w = weightBefore;
    return false;
}

} // namespace

BalanceChart balanceChart(float max, float min, float cg, float tolerance, ChartSize size)
{
    const float r = max - min;
    const double w = size.width;
    const double h = size.height;
    // The extent fills the width less about 5 % at each side; the 0.001 keeps an
    // extent of 0 from dividing by zero.
    const double s = w / ((r + 0.001) * 1.1);
    // Larger values to the left: the nose on the longitudinal chart, the right side
    // on the lateral one.
    const auto x = [&](double v) { return static_cast<float>(w / 2 + s * (max - r / 2.0 - v)); };
    const auto fy = [](double v) { return static_cast<float>(v); };

    BalanceChart chart;
    // With max 28, min -20 and a width of 1100, s is about 20.83 twips a foot: the axis runs from
    // about 50 to 1050 and the datum tick falls at 550 + 20.83 * 4, about 633.
    chart.axisLeft = fy(w / 2 - s * r / 2);
    chart.axisRight = fy(w / 2 + s * r / 2);
    chart.axisY = fy(h / 2);
    chart.tickX = x(0);
    chart.tickTop = fy(h / 4);
    chart.tickBottom = fy(3 * h / 4);
    chart.markerX = x(cg);
    chart.markerY = fy(h / 2);
    chart.markerRadius = fy(h / 10);
    // The distance counts from the datum, not from the middle of the axis: an extent of 48 ft at a
    // tolerance of 0.02 allows 0.96 ft either way.
    chart.markerColor = std::fabs(cg) > r * tolerance ? forms::kRed : forms::kBlue;
    return chart;
}

float typeWeightSum(const LoadState& st)
{
    float sum = 0;
    // Each count bounded on its own: an edited state's counts may be far beyond an int.
    const StationLayout& lay = st.layout;
    // The sum is bounded again, since two counts that each fit could together run past the array.
    const int n = std::min(boundedCount(lay.personStationCount, kStationSlots) +
                               boundedCount(lay.cargoStationCount, kStationSlots),
                           kStationSlots);
    for (int i = 0; i < n; ++i)
        sum += st.stations.stationWeight[static_cast<std::size_t>(i)];
    return sum;
}

float allowableFuelFor(const AircraftLimits& lim, float paxWeight)
{
    // No lower bound: above the take-off weight the fuel left goes negative.
    const float fuel = lim.maxTakeoffWeight - paxWeight - lim.basicOperatingWeight;
    // With a take-off limit of 51000, a basic weight of 35000 and a capacity of 14305, 8500 lb
    // aboard leaves 7500 lb of fuel. Nothing aboard would leave 16000, which is cut to 14305.
    return fuel > lim.fuelCapacity ? lim.fuelCapacity : fuel;
}

bool figuresFinite(const AircraftLimits& lim, float paxWeight)
{
    const float fuel = allowableFuelFor(lim, paxWeight);
    // In the orders the windows and aircraft.cfg add them up.
    const float shown = lim.basicOperatingWeight + paxWeight + fuel;
    // Single-precision sums can overflow in one order and not in another, so both orders are
    // tested.
    const float written = paxWeight + fuel + lim.basicOperatingWeight;
    const float budget = lim.maxZeroFuelWeight - lim.basicOperatingWeight - paxWeight;
    const float figures[] = {lim.maxTakeoffWeight, lim.maxLandingWeight, lim.maxZeroFuelWeight, lim.fuelCapacity,
                             lim.basicOperatingWeight, paxWeight, fuel, shown, written, budget};
    // isfinite refuses NaN as well as infinity. A NaN fuel figure slips through the comparison in
    // allowableFuelFor and is caught here.
    return std::all_of(std::begin(figures), std::end(figures), [](float v) { return std::isfinite(v); });
}

bool loadIsFinite(const LoadState& st)
{
    // paxWeight is a running total, so rounding can make it differ from a fresh sum of the
    // stations; each has to pass on its own.
    return figuresFinite(st.limits, 0) && figuresFinite(st.limits, st.status.paxWeight) &&
           figuresFinite(st.limits, typeWeightSum(st));
}

bool addStationWeight(int station, float weight)
{
    // The weight replaces the station's old one but is added in full to paxWeight, so the station
    // must be empty beforehand: 200 put over 170 would leave 370 in the total.
    return changeStationWeight(station, [weight](float& w, float& paxWeight) {
        w = weight;
        paxWeight += weight;
    });
}

bool emptyStationWeight(int station)
{
    return changeStationWeight(station, [](float& w, float& paxWeight) {
        // The subtraction needs the old weight, so it comes before the station is set to zero.
        paxWeight -= w;
        w = 0;
    });
}

// The copies are taken here, so the object must be made before the load touches a weight. It holds
// the state by reference, which must outlive it.
WeightsBefore::WeightsBefore(LoadState& st)
    : st_(st)
    , weights_(st.stations.stationWeight)
    , paxWeight_(st.status.paxWeight)
{
}

bool WeightsBefore::keep() const
{
    if (loadIsFinite(st_))
        return true;
    // Only the weights and their total go back; other fields the load may have changed, such as
    // the counts, stay as they are.
    st_.stations.stationWeight = weights_;
    st_.status.paxWeight = paxWeight_;
    return false;
}

int StatusResult::lblpaxColor() const
{
    return zeroFuelExceeded ? forms::kRed : forms::kBlack;
}

forms::Caption StatusResult::warningText() const
{
    if (outOfBalance)
        return forms::Caption() << QLatin1String("Warning aircraft out of balance");
    return zeroFuelExceeded ? zeroFuelWarning : forms::Caption();
}

int StatusResult::warningColor() const
{
    return warningShown() ? forms::kRed : forms::kBlack;
}

forms::Caption passengerLine(const LoadState& st, const QString& typeKey)
{
    // Whole numbers have no decimal point, so the screen's are the files' (f0).
    const StationLayout& lay = st.layout;
    const LoadStatus& status = st.status;
    forms::Caption line;
    if (showsContainers(typeKey)) {
        // Holds are among the cargo stations but take no containers: 30 cargo stations with 2
        // holds give 28 positions.
        const float positions = lay.cargoStationCount - lay.holdCount;
        line << QLatin1String("Containers  ") << forms::WholeNumber(status.occupiedCargoCount) << QLatin1String(" / ")
             << forms::WholeNumber(positions);
        return line;
    }
    line << QLatin1String("Passengers  ") << forms::WholeNumber(status.passengerCount) << QLatin1String(" / ")
         << forms::WholeNumber(lay.maxPassengers);
    return line;
}

StatusResult evaluateStatus(const LoadState& st, const QString& typeKey, ChartSize longitudinal, ChartSize lateral)
{
    const AircraftLimits& lim = st.limits;
    const StationTable& stations = st.stations;
    const LoadStatus& status = st.status;
    StatusResult result;

    const float zeroFuelWeight = lim.basicOperatingWeight + status.paxWeight;
    result.zeroFuelExceeded = lim.maxZeroFuelWeight < zeroFuelWeight;
    if (result.zeroFuelExceeded)
        result.zeroFuelWarning << forms::WholeNumber(lim.maxZeroFuelWeight)
                               << QLatin1String(" lb Max. Zero Fuel Weight Exceeded");

    const float allowableFuel = allowableFuelFor(lim, status.paxWeight);
    result.allowableFuel = allowableFuel;

    // While the capacity does not cap the fuel, this comes to the take-off limit: 35000 + 8500 +
    // 7500 = 51000.
    const float total = lim.basicOperatingWeight + status.paxWeight + allowableFuel;
    result.lblbow = basicOperatingWeightLine(lim.basicOperatingWeight);
    result.lblpax = paxWeightLine(status.paxWeight);
    result.lblmf = allowableFuelLine(allowableFuel);
    result.lbltot = totalWeightLine(total);

    result.lblpass = passengerLine(st, typeKey);
    result.lblmaxtow << QLatin1String("Max takeoff weight  ") << forms::WholeNumber(lim.maxTakeoffWeight) << kLb;
    result.lblmaxfuel << QLatin1String("Fuel capacity  ") << forms::WholeNumber(lim.fuelCapacity) << kLb;

    // A fixed range, not the type's stations: entries an earlier type left above the
    // current type's last station still widen the extents.
    float sumArm = 0;
    float sumLat = 0;
    // The basic weight is in the divisor but adds no moment, so it acts at the datum. The 0.01
    // keeps the divisor from being zero when all weights are zero.
    double sumW = static_cast<double>(lim.basicOperatingWeight) + 0.01;
    // Starting from 0 keeps the datum inside the extents, and so on the chart's axis, even if all
    // stations lie to one side.
    float maxArm = 0, minArm = 0, maxLat = 0, minLat = 0;
    for (int i = 0; i < kStatusRange; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const float weight = stations.stationWeight[k];
        const float arm = stations.stationArm[k];
        const float lat = stations.stationLateral[k];
        sumArm += arm * weight;
        sumLat += lat * weight;
        sumW += weight;
        if (arm > maxArm)
            maxArm = arm;
        if (arm < minArm)
            minArm = arm;
        if (lat > maxLat)
            maxLat = lat;
        if (lat < minLat)
            minLat = lat;
    }
    // For example, 2000 lb at arm -20 with a basic weight of 35000 gives -40000 / 37000.01, about
    // -1.08 ft.
    const auto cgX = static_cast<float>(sumArm / sumW);
    const auto cgY = static_cast<float>(sumLat / sumW);
    result.maxArm = maxArm;
    result.minArm = minArm;
    result.maxLat = maxLat;
    result.minLat = minLat;
    result.cgX = cgX;
    result.cgY = cgY;

    // These limits are worked out apart from kBalanceTolerance, which colours the chart markers;
    // both stand for two per cent and have to change together for the warning and the markers to
    // agree.
    result.outOfBalance =
        std::fabs(cgX) > (maxArm - minArm) / 100 * 2 || std::fabs(cgY) > (maxLat - minLat) / 100 * 2;

    result.longitudinal = balanceChart(maxArm, minArm, cgX, kBalanceTolerance, longitudinal);
    result.lateral = balanceChart(maxLat, minLat, cgY, kBalanceTolerance, lateral);
    return result;
}

} // namespace stavell
