/*
 * Describes the Beech window as one constant table and hands it to LabelWindow, which builds the
 * controls, stores the stations and runs the loads from it. The table's .stations and .spots are
 * parallel lists: one index gives a station its name, arm and lateral, and its label and marker on
 * the plan. The passenger range, the cargo and avionics stations and the seat draws are indices
 * into the same order, so adding or moving a station means following it through all of them.
 * Beech() makes the window on the first call and returns the same one afterwards.
 */
#include "Beech.h"

namespace stavell::regional {

// The plan has the nose at the left and the right side at the top, and its spots are entered by
// hand, not worked out from the arms. "Passenger 1A" with arm 8 and lateral -2 has its marker at
// left 3030, top 1000; "Passenger 9C" with arm -13 and lateral 2 has it at left 7130, top 290. A
// changed arm therefore moves the balance but not the marker.
const LabelWindowType& beechType()
{
    // Station 0 is "Avionics", 1 and 2 the crew, 3 to 21 the 19 passenger seats and 22 "Cargo",
    // which agrees with 21 persons plus 2 cargo stations making 23. A seat draw holds a first
    // station and a number of stations: {3, 18} covers 3 to 20, and 20 is "Passenger 9B". With
    // .lastClearedEntry at 52, storeTypeData zeroes the arms and laterals of entries 23 to 52,
    // which a larger type may have filled.
    static const LabelWindowType type{
        .windowName = QStringLiteral("Beech"),
        .aircraft = &types::beech1900D,
        .drawing = QStringLiteral(":/cabins/beech.svg"),
        .client = {0, 0, 9585, 3675},
        .seatPlanName = QStringLiteral("Picture1"),
        .seatPlan = {120, 0, 9315, 1400},
        .aircraftPictureName = QStringLiteral("Picture2"),
        .aircraftPicture = {4320, 1560, 2460, 1755},
        .label1 = {240, 1440, 3855, 375},
        .lblbow = {480, 1920, 3735, 255},
        .lblpax = {480, 2160, 3735, 255},
        .lblmf = {480, 2400, 3735, 255},
        .lbltot = {480, 2640, 3735, 255},
        .warning = {480, 2880, 3735, 735},
        .lblpass = {7080, 1560, 2055, 255},
        .lblmaxtow = {7080, 1800, 2295, 375},
        .lblmaxfuel = {7080, 2040, 2535, 375},
        .line1 = QLineF(360, 2625, 4200, 2625),
        .picture4 = {7080, 2280, 2295, 375},
        .label2 = {7080, 2625, 2295, 255},
        .picture3 = {7380, 2880, 1695, 375},
        .label3 = {7080, 3240, 2295, 255},
        .mnuload = QStringLiteral("&Re-Load Existing Config"),
        .mnumed = QStringLiteral("&Meduim Load"),
        .mnuauto = QStringLiteral("&Auto Load"),
        .heavyName = QStringLiteral("mnuheav"),
        .heavyCaption = QStringLiteral("&Heavy Load"),
        .limits = {.maxTakeoffWeight = 16950,
                   .maxLandingWeight = 16500,
                   .maxZeroFuelWeight = 15000,
                   .fuelCapacity = 3578,
                   .basicOperatingWeight = 10615},
        // Two cargo stations, the first and the last, with the persons between them.
        .layout = {.stationCount = 23,
                   .personStationCount = 21,
                   .cargoStationCount = 2,
                   .holdCount = 0,
                   .crewStationCount = 2,
                   .classSeats1 = 0,
                   .classSeats2 = 19,
                   .classSeats3 = 0,
                   .maxPassengers = 19},
        // Single seats on both sides, three across in the last row.
        .stations = {
            {QStringLiteral("Avionics"), 18, 0},
            {QStringLiteral("Pilot"), 13.5f, -2},
            {QStringLiteral("Co-pilot"), 13.5f, 2},
            {QStringLiteral("Passenger 1A"), 8, -2},
            {QStringLiteral("Passenger 1C"), 8, 2},
            {QStringLiteral("Passenger 2A"), 5, -2},
            {QStringLiteral("Passenger 2C"), 5, 2},
            {QStringLiteral("Passenger 3A"), 3, -2},
            {QStringLiteral("Passenger 3C"), 3, 2},
            {QStringLiteral("Passenger 4A"), 0, -2},
            {QStringLiteral("Passenger 4C"), 0, 2},
            {QStringLiteral("Passenger 5A"), -3, -2},
            {QStringLiteral("Passenger 5C"), -3, 2},
            {QStringLiteral("Passenger 6A"), -5, -2},
            {QStringLiteral("Passenger 6C"), -5, 2},
            {QStringLiteral("Passenger 7A"), -8, -2},
            {QStringLiteral("Passenger 7C"), -8, 2},
            {QStringLiteral("Passenger 8A"), -11, -2},
            {QStringLiteral("Passenger 8C"), -11, 2},
            {QStringLiteral("Passenger 9A"), -13, -2},
            {QStringLiteral("Passenger 9B"), -13, 0},
            {QStringLiteral("Passenger 9C"), -13, 2},
            {QStringLiteral("Cargo"), -17, 0},
        },
        // Label, then marker: left, top, width, height.
        .spots = {
            {{720, 360, 495, 735}, {720, 330, 495, 735}},
            {{1800, 840, 375, 375}, {1920, 960, 150, 150}},
            {{1800, 220, 375, 375}, {1920, 320, 150, 150}},
            {{3000, 960, 240, 240}, {3030, 1000, 150, 150}},
            {{3000, 240, 240, 240}, {3030, 290, 150, 150}},
            {{3500, 960, 240, 240}, {3550, 1000, 150, 150}},
            {{3500, 240, 240, 240}, {3550, 290, 150, 150}},
            {{4000, 960, 240, 240}, {4060, 1000, 150, 150}},
            {{4000, 240, 240, 240}, {4060, 290, 150, 150}},
            {{4530, 960, 240, 240}, {4580, 1000, 150, 150}},
            {{4530, 240, 240, 240}, {4580, 290, 150, 150}},
            {{5040, 960, 240, 240}, {5070, 1000, 150, 150}},
            {{5040, 240, 240, 240}, {5070, 290, 150, 150}},
            {{5520, 960, 240, 240}, {5600, 1000, 150, 150}},
            {{5535, 240, 240, 240}, {5600, 290, 150, 150}},
            {{6045, 960, 240, 240}, {6100, 1000, 150, 150}},
            {{6045, 240, 240, 240}, {6120, 285, 150, 150}},
            {{6570, 960, 240, 240}, {6615, 1000, 150, 150}},
            {{6570, 240, 240, 240}, {6615, 290, 150, 150}},
            {{7080, 960, 240, 240}, {7130, 1000, 150, 150}},
            {{7080, 600, 240, 240}, {7130, 630, 150, 150}},
            {{7080, 240, 240, 240}, {7130, 290, 150, 150}},
            {{7680, 120, 855, 1215}, {7560, 150, 855, 1100}},
        },
        .cargoStations = {0, 22},
        .lastClearedEntry = 52,
        .loadRunsReload = true,
        .firstPassenger = 3,
        .lastPassenger = 21,
        .cargoStation = 22,
        .avionicsStation = 0,
        // The light and medium seat draws stop at "Passenger 9B".
        .light = {.count = {1, 1, 6, Draw::Next}, .seat = {3, 18}, .cargo = {15, 20, Draw::Next}},
        .medium = {.count = {7, 1, 6, Draw::Seconds}, .seat = {3, 18}, .cargo = {15, 20, Draw::Next}},
        .heavy = {.count = {19, -1, 6, Draw::Seconds}, .seat = {0, 0}, .cargo = {15, 20, Draw::Next}},
        .heavyRemovals = {{18, {20}, 18, {3, 18}}, {19, {}, 19, {3, 18}}},
    };
    return type;
}

LabelWindow& Beech()
{
    // Null until the first call. single() takes the pointer by reference, so it can fill it in
    // before Form_Load runs.
    static LabelWindow* window = nullptr;
    return LabelWindow::single(window, beechType());
}

} // namespace stavell::regional
