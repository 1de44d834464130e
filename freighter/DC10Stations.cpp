#include "DC10Stations.h"

#include "core/PlanDrawing.h"
#include "model/LoadState.h"

#include <array>
#include <cstddef>

namespace stavell::freighter {
namespace {

constexpr double L = kPalletLength;
constexpr double W = kPalletWidth;
constexpr double N = kShortSide;
constexpr double A = kAftLength;
constexpr double B = kAftWidth;

// The frame the drawing boxes are given in: a container's box centre x is
// kFrameX - arm, a crew seat's 50 ft further aft.
constexpr double kFrameX = 50 + 5 * L;
constexpr double kCrewFrameX = 50 + kFrameX;
constexpr double kCrewCentreY = 13;

// Limits in lb: the kilogram ratings times 2.2.
constexpr float k4000kg = 8800;
constexpr float k4100kg = 9020;
constexpr float k6800kg = 14960;
constexpr float k4250kg = 9350;
constexpr float k4700kg = 10340;
constexpr float k1580kg = 3476;

struct ContainerRecord {
    const char* name;
    double arm;
    double lateral;
    float maxWeight;
    double boxY;   // box centre across, in the drawing frame
    double length; // along the fuselage
    double width;  // across
};

// Main deck pairs 1..10 (L above the centre line of the plan, R below), pair 11 of
// 88-in pallets, "Container 12" crosswise at the tail; the lower deck's forward
// containers A..E and its aft pairs C1..C5.
constexpr std::array<ContainerRecord, kContainerStations> kContainers = {{
    {"Container 1L", 5 * L, -W / 2, k4000kg, 5 + W / 2, L, W},
    {"Container 1R", 5 * L, W / 2, k4000kg, 5 + 3 * W / 2, L, W},
    {"Container 2L", 4 * L, -W / 2, k4100kg, 5 + W / 2, L, W},
    {"Container 2R", 4 * L, W / 2, k4100kg, 5 + 3 * W / 2, L, W},
    {"Container 3L", 3 * L, -W / 2, k4100kg, 5 + W / 2, L, W},
    {"Container 3R", 3 * L, W / 2, k4100kg, 5 + 3 * W / 2, L, W},
    {"Container 4L", 2 * L, -W / 2, k4100kg, 5 + W / 2, L, W},
    {"Container 4R", 2 * L, W / 2, k4100kg, 5 + 3 * W / 2, L, W},
    {"Container 5L", 1 * L, -W / 2, k4100kg, 5 + W / 2, L, W},
    {"Container 5R", 1 * L, W / 2, k4100kg, 5 + 3 * W / 2, L, W},
    {"Container 6L", 0 * L, -W / 2, k6800kg, 5 + W / 2, L, W},
    {"Container 6R", 0 * L, W / 2, k6800kg, 5 + 3 * W / 2, L, W},
    {"Container 7L", -1 * L, -W / 2, k6800kg, 5 + W / 2, L, W},
    {"Container 7R", -1 * L, W / 2, k6800kg, 5 + 3 * W / 2, L, W},
    {"Container 8L", -2 * L, -W / 2, k6800kg, 5 + W / 2, L, W},
    {"Container 8R", -2 * L, W / 2, k6800kg, 5 + 3 * W / 2, L, W},
    {"Container 9L", -3 * L, -W / 2, k4100kg, 5 + W / 2, L, W},
    {"Container 9R", -3 * L, W / 2, k4100kg, 5 + 3 * W / 2, L, W},
    {"Container 10L", -4 * L, -W / 2, k4100kg, 5 + W / 2, L, W},
    {"Container 10R", -4 * L, W / 2, k4100kg, 5 + 3 * W / 2, L, W},
    {"Container 11L", -5 * L, -N / 2, k4100kg, 13 - N / 2, L, N},
    {"Container 11R", -5 * L, N / 2, k4100kg, 13 + N / 2, L, N},
    {"Container 12", 5 * L - (10 * L + (L + W) / 2), 0, k4250kg, 5 + W, W, L},
    {"Container A", 5 * L - ((L - N) / 2 + N / 2 + 0 * N), 0, k4700kg, 2 * 5 + 2 * W + L / 2, N, L},
    {"Container B", 5 * L - ((L - N) / 2 + N / 2 + 1 * N), 0, k4700kg, 2 * 5 + 2 * W + L / 2, N, L},
    {"Container C", 5 * L - ((L - N) / 2 + N / 2 + 2 * N), 0, k4700kg, 2 * 5 + 2 * W + L / 2, N, L},
    {"Container D", 5 * L - ((L - N) / 2 + N / 2 + 3 * N), 0, k4700kg, 2 * 5 + 2 * W + L / 2, N, L},
    {"Container E", 5 * L - ((L - N) / 2 + N / 2 + 4 * N), 0, k4700kg, 2 * 5 + 2 * W + L / 2, N, L},
    {"Container C1L", 5 * L - (8 * L - A / 2 + 0 * A), -B / 2, k1580kg, 2 * 5 + 2 * W + L / 2 - B / 2, A, B},
    {"Container C1R", 5 * L - (8 * L - A / 2 + 0 * A), B / 2, k1580kg, 2 * 5 + 2 * W + L / 2 + B / 2, A, B},
    {"Container C2L", 5 * L - (8 * L - A / 2 + 1 * A), -B / 2, k1580kg, 2 * 5 + 2 * W + L / 2 - B / 2, A, B},
    {"Container C2R", 5 * L - (8 * L - A / 2 + 1 * A), B / 2, k1580kg, 2 * 5 + 2 * W + L / 2 + B / 2, A, B},
    {"Container C3L", 5 * L - (8 * L - A / 2 + 2 * A), -B / 2, k1580kg, 2 * 5 + 2 * W + L / 2 - B / 2, A, B},
    {"Container C3R", 5 * L - (8 * L - A / 2 + 2 * A), B / 2, k1580kg, 2 * 5 + 2 * W + L / 2 + B / 2, A, B},
    {"Container C4L", 5 * L - (8 * L - A / 2 + 3 * A), -B / 2, k1580kg, 2 * 5 + 2 * W + L / 2 - B / 2, A, B},
    {"Container C4R", 5 * L - (8 * L - A / 2 + 3 * A), B / 2, k1580kg, 2 * 5 + 2 * W + L / 2 + B / 2, A, B},
    {"Container C5L", 5 * L - (8 * L - A / 2 + 4 * A), -B / 2, k1580kg, 2 * 5 + 2 * W + L / 2 - B / 2, A, B},
    {"Container C5R", 5 * L - (8 * L - A / 2 + 4 * A), B / 2, k1580kg, 2 * 5 + 2 * W + L / 2 + B / 2, A, B},
}};

struct CrewRecord {
    const char* name;
    double arm;
    double lateral;
};

// No limit: their stationMaxWeight stays 0. The box row is 13 - lateral, so the
// Pilot (left seat) is drawn below the centre line, unlike the L containers.
constexpr std::array<CrewRecord, kCrewStations> kCrew = {{
    {"Pilot", 70, -2},
    {"Co-Pilot", 70, 2},
    {"Flight Engineer", 67, 0},
    {"Crew", 63.5, -2.8},
    {"Crew", 63.5, -5.2},
}};

constexpr AircraftLimits kLimits = {.maxTakeoffWeight = 572000,
                                    .maxLandingWeight = 420100,
                                    .maxZeroFuelWeight = 400160,
                                    .fuelCapacity = 221910,
                                    .basicOperatingWeight = 237594};
// A freighter: no cabin classes.
constexpr StationLayout kLayout = {.stationCount = 43,
                                   .personStationCount = 5,
                                   .cargoStationCount = 38,
                                   .holdCount = 0,
                                   .crewStationCount = 5,
                                   .classSeats1 = 0,
                                   .classSeats2 = 0,
                                   .classSeats3 = 0,
                                   .maxPassengers = 43};

template <class Array>
auto& at(Array& a, int i)
{
    return a[static_cast<std::size_t>(i)];
}

} // namespace

void loadStationsDC10(float drawScale)
{
    auto& st = state();
    st.limits = kLimits;
    st.layout = kLayout;
    st.status.paxWeight = 0;

    auto& s = st.stations;
    for (int i = 0; i < kContainerStations; ++i) {
        const ContainerRecord& c = at(kContainers, i);
        at(s.stationName, i) = QLatin1String(c.name);
        at(s.stationMaxWeight, i) = c.maxWeight;
        at(s.stationArm, i) = static_cast<float>(c.arm);
        at(s.stationLateral, i) = static_cast<float>(c.lateral);
        at(s.stationRect, i) = {static_cast<float>(kFrameX - c.arm), static_cast<float>(c.boxY),
                                static_cast<float>(c.length), static_cast<float>(c.width)};
    }
    for (int seat = 0; seat < kCrewStations; ++seat) {
        const CrewRecord& c = at(kCrew, seat);
        const int i = kContainerStations + seat;
        at(s.stationName, i) = QLatin1String(c.name);
        at(s.stationMaxWeight, i) = 0;
        at(s.stationArm, i) = static_cast<float>(c.arm);
        at(s.stationLateral, i) = static_cast<float>(c.lateral);
        // Only the centre: a crew seat is drawn as a circle.
        at(s.stationRect, i)[0] = static_cast<float>(kCrewFrameX - c.arm);
        at(s.stationRect, i)[1] = static_cast<float>(kCrewCentreY - c.lateral);
    }
    // No other type's vertical may be carried into this type's files.
    clearStationVerticals(0, kDC10Stations - 1);

    plotStationsDC10(drawScale);
}

void plotStationsDC10(float drawScale)
{
    auto& s = state().stations;
    // Measured from the forward end of pair 6's box, where arm 0 stands.
    const double originX = static_cast<double>(at(s.stationRect, 11)[0]) - L / 2;
    const int end = boundedCount(state().layout.cargoStationCount + state().layout.personStationCount, kRectSlots);
    for (int i = 0; i < end; ++i) {
        setPlotPoint(i, (originX - static_cast<double>(at(s.stationArm, i))) * drawScale,
                     static_cast<double>(at(s.stationRect, i)[1]) * drawScale);
    }
}

} // namespace stavell::freighter
