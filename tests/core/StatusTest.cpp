/*
 * Checks the load evaluation through what showStatus puts on a fake window, with figuresFinite and
 * drawBalance also called directly. Each test sets limits, station arms and weights in the global
 * state; showStatus derives allowable fuel, total and centre of gravity from them, then sets the
 * labels, the warning and the two charts. Weight and balance are judged separately but share one
 * warning label, so most tests keep one check quiet while they probe the other. Loads accumulate
 * in paxWeight, so loops that call load() reset the state in each round.
 */
#include "FakeLoadWindow.h"

#include "core/Catalogue.h"
#include "core/LoadState.h"
#include "core/Status.h"

#include "forms/Controls.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace stavell;
using stavell::fakes::FakeLoadWindow;

namespace {

class StatusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The state is global, so whatever an earlier test left there has to go before the limits
        // are set.
        resetState();
        key = QStringLiteral("B737-300");
        setTypeKeySource([this] { return key; });
        auto& lim = state().limits;
        lim.maxTakeoffWeight = 100000;
        lim.maxZeroFuelWeight = 80000;
        lim.basicOperatingWeight = 60000;
        lim.fuelCapacity = 30000;
    }
    // The key source captures this fixture. It is taken out before the fixture is destroyed, or a
    // later status call would read a dead object.
    void TearDown() override { setTypeKeySource({}); }

    // A load at one station; the status evaluation reads paxWeight as the windows keep it.
    void load(int station, float weight, float arm, float lateral = 0)
    {
        auto& s = state().stations;
        const auto k = static_cast<std::size_t>(station);
        s.stationWeight[k] = weight;
        s.stationArm[k] = arm;
        s.stationLateral[k] = lateral;
        state().status.paxWeight += weight;
    }
    // Sets a place without weight. An empty station widens the extent, and with it the balance
    // limit, but does not move the centre of gravity. Any weight already at the station is kept.
    void extent(int station, float arm, float lateral)
    {
        const auto k = static_cast<std::size_t>(station);
        state().stations.stationArm[k] = arm;
        state().stations.stationLateral[k] = lateral;
    }
    bool warned() const { return !window.warning->isHidden(); }
    // Relies on the marker being the last operation of a drawing, and needs at least one operation
    // in the list.
    static const forms::DrawOp& marker(const forms::PictureBox* p) { return p->ops().back(); }

    QString key;
    FakeLoadWindow window;
};

TEST_F(StatusTest, EmptyAircraftComparesBasicWeightAloneAndIsBalanced)
{
    state().limits.maxZeroFuelWeight = 60000; // equal to the basic weight: not exceeded
    showStatus(window);

    EXPECT_FALSE(warned());
    EXPECT_EQ(forms::foreColor(window.lblpax), forms::kBlack);
    EXPECT_EQ(window.lblbow->text(), "Basic Operating weight = 60000 lb.");
    EXPECT_EQ(window.lblpax->text(), "PAX weight =  0 lb.");
    EXPECT_EQ(window.lblmf->text(), "Maximum Allowable Fuel weight =  30000 lb.");
    // The basic weight plus 30000 lb of fuel: takeoff weight would leave room for 40000, but the
    // capacity caps it.
    EXPECT_EQ(window.lbltot->text(), "Total weight = 90000 lb.");
    EXPECT_EQ(window.lblmaxtow->text(), "Max takeoff weight  100000 lb.");
    EXPECT_EQ(window.lblmaxfuel->text(), "Fuel capacity  30000 lb.");
    EXPECT_FLOAT_EQ(state().status.allowableFuel, 30000);
    // The centre of gravity sits at the datum: the marker is blue at the tick.
    const auto& ops = window.Picture4->ops();
    // Clear, axis, tick and marker; the test stops here on another count, since ops[2] is read
    // below.
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(marker(window.Picture4).color, forms::kBlue);
    EXPECT_FLOAT_EQ(marker(window.Picture4).x1, ops[2].x1);
}

TEST_F(StatusTest, ZeroFuelCheckIsStrict)
{
    struct Case {
        float pax;
        bool exceeded;
    };
    // With the basic 60000, a load of 20000 makes exactly 80000 and passes; one pound more exceeds
    // the limit.
    for (const Case c : {Case{20000, false}, Case{19999, false}, Case{20001, true}}) {
        SCOPED_TRACE(c.pax);
        // Without the reset the second case would weigh 20000 + 19999 and fail for the wrong
        // reason. It clears the limits too, so they follow.
        resetState();
        state().limits = {100000, 0, 80000, 30000, 60000};
        load(0, c.pax, 0);
        showStatus(window);
        EXPECT_EQ(warned(), c.exceeded);
        const int red = c.exceeded ? forms::kRed : forms::kBlack;
        EXPECT_EQ(forms::foreColor(window.lblpax), red);
        EXPECT_EQ(forms::foreColor(window.warning), red);
        // The caption is checked only when the warning shows, since a hidden warning may hold any
        // earlier text.
        if (c.exceeded) {
            EXPECT_EQ(window.warning->text(), "80000 lb Max. Zero Fuel Weight Exceeded");
        }
    }
}

TEST_F(StatusTest, AllowableFuelHasNoLowerBoundAndIsCappedByCapacity)
{
    struct Case {
        float pax;
        const char* fuel;
        const char* total;
    };
    state().limits.maxZeroFuelWeight = 200000; // keep the zero-fuel check out of the way
    // 100000 - 60000 - 45000 gives -5000, shown as it is, and the total comes back to the takeoff
    // weight. With 1000 the remainder of 39000 is cut to 30000; with 10000 remainder and capacity
    // are equal.
    for (const Case c : {Case{45000, "Maximum Allowable Fuel weight =  -5000 lb.", "Total weight = 100000 lb."},
                         Case{1000, "Maximum Allowable Fuel weight =  30000 lb.", "Total weight = 91000 lb."},
                         Case{10000, "Maximum Allowable Fuel weight =  30000 lb.", "Total weight = 100000 lb."}}) {
        SCOPED_TRACE(c.pax);
        // Assigned rather than loaded: nothing accumulates between cases, and with no station
        // weights the balance stays at the datum.
        state().status.paxWeight = c.pax;
        showStatus(window);
        EXPECT_EQ(window.lblmf->text(), c.fuel);
        EXPECT_EQ(window.lbltot->text(), c.total);
        EXPECT_FALSE(warned()); // neither raises a warning
    }
}

// Needs no fixture: figuresFinite gets the limits and the weight as arguments.
TEST(StatusFigures, EveryFigureShownOrWrittenMustFitASingle)
{
    struct Case {
        const char* what;
        AircraftLimits limits; // takeoff, landing, zero fuel, fuel, basic
        float paxWeight;
        bool finite;
    };
    // The largest single passes because adding 50 to it rounds back to the same value. Fuel left
    // fails at -3e38 - 1e38 = -4e38. The windows' total fails at basic plus load, 4e38, although
    // the negative fuel would bring the final sum back into range. The zero-fuel budget fails as
    // 3e38 less -1e38. A check of the inputs or of the end results alone would miss such cases.
    const Case cases[] = {
        {"an airliner", {124500, 114000, 109600, 40000, 62000}, 20000, true},
        {"the largest single aboard", {100, 90, 80, 20, 50}, 3.4028235e38f, true},
        {"fuel left below the lowest single", {-3e38f, 90, 80, 20, 50}, 1e38f, false},
        {"total as the windows add it", {3e38f, 90, 3e38f, 3e38f, 3e38f}, 1e38f, false},
        {"total as aircraft.cfg adds it", {3e38f, 90, 80, 3e38f, -3e38f}, 3e38f, false},
        {"zero-fuel budget", {100, 90, 3e38f, 20, -1e38f}, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(figuresFinite(c.limits, c.paxWeight), c.finite) << c.what;
}

TEST_F(StatusTest, WholeNumbersRoundHalvesAwayFromZero)
{
    // These values are exact in a float, so the halves are real halves. Rounding to even would
    // give 60000 and 2 instead of 60001 and 3.
    state().limits.basicOperatingWeight = 60000.5f;
    state().status.paxWeight = 2.5f;
    state().limits.maxTakeoffWeight = 60010.5f; // fuel 7.5
    showStatus(window);
    EXPECT_EQ(window.lblbow->text(), "Basic Operating weight = 60001 lb.");
    EXPECT_EQ(window.lblpax->text(), "PAX weight =  3 lb.");
    EXPECT_EQ(window.lblmf->text(), "Maximum Allowable Fuel weight =  8 lb.");
    // The total is rounded once, from the unrounded sum. Adding the rounded lines, 60001 + 3 + 8,
    // would give 60012.
    EXPECT_EQ(window.lbltot->text(), "Total weight = 60011 lb."); // 60010.5
}

TEST_F(StatusTest, BalanceLimitIsTwoPercentOfTheExtentInclusive)
{
    // Extent -50 .. 50 ft: the limit is 2 ft either way of the datum.
    struct Case {
        float arm;
        float lateral;
        bool out;
    };
    state().limits.basicOperatingWeight = 0;
    // The extra 0.01 lb in the divisor pulls the result in slightly: 2.00002 * 1000 / 1000.01 is 2
    // to within float precision and passes, while 2.0003 gives about 2.00028 and fails. Both axes
    // and both signs are tried.
    for (const Case c : {Case{2.00002f, 0, false}, Case{2.0003f, 0, true}, Case{-2.0003f, 0, true},
                         Case{0, 2.00002f, false}, Case{0, -2.0003f, true}}) {
        SCOPED_TRACE(::testing::Message() << c.arm << " " << c.lateral);
        resetState();
        state().limits = {100000, 0, 80000, 30000, 0};
        // Stations 1 and 2 are empty and only span the 100 ft that the limit is taken from.
        extent(1, 50, 50);
        extent(2, -50, -50);
        load(0, 1000, c.arm, c.lateral); // weight 1000.01 with the basic 0 + 0.01
        showStatus(window);
        EXPECT_EQ(warned(), c.out);
        if (c.out) {
            EXPECT_EQ(window.warning->text(), "Warning aircraft out of balance");
            EXPECT_EQ(forms::foreColor(window.warning), forms::kRed);
        }
        // The chart gives the same verdict as the warning.
        const bool markerRed = marker(window.Picture4).color == forms::kRed ||
                               marker(window.Picture3).color == forms::kRed;
        EXPECT_EQ(markerRed, c.out);
    }
}

TEST_F(StatusTest, BalanceWarningWinsOverZeroFuelTextButPaxStaysRed)
{
    // The arms span 50 to -40, so the limit is 1.8 ft, against a centre of gravity near -13.3 ft.
    extent(1, 50, 0);
    load(0, 30000, -40); // 90000 > 80000, and far aft
    showStatus(window);
    EXPECT_TRUE(warned());
    EXPECT_EQ(window.warning->text(), "Warning aircraft out of balance");
    EXPECT_EQ(forms::foreColor(window.lblpax), forms::kRed);
}

TEST_F(StatusTest, BalancedAircraftKeepsTheZeroFuelWarning)
{
    // The load sits at the datum, so the balance check has nothing to report and leaves the
    // caption alone.
    load(0, 30000, 0);
    showStatus(window);
    EXPECT_EQ(window.warning->text(), "80000 lb Max. Zero Fuel Weight Exceeded");
}

TEST_F(StatusTest, StaleEntriesAboveTheTypeWidenTheExtents)
{
    // The type has two stations, yet the extents are taken over the whole range up to 400, as the
    // steps below show.
    state().layout.personStationCount = 2;
    state().limits.basicOperatingWeight = 0;
    extent(1, -10, 0);
    load(0, 1000, 1); // cg about 1 ft against a 2 % limit of 0.2 ft
    showStatus(window);
    EXPECT_TRUE(warned());

    // An earlier type left an arm at station 400 (the last one looked at) ...
    extent(400, 100, 0);
    // The span from -10 to 100 raises the limit to 2.2 ft, so the same 1 ft is now in balance.
    showStatus(window);
    EXPECT_FALSE(warned());
    // ... but not at 401.
    extent(400, 0, 0);
    extent(401, 100, 0);
    showStatus(window);
    EXPECT_TRUE(warned());
}

TEST_F(StatusTest, PassengerOrContainerLineFollowsTheTypeKey)
{
    // Ten cargo stations less three holds make the 7 of the container line.
    auto& lay = state().layout;
    lay.cargoStationCount = 10;
    lay.holdCount = 3;
    lay.maxPassengers = 189;
    window.onNopass = [this] {
        // Called after the weight labels and before the passenger line.
        EXPECT_EQ(window.lblpax->text(), "PAX weight =  0 lb.");
        state().status.passengerCount = 12;
        state().status.occupiedCargoCount = 4;
    };
    struct Case {
        const char* key;
        const char* line;
    };
    // Three exact keys get the container line. DC-8-71F, the lower-case spelling and the empty key
    // fall through to passengers, so neither the ending nor the letters regardless of case decide.
    for (const Case c : {Case{"DC-9-30F", "Containers  4 / 7"}, Case{"DC-10-30F", "Containers  4 / 7"},
                         Case{"B757-200F", "Containers  4 / 7"}, Case{"DC-8-71F", "Passengers  12 / 189"},
                         Case{"B737-300", "Passengers  12 / 189"}, Case{"dc-9-30f", "Passengers  12 / 189"},
                         Case{"", "Passengers  12 / 189"}}) {
        SCOPED_TRACE(c.key);
        key = QLatin1String(c.key);
        // Cleared so that the check in the callback sees this round's PAX line, not the last
        // one's.
        window.lblpax->clear();
        window.lblpass->clear();
        showStatus(window);
        EXPECT_EQ(window.lblpass->text(), c.line);
    }
    // One recount for each of the seven keys.
    EXPECT_EQ(window.nopassCalls, 7);
}

TEST_F(StatusTest, ChartGeometryFollowsThePictureSize)
{
    // Longitudinal extent -10 .. 50, cg forward of the datum; lateral extent -2 .. 2.
    state().limits.basicOperatingWeight = 0;
    // The spans come from empty stations; the single load at 30 ft sets the centre of gravity.
    extent(1, 50, 2);
    extent(2, -10, -2);
    load(0, 1000, 30);
    showStatus(window);

    const float cg = static_cast<float>(30000 / 1000.01);
    const auto& ops = window.Picture4->ops();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, forms::DrawOp::Clear);
    const double w = 3000, h = 900, r = 60;
    const double s = w / ((r + 0.001) * 1.1);
    // Larger arms lie further left. With the 60 ft extent centred, 50 ft falls at about 136, the
    // centre of gravity at 1045, the datum at 2409 and -10 ft at 2864, which leaves equal margins.
    const auto x = [&](double v) { return w / 2 + s * (50 - r / 2 - v); };
    // Axis across the middle, nose (max) on the left.
    EXPECT_EQ(ops[1].kind, forms::DrawOp::Line);
    EXPECT_NEAR(ops[1].x1, x(50), 0.01);
    EXPECT_NEAR(ops[1].x2, x(-10), 0.01);
    EXPECT_NEAR(ops[1].y1, 450, 0.01);
    EXPECT_NEAR(ops[1].y2, 450, 0.01);
    EXPECT_EQ(ops[1].color, forms::kBlack);
    // Datum tick from a quarter to three quarters of the height.
    EXPECT_NEAR(ops[2].x1, x(0), 0.01);
    EXPECT_NEAR(ops[2].x2, x(0), 0.01);
    EXPECT_NEAR(ops[2].y1, 225, 0.01);
    EXPECT_NEAR(ops[2].y2, 675, 0.01);
    EXPECT_EQ(ops[2].color, forms::kBlack);
    // Marker: a solid red circle of radius H / 10 at the centre of gravity.
    EXPECT_EQ(ops[3].kind, forms::DrawOp::Circle);
    EXPECT_NEAR(ops[3].x1, x(cg), 0.01);
    EXPECT_NEAR(ops[3].y1, 450, 0.01);
    EXPECT_NEAR(ops[3].radius, h / 10, 0.001);
    EXPECT_EQ(ops[3].color, forms::kRed);
    EXPECT_EQ(ops[3].fillColor, forms::kRed);
    EXPECT_EQ(ops[3].fillStyle, forms::FillSolid);
    EXPECT_EQ(window.Picture4->fillStyle, forms::FillSolid);
    // The marker is drawn in red without changing the picture's own colour, whereas the fill style
    // set for it stays on the picture.
    EXPECT_EQ(window.Picture4->foreColor, forms::kBlack);
    // What was drawn is on the picture itself: red at the marker's centre.
    EXPECT_EQ(window.Picture4->pixel(ops[3].x1, 450), forms::kRed);

    // Lateral chart in its own picture (1500 x 600), cg on the datum: blue.
    const auto& lat = window.Picture3->ops();
    ASSERT_EQ(lat.size(), 4u);
    // Half of 1500 and of 600, with a radius of a tenth of the height: each chart is scaled to its
    // own picture.
    EXPECT_NEAR(lat[3].x1, 750, 0.01);
    EXPECT_NEAR(lat[3].y1, 300, 0.01);
    EXPECT_NEAR(lat[3].radius, 60, 0.001);
    EXPECT_EQ(lat[3].color, forms::kBlue);
}

TEST_F(StatusTest, ZeroExtentShrinksTheAxisToTheCentre)
{
    // No laterals at all: the lateral chart is a point with a blue marker on it.
    load(0, 1000, 0);
    showStatus(window);
    const auto& ops = window.Picture3->ops();
    ASSERT_EQ(ops.size(), 4u);
    // Axis ends, tick and marker all meet at half the width. The small addition to the zero extent
    // keeps the scale finite, and it is multiplied by zero distance.
    for (const float v : {ops[1].x1, ops[1].x2, ops[2].x1, ops[3].x1})
        EXPECT_NEAR(v, 750, 0.001);
    EXPECT_EQ(ops[3].color, forms::kBlue);
}

TEST_F(StatusTest, TypeAftOfTheDatumHasTheTickAtTheLeftEnd)
{
    // Both arms set here are negative, but the unused stations still hold 0, so the extent runs
    // from -60 to 0 and its forward end is the datum.
    extent(0, -10, 0);
    extent(1, -60, 0);
    showStatus(window);
    const auto& ops = window.Picture4->ops();
    EXPECT_NEAR(ops[2].x1, ops[1].x1, 0.01);
    // Guards against an axis collapsed to a point, where the comparison above would hold as well.
    EXPECT_LT(ops[1].x1, ops[1].x2);
}

TEST_F(StatusTest, MarkerExactlyAtTheToleranceIsBlue)
{
    struct Case {
        float cg;
        int color;
    };
    for (const Case c : {Case{2.0f, forms::kBlue}, Case{-2.0f, forms::kBlue}, Case{2.0001f, forms::kRed},
                         Case{-2.0001f, forms::kRed}}) {
        SCOPED_TRACE(c.cg);
        // Bypasses the weighing, whose extra 0.01 lb would shift the values. The limit is 0.02 of
        // the 100 ft extent and includes 2 ft itself.
        drawBalance(50, -50, 50, -50, c.cg, c.cg, 0.02f, window);
        EXPECT_EQ(marker(window.Picture4).color, c.color);
        EXPECT_EQ(marker(window.Picture3).color, c.color);
        EXPECT_EQ(window.Picture4->ops().front().kind, forms::DrawOp::Clear);
    }
}

} // namespace
