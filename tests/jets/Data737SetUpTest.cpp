/*
 * Checks what loading the two B737 variants puts into shared state: limits, counts, station names
 * and positions. The tables sample the first and last seats of seating blocks, so a wrong pitch or
 * a miscounted row shows up there. The last two tests deal with the range a load writes and with
 * what an earlier, longer type leaves above it.
 */
#include "TypeUnitTestSupport.h"

#include "forms/Numbers.h"
#include "jets/types/Data737.h"

#include <QSet>

using namespace stavell;
using namespace stavell::jets;
using namespace stavell::jets::testing;

TEST(Data737SetUp, LimitsCountsAndScale)
{
    // The long fractions are multiples of 1/128, the step of a float in this range, so they
    // compare exactly. In the counts, 128 seats and 6 crew make 134 persons; for the 200, 14 + 88
    // seats and 6 crew make 108.
    expectSetUp(loadStations737300,
                {70, 136378, 113759.796875f, 102953.3984375f, 69953.3984375f, 35508, 128, 3, 134, 2, 2, 6, 0, 8, 120});
    expectSetUp(loadStations737200ADV, {70, 119500, 105000, 95000, 63100, 34570, 102, 3, 108, 2, 2, 6, 14, 0, 88});
}

TEST(Data737SetUp, ZeroFuelLimitOfThe300FollowsItsStoredBasicWeight)
{
    const testsupport::SharedState shared;
    runSetUp(loadStations737300);
    const auto& l = state().limits;
    // 69953.3984375 + 33000 = 102953.3984375 needs no rounding, since both weights have the same
    // float step. Of the two shown values, one rounds up and the other down.
    EXPECT_EQ(l.maxZeroFuelWeight, l.basicOperatingWeight + 33000.0f);
    EXPECT_EQ(forms::f0(l.maxLandingWeight), QStringLiteral("113760"));
    EXPECT_EQ(forms::f0(l.maxZeroFuelWeight), QStringLiteral("102953"));
}

TEST(Data737SetUp, B737300Stations)
{
    const testsupport::SharedState shared;
    runSetUp(loadStations737300);
    // Rows 1 and 2 have four seats, later rows six, 31 inches apart. Row r from 3 on starts at
    // station 8 + 6 * (r - 3): row 10 at 50, row 22 at 122.
    expectStations({
        {0, "Passenger 1A", 24.5, -4.2},
        {3, "Passenger 1F", 24.5, 4.2},
        {7, "Passenger 2F", 21.5, 4.2},
        {8, "Passenger 3A", 18.083, -4.5},
        {13, "Passenger 3F", 18.083, 4.5},
        {14, "Passenger 4A", 18.083 - 31.0 / 12, -4.5},
        {50, "Passenger 10A", 18.083 - 7 * 31.0 / 12, -4.5},
        {127, "Passenger 22F", 18.083 - 19 * 31.0 / 12, 4.5},
        {128, "Pilot", 39, -2},
        {129, "Co-Pilot", 39, 2},
        {130, "Crew", 31.5, 2.5},
        {131, "Crew", 31.5, -2.5},
        {132, "Crew", -36.5, 2.3},
        {133, "Crew", -36.5, -2.5},
        {134, "Lower Deck Cargo Forward", 17.5, 0},
        {135, "Lower Deck Cargo Aft", -23.25, 0},
    });
    const auto& t = state().stations;
    EXPECT_NE(t.stationArm[50], 0.0f); // row 10 sits a third of a thousandth aft of the datum
    EXPECT_NEAR(t.stationArm[50], -0.000333, 1e-6);
    EXPECT_NEAR(t.stationArm[127], -31.000333, 1e-5);
    EXPECT_EQ(t.stationMaxWeight[134], 2002.0f);
    EXPECT_EQ(t.stationMaxWeight[135], 5168.0f);
}

TEST(Data737SetUp, B737200AdvStations)
{
    const testsupport::SharedState shared;
    runSetUp(loadStations737200ADV);
    // Row 1 has two seats, rows 2 to 4 four, rows 5 to 17 six, and rows 18 and 19 five: 2 + 12 +
    // 78 + 10 = 102, the index of the pilot.
    expectStations({
        {0, "Passenger 1D", 23.7, 2},
        {1, "Passenger 1F", 23.7, 4.2},
        {2, "Passenger 2A", 20.5, -4.2},
        {4, "Passenger 2D", 20.5, 2},
        {6, "Passenger 3A", 20.5 - 3.17, -4.2},
        {12, "Passenger 4D", 14.16, 2},
        {13, "Passenger 4F", 14.16, 4.2},
        {14, "Passenger 5A", 9.5, -4.5},
        {15, "Passenger 5B", 9.5, -3},
        {20, "Passenger 6A", 9.5 - 34.0 / 12, -4.5},
        {91, "Passenger 17F", -24.5, 4.5},
        {92, "Passenger 18A", -27.3, -4.4},
        {94, "Passenger 18C", -27.3, 1.5},
        {96, "Passenger 18E", -27.3, 4.5},
        {97, "Passenger 19A", -30.2, -4.3},
        {99, "Passenger 19C", -30.2, 1.4},
        {101, "Passenger 19E", -30.2, 4.4},
        {102, "Pilot", 35, -2},
        {103, "Co-Pilot", 35, 2},
        {104, "Crew", 28, -2},
        {105, "Crew", 28, -3.5},
        {106, "Crew", -35, -2.5},
        {107, "Crew", -35, -4},
        {108, "Lower Deck Cargo Forward", 16.25, 0},
        {109, "Lower Deck Cargo Aft", -20.5, 0},
    });
    const auto& t = state().stations;
    EXPECT_NEAR(t.stationArm[12], 14.16, 1e-6);
    EXPECT_EQ(t.stationMaxWeight[108], 2002.0f);
    EXPECT_EQ(t.stationMaxWeight[109], 5168.0f);
}

TEST(Data737SetUp, EverySeatHasItsOwnName)
{
    for (jets::SetUp setUp : {loadStations737300, loadStations737200ADV}) {
        resetState();
        runSetUp(setUp);
        const auto& s = state();
        // Persons less crew gives the seats, 134 - 6 = 128 and 108 - 6 = 102. Seats come first in
        // the table, so the loop can start at 0.
        const int seats = static_cast<int>(s.layout.personStationCount - s.layout.crewStationCount);
        QSet<QString> names;
        for (int i = 0; i < seats; ++i) {
            EXPECT_TRUE(s.stations.stationName[static_cast<std::size_t>(i)].startsWith(QStringLiteral("Passenger ")));
            names.insert(s.stations.stationName[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(names.size(), seats);
        EXPECT_EQ(static_cast<float>(seats), s.layout.maxPassengers);
    }
}

TEST(Data737SetUp, WritesOnlyItsOwnStations)
{
    expectSetUpContract(loadStations737300, 135, 134);
    expectSetUpContract(loadStations737200ADV, 109, 108);
}

TEST(Data737SetUp, ShorterVariantLeavesTheLongerOnesStationsAboveItsOwn)
{
    const testsupport::SharedState shared;
    // The order matters: the longer type has to go first to leave something above station 109.
    runSetUp(loadStations737300);
    runSetUp(loadStations737200ADV);
    const auto& t = state().stations;
    // The name is cleared but arm, lateral and weight limit are not, so a non-zero arm does not
    // show that a station is in use.
    EXPECT_TRUE(t.stationName[110].isEmpty());
    // 737-300 station 110 is Passenger 20A.
    EXPECT_EQ(t.stationArm[110], static_cast<float>(18.083 - 17 * 31.0 / 12));
    EXPECT_EQ(t.stationLateral[110], -4.5f);
    EXPECT_EQ(t.stationArm[135], -23.25f);
    EXPECT_EQ(t.stationMaxWeight[135], 5168.0f);
}
