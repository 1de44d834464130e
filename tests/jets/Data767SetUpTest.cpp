/*
 * Checks the station table and limits that loadStations767 writes into the shared state. The
 * passenger seats come first, in four blocks of rows with different widths, then eight crew,
 * thirty containers and the bulk hold, so a seat's index depends on the widths of the blocks
 * before it. The fixture loads the table afresh for each of its tests, which then only read it;
 * the two limit tests hand the set-up function to shared helpers instead.
 */
#include "DeckPlanChecks.h"

#include "jets/types/Data767.h"

#include <QSet>

#include <array>

using stavell::state;
using namespace stavell::jets;

namespace {

// The shared member is constructed before SetUp() loads the table and lives until the test is
// over, so the table is written and read within its lifetime.
class Data767SetUp : public ::testing::Test {
protected:
    void SetUp() override { loadStations767(drawScale); }
    const testsupport::SharedState shared;
    std::int16_t drawScale = 0;
};

} // namespace

// The suite has its own name because GoogleTest does not allow TEST and TEST_F in one suite. The
// counts must fit together: 24 + 237 = 261 passengers, 261 + 8 crew = 269 persons, and 30
// containers plus the bulk hold = 31 cargo stations.
TEST(Data767SetUpLimits, LimitsCountsAndScale)
{
    stavell::jets::testing::expectSetUp(loadStations767, {.drawScale = 55,
                                              .maxTakeoff = 407000,
                                              .maxLanding = 320000,
                                              .maxZeroFuel = 295000,
                                              .basicOperating = 198443,
                                              .fuel = 161740,
                                              .maxPassengers = 261,
                                              .stations = 32,
                                              .persons = 269,
                                              .cargo = 31,
                                              .holds = 31,
                                              .crew = 8,
                                              .classes1 = 24,
                                              .classes2 = 0,
                                              .classes3 = 237});
}

// 299 is the index of the last station, the bulk hold; 269 is the person count and so also the
// index of the first cargo station.
TEST(Data767SetUpLimits, WritesOnlyItsOwnStations)
{
    stavell::jets::testing::expectSetUpContract(loadStations767, 299, 269);
}

// The rows sit on either side of a change in seats per row, where an index slip would show. Rows 1
// to 4 have 6 seats, 5 to 16 have 7, 17 and 18 have 3, and 19 to 39 have 7. Passenger 16G is 24 +
// 11 * 7 + 6 = 107, so row 17 starts at 108.
TEST_F(Data767SetUp, StationsAtTheBlockBoundaries)
{
    deckplan::expectStationsNear({
        {0, "Passenger 1A", 49.4, -6.67},
        {2, "Passenger 1C", 49.7, -1},
        {5, "Passenger 1F", 49.4, 6.67},
        {23, "Passenger 4F", 39.9, 6.67},
        {21, "Passenger 4D", 40.2, 1},
        {24, "Passenger 5A", 35.4, -6.74},
        {27, "Passenger 5D", 36.1, 0},
        {101, "Passenger 16A", 4.233333, -6.74},
        {107, "Passenger 16G", 4.233333, 6.74},
        {106, "Passenger 16F", 4.233333, 5.02},
        {104, "Passenger 16D", 4.933333, 0},
        {108, "Passenger 17C", 2.1, -1.72},
        {110, "Passenger 17E", 2.1, 1.72},
        {113, "Passenger 18E", -0.733333, 1.72},
        {114, "Passenger 19A", -2.5, -6.74},
        {116, "Passenger 19C", -3.75, -1.72},
        {254, "Passenger 39A", -59.166667, -6.74},
        {257, "Passenger 39D", -60.416667, 0},
        {260, "Passenger 39G", -59.166667, 6.74},
        {261, "Pilot", 64, -1.8},
        {262, "Co-Pilot", 64, 1.8},
        {263, "Crew", 53, 5},
        {264, "Crew", 53, -5},
        {265, "Crew", 53.5, 1},
        {266, "Crew", 53.5, -1},
        {267, "Crew", -66.5, 5},
        {268, "Crew", -66.5, -5},
        {269, "Container F1L", 50, -2.6},
        {270, "Container F1R", 50, 2.6},
        {284, "Container F8R", 15, 2.6},
        {285, "Container A1L", -20, -2.6},
        {298, "Container A7R", -50, 2.6},
        {299, "Bulk Cargo", -57.5, 0},
    });
}

TEST_F(Data767SetUp, EveryRowStandsAtItsArm)
{
    // Row arms of the side seats and of the middle seats, as listed to six decimals.
    struct Block {
        int firstRow;
        int firstStation;
        int perRow;
        int sideSeat;   // offset of a side seat in the row, -1 when none
        int middleSeat; // offset of a middle seat in the row
        std::vector<double> sideArms;
        std::vector<double> middleArms;
    };
    // The last block samples the right-hand seats of its rows, offsets 6 (G) and 4 (E), where the
    // first two sample seat A and the left or centre middle seat. Side and middle seats need
    // separate lists because their arms differ: row 19 has -2.5 and -3.75.
    const std::array<Block, 4> blocks{{
        {1, 0, 6, 0, 2, {49.4, 46.233333, 43.066667, 39.9}, {49.7, 46.533333, 43.366667, 40.2}},
        {5, 24, 7, 0, 3,
         {35.4, 32.566667, 29.733333, 26.9, 24.066667, 21.233333, 18.4, 15.566667, 12.733333, 9.9, 7.066667,
          4.233333},
         {36.1, 33.266667, 30.433333, 27.6, 24.766667, 21.933333, 19.1, 16.266667, 13.433333, 10.6, 7.766667,
          4.933333}},
        {17, 108, 3, -1, 1, {}, {2.1, -0.733333}},
        {19, 114, 7, 6, 4,
         {-2.5, -5.333333, -8.166667, -11, -13.833333, -16.666667, -19.5, -22.333333, -25.166667, -28, -30.833333,
          -33.666667, -36.5, -39.333333, -42.166667, -45, -47.833333, -50.666667, -53.5, -56.333333, -59.166667},
         {-3.75, -6.583333, -9.416667, -12.25, -15.083333, -17.916667, -20.75, -23.583333, -26.416667, -29.25,
          -32.083333, -34.916667, -37.75, -40.583333, -43.416667, -46.25, -49.083333, -51.916667, -54.75, -57.583333,
          -60.416667}},
    }};
    const auto& arm = state().stations.stationArm;
    for (const auto& b : blocks) {
        // The middle arms set the number of rows, since rows 17 and 18 have no side arms. For row
        // 18, r = 1 gives rowStart 108 + 3 = 111 and middle seat 112, at arm -0.733333.
        for (std::size_t r = 0; r < b.middleArms.size(); ++r) {
            SCOPED_TRACE(b.firstRow + static_cast<int>(r));
            const int rowStart = b.firstStation + static_cast<int>(r) * b.perRow;
            const auto middle = static_cast<std::size_t>(rowStart + b.middleSeat);
            EXPECT_NEAR(arm[middle], b.middleArms[r], deckplan::kSixDecimals);
            // Without this guard the block with offset -1 would read from an empty sideArms and
            // check the last seat of the row before.
            if (b.sideSeat >= 0) {
                const auto side = static_cast<std::size_t>(rowStart + b.sideSeat);
                EXPECT_NEAR(arm[side], b.sideArms[r], deckplan::kSixDecimals);
            }
        }
    }
}

TEST_F(Data767SetUp, SeatNamesAreUniqueAndRowsSeventeenAndEighteenHaveOnlyTheMiddleBlock)
{
    const auto& names = state().stations.stationName;
    QSet<QString> seen;
    for (std::size_t i = 0; i <= 260; ++i) {
        EXPECT_TRUE(names[i].startsWith(QStringLiteral("Passenger "))) << i;
        seen.insert(names[i]);
    }
    // 4 * 6 + 12 * 7 + 2 * 3 + 21 * 7 = 261, so a duplicated name would make the set smaller than
    // the walk.
    EXPECT_EQ(seen.size(), 261);
    // These are seats that a wrong row width or row limit would produce: rows 17 and 18 have only
    // C, D and E, row 1 stops at F, and rows run from 1 to 39.
    for (const char* missing : {"Passenger 17A", "Passenger 17B", "Passenger 18F", "Passenger 18G", "Passenger 1G",
                                "Passenger 40A", "Passenger 0A"})
        EXPECT_FALSE(seen.contains(QString::fromLatin1(missing))) << missing;
}

TEST_F(Data767SetUp, ContainerLimitsAndBulkHold)
{
    const auto& st = state().stations;
    // The limit changes between the holds: eight forward pairs, F1 to F8, end at 284, and seven
    // aft pairs, A1 to A7, start at 285.
    for (std::size_t i = 269; i <= 284; ++i)
        EXPECT_EQ(st.stationMaxWeight[i], 2700) << i;
    for (std::size_t i = 285; i <= 298; ++i)
        EXPECT_EQ(st.stationMaxWeight[i], 2500) << i;
    EXPECT_EQ(st.stationMaxWeight[299], 6450);
}
