/*
 * Serves two variants of one jet with a single set of draw functions. Each variant has its own
 * load function and tables; the draw functions are given no type, so they ask variant(), which
 * looks at the current one. The shorter variant's outline is derived by shifting nose and tail,
 * while walls and holds are listed for both. For another current type the unshifted outline,
 * titles and hold labels still appear, but no seats, walls or holds. Arms count forward and plan x
 * counts aft, so their signs are opposite.
 */
#include "Data737.h"

#include "DeckPen.h"
#include "StationTables.h"
#include "model/Catalogue.h"
#include "model/LoadState.h"

#include <array>

namespace stavell::jets {
namespace {

// ---- Stations ----

constexpr SeatBlock kSeats300[] = {
    {1, 2, 0, 24.5, 3, kFirstClassFour},
    {3, 22, 8, 18.083, 31.0 / 12, kEconomySix}, // 31 in pitch
};

// These follow the seats as stations 128 to 133: rows 1 and 2 fill 0 to 7, and twenty rows of six
// fill 8 to 127.
constexpr NamedStation kCrew300[] = {
    {"Pilot", 39, -2}, {"Co-Pilot", 39, 2}, {"Crew", 31.5, 2.5},
    {"Crew", 31.5, -2.5}, {"Crew", -36.5, 2.3}, {"Crew", -36.5, -2.5},
};

// Each arm is the middle of its hold's outline with the sign turned: kForwardHold300 runs from -26
// to -9, so its middle is -17.5. redraw starts the fill there, so arm and outline have to change
// together.
constexpr NamedStation kHolds300[] = {
    {"Lower Deck Cargo Forward", 17.5, 0, 2002},
    {"Lower Deck Cargo Aft", -23.25, 0, 5168},
};

constexpr SeatLetter kRow1Adv[] = {{'D', 2}, {'F', 4.2}};
// Two seats left of the aisle and three right of it, so C is a right-hand seat here.
constexpr SeatLetter kRow18Adv[] = {{'A', -4.4}, {'B', -2.9}, {'C', 1.5}, {'D', 3}, {'E', 4.5}};
constexpr SeatLetter kRow19Adv[] = {{'A', -4.3}, {'B', -2.8}, {'C', 1.4}, {'D', 2.9}, {'E', 4.4}};

// The start numbers add up block by block: 2 seats in row 1, 12 in rows 2 to 4, 78 in rows 5 to 17
// and 5 in each of the last two rows make 102. Rows 18 and 19 need blocks of their own because
// their lateral positions differ.
constexpr SeatBlock kSeatsAdv[] = {
    {1, 1, 0, 23.7, 0, kRow1Adv},
    {2, 4, 2, 20.5, 3.17, kFirstClassFour},
    {5, 17, 14, 9.5, 34.0 / 12, kEconomySix}, // 34 in pitch
    {18, 18, 92, -27.3, 0, kRow18Adv},
    {19, 19, 97, -30.2, 0, kRow19Adv},
};

constexpr NamedStation kCrewAdv[] = {
    {"Pilot", 35, -2}, {"Co-Pilot", 35, 2}, {"Crew", 28, -2},
    {"Crew", 28, -3.5}, {"Crew", -35, -2.5}, {"Crew", -35, -4},
};

constexpr NamedStation kHoldsAdv[] = {
    {"Lower Deck Cargo Forward", 16.25, 0, 2002},
    {"Lower Deck Cargo Aft", -20.5, 0, 5168},
};

constexpr TypeSetUp k737300 = {
    .maxTakeoffWeight = 136378,
    .maxLandingWeight = 113759.8,
    .maxZeroFuelWeight = 0, // from the stored basic operating weight, below
    .basicOperatingWeight = 69953.4,
    .fuelCapacity = 35508,
    .maxPassengers = 128,
    .stationCount = 3,
    .personStationCount = 134,
    .cargoStationCount = 2,
    .holdCount = 2,
    .crewStationCount = 6,
    .classSeats1 = 0,
    .classSeats2 = 8,
    .classSeats3 = 120,
    .drawScale = 70,
    .seatBlocks = kSeats300,
    .crew = kCrew300,
    .holds = kHolds300,
};

// The class seats 14 + 0 + 88 make the 102 passengers, and 6 crew bring the person stations to
// 108. These figures must match kSeatsAdv and kCrewAdv.
constexpr TypeSetUp k737200Adv = {
    .maxTakeoffWeight = 119500,
    .maxLandingWeight = 105000,
    .maxZeroFuelWeight = 95000,
    .basicOperatingWeight = 63100,
    .fuelCapacity = 34570,
    .maxPassengers = 102,
    .stationCount = 3,
    .personStationCount = 108,
    .cargoStationCount = 2,
    .holdCount = 2,
    .crewStationCount = 6,
    .classSeats1 = 14,
    .classSeats2 = 0,
    .classSeats3 = 88,
    .drawScale = 70,
    .seatBlocks = kSeatsAdv,
    .crew = kCrewAdv,
    .holds = kHoldsAdv,
};

// ---- Plan ----

enum class Variant { B737300, B737200Adv, Other };

// Compares addresses, not keys, so a copy of a catalogue entry would not be recognised. Anything
// else, null included, ends as Other.
Variant variant()
{
    const AircraftType* type = currentType();
    if (type == &types::b737300)
        return Variant::B737300;
    if (type == &types::b737200ADV)
        return Variant::B737200Adv;
    return Variant::Other;
}

// One side of the fuselage from the tail to the nose; y is the magnitude. The first
// ten points are the tail group, the rest the nose group.
constexpr PlanPoint kFuselage[] = {
    {42.183, 0},     {42.126, 0.889},  {42.183, 1.657},  {42.012, 2.452},  {41.831, 3.287},  {41.573, 3.96},
    {40.982, 4.701}, {40.792, 5.294},  {40.353, 5.738},  {38.981, 5.9},    {-24.78, 5.9},    {-27.163, 5.86},
    {-29.545, 5.795}, {-31.928, 5.62}, {-34.311, 5.307}, {-36.122, 4.997}, {-37.723, 4.681}, {-39.076, 4.377},
    {-40.592, 4.055}, {-41.84, 3.787}, {-43.203, 3.421}, {-44.595, 2.8},   {-45.376, 2.35},  {-46.51, 1.522},
    {-47.378, 0.956}, {-47.845, 0.296}, {-48.035, 0},
};
// Points 0 to 9 move with the tail and the rest with the nose. Points 9 and 10 share y = 5.9, so a
// shift changes the length of the side between them but keeps it parallel to the axis.
constexpr std::size_t kTailGroup = 10;

// Windscreen panels as template points (a, b), closed; drawn at
// x = -0.9 (a - 24 - nose shift), y = 0.9 b.
constexpr PlanPoint kWindscreens[][7] = {
    {{69.5, 2.344}, {70.26, 1.259}, {70.6, 0.07}, {72.6, 0.07}, {72, 1.246}, {71, 2.545}, {69.5, 2.344}},
    {{68, 3.313}, {68.7, 2.97}, {69.2, 2.593}, {70.5, 2.852}, {69.4, 3.489}, {68.2, 4.02}, {68, 3.313}},
    {{67.6, 3.501}, {66.8, 3.889}, {65.8, 4.09}, {65.8, 4.692}, {67.2, 4.385}, {67.9, 4.09}, {67.6, 3.501}},
};

// Walls of both sides are written out with signed y and drawn once by drawStations737, after the
// person marks.
constexpr PlanPoint kWall300_1[] = {{32.5, 1.2}, {35.5, 1.2}, {35.5, 5.9}, {32.5, 5.9}, {32.5, 1.2}};
constexpr PlanPoint kWall300_2[] = {{32.5, -1.2}, {35.5, -1.2}, {35.5, -5.9}, {32.5, -5.9}, {32.5, -1.2}};
constexpr PlanPoint kWall300_3[] = {{-27.5, 1.2}, {-30.5, 1.2}, {-30.5, 5.7}, {-27.5, 5.86}, {-27.5, 1.2}};
constexpr PlanPoint kWall300_4[] = {{-27.5, -1.2}, {-30.5, -1.2}, {-30.5, -5.7}, {-27.5, -5.86}, {-27.5, -1.2}};
constexpr PlanPoint kWall300_5[] = {{-35.75, 5}, {-35.75, -5}};
constexpr PlanPoint kWall300_6[] = {{-35.75, 1.1}, {-34.75, 1.1}, {-34.75, 5.2}};
constexpr PlanPoint kWall300_7[] = {{-35.75, -1.1}, {-34.75, -1.1}, {-34.75, -5.2}};
constexpr Polyline kWalls300[] = {kWall300_1, kWall300_2, kWall300_3, kWall300_4, kWall300_5, kWall300_6, kWall300_7};

constexpr PlanPoint kWallAdv_1[] = {{-31.8, 5}, {-31.8, -5}};
constexpr PlanPoint kWallAdv_2[] = {{-26.6, -5}, {-26.6, -1.2}};
constexpr PlanPoint kWallAdv_3[] = {{-31.8, 1.1}, {-28.8, 1.1}, {-28.8, 5.2}};
constexpr PlanPoint kWallAdv_4[] = {{-31.8, -1.1}, {-30.3, -1.1}, {-30.3, -5.2}};
// Stands between the classes: row 4 has an arm of 20.5 - 2 * 3.17 = 14.16 and row 5 one of 9.5,
// and x = -12.3 lies between them.
constexpr PlanPoint kWallAdv_5[] = {{-12.3, -5.86}, {-12.3, -1.2}};
constexpr PlanPoint kWallAdv_6[] = {{-12.3, 5.86}, {-12.3, 1.2}};
constexpr PlanPoint kWallAdv_7[] = {{32.2, -5.86}, {32.2, -1.2}};
constexpr PlanPoint kWallAdv_8[] = {{32.2, 5.86}, {32.2, 1.2}};
constexpr PlanPoint kWallAdv_9[] = {{36, -5.86}, {36, -2.1}, {37.5, -0.5}, {39.5, -0.5}};
constexpr PlanPoint kWallAdv_10[] = {{36, 5.86}, {36, 2.1}, {37.5, 0.5}, {39.5, 0.5}};
constexpr PlanPoint kWallAdv_11[] = {{37.5, -0.5}, {37.5, 0.5}};
constexpr PlanPoint kWallAdv_12[] = {{-24, 5.86}, {-24, 1.2}, {-23.25, 1.2}, {-23.25, 5.86}};
constexpr Polyline kWallsAdv[] = {kWallAdv_1, kWallAdv_2, kWallAdv_3,  kWallAdv_4,  kWallAdv_5,  kWallAdv_6,
                                  kWallAdv_7, kWallAdv_8, kWallAdv_9, kWallAdv_10, kWallAdv_11, kWallAdv_12};

// Hold outlines return to their first point, which keeps the fill of a loaded hold inside.
constexpr PlanPoint kForwardHold300[] = {{-9, -4}, {-25, -4}, {-26, -3}, {-26, 3}, {-25, 4}, {-9, 4}, {-9, -4}};
constexpr PlanPoint kAftHold300[] = {{10, 4}, {36.5, 4}, {36.5, -4}, {10, -4}, {10, 4}};
constexpr PlanPoint kForwardHoldAdv[] = {{-9, -4}, {-22.5, -4}, {-23.5, -3}, {-23.5, 3}, {-22.5, 4}, {-9, 4}, {-9, -4}};
constexpr PlanPoint kAftHoldAdv[] = {{10, 4}, {31, 4}, {31, -4}, {10, -4}, {10, 4}};

// Seat classes change at fixed station numbers, whatever the counts say.
constexpr DeckPen::CabinMarks kMarks300 = {8, 128, 1.8, 1.5, 0.75};
// 14 is the first station of row 5 and 102 the first crew station, so both follow from kSeatsAdv.
constexpr DeckPen::CabinMarks kMarksAdv = {14, 102, 1.8, 1.5, 0.75};

} // namespace

void loadStations737300(std::int16_t& drawScale)
{
    applySetUp(k737300, drawScale);
    auto& limits = state().limits;
    // Has to come after applySetUp, which stores the operating weight read here: 69953.4 + 33000 =
    // 102953.4. Without this line the limit would stay at the table's 0.
    limits.maxZeroFuelWeight = limits.basicOperatingWeight + 33000.0f;
}

void loadStations737200ADV(std::int16_t& drawScale)
{
    applySetUp(k737200Adv, drawScale);
}

void drawMainDeck737(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    const bool adv = variant() == Variant::B737200Adv;
    // The tail moves forward by 2.5 and the nose aft by 4.6, so the body gets 7.1 ft shorter:
    // 42.183 becomes 39.683 and -48.035 becomes -43.435.
    const double tailShift = adv ? -2.5 : 0;
    const double noseShift = adv ? 4.6 : 0;
    const DeckPen pen(plan, originX, originY, drawScale);
    pen.title(-60, -5, QStringLiteral("Main Deck"));
    for (int side = -1; side <= 1; side += 2) {
        // The shift depends on the variant, so the points are copied and moved before drawing, and
        // the mirror sign is applied in the same step.
        std::array<PlanPoint, std::size(kFuselage)> outline{};
        for (std::size_t k = 0; k < outline.size(); ++k)
            outline[k] = {kFuselage[k].x + (k < kTailGroup ? tailShift : noseShift), kFuselage[k].y * side};
        pen.polyline(outline);
        for (const auto& panel : kWindscreens) {
            // Panels need seven points: a shorter row in the table would be filled up with zeros
            // and draw a stray line.
            std::array<PlanPoint, std::size(kWindscreens[0])> drawn{};
            // For the first point of the first panel x is -0.9 * (69.5 - 24) = -40.95, or -36.81
            // with the nose shift of 4.6.
            for (std::size_t k = 0; k < drawn.size(); ++k)
                drawn[k] = {-0.9 * (panel[k].x - 24 - noseShift), 0.9 * panel[k].y * side};
            pen.polyline(drawn);
        }
    }
}

void drawStations737(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    const Variant v = variant();
    // Without this return another type would be drawn with kMarksAdv and kWallsAdv, since is300
    // would be false.
    if (v == Variant::Other)
        return;
    const bool is300 = v == Variant::B737300;
    const DeckPen pen(plan, originX, originY, drawScale);
    pen.personMarks(stationsToDraw(state().layout.personStationCount), is300 ? kMarks300 : kMarksAdv);
    // The wall lists differ in length, 7 and 12, and so in type; turning both into spans gives the
    // conditional one common type.
    pen.polylines(is300 ? std::span<const Polyline>(kWalls300) : std::span<const Polyline>(kWallsAdv));
}

void drawLowerDeck737(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    plan.foreColor = forms::kBlack;
    const DeckPen pen(plan, originX, originY, drawScale);
    pen.title(-60, -5, QStringLiteral("Lower Deck"));
    // Each label ends just forward of its hold.
    const QString forward = QStringLiteral("Forward");
    const QString aft = QStringLiteral("Aft");
    // Subtracting the text width fixes the right end of the label instead of its left: 28 ft
    // forward of the origin, for holds that begin at -26 or -23.5. Width and position are both in
    // twips.
    pen.holdLabel((originX - 28) * drawScale - plan.TextWidth(forward), forward);
    pen.holdLabel((originX + 8) * drawScale - plan.TextWidth(aft), aft);
    switch (variant()) {
    case Variant::B737300:
        pen.polyline(kForwardHold300);
        pen.polyline(kAftHold300);
        break;
    case Variant::B737200Adv:
        pen.polyline(kForwardHoldAdv);
        pen.polyline(kAftHoldAdv);
        break;
    case Variant::Other:
        break;
    }
}

} // namespace stavell::jets
