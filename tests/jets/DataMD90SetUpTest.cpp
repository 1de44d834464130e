#include "DeckPlanChecks.h"

#include "jets/types/DataMD90.h"

#include <QSet>

using stavell::state;
using namespace stavell::jets;

namespace {

class DataMD90SetUp : public ::testing::Test {
protected:
    void SetUp() override { loadStationsMD90(drawScale); }
    const testsupport::SharedState shared;
    std::int16_t drawScale = 0;
};

} // namespace

TEST_F(DataMD90SetUp, StationsAtTheBlockBoundaries)
{
    deckplan::expectStationsNear({
        {0, "Passenger 1A", 55.8, -4.1},
        {1, "Passenger 1C", 55.8, -2},
        {2, "Passenger 1D", 55.8, 4.1},
        {3, "Passenger 1F", 55.8, 2},
        {4, "Passenger 2A", 52.8, -4.1},
        {8, "Passenger 3A", 49.8, -4.1},
        {11, "Passenger 3F", 49.8, 2},
        {12, "Passenger 4A", 45, -4.2},
        {14, "Passenger 4C", 45, -0.86},
        {16, "Passenger 4E", 45, 4.2},
        {136, "Passenger 28E", -17.4, 4.2},
        {137, "Passenger 29D", -21.4, 2.5},
        {138, "Passenger 29E", -21.4, 4.2},
        {140, "Passenger 30E", -24.1, 4.2},
        {142, "Passenger 31E", -26.8, 4.2},
        {143, "Passenger 32A", -31.4, -4.2},
        {145, "Passenger 32C", -31.4, -0.86},
        {146, "Passenger 32D", -29.6, 2.5},
        {153, "Passenger 34A", -36.6, -4.2},
        {157, "Passenger 34E", -34.8, 4.2},
        {158, "Pilot", 67.8, -1.6},
        {159, "Co-Pilot", 67.8, 1.6},
        {160, "Crew", 64, -1.8},
        {161, "Crew", 64, -3.2},
        {162, "Crew", -40.5, -0.9},
        {163, "Crew", -40.5, 0.9},
        {164, "Lower Deck Cargo Forward", 46, 0},
        {165, "Lower Deck Cargo Centre", 20, 0},
        {166, "Lower Deck Cargo Aft", -26.5, 0},
    });
}

TEST_F(DataMD90SetUp, EconomyRowsAreTwoPointSixFeetApart)
{
    const auto& arm = state().stations.stationArm;
    for (int row = 4; row <= 28; ++row) {
        const auto first = static_cast<std::size_t>(12 + 5 * (row - 4));
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_NEAR(arm[first + k], 45 - 2.6 * (row - 4), deckplan::kSixDecimals) << row;
    }
}

TEST_F(DataMD90SetUp, SeatNamesAreUniqueWithNoMissingSeatsNamed)
{
    const auto& names = state().stations.stationName;
    QSet<QString> seen;
    for (std::size_t i = 0; i < 158; ++i)
        seen.insert(names[i]);
    EXPECT_EQ(seen.size(), 158);
    for (const char* missing : {"Passenger 1B", "Passenger 1E", "Passenger 4F", "Passenger 29A", "Passenger 30B",
                                "Passenger 31C", "Passenger 34F", "Passenger 35A"})
        EXPECT_FALSE(seen.contains(QString::fromLatin1(missing))) << missing;
}

TEST_F(DataMD90SetUp, HoldLimits)
{
    const auto& st = state().stations;
    EXPECT_EQ(st.stationMaxWeight[164], 2002);
    EXPECT_EQ(st.stationMaxWeight[165], 5168);
    EXPECT_EQ(st.stationMaxWeight[166], 5168);
}
