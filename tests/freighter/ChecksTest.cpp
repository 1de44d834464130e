/*
 * Checks how cargocheck marks overloaded stations and how the marks and container counts reach the
 * rest of the window. Mode 0 compares containers with their own limits and zones with theirs; a
 * zone over its limit marks all its stations, and that mark wins over a container's. Mode 1 leaves
 * everything unmarked. Tests write weights straight into the shared state, so marks and counts
 * stay as they were until a check, a count or a menu handler is called.
 */
#include "FreighterWindowFixture.h"

#include <map>

namespace stavell::freighter::testing {
namespace {

struct CheckCase {
    const char* what;
    std::map<int, float> loads;   // station -> lb; stations in a range below share it
    // -1 means no range: the i >= 0 test of the filling loop then fails at once.
    int rangeFirst = -1, rangeLast = -1;
    float rangeLoad = 0;
    std::map<int, const char*> marks; // every other station unmarked
};

// A load equal to the limit is still allowed. Six centre containers of 10000 make 60000 and stay
// unmarked, while six of 11000 make 66000 and are all marked. Seven aft ones of 5428.58 make
// 38000.06, which is just enough for a mark.
TEST_F(FreighterWindowTest, ContainerAndZoneOverloads)
{
    const CheckCase cases[] = {
        {"over its own limit", {{0, 9000}, {1, 8800}}, -1, -1, 0, {{0, "Container Overload"}}},
        {"centre zone at its limit", {}, 10, 15, 10000, {}},
        {"centre zone above it", {}, 10, 15, 11000,
         {{10, "Zone Overload"}, {11, "Zone Overload"}, {12, "Zone Overload"}, {13, "Zone Overload"},
          {14, "Zone Overload"}, {15, "Zone Overload"}}},
        {"forward zone at its limit", {}, 0, 9, 5000, {}},
        {"one container marks its whole zone", {{10, 70000}}, -1, -1, 0,
         {{10, "Zone Overload"}, {11, "Zone Overload"}, {12, "Zone Overload"}, {13, "Zone Overload"},
          {14, "Zone Overload"}, {15, "Zone Overload"}}},
        {"aft zone just above", {{16, 5428.58f}, {17, 5428.58f}, {18, 5428.58f}, {19, 5428.58f}, {20, 5428.58f},
                                 {21, 5428.58f}, {22, 5428.58f}},
         -1, -1, 0,
         {{16, "Zone Overload"}, {17, "Zone Overload"}, {18, "Zone Overload"}, {19, "Zone Overload"},
          {20, "Zone Overload"}, {21, "Zone Overload"}, {22, "Zone Overload"}}},
        {"lower forward", {}, 23, 27, 8000.5f,
         {{23, "Zone Overload"}, {24, "Zone Overload"}, {25, "Zone Overload"}, {26, "Zone Overload"},
          {27, "Zone Overload"}}},
        {"crew never marked", {{38, 9000}, {42, 90000}}, -1, -1, 0, {}},
        {"just above a limit", {{28, 3476.001f}}, -1, -1, 0, {{28, "Container Overload"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One window serves all the cases, so the old weights must go first. The old marks stay,
        // and cargocheck itself has to clear them.
        state().stations.stationWeight.fill(0);
        for (const auto& [i, w] : c.loads)
            weight(i) = w;
        for (int i = c.rangeFirst; i >= 0 && i <= c.rangeLast; ++i)
            weight(i) = c.rangeLoad;
        window->cargocheck(0);
        for (int i = 0; i < 501; ++i) {
            const auto it = c.marks.find(i);
            EXPECT_EQ(warningOf(i), it == c.marks.end() ? QString() : QLatin1String(it->second)) << i;
        }
    }
}

TEST_F(FreighterWindowTest, ForwardZoneJustAboveItsLimitMarksAllTen)
{
    for (int i = 0; i < 10; ++i)
        weight(i) = 5001;
    window->cargocheck(0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(warningOf(i), QStringLiteral("Zone Overload")) << i;
    EXPECT_TRUE(warningOf(10).isEmpty());
}

TEST_F(FreighterWindowTest, ZoneMarksReplaceContainerMarks)
{
    for (int i = 28; i <= 37; ++i)
        weight(i) = 3500.5f; // each above 3476, together above 35000
    // Ten times 3500.5 is 35005, so both rules apply and only the zone's text may remain.
    window->cargocheck(0);
    for (int i = 28; i <= 37; ++i)
        EXPECT_EQ(warningOf(i), QStringLiteral("Zone Overload")) << i;
}

TEST_F(FreighterWindowTest, AnyOtherModeOnlyClears)
{
    weight(0) = 9000;
    state().stations.stationWarning[400] = QStringLiteral("old");
    window->cargocheck(0);
    ASSERT_FALSE(warningOf(0).isEmpty());
    window->cargocheck(1);
    // Reads all 501 entries, so a mark far beyond this type's 43 stations must be gone too.
    for (int i = 0; i < 501; ++i)
        EXPECT_TRUE(warningOf(i).isEmpty()) << i;
}

TEST_F(FreighterWindowTest, ReloadMarksFromTheFileButLeavesThePlanUntilTheNextMove)
{
    // A saved load over "Container 1L"'s limit.
    weight(0) = 9000;
    window->mnusave_Click();
    weight(0) = 0;
    window->cargocheck(0);
    // Brings the plan to an unmarked state to compare with; the 9000 lb are now only in the saved
    // file.
    window->redraw();
    const std::size_t before = planOps().size();
    window->mnuload_Click();
    EXPECT_EQ(weight(0), 9000.0f);
    EXPECT_EQ(warningOf(0), QStringLiteral("Container Overload"));
    // The same number of drawing operations shows that the reload added nothing to the plan.
    EXPECT_EQ(planOps().size(), before);
    EXPECT_TRUE(window->lastWarning.isEmpty());
    // The mouse move is what brings the new mark into lastWarning.
    hover(5000, 2000);
    EXPECT_EQ(window->lastWarning, QStringLiteral("Container Overload"));
}

TEST_F(FreighterWindowTest, CountsContainersNotCrew)
{
    weight(38) = 180;
    window->nopass();
    EXPECT_EQ(state().status.occupiedCargoCount, 0);
    EXPECT_EQ(state().status.passengerCount, 0);
    weight(0) = 1;
    weight(37) = 0.5f;
    weight(5) = -3; // not above 0
    window->nopass();
    // Stations 0 and 37 count, the latter with only 0.5 lb. The -3 lb at station 5 and the 180 lb
    // of crew do not, which leaves 2.
    EXPECT_EQ(state().status.occupiedCargoCount, 2);
    EXPECT_EQ(state().status.passengerCount, 0);
}

} // namespace
} // namespace stavell::freighter::testing
