#include "DataMD90.h"

#include "DeckPen.h"
#include "StationTables.h"
#include "model/LoadState.h"

#include <array>

namespace stavell::jets {
namespace {

// First class: D is the outer right-hand seat, F the inner one.
constexpr SeatLetter kFirstClass[] = {{'A', -4.1}, {'C', -2}, {'D', 4.1}, {'F', 2}};
constexpr SeatLetter kEconomy[] = {{'A', -4.2}, {'B', -2.5}, {'C', -0.86}, {'D', 2.5}, {'E', 4.2}};
constexpr SeatLetter kRightPairOnly[] = {{'D', 2.5}, {'E', 4.2}};
// The last rows' right-hand pair stands 1.8 ft forward of the left-hand three.
constexpr SeatLetter kRearEconomy[] = {{'A', -4.2}, {'B', -2.5}, {'C', -0.86}, {'D', 2.5, 1.8}, {'E', 4.2, 1.8}};

constexpr SeatBlock kSeatBlocks[] = {
    {1, 3, 0, 55.8, 3, kFirstClass},
    {4, 28, 12, 45, 2.6, kEconomy},
    {29, 31, 137, -21.4, 2.7, kRightPairOnly},
    {32, 34, 143, -31.4, 2.6, kRearEconomy},
};

constexpr NamedStation kCrew[] = {
    {"Pilot", 67.8, -1.6}, {"Co-Pilot", 67.8, 1.6}, {"Crew", 64, -1.8},
    {"Crew", 64, -3.2},    {"Crew", -40.5, -0.9},   {"Crew", -40.5, 0.9},
};

constexpr NamedStation kHolds[] = {
    {"Lower Deck Cargo Forward", 46, 0, 2002},
    {"Lower Deck Cargo Centre", 20, 0, 5168},
    {"Lower Deck Cargo Aft", -26.5, 0, 5168},
};

constexpr TypeSetUp kMD90 = {
    .maxTakeoffWeight = 156000,
    .maxLandingWeight = 142000,
    .maxZeroFuelWeight = 130000,
    .basicOperatingWeight = 88171,
    .fuelCapacity = 39128,
    .maxPassengers = 158,
    .stationCount = 4,
    .personStationCount = 164,
    .cargoStationCount = 3,
    .holdCount = 3,
    .crewStationCount = 6,
    .classSeats1 = 0,
    .classSeats2 = 12,
    .classSeats3 = 146,
    .drawScale = 60,
    .seatBlocks = kSeatBlocks,
    .crew = kCrew,
    .holds = kHolds,
};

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
constexpr std::array<PlanPoint, 2> kPanel5{{{-71.9, 0.75}, {-71.9, -0.5}}};
constexpr std::array<PlanPoint, 2> kPanel6{{{-70.84, 0.75}, {-70.84, -0.5}}};
constexpr std::array<Polyline, 6> kWindscreen{{kPanel1, kPanel2, kPanel3, kPanel4, kPanel5, kPanel6}};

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
constexpr std::array<Polyline, 11> kCabinBlocks{{
    kCabin1, kCabin2, kCabin3, kCabin4, kCabin5, kCabin6, kCabin7, kCabin8, kCabin9, kCabin10, kCabin11,
}};

// Drawn aft, centre, forward; the forward and centre holds share x = -33.75.
constexpr std::array<PlanPoint, 5> kAftHold{{{14, -4}, {39, -4}, {39, 4}, {14, 4}, {14, -4}}};
constexpr std::array<PlanPoint, 5> kCentreHold{{{-7, 4}, {-33.75, 4}, {-33.75, -4}, {-7, -4}, {-7, 4}}};
constexpr std::array<PlanPoint, 5> kForwardHold{{{-33.75, 4}, {-59, 4}, {-59, -4}, {-33.75, -4}, {-33.75, 4}}};

// Seat classes change at fixed station numbers, whatever the counts say.
constexpr DeckPen::CabinMarks kMarks = {12, 158, 1.8, 1.4, 0.7};

} // namespace

void loadStationsMD90(std::int16_t& drawScale)
{
    applySetUp(kMD90, drawScale);
}

void drawMainDeckMD90(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    const DeckPen pen(plan, originX, originY, drawScale);
    pen.title(-92, -7.5, QStringLiteral("Main Deck"));
    for (int side = -1; side <= 1; side += 2) {
        pen.polyline(kOutline, side);
        for (const Polyline& panel : kWindscreen)
            pen.polyline(panel, side);
    }
    pen.polylines(kCabinBlocks);
}

void drawStationsMD90(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    const DeckPen pen(plan, originX, originY, drawScale);
    pen.personMarks(stationsToDraw(state().layout.personStationCount), kMarks);
}

void drawLowerDeckMD90(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    const DeckPen pen(plan, originX, originY, drawScale);
    plan.foreColor = forms::kBlack;
    pen.title(-92, -5, QStringLiteral("Lower Deck"));
    pen.holdLabel((originX - 70) * drawScale, QStringLiteral("Forward"));
    pen.holdLabel((originX - 5) * drawScale, QStringLiteral("Centre"));
    pen.holdLabel((originX + 42) * drawScale, QStringLiteral("Aft"));
    pen.polyline(kAftHold);
    pen.polyline(kCentreHold);
    pen.polyline(kForwardHold);
}

} // namespace stavell::jets
