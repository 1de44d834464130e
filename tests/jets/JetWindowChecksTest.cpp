/*
 * Sets weights and layout counts in the shared state, runs the passenger count, the overload check
 * or the empty-aircraft action, and reads back the counts, warnings and weights they leave there.
 * The results are stored rather than worked out on reading, so each change of a weight needs a new
 * run before the next check. The zone tests set up their own 31-position layout under the
 * B767-300ER key, because the zone totals are tied to that type.
 */
#include "JetWindowTestFixture.h"

namespace jettest {
namespace {

using stavell::state;

TEST_F(JetWindowTest, NopassCountsLoadedSeatsAndMainDeckPositionsOnly)
{
    loadTestJet();
    setWeight(kSeat1A, 170);
    setWeight(kSeat2B, 90);
    setWeight(kSeat1B, -20); // negative loads count for nothing
    setWeight(kPilot, 190);
    setWeight(kContainer, 400);
    setWeight(kForwardHold, 800);
    window().nopass();
    EXPECT_EQ(state().status.passengerCount, 2);
    EXPECT_EQ(state().status.occupiedCargoCount, 1);

    // A freighter: persons are crew only.
    state().layout.crewStationCount = 6;
    // All six person stations are now crew, so the two loaded seats drop out of the count, while
    // the container still counts.
    window().nopass();
    EXPECT_EQ(state().status.passengerCount, 0);
    EXPECT_EQ(state().status.occupiedCargoCount, 1);
}

TEST_F(JetWindowTest, CargocheckMarksPositionsAboveTheirLimitOnly)
{
    struct Case {
        int station;
        float load;
        const char* warning;
    };
    const Case cases[] = {
        {kContainer, 1000, ""},
        {kContainer, 1001, " Container Overload"},
        {kForwardHold, 2000, ""},
        {kForwardHold, 2000.5f, " Zone Overload"},
        {kAftHold, 3500, " Zone Overload"},
        {kAftHold, -10, ""},
        {kPilot, 5000, ""}, // persons have no limit to check
    };
    loadTestJet();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.station << " " << c.load);
        // The state carries over from case to case, so the previous case's load has to go first.
        for (int i = 0; i < kStations; ++i)
            setWeight(i, 0);
        setWeight(c.station, c.load);
        // Station 450 lies far above this jet's nine stations: the check must clear old warnings
        // beyond the type's own range too.
        state().stations.stationWarning[450] = QStringLiteral(" left over");
        window().cargocheck(0);
        EXPECT_EQ(state().stations.stationWarning[c.station], QLatin1String(c.warning));
        EXPECT_TRUE(state().stations.stationWarning[450].isEmpty());
    }
}

class ZonedCargoTest : public JetWindowTest {
protected:
    static constexpr int kFirst = 269;
    static constexpr int kCargo = 31;

    void SetUp() override
    {
        JetWindowTest::SetUp();
        stavell::jets::setJetTypesForTests({}); // the 767's row, which holds the zones
        useKey(QStringLiteral("B767-300ER"));
        auto& l = state().layout;
        l.personStationCount = kFirst;
        l.cargoStationCount = kCargo;
        // With every cargo station a hold, a single overload reads "Zone", not "Container".
        l.holdCount = kCargo;
        l.crewStationCount = 10;
        // A load of 3000 stays within this limit, so only the zone total can mark it.
        for (int i = kFirst; i < kFirst + kCargo; ++i)
            state().stations.stationMaxWeight[i] = 3200;
    }

    // Counts over the half-open range from first up to, but not including, end.
    int marked(int first, int end) const
    {
        int n = 0;
        for (int i = first; i < end; ++i)
            n += state().stations.stationWarning[i] == QStringLiteral(" Zone Overload");
        return n;
    }
};

TEST_F(ZonedCargoTest, ForwardZoneOverTotalMarksAllSixteenForwardPositions)
{
    for (int i = kFirst; i < kFirst + 14; ++i)
        setWeight(i, 3000); // 42000, each within its limit
    // 15 * 3000 = 45000, the forward limit itself.
    setWeight(kFirst + 14, 3000);
    window().cargocheck(0);
    EXPECT_EQ(marked(kFirst, kFirst + kCargo), 0); // exactly 45000 is no overload

    // One pound more makes 45001, and all sixteen are marked, even this nearly empty one.
    setWeight(kFirst + 15, 1);
    window().cargocheck(0);
    EXPECT_EQ(marked(kFirst, kFirst + 16), 16);
    EXPECT_EQ(marked(kFirst + 16, kFirst + kCargo), 0);
}

TEST_F(ZonedCargoTest, AftZoneOverTotalMarksTheFifteenAftPositions)
{
    for (int i = kFirst + 16; i < kFirst + 27; ++i)
        setWeight(i, 3400); // 37400, each over its own limit
    // The total is 37801. Only eleven stations break their own limit, so the other four can be
    // marked by the zone rule alone.
    setWeight(kFirst + 30, 401);
    window().cargocheck(0);
    EXPECT_EQ(marked(kFirst + 16, kFirst + kCargo), 15);
    EXPECT_EQ(marked(kFirst, kFirst + 16), 0);
}

TEST_F(ZonedCargoTest, SinglePositionOverItsLimitIsAZoneOverload)
{
    setWeight(kFirst + 3, 3201);
    window().cargocheck(0);
    EXPECT_EQ(state().stations.stationWarning[kFirst + 3], QStringLiteral(" Zone Overload"));
    EXPECT_EQ(marked(kFirst, kFirst + kCargo), 1);
}

TEST_F(JetWindowTest, ZonesBelongToTheOneTypeOnly)
{
    loadTestJet();
    // Same first station as on the 767, and sixteen loads of 4000 make 64000, well over 45000, yet
    // each is under its own 5000.
    state().layout.personStationCount = 269;
    state().layout.cargoStationCount = 17;
    state().layout.holdCount = 17;
    for (int i = 269; i < 286; ++i) {
        state().stations.stationMaxWeight[i] = 5000;
        setWeight(i, 4000);
    }
    window().cargocheck(0);
    EXPECT_TRUE(state().stations.stationWarning[269].isEmpty());
}

TEST_F(JetWindowTest, EmptyAircraftKeepsTheCrewAndShowsItsWeight)
{
    loadTestJet();
    for (int i = 0; i < kStations; ++i)
        setWeight(i, 100);
    setWeight(kContainer, 5000);
    setWeight(kPilot, 190);
    setWeight(kCoPilot, 180);
    state().stations.stationWarning[kContainer] = QStringLiteral(" Container Overload");
    // Drops the entries from loading, so the three counted below come from the action's own
    // redraw.
    drawLog().clear();
    window().mnuempty->trigger();
    for (int i = 0; i < kStations; ++i)
        EXPECT_EQ(weight(i), i == kPilot ? 190 : i == kCoPilot ? 180 : 0) << "station " << i;
    EXPECT_EQ(state().status.paxWeight, 370);
    EXPECT_TRUE(state().stations.stationWarning[kContainer].isEmpty());
    EXPECT_EQ(drawOrder().size(), 3u);
    EXPECT_EQ(state().status.passengerCount, 0);
}

} // namespace
} // namespace jettest
