/*
 * Fixes what loading the window stores for this aircraft: the station table, the drawing
 * rectangles, the weight limits and the counts. The fixture's window has already been set up when
 * a test starts, so most tests simply compare the shared state with expected values. Others put
 * marker values in that state and load again, to show which entries set-up overwrites and which it
 * leaves alone. Set-up depends on the type key, and with a key that does not match it only clears
 * the loads.
 */
#include "FreighterWindowFixture.h"

#include <array>

namespace stavell::freighter::testing {
namespace {

// Expected values of one station. A row's position in the table is its station number. Arm and
// lateral are in feet and the weight in pounds, while the plot point is in plan units and serves
// as the centre for clicks.
struct Row {
    const char* name;
    double arm;
    double lateral;
    float maxWeight;
    int plotX;
    int plotY;
};

// As the aircraft is built, arms and laterals to four decimals.
constexpr std::array<Row, 43> kTable = {{
    {"Container 1L", 52.0833, -4, 8800, 2329, 468},
    {"Container 1R", 52.0833, 4, 8800, 2329, 884},
    {"Container 2L", 41.6667, -4, 9020, 2871, 468},
    {"Container 2R", 41.6667, 4, 9020, 2871, 884},
    {"Container 3L", 31.25, -4, 9020, 3413, 468},
    {"Container 3R", 31.25, 4, 9020, 3413, 884},
    {"Container 4L", 20.8333, -4, 9020, 3954, 468},
    {"Container 4R", 20.8333, 4, 9020, 3954, 884},
    {"Container 5L", 10.4167, -4, 9020, 4496, 468},
    {"Container 5R", 10.4167, 4, 9020, 4496, 884},
    {"Container 6L", 0, -4, 14960, 5038, 468},
    {"Container 6R", 0, 4, 14960, 5038, 884},
    {"Container 7L", -10.4167, -4, 14960, 5579, 468},
    {"Container 7R", -10.4167, 4, 14960, 5579, 884},
    {"Container 8L", -20.8333, -4, 14960, 6121, 468},
    {"Container 8R", -20.8333, 4, 14960, 6121, 884},
    {"Container 9L", -31.25, -4, 9020, 6663, 468},
    {"Container 9R", -31.25, 4, 9020, 6663, 884},
    {"Container 10L", -41.6667, -4, 9020, 7204, 468},
    {"Container 10R", -41.6667, 4, 9020, 7204, 884},
    {"Container 11L", -52.0833, -3.6667, 9020, 7746, 485},
    {"Container 11R", -52.0833, 3.6667, 9020, 7746, 867},
    {"Container 12", -61.2917, 0, 9350, 8225, 676},
    {"Container A", 46.875, 0, 10340, 2600, 1623},
    {"Container B", 39.5417, 0, 10340, 2981, 1623},
    {"Container C", 32.2083, 0, 10340, 3363, 1623},
    {"Container D", 24.875, 0, 10340, 3744, 1623},
    {"Container E", 17.5417, 0, 10340, 4125, 1623},
    {"Container C1L", -28.4083, -2.6042, 3476, 6515, 1487},
    {"Container C1R", -28.4083, 2.6042, 3476, 6515, 1758},
    {"Container C2L", -34.0917, -2.6042, 3476, 6810, 1487},
    {"Container C2R", -34.0917, 2.6042, 3476, 6810, 1758},
    {"Container C3L", -39.775, -2.6042, 3476, 7106, 1487},
    {"Container C3R", -39.775, 2.6042, 3476, 7106, 1758},
    {"Container C4L", -45.4583, -2.6042, 3476, 7401, 1487},
    {"Container C4R", -45.4583, 2.6042, 3476, 7401, 1758},
    {"Container C5L", -51.1417, -2.6042, 3476, 7697, 1487},
    {"Container C5R", -51.1417, 2.6042, 3476, 7697, 1758},
    {"Pilot", 70, -2, 0, 1398, 780},
    {"Co-Pilot", 70, 2, 0, 1398, 572},
    {"Flight Engineer", 67, 0, 0, 1554, 676},
    {"Crew", 63.5, -2.8, 0, 1736, 822},
    {"Crew", 63.5, -5.2, 0, 1736, 946},
}};

// Gives a station's rectangle as centre x, centre y, length and width in feet. It refers to the
// live state, so it shows the result of any later load.
const auto& rect(int i)
{
    return state().stations.stationRect[static_cast<std::size_t>(i)];
}

TEST_F(FreighterWindowTest, SetUpStoresTheWholeStationTable)
{
    const auto& s = state().stations;
    // The plot x of each row equals (98 - arm) x 52 - 58 cut to a whole number: Container 1L gives
    // 2387.67 - 58 = 2329.67, stored as 2329. The plot y is rounded to the nearest instead: 866.67
    // for Container 11R becomes 867.
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        SCOPED_TRACE(i);
        const Row& r = kTable[i];
        EXPECT_EQ(s.stationName[i], QLatin1String(r.name));
        // The table is rounded to four decimals, so a stored value may differ by up to half a unit
        // in the last place.
        EXPECT_NEAR(s.stationArm[i], r.arm, 5e-5);
        EXPECT_NEAR(s.stationLateral[i], r.lateral, 5e-5);
        EXPECT_EQ(s.stationMaxWeight[i], r.maxWeight);
        EXPECT_EQ(s.stationPlotX[i], r.plotX);
        EXPECT_EQ(s.stationPlotY[i], r.plotY);
        EXPECT_EQ(s.stationWeight[i], 0.0f);
    }
}

TEST_F(FreighterWindowTest, SetUpStoresLimitsCountsAndCaption)
{
    const auto& st = state();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Halvo DC-10-30F"));
    // Plan units per foot; every plan coordinate depends on it.
    EXPECT_EQ(window->drawScale, 52.0f);
    EXPECT_EQ(st.layout.maxPassengers, 43);
    EXPECT_EQ(st.layout.stationCount, 43);
    EXPECT_EQ(st.limits.maxTakeoffWeight, 572000);
    EXPECT_EQ(st.limits.maxLandingWeight, 420100);
    EXPECT_EQ(st.limits.basicOperatingWeight, 237594);
    EXPECT_EQ(st.limits.fuelCapacity, 221910);
    EXPECT_EQ(st.limits.maxZeroFuelWeight, 400160);
    EXPECT_EQ(st.status.paxWeight, 0);
    // With nothing loaded, the total is the basic operating weight alone.
    EXPECT_EQ(st.status.totalWeight, 237594);
    // The 5 seats and 38 containers add up to the 43 stations; containers take numbers 0 to 37 and
    // seats 38 to 42.
    EXPECT_EQ(st.layout.personStationCount, 5);
    EXPECT_EQ(st.layout.cargoStationCount, 38);
    EXPECT_EQ(st.layout.holdCount, 0);
    EXPECT_EQ(st.layout.crewStationCount, 5);
    EXPECT_EQ(st.layout.classSeats1 + st.layout.classSeats2 + st.layout.classSeats3, 0);
}

TEST_F(FreighterWindowTest, DrawingBoxesOfTheGroups)
{
    // Pair 6's box: the single 50 + 5L, from which every plan x is measured.
    EXPECT_EQ(rect(11)[0], 102.08333587646484f);
    // For containers the centre is x = 102.0833 - arm, and on the main deck y = 13 + lateral:
    // Container 1L gives 50 and 9. The lower deck has its own centre line at 31.2083, so C1L lies
    // at 31.2083 - 2.6042 = 28.6042.
    const struct {
        int station;
        double x, y, length, width;
    } boxes[] = {
        {0, 50, 9, 10.41667, 8},
        {1, 50, 17, 10.41667, 8},
        {20, 154.16667, 9.33333, 10.41667, 7.33333},
        {21, 154.16667, 16.66667, 10.41667, 7.33333},
        {22, 163.375, 13, 8, 10.41667}, // the only crosswise box
        {23, 55.2083, 31.2083, 7.33333, 10.41667},
        {27, 55.2083 + 4 * 7.33333, 31.2083, 7.33333, 10.41667},
        {28, 130.4917, 28.6042, 5.68333, 5.20833},
        {37, 130.4917 + 4 * 5.68333, 33.8125, 5.68333, 5.20833},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.station);
        EXPECT_NEAR(rect(b.station)[0], b.x, 1e-4);
        EXPECT_NEAR(rect(b.station)[1], b.y, 1e-4);
        EXPECT_NEAR(rect(b.station)[2], b.length, 1e-4);
        EXPECT_NEAR(rect(b.station)[3], b.width, 1e-4);
    }
    // Crew seats: only the centre, 152.0833 - arm and 13 - lateral.
    EXPECT_NEAR(rect(38)[0], 82.0833, 1e-4);
    // Seats subtract the lateral where containers add it, so a negative lateral puts the Pilot at
    // 13 + 2 = 15, on the lower half of the plan, but Container 1L at 9, on the upper half.
    EXPECT_NEAR(rect(38)[1], 15, 1e-6);
    EXPECT_NEAR(rect(39)[1], 11, 1e-6);
    EXPECT_NEAR(rect(42)[0], 88.5833, 1e-4);
    EXPECT_NEAR(rect(42)[1], 18.2, 1e-5);
}

TEST_F(FreighterWindowTest, SetUpWritesOnlyItsOwnStationsAndZeroesTheirVerticals)
{
    auto& s = state().stations;
    s.stationVertical.fill(5);
    // Station 43 is the first one past this aircraft's table, so a set-up loop that ran one step
    // too far would overwrite these markers.
    s.stationName[43] = QStringLiteral("Passenger 1A");
    s.stationArm[43] = 12;
    s.stationMaxWeight[43] = 77;
    s.stationRect[38][2] = 3; // crew boxes have no size of their own
    s.stationWarning[44] = QStringLiteral("kept");
    window->Form_Load();
    for (std::size_t i = 0; i < 43; ++i)
        EXPECT_EQ(s.stationVertical[i], 0.0f) << i;
    EXPECT_EQ(s.stationVertical[43], 5.0f);
    EXPECT_EQ(s.stationName[43], QStringLiteral("Passenger 1A"));
    EXPECT_EQ(s.stationArm[43], 12.0f);
    EXPECT_EQ(s.stationMaxWeight[43], 77.0f);
    EXPECT_EQ(s.stationRect[38][2], 3.0f);
}

TEST_F(FreighterWindowTest, AnotherKeyOnlyClearsTheLoads)
{
    auto& st = state();
    st.layout.stationCount = 7;
    st.limits.maxTakeoffWeight = 1234;
    st.stations.stationName[0] = QStringLiteral("Other");
    st.stations.stationPlotX[0] = 11;
    // Far beyond the 43 stations, to show that the clearing covers more than this aircraft's own.
    st.stations.stationWeight[300] = 9;
    // A new window is needed because the fixture's own already has its caption and scale, which
    // would hide whether this load sets them.
    FreighterWindow fresh;
    // Set-up has left this configuration file in the current folder; once removed, it can play no
    // part in the load below.
    ASSERT_TRUE(QFile::remove(QStringLiteral("DC-10-30F.cfg")));
    // The key has to change before Form_Load, which picks the aircraft by it. A lower-case f is
    // enough to make it another type, so the names, limits and counts above keep their marker
    // values.
    key = QStringLiteral("DC-10-30f"); // compared exactly
    fresh.Form_Load();
    EXPECT_EQ(fresh.windowTitle(), QStringLiteral("Form3"));
    EXPECT_EQ(fresh.drawScale, 0.0f);
    EXPECT_EQ(st.layout.stationCount, 7);
    EXPECT_EQ(st.limits.maxTakeoffWeight, 1234);
    EXPECT_EQ(st.stations.stationName[0], QStringLiteral("Other"));
    EXPECT_EQ(st.stations.stationPlotX[0], 11);
    EXPECT_EQ(st.stations.stationWeight[300], 0.0f);
}

TEST_F(FreighterWindowTest, MissingPictureLeavesItBlankAndTheWindowWorks)
{
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).filter(QStringLiteral("gif")).isEmpty());
    const QImage& picture = window->Picture2->image();
    // Sampling every seventh pixel is enough to notice a picture, and the assertion ends the test
    // at the first coloured one instead of reporting them all.
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7)
            ASSERT_EQ(QColor(picture.pixel(x, y)), QColor(Qt::white));
    answers << QStringLiteral("5000");
    leftClick(2329, 468);
    EXPECT_EQ(weight(0), 5000.0f);
}

} // namespace
} // namespace stavell::freighter::testing
