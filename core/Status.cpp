/*
 * Works out the weights, fuel and balance of the load in state() and shows them in the window's
 * labels and two pictures. showStatus settles the zero-fuel warning and the allowable fuel first,
 * then the weight lines, then the passenger or container line, and last the centre of gravity from
 * the station table. Both warnings share one label, so an imbalance found at the end replaces the
 * zero-fuel text. drawBalance clears the pictures and has drawChart draw each direction by the
 * same rule.
 */
#include "Status.h"

#include "Catalogue.h"
#include "LoadState.h"
#include "LoadWindow.h"
#include "WeightLines.h"

#include "forms/Controls.h"
#include "forms/Numbers.h"

#include <QLabel>

#include <cmath>

namespace stavell {
namespace {

const QLatin1String kLb(" lb.");

// The match is exact, letter case included. A key not named here gets the passenger line.
bool showsContainers(const QString& key)
{
    return key == QLatin1String("DC-9-30F") || key == QLatin1String("DC-10-30F") ||
           key == QLatin1String("B757-200F");
}

void drawChart(forms::PictureBox& picture, float max, float min, float cg, float tolerance)
{
    // With max 60, min -40 and a width of 1100, r is 100 and s about 10. Then x(60) is about 50,
    // x(0) about 650 and x(-40) about 1050, so the axis runs from 50 to 1050.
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
    // The upright tick marks the value 0, the point of perfect balance, which is off the middle
    // when the extents are uneven.
    picture.line(x(0), fy(h / 4), x(0), fy(3 * h / 4));
    picture.foreColor = fore;

    // The tolerance is a share of the whole extent, taken to either side of 0: with r 100 and 0.02
    // the marker turns red beyond 2.
    const int color = std::fabs(cg) > r * tolerance ? forms::kRed : forms::kBlue;
    picture.fillStyle = forms::FillSolid;
    picture.fillColor = color;
    picture.circle(x(cg), fy(h / 2), fy(h / 10), color);
}

} // namespace

// paxWeight must be up to date on entry: the weight lines use it, while the balance adds up the
// station weights itself.
void showStatus(LoadWindow& window)
{
    LoadState& st = state();
    const AircraftLimits& lim = st.limits;
    const StationLayout& lay = st.layout;
    // A label's text is made, in one piece, only when it changes.
    const StationTable& stations = st.stations;
    LoadStatus& status = st.status;

    const float zeroFuelWeight = lim.basicOperatingWeight + status.paxWeight;
    if (lim.maxZeroFuelWeight < zeroFuelWeight) {
        forms::setForeColor(window.lblpax, forms::kRed);
        forms::setForeColor(window.warning, forms::kRed);
        window.warning->setVisible(true);
        forms::setCaption(window.warning, {forms::WholeNumber(lim.maxZeroFuelWeight).text(),
                                           QLatin1String(" lb Max. Zero Fuel Weight Exceeded")});
    } else {
        // Clears what an earlier run left, so a warning goes away once the load is back within
        // limits.
        window.warning->setVisible(false);
        forms::setForeColor(window.warning, forms::kBlack);
        forms::setForeColor(window.lblpax, forms::kBlack);
    }

    // No lower bound: above the take-off weight the fuel left goes negative.
    status.allowableFuel = lim.maxTakeoffWeight - status.paxWeight - lim.basicOperatingWeight;
    // With 300000 for take-off, 150000 operating and 40000 aboard, 110000 is left; a capacity of
    // 90000 cuts that to 90000, and the total below becomes 280000 instead of 300000.
    if (status.allowableFuel > lim.fuelCapacity)
        status.allowableFuel = lim.fuelCapacity;

    const float total = lim.basicOperatingWeight + status.paxWeight + status.allowableFuel;
    setBasicOperatingWeightLine(window.lblbow, lim.basicOperatingWeight);
    setPaxWeightLine(window.lblpax, status.paxWeight);
    setAllowableFuelLine(window.lblmf, status.allowableFuel);
    setTotalWeightLine(window.lbltot, total);

    // Must stay ahead of the next caption, which reads its counts from the status only after this
    // call.
    window.nopass();

    if (showsContainers(typeKey())) {
        const float positions = lay.cargoStationCount - lay.holdCount;
        forms::setCaption(window.lblpass, {QLatin1String("Containers  "),
                                           forms::WholeNumber(status.occupiedCargoCount).text(), QLatin1String(" / "),
                                           forms::WholeNumber(positions).text()});
    } else {
        forms::setCaption(window.lblpass, {QLatin1String("Passengers  "), forms::WholeNumber(status.passengerCount).text(),
                                           QLatin1String(" / "), forms::WholeNumber(lay.maxPassengers).text()});
    }
    forms::setCaption(window.lblmaxtow,
                      {QLatin1String("Max takeoff weight  "), forms::WholeNumber(lim.maxTakeoffWeight).text(), kLb});
    forms::setCaption(window.lblmaxfuel,
                      {QLatin1String("Fuel capacity  "), forms::WholeNumber(lim.fuelCapacity).text(), kLb});

    // A fixed range, not the type's stations: entries an earlier type left above the
    // current type's last station still widen the extents.
    float sumArm = 0;
    float sumLat = 0;
    // The operating weight adds to the divisor but has no moment, so the empty aircraft balances
    // at 0. The 0.01 keeps the division valid when all weights are 0.
    double sumW = static_cast<double>(lim.basicOperatingWeight) + 0.01;
    // Starting from 0 keeps 0 within both extents, so the tick of each chart lies on its axis.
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
    // For example, 100 at arm 11 with an operating weight of 1000 gives 1100 / 1100.01, or about
    // 1.
    const auto cgX = static_cast<float>(sumArm / sumW);
    const auto cgY = static_cast<float>(sumLat / sumW);

    // The limit is 2 % of the extent, the same share as the 0.02f handed to drawBalance below.
    // Change both together, or the warning and the red marker will disagree.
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
    // drawChart only adds to a picture, so the last chart has to be wiped first.
    window.Picture4->cls();
    window.Picture3->cls();
    drawChart(*window.Picture4, maxX, minX, cgX, tolerance);
    drawChart(*window.Picture3, maxY, minY, cgY, tolerance);
}

} // namespace stavell
