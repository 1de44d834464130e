/*
 * Checks what loading the B727 writes into shared state: limits and counts, the name, arm and
 * lateral of chosen stations, and the bounds of the range it touches. Many of the sampled stations
 * sit at the ends of seating blocks, where a wrong row length or start shows first.
 */
#include "TypeUnitTestSupport.h"

#include "jets/types/Data727.h"

#include <QSet>

using namespace stavell;
using namespace stavell::jets;
using namespace stavell::jets::testing;

TEST(Data727SetUp, LimitsCountsAndScale)
{
    // The counts depend on each other: 12 + 135 seats make 147 passengers, and 6 crew bring the
    // persons to 153, which is also the index of the first hold.
    expectSetUp(loadStations727, {70, 209500, 161000, 144000, 100000, 57200, 147, 3, 153, 2, 2, 6, 0, 12, 135});
}

TEST(Data727SetUp, Stations)
{
    const testsupport::SharedState shared;
    runSetUp(loadStations727);
    expectStations({
        {0, "Passenger 1A", 38.4, -4.2},
        {1, "Passenger 1C", 38.4, -2},
        {2, "Passenger 2A", 35.2, -4.2},
        {3, "Passenger 2C", 35.2, -2},
        {4, "Passenger 3A", 32, -4.2},
        {6, "Passenger 3D", 32, 4.2},
        {7, "Passenger 3F", 32, 2},
        {8, "Passenger 4A", 28.8, -4.2},
        {11, "Passenger 4F", 28.8, 2},
        {12, "Passenger 5A", 24.8, -4.7},
        {15, "Passenger 5D", 24.8, 1.7},
        {17, "Passenger 5F", 24.8, 4.7},
        {65, "Passenger 13F", 24.8 - 8 * 2.736, 4.7},
        {66, "Passenger 14A", 0, -4.7},
        {137, "Passenger 25F", -11 * 2.736, 4.7},
        {138, "Passenger 26D", -32.8, 1.7},
        {140, "Passenger 26F", -32.8, 4.7},
        {141, "Passenger 27D", -39.26, 1.7},
        {144, "Passenger 28D", -42, 1.7},
        {146, "Passenger 28F", -42, 4.7},
        {147, "Pilot", 50, -1.8},
        {148, "Co-Pilot", 50, 1.8},
        {149, "Crew", 42.2, 2.6},
        {150, "Crew", 46.5, -2},
        {151, "Crew", -35, 2},
        {152, "Crew", -35, 3.5},
        {153, "Lower Deck Cargo Forward", 26, 0},
        {154, "Lower Deck Cargo Aft", -18, 0},
    });
    const auto& t = state().stations;
    // Row 13 is eight pitches behind row 5: 24.8 - 8 * 2.736 = 2.912. Row 14 starts again at arm
    // 0, so row 25 lies at -11 * 2.736.
    EXPECT_NEAR(t.stationArm[65], 2.912, 1e-5);
    EXPECT_NEAR(t.stationArm[137], -30.096, 1e-5);
    EXPECT_EQ(t.stationMaxWeight[153], 2002.0f);
    EXPECT_EQ(t.stationMaxWeight[154], 5168.0f);

    // The set drops duplicates, so 147 entries prove 147 different names. Rows 1 and 2 have no
    // right-hand seats and rows 26 to 28 no left-hand ones.
    QSet<QString> names;
    for (int i = 0; i < 147; ++i)
        names.insert(t.stationName[static_cast<std::size_t>(i)]);
    EXPECT_EQ(names.size(), 147);
    for (const char* absent : {"Passenger 1D", "Passenger 2F", "Passenger 26A", "Passenger 28C"})
        EXPECT_FALSE(names.contains(QString::fromLatin1(absent))) << absent;
}

TEST(Data727SetUp, WritesOnlyItsOwnStations)
{
    expectSetUpContract(loadStations727, 154, 153);
}
