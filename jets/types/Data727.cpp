/*
 * Holds the seats, crew, holds, limits and outlines of one jet type and the functions that use
 * them. loadStations727 passes the tables to the shared state and hands the scale back through its
 * argument; the draw functions take scale and origin with each call and keep nothing themselves.
 * Arms in the station tables count forward while x in the plan points counts aft, so the two have
 * opposite signs.
 */
#include "Data727.h"

#include "DeckPen.h"
#include "StationTables.h"
#include "model/LoadState.h"

namespace stavell::jets {
namespace {

// ---- Stations ----

constexpr SeatLetter kLeftPair[] = {{'A', -4.2}, {'C', -2}};
// On the right of the first-class rows D is the outer seat and F the inner one.
constexpr SeatLetter kFirstClass[] = {{'A', -4.2}, {'C', -2}, {'D', 4.2}, {'F', 2}};
constexpr SeatLetter kEconomy[] = {{'A', -4.7}, {'B', -3.2}, {'C', -1.7}, {'D', 1.7}, {'E', 3.2}, {'F', 4.7}};
constexpr SeatLetter kEconomyRight[] = {{'D', 1.7}, {'E', 3.2}, {'F', 4.7}};

// A block gives first and last row, first station number, arm of the first row, pitch and letters.
// Rows 5 to 13 take 9 * 6 = 54 stations from 12, so the next block starts at 66, and the last one
// ends at 146. A seat added here moves the later start numbers and the figures in k727 and kMarks.
constexpr SeatBlock kSeats[] = {
    {1, 2, 0, 38.4, 3.2, kLeftPair},
    {3, 4, 4, 32, 3.2, kFirstClass},
    {5, 13, 12, 24.8, 2.736, kEconomy},
    {14, 25, 66, 0, 2.736, kEconomy},
    {26, 26, 138, -32.8, 0, kEconomyRight},
    {27, 27, 141, -39.26, 0, kEconomyRight},
    {28, 28, 144, -42, 0, kEconomyRight},
};

// Crew follow the seats as stations 147 to 152.
constexpr NamedStation kCrew[] = {
    {"Pilot", 50, -1.8}, {"Co-Pilot", 50, 1.8}, {"Crew", 42.2, 2.6},
    {"Crew", 46.5, -2},  {"Crew", -35, 2},      {"Crew", -35, 3.5},
};

// Name, arm, lateral position and greatest weight. The arm has to fall inside the hold's outline,
// where redraw starts its fill: 26 forward is x = -26, between -31 and -11 in kForwardHold.
constexpr NamedStation kHolds[] = {
    {"Lower Deck Cargo Forward", 26, 0, 2002},
    {"Lower Deck Cargo Aft", -18, 0, 5168},
};

// The counts depend on each other: 147 seats and 6 crew make 153 person stations, and the class
// seats 0 + 12 + 135 are again 147. Designated initializers must keep the order of the struct's
// members.
constexpr TypeSetUp k727 = {
    .maxTakeoffWeight = 209500,
    .maxLandingWeight = 161000,
    .maxZeroFuelWeight = 144000,
    .basicOperatingWeight = 100000,
    .fuelCapacity = 57200,
    .maxPassengers = 147,
    .stationCount = 3,
    .personStationCount = 153,
    .cargoStationCount = 2,
    .holdCount = 2,
    .crewStationCount = 6,
    .classSeats1 = 0,
    .classSeats2 = 12,
    .classSeats3 = 135,
    .drawScale = 70,
    .seatBlocks = kSeats,
    .crew = kCrew,
    .holds = kHolds,
};

// ---- Plan ----

// One side of the fuselage from the nose to the tail.
constexpr PlanPoint kFuselage[] = {
    {-60.075, 0},     {-59.796, 0.527}, {-59.463, 1.055}, {-58.869, 1.582}, {-57.735, 2.109}, {-56.421, 2.636},
    {-54.963, 3.164}, {-52.92, 3.726},  {-50.598, 4.243}, {-48.105, 4.781}, {-45.855, 5.173}, {-43.605, 5.499},
    {-40.455, 5.712}, {-37.755, 5.8},   {-35.955, 5.8},   {40.275, 5.8},    {42.345, 5.8},    {44.865, 5.689},
    {46.98, 5.466},   {48.735, 5.185},  {48.735, 0},
};

// The first panel stops just short of its first point.
constexpr PlanPoint kWindscreen1[] = {{-55, 0.176}, {-53.172, 0.123}, {-51.876, 2.004}, {-53.055, 2.601}, {-55, 0.141}};
constexpr PlanPoint kWindscreen2[] = {{-52.8, 2.795}, {-51.678, 2.197}, {-50.319, 2.759}, {-50.445, 3.849}, {-52.8, 2.795}};
constexpr PlanPoint kWindscreen3[] = {{-50, 2.9}, {-48.429, 3.392}, {-48.366, 4.341}, {-50.121, 3.884}, {-50, 2.9}};
constexpr Polyline kWindscreens[] = {kWindscreen1, kWindscreen2, kWindscreen3};

// The blocks carry signed y values for both sides, so they are drawn once and not mirrored like
// the fuselage.
constexpr PlanPoint kBlock1[] = {{-47.3, -4.87}, {-47.3, -1}};
constexpr PlanPoint kBlock2[] = {{-47.3, 4.87}, {-47.3, 1}};
constexpr PlanPoint kBlock3[] = {{-43.5, 5.2}, {-43.5, 1.5}, {-40.5, 1.5}, {-40.5, 5.8}};
constexpr PlanPoint kBlock4[] = {{-38.5, -5.8}, {-38.5, -1.5}, {-35.5, -1.5}, {-35.5, -5.8}};
constexpr PlanPoint kBlock5[] = {{-27.2, -5.8}, {-27.2, -1}};
constexpr PlanPoint kBlock6[] = {{-27.2, 5.8}, {-27.2, 1}};
constexpr PlanPoint kBlock7[] = {{-43, -5.4}, {-43, -1.5}, {-47.3, -1.5}};
constexpr PlanPoint kBlock8[] = {{32, 5.8}, {32, 1.5}, {34.5, 1.5}, {34.5, 5.8}};
constexpr PlanPoint kBlock9[] = {{37.5, 5.8}, {37.5, 1.5}, {40, 1.5}, {40, 5.8}};
constexpr PlanPoint kBlock10[] = {{40, 5.8}, {40, 2}, {43, 2}, {43, 5.8}};
constexpr PlanPoint kBlock11[] = {{46, -5.6}, {46, 5.6}};
constexpr PlanPoint kBlock12[] = {{43, 2}, {45, 0.5}};
constexpr PlanPoint kBlock13[] = {{43, -5.8}, {43, -2}, {45, -0.5}, {45, 0.5}, {46, 0.5}};
constexpr PlanPoint kBlock14[] = {{45, -0.5}, {46, -0.5}};
constexpr Polyline kCabinBlocks[] = {kBlock1, kBlock2,  kBlock3,  kBlock4,  kBlock5,  kBlock6,  kBlock7,
                                     kBlock8, kBlock9, kBlock10, kBlock11, kBlock12, kBlock13, kBlock14};

// The last point repeats the first, so a fill started inside does not spill over the deck.
constexpr PlanPoint kForwardHold[] = {{-11, -4}, {-29, -4}, {-31, -3}, {-31, 3}, {-29, 4}, {-11, 4}, {-11, -4}};
constexpr PlanPoint kAftHold[] = {{10, 4}, {35, 4}, {35, -4}, {10, -4}, {10, 4}};

// Seat classes change at fixed station numbers, whatever the counts say.
constexpr DeckPen::CabinMarks kMarks = {12, 147, 1.8, 1.5, 0.75};

} // namespace

void loadStations727(std::int16_t& drawScale)
{
    applySetUp(k727, drawScale);
}

void drawMainDeck727(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    const DeckPen pen(plan, originX, originY, drawScale);
    pen.title(-75, -5, QStringLiteral("Main Deck"));
    // The tables list one side, so one pass draws it and the other its mirror image.
    for (int side = -1; side <= 1; side += 2) {
        pen.polyline(kFuselage, side);
        for (const Polyline& panel : kWindscreens)
            pen.polyline(panel, side);
    }
    pen.polylines(kCabinBlocks);
}

void drawStations727(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    const DeckPen pen(plan, originX, originY, drawScale);
    pen.personMarks(stationsToDraw(state().layout.personStationCount), kMarks);
}

void drawLowerDeck727(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    // Set before the outlines, because redraw hands the picture's current foreground colour to its
    // flood fill.
    plan.foreColor = forms::kBlack;
    const DeckPen pen(plan, originX, originY, drawScale);
    pen.title(-75, -5, QStringLiteral("Lower Deck"));
    // Label positions are twips from the picture's left edge, unlike the title's feet from the
    // origin. The labels start just aft of their holds: -10 against -11, and 37 against 35.
    pen.holdLabel((originX - 10) * drawScale, QStringLiteral("Forward"));
    pen.holdLabel((originX + 37) * drawScale, QStringLiteral("Aft"));
    pen.polyline(kForwardHold);
    pen.polyline(kAftHold);
}

} // namespace stavell::jets
