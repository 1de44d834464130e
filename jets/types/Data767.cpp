#include "Data767.h"

#include "DeckPen.h"
#include "StationTables.h"
#include "model/LoadState.h"

#include <array>

namespace stavell::jets {
namespace {

// First class 2-2-2, the middle pair 0.3 ft forward of the side pairs.
constexpr SeatLetter kFirstClass[] = {
    {'A', -6.67}, {'B', -4.67}, {'C', -1, 0.3}, {'D', 1, 0.3}, {'E', 4.67}, {'F', 6.67},
};
// Economy 2-3-2 with the middle block 0.7 ft forward of the side pairs.
constexpr SeatLetter kEconomyForward[] = {
    {'A', -6.74}, {'B', -5.02}, {'C', -1.72, 0.7}, {'D', 0, 0.7}, {'E', 1.72, 0.7}, {'F', 5.02}, {'G', 6.74},
};
// Rows 17 and 18 have no side pairs, so they take three stations each. The middle block carries no
// offset here because the arm of its seat block already includes it.
constexpr SeatLetter kOverwingMiddle[] = {{'C', -1.72}, {'D', 0}, {'E', 1.72}};
// Aft of the overwing rows the middle block stands 1.25 ft aft of the side pairs.
constexpr SeatLetter kEconomyAft[] = {
    {'A', -6.74}, {'B', -5.02}, {'C', -1.72, -1.25}, {'D', 0, -1.25}, {'E', 1.72, -1.25}, {'F', 5.02}, {'G', 6.74},
};

// The .0 matters: 38 / 12 in integers would give a pitch of 3 ft instead of about 3.17.
constexpr double kFirstPitch = 38.0 / 12;
constexpr double kEconomyPitch = 34.0 / 12;

constexpr SeatBlock kSeatBlocks[] = {
    {1, 4, 0, 49.4, kFirstPitch, kFirstClass},
    {5, 16, 24, 35.4, kEconomyPitch, kEconomyForward},
    {17, 18, 108, 2.1, kEconomyPitch, kOverwingMiddle},
    {19, 39, 114, -2.5, kEconomyPitch, kEconomyAft},
};

// Eight crew on stations 261 to 268 complete the 269 person stations.
constexpr NamedStation kCrew[] = {
    {"Pilot", 64, -1.8}, {"Co-Pilot", 64, 1.8}, {"Crew", 53, 5},    {"Crew", 53, -5},
    {"Crew", 53.5, 1},   {"Crew", 53.5, -1},    {"Crew", -66.5, 5}, {"Crew", -66.5, -5},
};

// Every cargo station is a lower-deck position; the set-up writes them itself.
constexpr TypeSetUp k767 = {
    .maxTakeoffWeight = 407000,
    .maxLandingWeight = 320000,
    .maxZeroFuelWeight = 295000,
    .basicOperatingWeight = 198443,
    .fuelCapacity = 161740,
    .maxPassengers = 261,
    .stationCount = 32,
    .personStationCount = 269,
    .cargoStationCount = 31,
    .holdCount = 31,
    .crewStationCount = 8,
    .classSeats1 = 24,
    .classSeats2 = 0,
    .classSeats3 = 237,
    .drawScale = 55,
    .seatBlocks = kSeatBlocks,
    .crew = kCrew,
    .holds = {},
};

// Container pairs (left, right) of a hold, 5 ft apart from the front pair aft.
struct ContainerHold {
    char letter;
    int firstStation;
    int pairs;
    double frontArm;
    double maxWeight;
};

// The forward hold's 8 pairs fill stations 269 to 284 and the aft hold's 7 pairs fill 285 to 298.
// Another pair in the forward hold would need a new firstStation for the aft one, and a new bulk
// station as well.
constexpr std::array<ContainerHold, 2> kContainerHolds{{
    {'F', 269, 8, 50, 2700},
    {'A', 285, 7, -20, 2500},
}};
constexpr double kContainerPitch = 5;
// With boxes 5.125 ft wide, the inner edge lies 2.6 - 2.5625 = 0.0375 ft off the centre line, so
// left and right do not overlap.
constexpr double kContainerLateral = 2.6;
constexpr int kBulkStation = 299;

constexpr int kFirstContainer = 269;
// These limits repeat what the hold table yields, and the lower-deck drawing relies on them.
constexpr int kLastContainer = 298;

constexpr std::array<PlanPoint, 22> kOutline{{
    {-72.123, 0}, {-71.659, 1.319}, {-70.398, 2.507}, {-68.948, 3.544}, {-67.498, 4.335},
    {-66.164, 4.901}, {-64.308, 5.768}, {-63.003, 6.164}, {-61.698, 6.597}, {-60.248, 6.918},
    {-58.624, 7.276}, {-57.13, 7.54}, {-55.361, 7.822}, {-54.448, 7.917}, {-52.998, 7.917},
    {-0.304, 7.917}, {64.38, 7.917}, {68.15, 7.54}, {71.63, 6.691}, {73.95, 4.882},
    {75.4, 1.923}, {75.5, 0},
}};

constexpr PlanPoint kPanel1[] = {{-69, 0.176}, {-67.172, 0.123}, {-65.876, 2.004}, {-67.055, 2.601}, {-69, 0.141}};
constexpr PlanPoint kPanel2[] = {{-66.8, 2.795}, {-65.678, 2.197}, {-64.319, 2.759}, {-64.445, 3.849}, {-66.8, 2.795}};
constexpr PlanPoint kPanel3[] = {{-64, 2.9}, {-62.429, 3.392}, {-62.366, 4.341}, {-64.121, 3.884}, {-64, 2.9}};
constexpr Polyline kWindscreen[] = {kPanel1, kPanel2, kPanel3};

// Galleys, lavatories and class dividers, drawn as they stand (not mirrored).
constexpr std::array<PlanPoint, 4> kPartition1{{{-56.5, -7.8}, {-56.5, -2.2}, {-59.5, -2.2}, {-59.5, -7.5}}};
constexpr std::array<PlanPoint, 4> kPartition2{{{-56.5, 7.8}, {-56.5, 4}, {-59.5, 4}, {-59.5, 7.5}}};
constexpr std::array<PlanPoint, 5> kPartition3{{{-59.5, -2.2}, {-58, -2.2}, {-58, 1.5}, {-59.5, 1.5}, {-59.5, -2.2}}};
// Partitions 4 to 6 cross the cabin side by side: the outer ones reach in to 4 ft and the middle
// one spans 2 ft either way, which leaves an aisle from 2 to 4 ft on each side.
constexpr std::array<PlanPoint, 2> kPartition4{{{-52, -7.9}, {-52, -4}}};
constexpr std::array<PlanPoint, 2> kPartition5{{{-52, 7.9}, {-52, 4}}};
constexpr std::array<PlanPoint, 2> kPartition6{{{-52.5, 2}, {-52.5, -2}}};
// This divider parts the classes: x = -38 lies between row 4, at arm 49.4 - 3 x 38 / 12 = 39.9,
// and row 5 at 35.4.
constexpr std::array<PlanPoint, 2> kPartition7{{{-38, -7.9}, {-38, -4}}};
constexpr std::array<PlanPoint, 2> kPartition8{{{-38, 7.9}, {-38, 4}}};
constexpr std::array<PlanPoint, 2> kPartition9{{{-38.5, 2}, {-38.5, -2}}};
constexpr std::array<PlanPoint, 4> kPartition10{{{-3.2, 7.9}, {-3.2, 4.2}, {-0.3, 4.2}, {-0.3, 7.9}}};
constexpr std::array<PlanPoint, 4> kPartition11{{{-3.2, -7.9}, {-3.2, -4.2}, {-0.3, -4.2}, {-0.3, -7.9}}};
constexpr std::array<PlanPoint, 4> kPartition12{{{60.4, -7.9}, {60.4, -4.2}, {63.5, -4.2}, {63.5, -7.9}}};
constexpr std::array<PlanPoint, 4> kPartition13{{{60.4, 7.9}, {60.4, 4.2}, {63.5, 4.2}, {63.5, 7.9}}};
constexpr std::array<PlanPoint, 5> kPartition14{{{61.4, 2.2}, {61.4, -2.2}, {63.5, -2.2}, {63.5, 2.2}, {61.4, 2.2}}};
constexpr std::array<PlanPoint, 6> kPartition15{
    {{67.4, 7.6}, {67.4, 4.4}, {71, 3.9}, {71, -3.9}, {67.4, -4.4}, {67.4, -7.6}}};
// The size is written out, so a figure added to the list must raise it, and one removed without
// lowering it would leave an empty entry at the end.
constexpr std::array<Polyline, 15> kPartitions{{
    kPartition1, kPartition2, kPartition3, kPartition4, kPartition5, kPartition6, kPartition7, kPartition8,
    kPartition9, kPartition10, kPartition11, kPartition12, kPartition13, kPartition14, kPartition15,
}};
// The aft galley block, the one figure given by two corners.
constexpr PlanPoint kGalleyCorner1{66, 1.5};
constexpr PlanPoint kGalleyCorner2{68.5, -1.5};

// Seat classes change at fixed station numbers, whatever the counts say.
constexpr DeckPen::CabinMarks kMarks = {24, 261, 1.8, 1.5, 0.75};
// The length equals the container pitch, so neighbouring boxes touch end to end.
constexpr double kContainerLength = 5;
constexpr double kContainerWidth = 5.125;

} // namespace

// The sixteen forward containers from station 269 on, whatever the counts a load file
// brings, and behind them the aft containers with the bulk hold.
const CargoZones zones767 = {269, 16, 45000, 37800};

void loadStations767(std::int16_t& drawScale)
{
    for (const ContainerHold& hold : kContainerHolds) {
        for (int m = 1; m <= hold.pairs; ++m) {
            // Each pair takes two numbers, left first. For pair 3 of the aft hold this is 285 + 4
            // = 289 for the left and 290 for the right, at arm -20 - 10 = -30.
            const int left = hold.firstStation + 2 * (m - 1);
            const double arm = hold.frontArm - (m - 1) * kContainerPitch;
            const QString name = QStringLiteral("Container ") + QLatin1Char(hold.letter) + QString::number(m);
            writeCargoStation(left, name + QLatin1Char('L'), arm, -kContainerLateral, hold.maxWeight);
            writeCargoStation(left + 1, name + QLatin1Char('R'), arm, kContainerLateral, hold.maxWeight);
        }
    }
    // The bulk station sits on its own after the last container, 298, and makes the 31st cargo
    // station.
    writeCargoStation(kBulkStation, QStringLiteral("Bulk Cargo"), -57.5, 0, 6450);
    applySetUp(k767, drawScale);
}

void drawMainDeck767(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    const DeckPen pen(plan, originX, originY, drawScale);
    pen.title(-87, -7, QStringLiteral("Main Deck"));
    for (int side = -1; side <= 1; side += 2) {
        // Each pass draws one side's outline and the other side's windscreen panels.
        pen.polyline(kOutline, -side);
        for (const Polyline& panel : kWindscreen)
            pen.polyline(panel, side);
    }
}

void drawStations767(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    const DeckPen pen(plan, originX, originY, drawScale);
    pen.polylines(kPartitions);
    // This figure goes to the plan directly rather than through a pen outline, so the pen converts
    // the corners from feet first.
    plan.boxCorners(pen.twipsX(kGalleyCorner1.x), pen.twipsY(kGalleyCorner1.y), pen.twipsX(kGalleyCorner2.x),
                    pen.twipsY(kGalleyCorner2.y));
    pen.personMarks(stationsToDraw(state().layout.personStationCount), kMarks);
}

void drawLowerDeck767(forms::PictureBox& plan, double originX, double originY, double drawScale)
{
    const DeckPen pen(plan, originX, originY, drawScale);
    plan.foreColor = forms::kBlack;
    pen.title(-87, -5, QStringLiteral("Lower Deck"));
    pen.holdLabel((originX - 10) * drawScale, QStringLiteral("Forward"));
    pen.holdLabel((originX + 67) * drawScale, QStringLiteral("Aft"));
    for (int i = kFirstContainer; i <= kLastContainer; ++i)
        pen.stationBox(i, kContainerLength, kContainerWidth);

    // The bulk hold follows the last aft container wherever the load file puts it.
    const double a = -state().stations.stationArm[kLastContainer];
    // The loader's arm of -50 for the last aft pair gives a = 50 and a front edge at 53, half a
    // foot behind the container's rear edge at 52.5. The outline then ends at 63.
    const double front = a + 6.0 / 2;
    const std::array<PlanPoint, 7> bulk{{
        {front, -5.2}, {a + 8, -5.2}, {a + 13, -4.5}, {a + 13, 4.5}, {a + 8, 5.2}, {front, 5.2}, {front, -5.2},
    }};
    pen.polyline(bulk);
}

} // namespace stavell::jets
