#include "DataDC8.h"

#include "DataDC9.h"
#include "DeckPen.h"
#include "StationTables.h"
#include "model/LoadState.h"

#include <array>

namespace stavell::jets {
namespace {

constexpr NamedStation kCrew[] = {{"Pilot", 67, -1.6}, {"Co-Pilot", 67, 1.6}, {"Crew", 60, -1.8}};

// Both arms are the middles of the drawn holds: -14 to -57 gives arm 35.5, and 21 to 76 gives
// -48.5.
constexpr NamedStation kHolds[] = {
    {"Lower Deck Cargo Forward", 35.5, 0, 15000},
    {"Lower Deck Cargo Aft", -48.5, 0, 15000},
};

// Eighteen containers and two holds make 20 cargo stations, and the three crew bring stationCount
// to 23.
constexpr TypeSetUp kDC8 = {
    .maxTakeoffWeight = 328000,
    .maxLandingWeight = 258000,
    .maxZeroFuelWeight = 234000,
    .basicOperatingWeight = 152700,
    .fuelCapacity = 156740,
    .maxPassengers = 3,
    .stationCount = 23,
    .personStationCount = 3,
    .cargoStationCount = 20,
    .holdCount = 2,
    .crewStationCount = 3,
    .classSeats1 = 0,
    .classSeats2 = 0,
    .classSeats3 = 0,
    .drawScale = 47,
    .seatBlocks = {},
    .crew = kCrew,
    .holds = kHolds,
};

// Container k is station k + 2: seventeen at a 90 in pitch, then a turned one that
// takes less. Sizes are in inches.
constexpr int kFirstContainer = 3;
// Station 20 is the turned container, so loops over the regular row have to stop before it.
constexpr int kLastContainer = 20;
constexpr double kFirstContainerArm = 52.166667;
constexpr double kContainerPitch = 90.0 / 12;
constexpr double kContainerMax = 8800;
constexpr double kTurnedMax = 5000;
constexpr double kContainerLength = 88.0 / 12;
constexpr double kContainerWidth = 125.0 / 12;

constexpr std::array<PlanPoint, 26> kOutline{{
    {-80.84, 0}, {-80.677, 0.608}, {-80.401, 1.217}, {-79.8, 1.825}, {-78.369, 2.653},
    {-76.533, 3.325}, {-73.64, 4.143}, {-70.926, 4.766}, {-67.269, 5.372}, {-65.14, 5.585},
    {-62.686, 5.797}, {-59.793, 5.994}, {-57.989, 6.059}, {-56.12, 6.125}, {0, 6.125},
    {32.505, 6.125}, {69.544, 6.125}, {75.216, 5.847}, {80.905, 5.257}, {85.634, 4.667},
    {90.087, 4.029}, {93.826, 3.406}, {99.66, 2.276}, {102.423, 1.687}, {107.136, 0.606},
    {108.16, 0},
}};

// Panel 1 runs from the centre line back to it; with its mirror image it is one panel.
constexpr std::array<PlanPoint, 4> kPanel1{{{-73.331, 0}, {-73.266, 0.868}, {-72.242, 0.852}, {-72.242, 0}}};
constexpr std::array<PlanPoint, 5> kPanel2{
    {{-72.24, 1.146}, {-71.072, 2.342}, {-71.901, 2.44}, {-73.217, 1.163}, {-72.24, 1.163}}};
constexpr std::array<PlanPoint, 5> kPanel3{
    {{-70.95, 2.65}, {-69.756, 3.57}, {-70.243, 4.078}, {-71.511, 2.817}, {-70.95, 2.65}}};
constexpr std::array<PlanPoint, 5> kPanel4{
    {{-69.4, 3.7}, {-67.984, 4.209}, {-68.325, 4.471}, {-69.853, 4.225}, {-69.4, 3.7}}};
constexpr std::array<PlanPoint, 5> kPanel5{
    {{-69.5, 2.9}, {-69.561, 2.342}, {-70.243, 2.014}, {-70.438, 2.473}, {-69.5, 2.9}}};
constexpr std::array<Polyline, 5> kWindscreen{{kPanel1, kPanel2, kPanel3, kPanel4, kPanel5}};

constexpr std::array<PlanPoint, 5> kForwardHold{{{-14, -4}, {-57, -4}, {-57, 4}, {-14, 4}, {-14, -4}}};
constexpr std::array<PlanPoint, 5> kAftHold{{{21, 4}, {76, 4}, {76, -4}, {21, -4}, {21, 4}}};

} // namespace

void loadStationsDC8(std::int16_t& drawScale)
{
    // The regular row is stations 3 to 19, numbered 1 to 17. It runs from arm 52.17 down to 52.17
    // - 16 x 7.5 = -67.83.
    for (int i = kFirstContainer; i < kLastContainer; ++i)
        writeSizedContainer(i, i - 2, kFirstContainerArm - (i - kFirstContainer) * kContainerPitch, kContainerMax,
                            kContainerLength, kContainerWidth);
    // The turned container stands half a pitch plus half its 126 in length behind the
    // arm stored for the one before it.
    const double lastInRow = state().stations.stationArm[kLastContainer - 1];
    // From -67.83 this takes 3.75 ft for the half pitch and 5.25 ft for the half length, giving
    // about -76.83. Length and width change places because the container lies with its long side
    // along the fuselage.
    writeSizedContainer(kLastContainer, kLastContainer - 2, lastInRow - 45.0 / 12 - (126.0 / 12) / 2, kTurnedMax,
                        kContainerWidth, kContainerLength);
    applySetUp(kDC8, drawScale);
}

void drawMainDeckDC8(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    const DeckPen pen(plan, originX, originY, drawScale);
    pen.title(-100, -7.5, QStringLiteral("Main Deck"));
    // Outline and panels take the same sign in each pass, so one pass completes one half of the
    // nose, and the two halves of panel 1 join on the centre line.
    for (int side = -1; side <= 1; side += 2) {
        pen.polyline(kOutline, -side);
        for (const Polyline& panel : kWindscreen)
            pen.polyline(panel, -side);
    }
}

// The freighters share one crew-and-container drawing; only the table differs.
void drawStationsDC8(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    // The DC9 function gets the caller's origin and scale unchanged, so a change to it alters this
    // type's plan too.
    drawStationsDC9(plan, originX, originY, drawScale);
}

void drawLowerDeckDC8(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    const DeckPen pen(plan, originX, originY, drawScale);
    plan.foreColor = forms::kBlack;
    pen.title(-100, -5, QStringLiteral("Lower Deck"));
    // The labels stand ahead of their holds, at -70 against a front edge of -57 and at 15 against
    // 21.
    pen.holdLabel((originX - 70) * drawScale, QStringLiteral("Forward"));
    pen.holdLabel((originX + 15) * drawScale, QStringLiteral("Aft"));
    pen.polyline(kForwardHold);
    pen.polyline(kAftHold);
}

} // namespace stavell::jets
