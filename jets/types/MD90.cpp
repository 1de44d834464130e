/*
 * Keeps one jet type's seats, crew places, holds and plan outlines as constant tables and hands
 * them to shared helpers that fill the station table and draw the plan. Stations are numbered
 * seats first, then crew, then holds: 0 to 157, 158 to 163 and 164 to 166. The set-up has to run
 * before the station drawing, which takes its person count from the shared state. Arms are
 * positive forward while plan x grows aft, so a station at arm 46 stands at x = -46 ft.
 */
#include "MD90.h"

#include "PlanPen.h"
#include "StationTables.h"

#include "core/LoadState.h"

#include <array>

namespace stavell::jets {
namespace {

// The counts have to agree with the tables below: 12 + 146 seats make 158 passengers, and six crew
// make 164 person stations. Above 55 persons the saved section writes them all as one station, so
// stationCount is 1 + 3 holds = 4.
constexpr TypeLimits kLimits{
    .maxTakeoffWeight = 156000,
    .maxLandingWeight = 142000,
    .basicOperatingWeight = 88171,
    .fuelCapacity = 39128,
    .maxZeroFuelWeight = 130000,
    .maxPassengers = 158,
    .stationCount = 4,
    .classSeats1 = 0,
    .classSeats2 = 12,
    .classSeats3 = 146,
    .personStationCount = 164,
    .cargoStationCount = 3,
    .holdCount = 3,
    .crewStationCount = 6,
    .drawScale = 60,
};

// First class: D is the outer right-hand seat, F the inner one.
constexpr std::array<SeatPlace, 4> kFirstClass{{
    {'A', -4.1, 55.8}, {'C', -2, 55.8}, {'D', 4.1, 55.8}, {'F', 2, 55.8},
}};
constexpr std::array<SeatPlace, 5> kEconomy{{
    {'A', -4.2, 45}, {'B', -2.5, 45}, {'C', -0.86, 45}, {'D', 2.5, 45}, {'E', 4.2, 45},
}};
// Rows 29 to 31 have no left-hand seats: kCabin8 and kCabin9 stand on that side between x = 19 and
// 29 ft.
constexpr std::array<SeatPlace, 2> kRightPairOnly{{
    {'D', 2.5, -21.4}, {'E', 4.2, -21.4},
}};
// The last rows' right-hand pair stands 1.8 ft forward of the left-hand three.
constexpr std::array<SeatPlace, 5> kRearEconomy{{
    {'A', -4.2, -31.4}, {'B', -2.5, -31.4}, {'C', -0.86, -31.4}, {'D', 2.5, -29.6}, {'E', 4.2, -29.6},
}};

// The third number is the block's first station and must equal the count of seats before it: rows
// 4 to 28 fill 25 * 5 = 125 stations from 12, so row 29 starts at 137. Adding a seat or row shifts
// every later block, the crew and the holds.
constexpr std::array<SeatBlock, 4> kSeatBlocks{{
    {1, 3, 0, 3, kFirstClass},
    {4, 28, 12, 2.6, kEconomy},
    {29, 31, 137, 2.7, kRightPairOnly},
    {32, 34, 143, 2.6, kRearEconomy},
}};

constexpr std::array<CrewPlace, 6> kCrew{{
    {"Pilot", 67.8, -1.6}, {"Co-Pilot", 67.8, 1.6}, {"Crew", 64, -1.8},
    {"Crew", 64, -3.2}, {"Crew", -40.5, -0.9}, {"Crew", -40.5, 0.9},
}};

struct Hold {
    const char* name;
    double arm;
    float maxWeight;
};
constexpr std::array<Hold, 3> kHolds{{
    {"Lower Deck Cargo Forward", 46, 2002},
    {"Lower Deck Cargo Centre", 20, 5168},
    {"Lower Deck Cargo Aft", -26.5, 5168},
}};

constexpr int kFirstCrewStation = 158;
// Equals personStationCount, because the saved section starts its cargo lines right after the last
// person station.
constexpr int kFirstHoldStation = 164;

// Holds just the y >= 0 half of the hull. Both ends lie on y = 0, so the mirrored half meets it at
// nose and tail.
constexpr std::array<PlanPoint, 21> kOutline{{
    {-77.655, 0}, {-77.655, 0.417}, {-77.547, 0.833}, {-77.194, 1.25}, {-76.761, 1.667},
    {-75.988, 2.083}, {-75.203, 2.5}, {-73.848, 3.042}, {-72.411, 3.542}, {-70.474, 3.958},
    {-68.861, 4.25}, {-67.899, 4.403}, {-66.49, 4.625}, {-64.457, 4.875}, {-60.907, 5},
    {38.143, 5}, {43.761, 4.875}, {49.379, 4.069}, {54.997, 3}, {60.975, 1.389}, {66.232, 0},
}};

constexpr std::array<PlanPoint, 5> kPanel1{
    {{-69.971, 1.931}, {-70.84, 0.75}, {-71.9, 0.75}, {-70.6, 2.4}, {-69.95, 1.958}}};
constexpr std::array<PlanPoint, 5> kPanel2{
    {{-69.95, 1.986}, {-69.28, 1.236}, {-68.5, 1.778}, {-69, 2.694}, {-69.94, 1.972}}};
constexpr std::array<PlanPoint, 5> kPanel3{
    {{-69, 2.708}, {-67.62, 3.444}, {-67.5, 3.944}, {-69.4, 3.6}, {-69.03, 2.764}}};
constexpr std::array<PlanPoint, 2> kPanel4{{{-69.4, 3.6}, {-70.6, 2.4}}};
// This line and the next run past the centre line to y = -0.5, so their mirrored copies overlap
// there without a gap.
constexpr std::array<PlanPoint, 2> kPanel5{{{-71.9, 0.75}, {-71.9, -0.5}}};
constexpr std::array<PlanPoint, 2> kPanel6{{{-70.84, 0.75}, {-70.84, -0.5}}};
constexpr std::array<std::span<const PlanPoint>, 6> kWindscreen{{kPanel1, kPanel2, kPanel3, kPanel4, kPanel5, kPanel6}};

constexpr std::array<PlanPoint, 2> kCabin1{{{-66, -4.8}, {-66, 4.8}}};
constexpr std::array<PlanPoint, 4> kCabin2{{{-66, 4.8}, {-66, 1}, {-65, 1}, {-65, 5}}};
constexpr std::array<PlanPoint, 4> kCabin3{{{-66, -4.8}, {-66, -1.5}, {-64.5, -1.5}, {-64.5, -5}}};
constexpr std::array<PlanPoint, 4> kCabin4{{{-61, -5.1}, {-61, -1.5}, {-58, -1.5}, {-58, -5}}};
constexpr std::array<PlanPoint, 4> kCabin5{{{-61.5, 5.1}, {-61.5, 2}, {-58.25, 2}, {-58.25, 5.1}}};
constexpr std::array<PlanPoint, 2> kCabin6{{{-48, 5}, {-48, 1}}};
constexpr std::array<PlanPoint, 2> kCabin7{{{-48, -5}, {-48, -1}}};
constexpr std::array<PlanPoint, 4> kCabin8{{{22, 5}, {22, 0}, {19, 0}, {19, 5}}};
constexpr std::array<PlanPoint, 4> kCabin9{{{29, 5}, {29, 0.5}, {25.5, 0.5}, {25.5, 5}}};
constexpr std::array<PlanPoint, 6> kCabin10{
    {{37, -4.8}, {37, -1.8}, {43, -1.8}, {42.75, -3}, {42.25, -4}, {41.5, -4.8}}};
constexpr std::array<PlanPoint, 6> kCabin11{{{38, 4.8}, {38, 1.8}, {43, 1.8}, {42.75, 3}, {42.25, 4}, {41.5, 4.8}}};
constexpr std::array<std::span<const PlanPoint>, 11> kCabinBlocks{{
    kCabin1, kCabin2, kCabin3, kCabin4, kCabin5, kCabin6, kCabin7, kCabin8, kCabin9, kCabin10, kCabin11,
}};

// Drawn aft, centre, forward; the forward and centre holds share x = -33.75.
constexpr std::array<PlanPoint, 5> kAftHold{{{14, -4}, {39, -4}, {39, 4}, {14, 4}, {14, -4}}};
constexpr std::array<PlanPoint, 5> kCentreHold{{{-7, 4}, {-33.75, 4}, {-33.75, -4}, {-7, -4}, {-7, 4}}};
constexpr std::array<PlanPoint, 5> kForwardHold{{{-33.75, 4}, {-59, 4}, {-59, -4}, {-33.75, -4}, {-33.75, 4}}};

// Both thresholds repeat station numbers from the tables above, 12 being where row 4 starts; they
// must move with the seats or marks change size and shape.
constexpr PersonMarks kPersonMarks{
    .firstEconomy = 12, .firstCrew = kFirstCrewStation, .premiumSide = 1.8, .economySide = 1.4, .crewRadius = 0.7};

constexpr std::array<DeckLabel, 3> kHoldLabels{{{-70, "Forward"}, {-5, "Centre"}, {42, "Aft"}}};

} // namespace

void loadStationsMD90(std::int16_t& drawScale)
{
    storeLimits(kLimits, drawScale);
    storeSeatBlocks(kSeatBlocks);
    storeCrew(kFirstCrewStation, kCrew);
    for (std::size_t k = 0; k < kHolds.size(); ++k)
        storeCargo(kFirstHoldStation + static_cast<int>(k), QString::fromLatin1(kHolds[k].name), kHolds[k].arm, 0,
                   kHolds[k].maxWeight);
    // The tables give no verticals, yet the saved section writes them and uses them for the
    // persons' centre.
    clearTypeVerticals();
}

void drawMainDeckMD90(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    const PlanPen pen(plan, originX, originY, drawScale);
    pen.title(-92, -7.5, QStringLiteral("Main Deck"));
    for (int side = -1; side <= 1; side += 2) {
        pen.polyline(kOutline, side);
        for (const auto& panel : kWindscreen)
            pen.polyline(panel, side);
    }
    // Drawn once, unmirrored, because the left and right sides differ.
    for (const auto& block : kCabinBlocks)
        pen.polyline(block);
}

void drawStationsMD90(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    const PlanPen pen(plan, originX, originY, drawScale);
    drawPersonMarks(pen, kPersonMarks);
}

void drawLowerDeckMD90(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    const PlanPen pen(plan, originX, originY, drawScale);
    // Must come before the outlines: it sets the black fore colour that lets them bound the load
    // fills.
    lowerDeckTitles(pen, {-92, -5}, kHoldLabels);
    pen.polyline(kAftHold);
    pen.polyline(kCentreHold);
    pen.polyline(kForwardHold);
}

} // namespace stavell::jets
