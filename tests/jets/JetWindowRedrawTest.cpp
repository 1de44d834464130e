/*
 * Checks what redraw works out and paints: plot points from arm and lateral, discs for loaded
 * persons and hatches for loaded cargo. Tests load a type, change the shared station tables and
 * call redraw again, since nothing is replotted by changing a table alone. They then read the plot
 * points from the state, and the recorded operations and pixels from the plan. The warning texts
 * are an input here: they choose the hatch colour, and must be up to date before redraw unless the
 * type recomputes them.
 */
#include "JetWindowTestFixture.h"

#include <array>

namespace jettest {
namespace {

using stavell::state;
using stavell::jets::JetType;
using stavell::jets::LowerDeckStations;
using Kind = forms::DrawOp::Kind;

struct Point {
    int x;
    int y;
};

// Reads the stored point, which is as old as the last redraw that plotted this station.
Point plotOf(int i)
{
    return {state().stations.stationPlotX[i], state().stations.stationPlotY[i]};
}

TEST_F(JetWindowTest, PlotPointsFollowArmAndLateralWithHoldsOnTheLowerDeck)
{
    loadTestJet();
    // (85 - arm) * 50 across, (10 - lateral) * 50 down; holds 12 ft further down,
    // although the lower deck is drawn 11 ft down.
    const std::array<std::pair<int, Point>, kStations> expected = {{
        {kSeat1A, {1250, 600}},
        {kSeat1B, {1250, 400}},
        {kSeat2A, {1350, 600}},
        {kSeat2B, {1350, 400}},
        {kPilot, {500, 550}},
        {kCoPilot, {500, 450}},
        {kContainer, {2700, 500}},
        {kForwardHold, {1750, 1100}},
        {kAftHold, {5250, 1100}},
    }};
    // For example, seat 1A with arm 60 and lateral -2 gives (85 - 60) * 50 = 1250 and (10 + 2) *
    // 50 = 600. The forward hold, on the centre line, gives (10 + 12) * 50 = 1100.
    for (const auto& [i, p] : expected) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plotOf(i).x, p.x);
        EXPECT_EQ(plotOf(i).y, p.y);
    }
}

TEST_F(JetWindowTest, PlotPointsRoundHalvesToEven)
{
    loadTestJet();
    // Quarters are exact in binary, so the products are true halves and really test the rounding.
    state().stations.stationArm[kSeat1A] = 59.75f;   // 1262.5
    state().stations.stationArm[kSeat1B] = 59.25f;   // 1287.5
    state().stations.stationLateral[kSeat1A] = -2.25f; // 612.5
    window().redraw(window().drawScale());
    // Rounding halves up would give 1263 here and 613 below; cutting off would give 1287 for seat
    // 1B.
    EXPECT_EQ(plotOf(kSeat1A).x, 1262);
    EXPECT_EQ(plotOf(kSeat1B).x, 1288);
    EXPECT_EQ(plotOf(kSeat1A).y, 612);
}

TEST_F(JetWindowTest, EachTypeKindPlotsItsOwnCargoStationsOnTheLowerDeck)
{
    constexpr int kExtra = 9; // a fourth cargo station, lateral 1
    // Lateral 0 gives 10 * 50 = 500 on the main deck and 22 * 50 = 1100 below; lateral 1 takes 50
    // off each. The -7 marks a point that redraw never wrote.
    constexpr int kMain = 500, kLower = 1100, kExtraMain = 450, kExtraLower = 1050, kUntouched = -7;
    struct Case {
        LowerDeckStations kind;
        std::array<int, 4> y; // stations 6 .. 9
    };
    // The jet has two holds, so LastHolds moves stations 8 and 9 down. FirstThree does not plot a
    // fourth cargo station at all, and its old point stays.
    const Case cases[] = {
        {LowerDeckStations::LastHolds, {kMain, kMain, kLower, kExtraLower}},
        {LowerDeckStations::FirstTwo, {kLower, kLower, kMain, kExtraMain}},
        {LowerDeckStations::FirstThree, {kLower, kLower, kLower, kUntouched}},
        {LowerDeckStations::AllCargo, {kLower, kLower, kLower, kExtraLower}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        JetType type = kTestJet;
        type.lowerDeck = c.kind;
        // Has to be in place before the load, which looks the type up.
        stavell::jets::setJetTypesForTests({type});
        loadTestJet();
        auto& st = state().stations;
        // Set after the load, which would put the type's own count back.
        state().layout.cargoStationCount = 4;
        st.stationArm[kExtra] = 0;
        st.stationLateral[kExtra] = 1;
        st.stationPlotX[kExtra] = kUntouched;
        st.stationPlotY[kExtra] = kUntouched;
        window().redraw(window().drawScale());
        for (int i = kContainer; i <= kExtra; ++i)
            EXPECT_EQ(plotOf(i).y, c.y[static_cast<std::size_t>(i - kContainer)]) << "station " << i;
        // Arm 0 gives (85 - 0) * 50 = 4250.
        EXPECT_EQ(plotOf(kExtra).x, c.y[3] == kUntouched ? kUntouched : 4250);
    }
}

TEST_F(JetWindowTest, LoadedPersonsGetAGreenDiscWithABlackRim)
{
    loadTestJet();
    setWeight(kSeat2B, 170);
    setWeight(kPilot, 190);
    setWeight(kSeat1A, -5); // not a load
    window().redraw(window().drawScale());
    const auto circles = opsOf(Kind::Circle);
    // Fatal, because the loop below indexes both circles. They come in station order, the seat
    // before the pilot.
    ASSERT_EQ(circles.size(), 2u);
    const std::array<Point, 2> at = {{{1350, 400}, {500, 550}}};
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(circles[k].x1, at[k].x);
        EXPECT_EQ(circles[k].y1, at[k].y);
        EXPECT_EQ(circles[k].radius, 45);
        EXPECT_EQ(circles[k].color, forms::kBlack);
        EXPECT_EQ(circles[k].fillColor, forms::kGreen);
        EXPECT_EQ(circles[k].fillStyle, forms::FillSolid);
    }
    EXPECT_EQ(plan().pixel(1350, 400), forms::kGreen);
    // The solid fill must be switched off again, or shapes drawn later would be filled too.
    EXPECT_EQ(plan().fillStyle, forms::FillTransparent);
}

TEST_F(JetWindowTest, LoadedCargoIsHatchedGreenOrRedByItsWarning)
{
    loadTestJet();
    setWeight(kContainer, 500);
    setWeight(kAftHold, 2500);
    auto& warnings = state().stations.stationWarning;
    warnings[kAftHold] = QStringLiteral(" Zone Overload");
    warnings[kForwardHold] = QStringLiteral(" Zone Overload"); // a warning but no load: no fill
    window().redraw(window().drawScale());

    const auto fills = opsOf(Kind::FloodFill);
    ASSERT_EQ(fills.size(), 2u);
    // Seeds are the plot points in pixels, 15 twips each: 2700 / 15 = 180, 500 / 15 = 33.3.
    EXPECT_EQ(fills[0].x1, 180);
    EXPECT_EQ(fills[0].y1, 33);
    EXPECT_EQ(fills[0].fillColor, forms::kGreen);
    // 5250 / 15 = 350 and 1100 / 15 = 73.3, which gives 73.
    EXPECT_EQ(fills[1].x1, 350);
    EXPECT_EQ(fills[1].y1, 73);
    EXPECT_EQ(fills[1].fillColor, forms::kRed);
    for (const auto& f : fills) {
        EXPECT_EQ(f.fillStyle, forms::FillDiagonalCross);
        EXPECT_EQ(f.color, forms::kBlack);
    }

    // The hatch stays inside each outline.
    auto colours = [this](double left, double top, double size) {
        std::set<int> seen;
        // Steps of 15 twips move one pixel at a time, and the margin of 20 keeps the samples off
        // the outline.
        for (double y = top + 20; y < top + size - 20; y += 15)
            for (double x = left + 20; x < left + size - 20; x += 15)
                seen.insert(plan().pixel(x, y));
        return seen;
    };
    EXPECT_TRUE(colours(2550, 350, 300).count(forms::kGreen));
    // The hold's box is centred 11 ft down, at 21 * 50 = 1050, so it spans 900 to 1200. The seed
    // at 1100 is off centre but still inside; moving either by much would let the fill start
    // outside the box.
    EXPECT_TRUE(colours(5100, 900, 300).count(forms::kRed));
    EXPECT_EQ(colours(1600, 900, 300), std::set<int>{forms::kWhite});
    // A point outside the boxes: a fill that leaked out would colour it.
    EXPECT_EQ(plan().pixel(4000, 1500), forms::kWhite);

    EXPECT_EQ(plan().fillStyle, forms::FillTransparent);
    EXPECT_EQ(plan().fillColor, forms::kGreen);
    // Seeds are in pixels and the rest of the plan in twips, so a mode left changed would misplace
    // whatever is drawn next.
    EXPECT_EQ(plan().scaleMode(), forms::ScaleMode::Twips);
}

TEST_F(JetWindowTest, OnlyTheTypeThatAsksRecomputesOverloadsBeforeFilling)
{
    loadTestJet();
    setWeight(kContainer, 1500); // over its 1000
    window().redraw(window().drawScale());
    ASSERT_EQ(opsOf(Kind::FloodFill).size(), 1u);
    EXPECT_EQ(opsOf(Kind::FloodFill)[0].fillColor, forms::kGreen); // no check has run yet

    useKey(QStringLiteral("Other-Jet"));
    window().Form_Load();
    setWeight(2, 600); // over its 500
    window().redraw(window().drawScale());
    ASSERT_EQ(opsOf(Kind::FloodFill).size(), 1u);
    EXPECT_EQ(opsOf(Kind::FloodFill)[0].fillColor, forms::kRed);
    // This test never calls cargocheck, so redraw itself must have written the warning.
    EXPECT_EQ(state().stations.stationWarning[2], QStringLiteral(" Zone Overload"));
}

TEST_F(JetWindowTest, UnknownKeyDrawsNoPlanButStillMarksLoadsAtTheOldPoints)
{
    loadTestJet();
    // Only the key changes. Without a Form_Load the counts and plot points of the test jet stay in
    // force.
    useKey(QStringLiteral("Not-A-Jet"));
    drawLog().clear();
    setWeight(kPilot, 180);
    state().stations.stationArm[kPilot] = 0; // would move it if it were plotted
    window().redraw(window().drawScale());
    EXPECT_TRUE(drawLog().empty());
    // Arm 0 would have given 4250.
    EXPECT_EQ(plotOf(kPilot).x, 500);
    ASSERT_EQ(opsOf(Kind::Circle).size(), 1u);
    EXPECT_EQ(opsOf(Kind::Circle)[0].x1, 500);
}

TEST_F(JetWindowTest, CountsBeyondTheTablesStayInsideThem)
{
    loadTestJet();
    auto& layout = state().layout;
    layout.personStationCount = 480;
    layout.cargoStationCount = 300; // 21 of them fit: 480 .. 500
    layout.holdCount = 900;
    layout.crewStationCount = -3;
    // Loads the whole table, so a loop that runs too far or stops short changes the counts below.
    for (auto& w : state().stations.stationWeight)
        w = 10;
    window().redraw(window().drawScale());
    // 480 persons are loaded, but plot points exist only for stations 0 to 400.
    EXPECT_EQ(opsOf(Kind::Circle).size(), 401u); // only stations with plot points

    window().nopass();
    // A negative crew count acts as zero, so all 480 persons are passengers.
    EXPECT_EQ(state().status.passengerCount, 480);
    // More holds than cargo stations leaves no main-deck position to count.
    EXPECT_EQ(state().status.occupiedCargoCount, 0);
    window().cargocheck(0);
    // 500 is the last entry of the table and must still be checked; 479 is the last person and
    // must not be.
    EXPECT_EQ(state().stations.stationWarning[500], QStringLiteral(" Zone Overload"));
    EXPECT_TRUE(state().stations.stationWarning[479].isEmpty());

    hover(100, 100);
    answer({QStringLiteral("1")});
    click(1, 100, 100);
    window().mnuempty->trigger();
    // With no crew to keep, emptying leaves nothing.
    EXPECT_EQ(state().status.paxWeight, 0);
    window().mnumed->trigger();
    EXPECT_GT(state().status.paxWeight, 0);
}

} // namespace
} // namespace jettest
