/*
 * Describes the DHC-8-300 window as a constant table for LabelWindow, which does the building,
 * loading and drawing. Because the cabin is regular, stations() and spots() generate most of their
 * entries from row and place tables and write the irregular ones by hand. Both return 53 entries
 * in the same station order, and LabelWindow pairs them by index, so a change to one list must be
 * matched in the other. DHC8() creates the window on first use and returns that one from then on.
 */
#include "DHC8.h"

#include <array>

namespace stavell::regional {
namespace {

constexpr double kMarkerSize = 135;

// Rows 2 to 12, four abreast.
constexpr std::array<float, 11> kRowArms = {15, 12, 9, 6, 3, 0, -3, -6, -9.5f, -12.5f, -15.5f};
constexpr std::array<float, 4> kSeatLaterals = {-3.2f, -1.6f, 1.6f, 3.2f};

// The order fixes the indices: crew at 0 and 1, the six row 1 seats at 2 to 7, rows 2 to 12 at 8
// to 51 and "Cargo" at 52. In the loop r = 0 and j = 0 give "Passenger 2A" at arm 15, lateral
// -3.2; r = 10 and j = 3 give "Passenger 12D" at arm -15.5, lateral 3.2.
std::vector<StationRecord> stations()
{
    std::vector<StationRecord> s = {
        {QStringLiteral("Pilot"), 26, -3},
        {QStringLiteral("Co-pilot"), 26, 3},
        {QStringLiteral("Passenger 1A"), 20, 1.6f},
        {QStringLiteral("Passenger 1B"), 20, 3.2f},
        {QStringLiteral("Passenger 1C"), 17, -3.2f},
        {QStringLiteral("Passenger 1D"), 17, -1.6f},
        {QStringLiteral("Passenger 1E"), 17, 1.6f},
        {QStringLiteral("Passenger 1F"), 17, 3.2f},
    };
    for (std::size_t r = 0; r < kRowArms.size(); ++r)
        for (std::size_t j = 0; j < kSeatLaterals.size(); ++j)
            s.push_back({QStringLiteral("Passenger %1%2").arg(r + 2).arg(QChar(static_cast<char16_t>(u'A' + j))), kRowArms[r],
                         kSeatLaterals[j]});
    s.push_back({QStringLiteral("Cargo"), -22, 0});
    return s;
}

// The seats of the plan lie in groups of four consecutive stations, the first at the
// bottom (left side of the aircraft), the fourth at the top.
struct SeatGroup {
    int firstStation;
    double labelLeft;
    double markerLeft;
};
// Twelve groups of four cover stations 2 to 5 and 8 to 51. Stations 0, 1, 6, 7 and 52 are left out
// and placed singly in spots().
constexpr std::array<SeatGroup, 12> kGroups = {{
    {2, 2640, 2650},  {8, 3000, 3060},  {12, 3455, 3470}, {16, 3840, 3870},
    {20, 4200, 4280}, {24, 4680, 4690}, {28, 5040, 5100}, {32, 5500, 5500},
    {36, 5880, 5910}, {40, 6360, 6385}, {44, 6720, 6800}, {48, 7170, 7180},
}};

struct GroupPlace {
    double labelTop;
    double labelWidth;
    double labelHeight;
    double markerTop;
};
// Indexed by the place within a group. The tops fall from 1050 to 0 because twips count downwards
// from the top edge of the plan.
constexpr std::array<GroupPlace, 4> kPlaces = {{
    {1050, 255, 255, 1070},
    {720, 255, 255, 800},
    {360, 225, 255, 370},
    {0, 255, 315, 120},
}};

std::vector<StationSpot> spots()
{
    // Sized in advance because the entries are filled by index and out of order. The 48 group
    // entries and the 5 single ones fill all 53; one left out would keep an empty box.
    std::vector<StationSpot> s(53);
    s[0] = {{1320, 720, 345, 345}, {1440, 815, kMarkerSize, kMarkerSize}};
    s[1] = {{1320, 240, 345, 345}, {1440, 360, kMarkerSize, kMarkerSize}};
    // The forward pair on the right side.
    s[6] = {{2160, 360, 345, 255}, {2280, 360, kMarkerSize, kMarkerSize}};
    s[7] = {{2160, 0, 345, 315}, {2280, 120, kMarkerSize, kMarkerSize}};
    for (const SeatGroup& g : kGroups) {
        for (std::size_t p = 0; p < kPlaces.size(); ++p) {
            const GroupPlace& place = kPlaces[p];
            // A group gives the horizontal position and a place the vertical one. For
            // g.firstStation 8 and p = 2 this fills station 10 with a label at 3000, 360 and a
            // marker at 3060, 370.
            s[static_cast<std::size_t>(g.firstStation) + p] = {
                {g.labelLeft, place.labelTop, place.labelWidth, place.labelHeight},
                {g.markerLeft, place.markerTop, kMarkerSize, kMarkerSize}};
        }
    }
    // Must come after the loop, which has just given this label the common top of 1050.
    s[2].label.top = 1080;
    s[52] = {{7800, 0, 1035, 1275}, {7845, 105, 855, 1095}};
    return s;
}

} // namespace

const LabelWindowType& dhc8Type()
{
    // Passenger stations 2 to 51 make the 50 seats of .maxPassengers, and 52 is the cargo station.
    // A seat draw of {2, 49} covers 2 to 50, and 50 is "Passenger 12C". .avionicsStation is -1
    // because the list has no such station. With .loadRunsReload false, Form_Load does not read
    // the saved configuration; that waits for the menu item.
    static const LabelWindowType type{
        .windowName = QStringLiteral("DHC8"),
        .typeKey = QStringLiteral("DHC-8-300"),
        .caption = QStringLiteral("Stavell - Bombardier DHC-8-300"),
        .pictureFile = QStringLiteral("dhc8.gif"),
        .drawing = QStringLiteral(":/cabins/dhc8.svg"),
        .client = {0, 0, 9885, 3645},
        .seatPlanName = QStringLiteral("Picture2"),
        .seatPlan = {240, 0, 9375, 1300},
        .aircraftPictureName = QStringLiteral("Picture1"),
        .aircraftPicture = {4200, 1680, 2460, 1710},
        .label1 = {120, 1680, 3855, 375},
        .lblbow = {240, 2040, 3735, 255},
        .lblpax = {240, 2280, 3735, 255},
        .lblmf = {240, 2520, 3735, 255},
        .lbltot = {240, 2760, 3735, 255},
        .warning = {240, 3120, 3735, 255},
        .lblpass = {6960, 1440, 2055, 255},
        .lblmaxtow = {6960, 1680, 2295, 375},
        .lblmaxfuel = {6960, 1920, 2535, 375},
        .line1 = QLineF(120, 2745, 3960, 2745),
        .picture4 = {7200, 2160, 2295, 375},
        .label2 = {7200, 2505, 2295, 255},
        .picture3 = {7500, 2760, 1695, 375},
        .label3 = {7200, 3120, 2295, 255},
        .mnuload = QStringLiteral("&Reload Configuration"),
        .mnumed = QStringLiteral("&Medium Load"),
        .mnuauto = QStringLiteral("&AutoLoad"),
        .heavyName = QStringLiteral("mnuheav"),
        .heavyCaption = QStringLiteral("&Heavy Load"),
        .limits = {.maxTakeoffWeight = 43000,
                   .maxLandingWeight = 42000,
                   .maxZeroFuelWeight = 39500,
                   .fuelCapacity = 5678,
                   .basicOperatingWeight = 25888},
        .layout = {.stationCount = 53,
                   .personStationCount = 52,
                   .cargoStationCount = 1,
                   .holdCount = 0,
                   .crewStationCount = 2,
                   .classSeats1 = 0,
                   .classSeats2 = 50,
                   .classSeats3 = 0,
                   .maxPassengers = 50},
        .stations = stations(),
        .spots = spots(),
        .cargoStations = {52},
        .lastClearedEntry = 52,
        .loadRunsReload = false,
        .firstPassenger = 2,
        .lastPassenger = 51,
        .cargoStation = 52,
        .avionicsStation = -1,
        // The light and medium seat draws stop at "Passenger 12C".
        .light = {.count = {1, 1, 17, Draw::Seconds}, .seat = {2, 49}, .cargo = {13, 20, Draw::Seconds}},
        .medium = {.count = {11, 1, 34, Draw::Seconds}, .seat = {2, 49}, .cargo = {14, 20, Draw::Next}},
        .heavy = {.count = {50, -1, 16, Draw::Seconds}, .seat = {0, 0}, .cargo = {15, 20, Draw::Next}},
        // The forward pair goes first, "Passenger 1E" before "Passenger 1F".
        .heavyRemovals = {{47, {6, 7}, 48, {3, 47}}, {48, {6}, 49, {3, 48}}, {50, {}, 50, {3, 49}}},
    };
    return type;
}

LabelWindow& DHC8()
{
    // Filled in by single() on the first call; later calls find it set and skip the building and
    // Form_Load.
    static LabelWindow* window = nullptr;
    return LabelWindow::single(window, dhc8Type());
}

} // namespace stavell::regional
