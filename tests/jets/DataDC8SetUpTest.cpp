/*
 * Checks the limits and the station table that loadStationsDC8 writes into the shared state. The
 * table runs from three crew through eighteen main-deck containers to two lower-deck holds. The
 * container rows are computed from a pitch instead of being listed, with the last one as the
 * exception.
 */
#include "DeckPlanChecks.h"

#include "jets/types/DataDC8.h"

using stavell::state;
using namespace stavell::jets;

// The counts must agree with the table: 18 containers + 2 holds = 20 cargo stations, and 3 crew +
// 20 = 23 stations in all.
TEST(DataDC8SetUp, LimitsCountsAndScale)
{
    stavell::jets::testing::expectSetUp(loadStationsDC8, {.drawScale = 47,
                                              .maxTakeoff = 328000,
                                              .maxLanding = 258000,
                                              .maxZeroFuel = 234000,
                                              .basicOperating = 152700,
                                              .fuel = 156740,
                                              .maxPassengers = 3,
                                              .stations = 23,
                                              .persons = 3,
                                              .cargo = 20,
                                              .holds = 2,
                                              .crew = 3,
                                              .classes1 = 0,
                                              .classes2 = 0,
                                              .classes3 = 0});
}

// 22 is the index of the last station, the aft hold, and 3 is the person count, where cargo
// begins.
TEST(DataDC8SetUp, WritesOnlyItsOwnStations)
{
    stavell::jets::testing::expectSetUpContract(loadStationsDC8, 22, 3);
}

TEST(DataDC8SetUp, StationTable)
{
    const testsupport::SharedState shared;
    std::int16_t drawScale = 0;
    loadStationsDC8(drawScale);
    deckplan::expectStationsNear({
        {0, "Pilot", 67, -1.6},
        {1, "Co-Pilot", 67, 1.6},
        {2, "Crew", 60, -1.8},
        {21, "Lower Deck Cargo Forward", 35.5, 0},
        {22, "Lower Deck Cargo Aft", -48.5, 0},
    });

    // Containers 1 to 17 at a 7.5 ft pitch from 52.16667; container 18 turned, 9 ft aft of 17.
    const auto& st = state().stations;
    for (int k = 1; k <= 18; ++k) {
        SCOPED_TRACE(k);
        // Containers count from 1 and follow crew stations 0 to 2, so container 1 is station 3 and
        // container 18 is station 20.
        const auto i = static_cast<std::size_t>(k + 2);
        const bool turned = k == 18;
        EXPECT_EQ(st.stationName[i], QStringLiteral("Container %1").arg(k));
        // Container 17 stands at 52.16667 - 7.5 * 16 = -67.83333. The turned one needs more room
        // than the pitch gives: half lengths of 3.66667 and 5.20833 ft add up to 8.875, just under
        // the 9 ft step.
        EXPECT_NEAR(st.stationArm[i], turned ? -76.83334 : 52.16667 - 7.5 * (k - 1), 1e-5);
        EXPECT_EQ(st.stationLateral[i], 0);
        EXPECT_EQ(st.stationMaxWeight[i], turned ? 5000 : 8800);
        EXPECT_NEAR(st.stationRect[i][2], turned ? 10.41667 : 7.333333, 1e-5);
        EXPECT_NEAR(st.stationRect[i][3], turned ? 7.333333 : 10.41667, 1e-5);
    }
    EXPECT_FLOAT_EQ(st.stationArm[19] - st.stationArm[20], 9.f);
    EXPECT_EQ(st.stationMaxWeight[21], 15000);
    EXPECT_EQ(st.stationMaxWeight[22], 15000);
    // The crew are drawn as circles and the holds as lines, so their box sizes stay zero.
    for (std::size_t i : {0u, 1u, 2u, 21u, 22u}) {
        EXPECT_EQ(st.stationRect[i][2], 0) << i;
        EXPECT_EQ(st.stationRect[i][3], 0) << i;
    }
}
