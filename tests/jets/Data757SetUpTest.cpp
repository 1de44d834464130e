/*
 * Checks what loading the B757 passenger type and freighter puts into shared state, by sampling
 * limits, counts and stations. Both use the same arrays for different things: station 2 is a seat
 * in one and a container in the other. The last tests therefore look at the range each load writes
 * and at what remains when the freighter follows the passenger type.
 */
#include "TypeUnitTestSupport.h"

#include "jets/types/Data757.h"

using namespace stavell;
using namespace stavell::jets;
using namespace stavell::jets::testing;

TEST(Data757SetUp, LimitsCountsAndScale)
{
    // The passenger type's class counts describe its own cabin, not an earlier type's.
    expectSetUp(loadStations757, {60, 254900, 198000, 200000, 127500, 81200, 184, 3, 194, 2, 2, 10, 0, 26, 158});
    // No passengers here: 2 pilots and 17 cargo stations, fifteen containers and two holds, make
    // 19 stations.
    expectSetUp(loadStations757F, {60, 254980, 209990, 200000, 112000, 81200, 0, 19, 2, 17, 2, 2, 0, 0, 0});
}

TEST(Data757SetUp, B757200Stations)
{
    const testsupport::SharedState shared;
    runSetUp(loadStations757);
    // Row 1 has two seats and the next six rows four, the right-hand pair 0.75 ft further aft.
    // From station 28 rows have six seats 3 ft apart: 24F is station 28 + 17 * 6 - 1 = 129, at
    // 23.2 - 16 * 3 = -24.8.
    expectStations({
        {0, "Passenger 1A", 54.2, -4.2},
        {1, "Passenger 1C", 54.2, -2},
        {2, "Passenger 2A", 51, -4.2},
        {3, "Passenger 2C", 51, -2},
        {4, "Passenger 2D", 50.25, 2},
        {5, "Passenger 2F", 50.25, 4.2},
        {6, "Passenger 3A", 47.8, -4.2},
        {9, "Passenger 3F", 47.05, 4.2},
        {22, "Passenger 7A", 35, -4.2},
        {24, "Passenger 7D", 34.25, 2},
        {25, "Passenger 7F", 34.25, 4.2},
        {26, "Passenger 7D", 26.2, 3},
        {27, "Passenger 7E", 26.2, 1.5},
        {28, "Passenger 8A", 23.2, -4.5},
        {33, "Passenger 8F", 23.2, 4.5},
        {129, "Passenger 24F", -24.8, 4.5},
        {130, "Passenger 26A", -34.7, -4.5},
        {131, "Passenger 26B", -34.7, -3},
        {183, "Passenger 34F", -58.7, 4.5},
        {184, "Crew", 59.2, -2.5},
        {185, "Crew", 59.2, -4},
        {186, "Crew", -61.6, -2},
        {187, "Crew", -61.6, -3.5},
        {188, "Crew", -31, 2.3},
        {189, "Crew", -31, -2.5},
        {190, "Crew", 28, -3.4},
        {191, "Crew", 28, -2.3},
        {192, "Pilot", 67.5, -2},
        {193, "Co-Pilot", 67.5, 2},
        {194, "Lower Deck Cargo Forward", 40, 0},
        {195, "Lower Deck Cargo Aft", -32, 0},
    });
    const auto& t = state().stations;
    EXPECT_EQ(t.stationMaxWeight[194], 10300.0f);
    EXPECT_EQ(t.stationMaxWeight[195], 16300.0f);
    // Row numbers jump from 24 to 26, so no seat name may begin with row 25.
    for (int i = 0; i < 184; ++i)
        EXPECT_FALSE(t.stationName[static_cast<std::size_t>(i)].startsWith(QStringLiteral("Passenger 25")));
}

TEST(Data757SetUp, B757200FStations)
{
    const testsupport::SharedState shared;
    runSetUp(loadStations757F);
    // Container n is station n + 1, each 94 inches behind the one before: container 8 is station
    // 9, at 51 - 7 * 94 / 12 = -3.83.
    expectStations({
        {0, "Pilot", 68, -2},
        {1, "Co-Pilot", 68, 2},
        {2, "Container 1", 51, 0},
        {3, "Container 2", 51 - 94.0 / 12, 0},
        {9, "Container 8", 51 - 7 * 94.0 / 12, 0},
        {16, "Container 15", 51 - 14 * 94.0 / 12, 0},
        {17, "Lower Deck Cargo Forward", 40, 0},
        {18, "Lower Deck Cargo Aft", -32, 0},
    });
    const auto& t = state().stations;
    EXPECT_NEAR(t.stationArm[3], 43.1667, 1e-4);
    EXPECT_NEAR(t.stationArm[16], -58.6667, 1e-4);
    for (int i = 2; i <= 16; ++i)
        EXPECT_EQ(t.stationMaxWeight[static_cast<std::size_t>(i)], 8800.0f) << i;
    EXPECT_EQ(t.stationMaxWeight[17], 10300.0f);
    EXPECT_EQ(t.stationMaxWeight[18], 16300.0f);
}

TEST(Data757SetUp, WritesOnlyItsOwnStations)
{
    expectSetUpContract(loadStations757, 195, 194);
    expectSetUpContract(loadStations757F, 18, 2);
}

TEST(Data757SetUp, FreighterAfterThePassengerTypeKeepsItsArmsAboveStation18)
{
    const testsupport::SharedState shared;
    runSetUp(loadStations757);
    runSetUp(loadStations757F);
    const auto& t = state().stations;
    // Station 19 is the first the freighter does not own. From there on names and weights must be
    // empty, while positions and limits of the passenger type remain, so those say nothing about
    // whether a station is in use.
    for (int i = 19; i <= 195; ++i) {
        EXPECT_TRUE(t.stationName[static_cast<std::size_t>(i)].isEmpty()) << i;
        EXPECT_EQ(t.stationWeight[static_cast<std::size_t>(i)], 0.0f) << i;
    }
    EXPECT_EQ(t.stationArm[19], 38.2f); // Passenger 6C of the B757-200
    EXPECT_EQ(t.stationLateral[19], -2.0f);
    EXPECT_EQ(t.stationArm[195], -32.0f);
    EXPECT_EQ(t.stationMaxWeight[195], 16300.0f);
}
