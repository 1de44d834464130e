/*
 * Checks the limits and the full station table that loadStationsDC9 writes into the shared state.
 * The order is three crew, ten main-deck containers and two lower-deck holds, and both the counts
 * and the drawing depend on it. The table test lists a row for each station and compares name,
 * arm, lateral, weight limit and box size.
 */
#include "DeckPlanChecks.h"

#include "jets/types/DataDC9.h"

using stavell::state;
using namespace stavell::jets;

// 10 containers + 2 holds = 12 cargo stations, and with the 3 crew that makes 15. The class counts
// are zero because the table has no passenger seats.
TEST(DataDC9SetUp, LimitsCountsAndScale)
{
    stavell::jets::testing::expectSetUp(loadStationsDC9, {.drawScale = 65,
                                              .maxTakeoff = 108000,
                                              .maxLanding = 99000,
                                              .maxZeroFuel = 87000,
                                              .basicOperating = 56430,
                                              .fuel = 24949,
                                              .maxPassengers = 0,
                                              .stations = 15,
                                              .persons = 3,
                                              .cargo = 12,
                                              .holds = 2,
                                              .crew = 3,
                                              .classes1 = 0,
                                              .classes2 = 0,
                                              .classes3 = 0});
}

// The last station index is 14, one less than the station count, and cargo begins at index 3,
// right after the crew.
TEST(DataDC9SetUp, WritesOnlyItsOwnStations)
{
    stavell::jets::testing::expectSetUpContract(loadStationsDC9, 14, 3);
}

TEST(DataDC9SetUp, StationTable)
{
    struct Row {
        int index;
        const char* name;
        double arm;
        double lateral;
        float maxWeight; // 0 for the crew
        double length;   // 0 where no box is written
        double width;
    };
    // Containers 2 to 9 are 7.5 ft apart, but the short ones at the ends stand only 6 ft from
    // their neighbours: 36.73333 - 30.73333 in front and 27.76667 - 21.76667 at the back. Half
    // lengths of 2.25 and 3.66667 ft need 5.91667 of that, so the boxes do not touch.
    const Row rows[] = {
        {0, "Pilot", 44, -1.6, 0, 0, 0},
        {1, "Co-Pilot", 44, 1.6, 0, 0, 0},
        {2, "Crew", 41, -1.8, 0, 0, 0},
        {3, "Container 1", 36.73333, 0, 2200, 4.5, 7.333333},
        {4, "Container 2", 30.73333, 0, 4800, 7.333333, 9},
        {5, "Container 3", 23.23333, 0, 4800, 7.333333, 9},
        {6, "Container 4", 15.73333, 0, 4800, 7.333333, 9},
        {7, "Container 5", 8.23333, 0, 4800, 7.333333, 9},
        {8, "Container 6", 0.73333, 0, 4800, 7.333333, 9},
        {9, "Container 7", -6.76667, 0, 4800, 7.333333, 9},
        {10, "Container 8", -14.26667, 0, 4800, 7.333333, 9},
        {11, "Container 9", -21.76667, 0, 4800, 7.333333, 9},
        {12, "Container 10", -27.76667, 0, 2100, 4.5, 7.333333},
        {13, "Lower Deck Cargo Forward", 23, 0, 7300, 0, 0},
        {14, "Lower Deck Cargo Aft", -20.5, 0, 4300, 0, 0},
    };
    // Declared before the set-up runs, so that it is in place when the table is written.
    const testsupport::SharedState shared;
    std::int16_t drawScale = 0;
    loadStationsDC9(drawScale);
    const auto& st = state().stations;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        const auto i = static_cast<std::size_t>(r.index);
        EXPECT_EQ(st.stationName[i], QString::fromLatin1(r.name));
        // The table's arms are given to five decimals.
        EXPECT_NEAR(st.stationArm[i], r.arm, 1e-5);
        // The cast matters for an exact comparison: -1.6 has no exact binary form, so the double
        // and the stored single would differ.
        EXPECT_EQ(st.stationLateral[i], static_cast<float>(r.lateral));
        EXPECT_EQ(st.stationMaxWeight[i], r.maxWeight);
        EXPECT_NEAR(st.stationRect[i][2], r.length, 1e-6);
        EXPECT_NEAR(st.stationRect[i][3], r.width, 1e-6);
        // Only elements 2 and 3, length along the arm and width across it, carry a size; the first
        // two must stay zero.
        EXPECT_EQ(st.stationRect[i][0], 0);
        EXPECT_EQ(st.stationRect[i][1], 0);
    }
}
