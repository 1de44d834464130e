#include "DataDC9.h"

#include "DeckPen.h"
#include "StationTables.h"
#include "model/LoadState.h"

#include <algorithm>
#include <array>

namespace stavell::jets {
namespace {

// These land at stations 0..2, since 3 persons less 3 crew gives 0; the number of entries has to
// equal crewStationCount.
constexpr NamedStation kCrew[] = {{"Pilot", 44, -1.6}, {"Co-Pilot", 44, 1.6}, {"Crew", 41, -1.8}};

// These take stations 13 and 14, from 3 + 12 - 2. Each arm is the middle of its hold outline with
// the sign turned: x -37..-9 has its middle at -23, hence arm 23.
constexpr NamedStation kHolds[] = {
    {"Lower Deck Cargo Forward", 23, 0, 7300},
    {"Lower Deck Cargo Aft", -20.5, 0, 4300},
};

// The cargo count includes the holds, so 12 less 2 leaves the 10 containers at stations 3..12.
// Changing a count moves the hold stations and must be matched by the container constants below.
constexpr TypeSetUp kDC9 = {
    .maxTakeoffWeight = 108000,
    .maxLandingWeight = 99000,
    .maxZeroFuelWeight = 87000,
    .basicOperatingWeight = 56430,
    .fuelCapacity = 24949,
    .maxPassengers = 0, // no seats: the status line counts containers for this type
    .stationCount = 15,
    .personStationCount = 3,
    .cargoStationCount = 12,
    .holdCount = 2,
    .crewStationCount = 3,
    .classSeats1 = 0,
    .classSeats2 = 0,
    .classSeats3 = 0,
    .drawScale = 65,
    .seatBlocks = {},
    .crew = kCrew,
    .holds = kHolds,
};

// Container k is station k + 2. The end containers are short and turned, the middle
// eight stand at a 90 in pitch; sizes are in inches.
constexpr int kFirstContainer = 3;
constexpr int kLastContainer = 12;
constexpr double kContainerPitch = 90.0 / 12;
constexpr double kEndToMiddle = 72.0 / 12; // half of 54 in plus half the pitch
constexpr double kEndMaxForward = 2200;
constexpr double kMiddleMax = 4800;
constexpr double kEndMaxAft = 2100;
constexpr double kEndLength = 54.0 / 12;
constexpr double kEndWidth = 88.0 / 12;
constexpr double kMiddleLength = 88.0 / 12;
constexpr double kMiddleWidth = 108.0 / 12;

// The MD-90 outline moved along the fuselage.
constexpr std::array<PlanPoint, 21> kOutline{{
    {-53.795, 0}, {-53.795, 0.417}, {-53.687, 0.833}, {-53.334, 1.25}, {-52.901, 1.667},
    {-52.128, 2.083}, {-51.343, 2.5}, {-49.988, 3.042}, {-48.551, 3.542}, {-46.614, 3.958},
    {-45.001, 4.25}, {-44.039, 4.403}, {-42.63, 4.625}, {-40.597, 4.875}, {-37.047, 5},
    {23.143, 5}, {28.761, 4.875}, {34.379, 4.069}, {39.997, 3}, {45.975, 1.389}, {51.232, 0},
}};

// The panels stand 23.86 ft aft of their MD-90 counterparts, the same shift as the nose part of
// the outline: -69.971 becomes -46.111. The six tail points of the outline moved 15 ft the other
// way.
constexpr std::array<PlanPoint, 5> kPanel1{
    {{-46.111, 1.931}, {-46.98, 0.75}, {-48.04, 0.75}, {-46.74, 2.4}, {-46.09, 1.958}}};
constexpr std::array<PlanPoint, 5> kPanel2{
    {{-46.09, 1.986}, {-45.42, 1.236}, {-44.64, 1.778}, {-45.14, 2.694}, {-46.08, 1.972}}};
constexpr std::array<PlanPoint, 5> kPanel3{
    {{-45.14, 2.708}, {-43.76, 3.444}, {-43.64, 3.944}, {-45.54, 3.6}, {-45.17, 2.764}}};
constexpr std::array<PlanPoint, 2> kPanel4{{{-45.54, 3.6}, {-46.74, 2.4}}};
constexpr std::array<PlanPoint, 2> kPanel5{{{-48.04, 0.75}, {-48.04, -0.5}}};
constexpr std::array<PlanPoint, 2> kPanel6{{{-46.98, 0.75}, {-46.98, -0.5}}};
constexpr std::array<Polyline, 6> kWindscreen{{kPanel1, kPanel2, kPanel3, kPanel4, kPanel5, kPanel6}};

// Unlike the outline and windscreen, the cabin lines already hold both sides in their points, so
// they are drawn once without mirroring.
constexpr std::array<PlanPoint, 4> kCabin1{{{-38.4, 4.9}, {-39.4, 3.5}, {-39.4, -3.5}, {-38.4, -4.9}}};
constexpr std::array<PlanPoint, 2> kCabin2{{{-42.75, 4.5}, {-42.75, -4.5}}};
constexpr std::array<PlanPoint, 2> kCabin3{{{31, -1.2}, {31, 1.2}}};
constexpr std::array<PlanPoint, 9> kCabin4{{
    {31, 1.2}, {30.75, 3}, {30.25, 4}, {29.5, 4.8}, {29.7, 4.8}, {30.45, 4}, {30.95, 3}, {31.2, 1.2}, {31, 1.2},
}};
constexpr std::array<PlanPoint, 9> kCabin5{{
    {31, -1.2}, {30.75, -3}, {30.25, -4}, {29.5, -4.8}, {29.7, -4.8}, {30.45, -4}, {30.95, -3}, {31.2, -1.2},
    {31, -1.2},
}};
constexpr std::array<Polyline, 5> kCabinLines{{kCabin1, kCabin2, kCabin3, kCabin4, kCabin5}};

constexpr std::array<PlanPoint, 5> kForwardHold{{{-9, -4}, {-37, -4}, {-37, 4}, {-9, 4}, {-9, -4}}};
constexpr std::array<PlanPoint, 5> kAftHold{{{13, 4}, {28, 4}, {28, -4}, {13, -4}, {13, 4}}};

// The freighters carry crew only as persons.
constexpr DeckPen::CabinMarks kCrewOnly = {0, 0, 0, 0, 0.7};

// Gives the arm as the table holds it, rounded to a single, so a chained position starts from the
// stored value and not from the double it came from.
double storedArm(int station)
{
    return state().stations.stationArm[static_cast<std::size_t>(station)];
}

} // namespace

void loadStationsDC9(std::int16_t& drawScale)
{
    // Each container is placed from the arm stored for the one before it.
    writeSizedContainer(kFirstContainer, 1, 38.9 - 26.0 / 12, kEndMaxForward, kEndLength, kEndWidth);
    // Reads station 3, so it must follow the write above: 36.733 - 6 gives about 30.733 for the
    // first middle container.
    const double firstMiddle = storedArm(kFirstContainer) - kEndToMiddle;
    // Stations 4..11 are spaced from firstMiddle and not from each other; station 11 comes to
    // 30.733 - 7 * 7.5, about -21.767.
    for (int i = kFirstContainer + 1; i < kLastContainer; ++i)
        writeSizedContainer(i, i - 2, firstMiddle - (i - 4) * kContainerPitch, kMiddleMax, kMiddleLength,
                            kMiddleWidth);
    // Needs station 11 from the loop; 6 ft further aft puts the last container near -27.767.
    writeSizedContainer(kLastContainer, kLastContainer - 2, storedArm(kLastContainer - 1) - kEndToMiddle, kEndMaxAft,
                        kEndLength, kEndWidth);
    applySetUp(kDC9, drawScale);
}

void drawMainDeckDC9(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    const DeckPen pen(plan, originX, originY, drawScale);
    pen.title(-70, -7.5, QStringLiteral("Main Deck"));
    // The outline holds one half with y from 0 up and back to 0, so a pass with each sign closes
    // the fuselage on the centre line.
    for (int side = -1; side <= 1; side += 2) {
        pen.polyline(kOutline, side);
        for (const Polyline& panel : kWindscreen)
            pen.polyline(panel, side);
        plan.foreColor = forms::kBlack;
    }
    pen.polylines(kCabinLines);
}

void drawStationsDC9(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    const DeckPen pen(plan, originX, originY, drawScale);
    const auto& layout = state().layout;
    // Both seat thresholds in kCrewOnly are 0, so each person station falls through to a circle of
    // radius 0.7 ft.
    pen.personMarks(stationsToDraw(layout.personStationCount), kCrewOnly);

    // The container boxes come from the drawing-box rows, which end before the
    // station table does.
    const int end = std::min(stationsToDraw(layout.personStationCount + layout.cargoStationCount - layout.holdCount),
                             kRectSlots);
    const auto& rects = state().stations.stationRect;
    // With the loaded counts this walks stations 3..12: the holds are subtracted from the end
    // because they belong to the lower deck. Elements 2 and 3 of a row are the length and width
    // that writeSizedContainer stored. If the end is not above the start, no box is drawn.
    for (int i = stationsToDraw(layout.personStationCount); i < end; ++i) {
        const auto& rect = rects[static_cast<std::size_t>(i)];
        pen.stationBox(i, rect[2], rect[3]);
    }
}

void drawLowerDeckDC9(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    const DeckPen pen(plan, originX, originY, drawScale);
    plan.foreColor = forms::kBlack;
    pen.title(-70, -5, QStringLiteral("Lower Deck"));
    // holdLabel wants finished twips, so the origin and scale are applied here. The labels sit
    // outside the holds, at -50 ahead of the forward edge at -37 and at 32 behind the aft edge at
    // 28.
    pen.holdLabel((originX - 50) * drawScale, QStringLiteral("Forward"));
    pen.holdLabel((originX + 32) * drawScale, QStringLiteral("Aft"));
    pen.polyline(kForwardHold);
    pen.polyline(kAftHold);
}

} // namespace stavell::jets
