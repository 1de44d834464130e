#include "Status.h"

#include "Catalogue.h"
#include "LoadState.h"
#include "LoadWindow.h"
#include "WeightLines.h"

#include "forms/Controls.h"
#include "forms/Numbers.h"

#include <QLabel>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace stavell {
namespace {

const QString kLb = QStringLiteral(" lb.");

bool showsContainers(const QString& key)
{
    return key == QLatin1String("DC-9-30F") || key == QLatin1String("DC-10-30F") ||
           key == QLatin1String("B757-200F");
}

void drawChart(forms::PictureBox& picture, float max, float min, float cg, float tolerance)
{
    const float r = max - min;
    const double w = picture.Width();
    const double h = picture.Height();
    // The extent fills the width less about 5 % at each side; the 0.001 keeps an
    // extent of 0 from dividing by zero.
    const double s = w / ((r + 0.001) * 1.1);
    // Larger values to the left: the nose on the longitudinal chart, the right side
    // on the lateral one.
    const auto x = [&](double v) { return static_cast<float>(w / 2 + s * (max - r / 2.0 - v)); };
    const auto fy = [](double v) { return static_cast<float>(v); };

    const int fore = picture.foreColor;
    picture.foreColor = forms::kBlack;
    picture.line(fy(w / 2 - s * r / 2), fy(h / 2), fy(w / 2 + s * r / 2), fy(h / 2));
    picture.line(x(0), fy(h / 4), x(0), fy(3 * h / 4));
    picture.foreColor = fore;

    const int color = std::fabs(cg) > r * tolerance ? forms::kRed : forms::kBlue;
    picture.fillStyle = forms::FillSolid;
    picture.fillColor = color;
    picture.circle(x(cg), fy(h / 2), fy(h / 10), color);
}

} // namespace

float typeWeightSum(const LoadState& st)
{
    float sum = 0;
    // Each count bounded on its own: an edited state's counts may be far beyond an int.
    const StationLayout& lay = st.layout;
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
    return fuel > lim.fuelCapacity ? lim.fuelCapacity : fuel;
}

bool figuresFinite(const AircraftLimits& lim, float paxWeight)
{
    const float fuel = allowableFuelFor(lim, paxWeight);
    // In the orders the windows and aircraft.cfg add them up.
    const float shown = lim.basicOperatingWeight + paxWeight + fuel;
    const float written = paxWeight + fuel + lim.basicOperatingWeight;
    const float budget = lim.maxZeroFuelWeight - lim.basicOperatingWeight - paxWeight;
    const float figures[] = {lim.maxTakeoffWeight, lim.maxLandingWeight, lim.maxZeroFuelWeight, lim.fuelCapacity,
                             lim.basicOperatingWeight, paxWeight, fuel, shown, written, budget};
    return std::all_of(std::begin(figures), std::end(figures), [](float v) { return std::isfinite(v); });
}

bool loadIsFinite(const LoadState& st)
{
    return figuresFinite(st.limits, 0) && figuresFinite(st.limits, st.status.paxWeight) &&
           figuresFinite(st.limits, typeWeightSum(st));
}

bool addStationWeight(int station, float weight)
{
    if (station < 0 || station >= kStationSlots)
        return false;
    LoadState& st = state();
    float& w = st.stations.stationWeight[static_cast<std::size_t>(station)];
    const float weightBefore = w;
    const float paxBefore = st.status.paxWeight;
    w = weight;
    st.status.paxWeight += weight;
    if (loadIsFinite(st))
        return true;
    st.status.paxWeight = paxBefore;
    w = weightBefore;
    return false;
}

WeightsBefore::WeightsBefore()
    : weights_(state().stations.stationWeight)
    , paxWeight_(state().status.paxWeight)
{
}

bool WeightsBefore::keep() const
{
    LoadState& st = state();
    if (loadIsFinite(st))
        return true;
    st.stations.stationWeight = weights_;
    st.status.paxWeight = paxWeight_;
    return false;
}

void showStatus(LoadWindow& window)
{
    LoadState& st = state();
    const AircraftLimits& lim = st.limits;
    const StationLayout& lay = st.layout;
    const StationTable& stations = st.stations;
    LoadStatus& status = st.status;

    const float zeroFuelWeight = lim.basicOperatingWeight + status.paxWeight;
    if (lim.maxZeroFuelWeight < zeroFuelWeight) {
        forms::setForeColor(window.lblpax, forms::kRed);
        forms::setForeColor(window.warning, forms::kRed);
        window.warning->setVisible(true);
        window.warning->setText(forms::screenF0(lim.maxZeroFuelWeight) +
                                QStringLiteral(" lb Max. Zero Fuel Weight Exceeded"));
    } else {
        window.warning->setVisible(false);
        forms::setForeColor(window.warning, forms::kBlack);
        forms::setForeColor(window.lblpax, forms::kBlack);
    }

    status.allowableFuel = allowableFuelFor(lim, status.paxWeight);

    const float total = lim.basicOperatingWeight + status.paxWeight + status.allowableFuel;
    window.lblbow->setText(basicOperatingWeightLine(lim.basicOperatingWeight));
    window.lblpax->setText(paxWeightLine(status.paxWeight));
    window.lblmf->setText(allowableFuelLine(status.allowableFuel));
    window.lbltot->setText(totalWeightLine(total));

    window.nopass();

    if (showsContainers(typeKey())) {
        const float positions = lay.cargoStationCount - lay.holdCount;
        window.lblpass->setText(QStringLiteral("Containers  ") + forms::screenF0(status.occupiedCargoCount) +
                                QStringLiteral(" / ") + forms::screenF0(positions));
    } else {
        window.lblpass->setText(QStringLiteral("Passengers  ") + forms::screenF0(status.passengerCount) +
                                QStringLiteral(" / ") + forms::screenF0(lay.maxPassengers));
    }
    window.lblmaxtow->setText(QStringLiteral("Max takeoff weight  ") + forms::screenF0(lim.maxTakeoffWeight) + kLb);
    window.lblmaxfuel->setText(QStringLiteral("Fuel capacity  ") + forms::screenF0(lim.fuelCapacity) + kLb);

    // A fixed range, not the type's stations: entries an earlier type left above the
    // current type's last station still widen the extents.
    float sumArm = 0;
    float sumLat = 0;
    double sumW = static_cast<double>(lim.basicOperatingWeight) + 0.01;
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
    const auto cgX = static_cast<float>(sumArm / sumW);
    const auto cgY = static_cast<float>(sumLat / sumW);

    if (std::fabs(cgX) > (maxArm - minArm) / 100 * 2 || std::fabs(cgY) > (maxLat - minLat) / 100 * 2) {
        window.warning->setText(QStringLiteral("Warning aircraft out of balance"));
        window.warning->setVisible(true);
        forms::setForeColor(window.warning, forms::kRed);
    }

    drawBalance(maxArm, minArm, maxLat, minLat, cgX, cgY, 0.02f, window);
}

void drawBalance(float maxX, float minX, float maxY, float minY, float cgX, float cgY, float tolerance,
                 LoadWindow& window)
{
    window.Picture4->cls();
    window.Picture3->cls();
    drawChart(*window.Picture4, maxX, minX, cgX, tolerance);
    drawChart(*window.Picture3, maxY, minY, cgY, tolerance);
}

} // namespace stavell
