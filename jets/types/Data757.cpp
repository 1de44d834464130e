/*
 * Describes a passenger jet and its freighter, which have the same holds but different main-deck
 * loads. The passenger version takes its seats and crew from tables; the freighter has two pilots
 * and a row of containers whose positions are computed in a loop. Each version has its own load
 * function and station drawing, while the two deck functions make no difference between them. Load
 * functions must run before the station drawing, which works from station numbers and the stored
 * layout.
 */
#include "Data757.h"

#include "DeckPen.h"
#include "StationTables.h"
#include "model/LoadState.h"

namespace stavell::jets {
namespace {

// ---- Stations ----

constexpr SeatLetter kRow1[] = {{'A', -4.2}, {'C', -2}};
// D and F stand 0.75 ft aft of A and C in the first-class rows.
constexpr SeatLetter kFirstClass[] = {{'A', -4.2}, {'C', -2}, {'D', 2, -0.75}, {'F', 4.2, -0.75}};
// The pair ahead of row 8 is named as a part of row 7 (7D, 7E), as the type's load
// files name it, although row 7 has a D seat of its own.
constexpr SeatLetter kForwardPair[] = {{'D', 3}, {'E', 1.5}};

// Start numbers run on without gaps: 2 + 24 + 2 + 102 + 54 = 184 seats. The two blocks of row 7
// stay apart by station number, 22 to 25 for the first-class seats and 26 and 27 for the pair.
// With the offset in kFirstClass, seat D of row 2 stands at 51 - 0.75 = 50.25.
constexpr SeatBlock kSeats757[] = {
    {1, 1, 0, 54.2, 0, kRow1},
    {2, 7, 2, 51, 3.2, kFirstClass},
    {7, 7, 26, 26.2, 0, kForwardPair},
    {8, 24, 28, 23.2, 3, kEconomySix},
    {26, 34, 130, -34.7, 3, kEconomySix}, // there is no row 25
};

// The order fixes the station numbers: cabin crew take 184 to 191 and the pilots, listed last, 192
// and 193.
constexpr NamedStation kCrew757[] = {
    {"Crew", 59.2, -2.5}, {"Crew", 59.2, -4},  {"Crew", -61.6, -2}, {"Crew", -61.6, -3.5}, {"Crew", -31, 2.3},
    {"Crew", -31, -2.5},  {"Crew", 28, -3.4},  {"Crew", 28, -2.3},  {"Pilot", 67.5, -2},   {"Co-Pilot", 67.5, 2},
};

// Used by both set-ups. The arms have to lie inside the outlines below: 40 forward is the middle
// of -62 to -18, and 32 aft falls between 18 and 56.
constexpr NamedStation kHolds[] = {
    {"Lower Deck Cargo Forward", 40, 0, 10300},
    {"Lower Deck Cargo Aft", -32, 0, 16300},
};

constexpr NamedStation kPilots[] = {{"Pilot", 68, -2}, {"Co-Pilot", 68, 2}};

// The 184 seats and 10 crew make 194 person stations, so the holds follow as 194 and 195.
constexpr TypeSetUp k757 = {
    .maxTakeoffWeight = 254900,
    .maxLandingWeight = 198000,
    .maxZeroFuelWeight = 200000,
    .basicOperatingWeight = 127500,
    .fuelCapacity = 81200,
    .maxPassengers = 184,
    .stationCount = 3,
    .personStationCount = 194,
    .cargoStationCount = 2,
    .holdCount = 2,
    .crewStationCount = 10,
    // 26 first-class seats (the large boxes of the plan) and 158 economy seats.
    .classSeats1 = 0,
    .classSeats2 = 26,
    .classSeats3 = 158,
    .drawScale = 60,
    .seatBlocks = kSeats757,
    .crew = kCrew757,
    .holds = kHolds,
};

// cargoStationCount covers containers and holds together: 17 - 2 leaves 15 containers, and 2
// pilots + 17 make the 19 stations. The empty seat table goes with the passenger and class counts
// of 0.
constexpr TypeSetUp k757F = {
    .maxTakeoffWeight = 254980,
    .maxLandingWeight = 209990,
    .maxZeroFuelWeight = 200000,
    .basicOperatingWeight = 112000,
    .fuelCapacity = 81200,
    .maxPassengers = 0,
    .stationCount = 19,
    .personStationCount = 2,
    .cargoStationCount = 17,
    .holdCount = 2,
    .crewStationCount = 2,
    .classSeats1 = 0,
    .classSeats2 = 0,
    .classSeats3 = 0,
    .drawScale = 60,
    .seatBlocks = {},
    .crew = kPilots,
    .holds = kHolds,
};

// Stations 0 and 1 are the pilots and 17 and 18 the holds, so the containers take the numbers
// between. A change here must be carried into the counts of k757F.
constexpr int kFirstContainer = 2;
constexpr int kLastContainer = 16;
// The pitch exceeds the container length by 6 in, so neighbouring boxes do not touch and a fill
// stays in its own box. At 60 twips per foot it is 470 twips, more than two cargo hover zones of
// 150, so the pointer names one container at a time.
constexpr double kContainerPitch = 94.0 / 12; // 94 in
constexpr double kContainerMaxWeight = 8800;
constexpr double kContainerLength = 88.0 / 12; // along the fuselage
constexpr double kContainerWidth = 125.0 / 12;  // across

// ---- Plan ----

// One side of the fuselage from the nose to the tail.
constexpr PlanPoint kFuselage[] = {
    {-77.19, 0},      {-77.19, 0.252},  {-77.16, 0.755},  {-76.965, 1.259}, {-76.695, 1.762}, {-76.215, 2.25},
    {-75.36, 2.769},  {-73.935, 3.272}, {-71.73, 3.776},  {-69.105, 4.279}, {-66.195, 4.783}, {-62.565, 5.286},
    {-59.94, 5.538},  {-55.605, 5.734}, {-52.995, 5.812}, {-50.895, 5.85},  {0, 5.85},        {62.01, 5.85},
    {63.93, 5.82},    {65.55, 5.749},   {66.975, 5.644},  {68.175, 5.52},   {68.175, 0},
};

constexpr PlanPoint kWindscreen1[] = {{-69.5, 2.344}, {-70.26, 1.259}, {-70.6, 0.07}, {-72.6, 0.07},
                                      {-72, 1.246},   {-71, 2.545},    {-69.5, 2.344}};
constexpr PlanPoint kWindscreen2[] = {{-68, 3.313},   {-68.7, 2.97}, {-69.2, 2.593}, {-70.5, 2.852},
                                      {-69.4, 3.489}, {-68.2, 4.02}, {-68, 3.313}};
constexpr PlanPoint kWindscreen3[] = {{-67.6, 3.501}, {-66.8, 3.889}, {-65.8, 4.09}, {-65.8, 4.692},
                                      {-67.2, 4.385}, {-67.9, 4.09},  {-67.6, 3.501}};
constexpr Polyline kWindscreens[] = {kWindscreen1, kWindscreen2, kWindscreen3};

// Drawn by drawStations757 and not with the outline, so the freighter's station drawing can leave
// the cabin out.
constexpr PlanPoint kBlock1[] = {{-54, -5.4}, {-54, -0.97}, {-59, -0.97}, {-59, -5.3}};
constexpr PlanPoint kBlock2[] = {{-29, -5.6}, {-29, -1.7}, {-32, -1.7}, {-32, -6}};
constexpr PlanPoint kBlock3[] = {{-32, -5.6}, {-32, -1.7}, {-33, -1.7}, {-33, -6}};
constexpr PlanPoint kBlock4[] = {{29.715, 5.86}, {29.715, 1.8}, {26.73, 1.83}, {26.73, 5.83}};
constexpr PlanPoint kBlock5[] = {{29.715, -5.86}, {29.715, -1.8}, {26.73, -1.83}, {26.73, -5.83}};
constexpr PlanPoint kBlock6[] = {{-29, 5.8}, {-29, 1.8}, {-32, 1.83}, {-32, 5.83}};
constexpr PlanPoint kBlock7[] = {{-57.15, 5.661}, {-57.15, 1.5}, {-58.29, 1.5}, {-58.29, 5.631}};
constexpr PlanPoint kBlock8[] = {{60, 5.85}, {60, 1.5}, {60.5, 1.5}, {60.5, 5.85}};
constexpr PlanPoint kBlock9[] = {{60, -5.85}, {60, -1.5}, {60.5, -1.5}, {60.5, -5.85}};
constexpr PlanPoint kBlock10[] = {{-62.7, 5.294}, {-62.7, 1.447}, {-65, 1.432}, {-65, 4.803}};
constexpr PlanPoint kBlock11[] = {{-63.555, -5.3}, {-63.555, -3.27}, {-62.7, -3.27},
                                  {-62.7, -0.083},  {-65, -0.083},    {-65, -4.7}};
constexpr Polyline kCabinBlocks[] = {kBlock1, kBlock2, kBlock3, kBlock4,  kBlock5, kBlock6,
                                     kBlock7, kBlock8, kBlock9, kBlock10, kBlock11};

// Both outlines end on their first point, as the fill of a loaded hold needs a closed border.
constexpr PlanPoint kForwardHold[] = {{-18, -4}, {-54, -4}, {-62, -3}, {-62, 3}, {-54, 4}, {-18, 4}, {-18, -4}};
constexpr PlanPoint kAftHold[] = {{18, 4}, {56, 4}, {56, -4}, {18, -4}, {18, 4}};

// Seat classes change at fixed station numbers, whatever the counts say.
constexpr DeckPen::CabinMarks kMarks = {26, 184, 2, 1.5, 0.75};

} // namespace

void loadStations757(std::int16_t& drawScale)
{
    applySetUp(k757, drawScale);
}

void loadStations757F(std::int16_t& drawScale)
{
    // The holds table lists no containers, so they are written one by one here.
    for (int i = kFirstContainer; i <= kLastContainer; ++i) {
        const int number = i - 1;
        // Container 1 is station 2 at an arm of 51, and the following ones stand 94 in further aft
        // each time: container 15, station 16, comes to 51 - 14 * 94 / 12 = -58.67.
        writeCargoStation(i, QStringLiteral("Container ") + QString::number(number),
                          51 - (number - 1) * kContainerPitch, 0, kContainerMaxWeight);
    }
    applySetUp(k757F, drawScale);
}

void drawMainDeck757(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    const DeckPen pen(plan, originX, originY, drawScale);
    pen.title(-82, -9, QStringLiteral("Main Deck"));
    // Each pass draws one half of the outline and the windscreens of the other half.
    for (int side = -1; side <= 1; side += 2) {
        pen.polyline(kFuselage, -side);
        for (const Polyline& panel : kWindscreens)
            pen.polyline(panel, side);
    }
}

void drawStations757(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    const DeckPen pen(plan, originX, originY, drawScale);
    // The walls come first, so the person marks are painted over them where they meet.
    pen.polylines(kCabinBlocks);
    pen.personMarks(stationsToDraw(state().layout.personStationCount), kMarks);
}

void drawStations757F(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    // The boxes need the colour that redraw later gives its flood fill. drawLowerDeck757 sets the
    // same black, so the two agree by the time the fill runs.
    plan.foreColor = forms::kBlack;
    const DeckPen pen(plan, originX, originY, drawScale);
    for (int i = kFirstContainer; i <= kLastContainer; ++i)
        pen.stationBox(i, kContainerLength, kContainerWidth);
    const int persons = stationsToDraw(state().layout.personStationCount);
    for (int i = 0; i < persons; ++i)
        pen.stationCircle(i, 0.75);
}

void drawLowerDeck757(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    plan.foreColor = forms::kBlack;
    const DeckPen pen(plan, originX, originY, drawScale);
    pen.title(-82, -7, QStringLiteral("Lower Deck"));
    // Given in twips from the left edge, 2 ft aft of where each hold ends: -16 against -18, and 58
    // against 56.
    pen.holdLabel((originX - 16) * drawScale, QStringLiteral("Forward"));
    pen.holdLabel((originX + 58) * drawScale, QStringLiteral("Aft"));
    pen.polyline(kForwardHold);
    pen.polyline(kAftHold);
}

} // namespace stavell::jets
