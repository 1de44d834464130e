/*
 * Checks the figures, warnings and balance charts that evaluateStatus derives from a LoadState, a
 * type key and two picture sizes. The fixture gives each of its tests a new state with known
 * limits, helpers place weights and arms in it, and evaluate returns a StatusResult without
 * changing the state. Weights are compared with the limits, while balance compares the centre of
 * gravity with 2 % of the spread between the outermost stations, so arms matter even where nothing
 * is loaded. A few tests call figuresFinite, passengerLine or balanceChart directly.
 */
#include "model/LoadState.h"
#include "model/Status.h"

#include "forms/Colors.h"

#include <gtest/gtest.h>

#include <memory>

using namespace stavell;

namespace {

// The two sizes differ, so a chart laid out with the size of the other one would fail.
constexpr ChartSize kLongitudinal{3000, 900};
constexpr ChartSize kLateral{1500, 600};

class StatusTest : public ::testing::Test {
protected:
    // These limits leave 20000 lb of load up to the zero-fuel weight and 40000 lb of load and fuel
    // up to takeoff.
    void SetUp() override { reset({100000, 0, 80000, 30000, 60000}); }

    // A fresh state with the given limits: takeoff, landing, zero fuel, fuel, basic.
    void reset(const AircraftLimits& limits)
    {
        st = std::make_unique<LoadState>();
        st->limits = limits;
    }

    // A load at one station; the status evaluation reads paxWeight as the windows keep it.
    void load(int station, float weight, float arm, float lateral = 0)
    {
        auto& s = st->stations;
        const auto k = static_cast<std::size_t>(station);
        s.stationWeight[k] = weight;
        s.stationArm[k] = arm;
        s.stationLateral[k] = lateral;
        // The station weight is replaced but this sum grows, so loading the same station twice
        // without a reset would count both weights here.
        st->status.paxWeight += weight;
    }
    // Sets a position without a weight. At an empty station this widens the extent, and with it
    // the balance limit, but leaves the centre of gravity where it is.
    void extent(int station, float arm, float lateral)
    {
        const auto k = static_cast<std::size_t>(station);
        st->stations.stationArm[k] = arm;
        st->stations.stationLateral[k] = lateral;
    }
    StatusResult evaluate(const QString& key = QStringLiteral("B737-300")) const
    {
        return evaluateStatus(*st, key, kLongitudinal, kLateral);
    }

    // Held by pointer so that reset can swap in a zero-filled state, with nothing left from the
    // case before.
    std::unique_ptr<LoadState> st;
};

// Fuel is the smaller of 100000 - 60000 = 40000 and the capacity of 30000, so the total is 60000 +
// 30000 = 90000. The basic weight acts at the datum, which is why an aircraft without load is in
// balance.
TEST_F(StatusTest, EmptyAircraftComparesBasicWeightAloneAndIsBalanced)
{
    st->limits.maxZeroFuelWeight = 60000; // equal to the basic weight: not exceeded
    const StatusResult r = evaluate();

    EXPECT_FALSE(r.warningShown());
    EXPECT_EQ(r.lblpaxColor(), forms::kBlack);
    EXPECT_EQ(r.warningColor(), forms::kBlack);
    EXPECT_EQ(r.lblbow, "Basic Operating weight = 60000 lb.");
    EXPECT_EQ(r.lblpax, "PAX weight =  0 lb.");
    EXPECT_EQ(r.lblmf, "Maximum Allowable Fuel weight =  30000 lb.");
    EXPECT_EQ(r.lbltot, "Total weight = 90000 lb.");
    EXPECT_EQ(r.lblmaxtow, "Max takeoff weight  100000 lb.");
    EXPECT_EQ(r.lblmaxfuel, "Fuel capacity  30000 lb.");
    EXPECT_FLOAT_EQ(r.allowableFuel, 30000);
    EXPECT_EQ(r.cgX, 0.0f);
    EXPECT_EQ(r.cgY, 0.0f);
    // The centre of gravity sits at the datum: the marker is blue at the tick.
    EXPECT_EQ(r.longitudinal.markerColor, forms::kBlue);
    EXPECT_FLOAT_EQ(r.longitudinal.markerX, r.longitudinal.tickX);
    // The evaluation changes nothing in the state.
    EXPECT_EQ(st->status.allowableFuel, 0.0f);
}

// 60000 + 20000 equals the limit of 80000 and passes; one pound more is too much.
TEST_F(StatusTest, ZeroFuelCheckIsStrict)
{
    struct Case {
        float pax;
        bool exceeded;
    };
    for (const Case c : {Case{20000, false}, Case{19999, false}, Case{20001, true}}) {
        SCOPED_TRACE(c.pax);
        // Each case needs a new state, because load adds to paxWeight and would carry the earlier
        // cases along.
        reset({100000, 0, 80000, 30000, 60000});
        load(0, c.pax, 0);
        const StatusResult r = evaluate();
        EXPECT_EQ(r.zeroFuelExceeded, c.exceeded);
        EXPECT_EQ(r.warningShown(), c.exceeded);
        const int red = c.exceeded ? forms::kRed : forms::kBlack;
        EXPECT_EQ(r.lblpaxColor(), red);
        EXPECT_EQ(r.warningColor(), red);
        if (c.exceeded) {
            EXPECT_EQ(r.warningText(), "80000 lb Max. Zero Fuel Weight Exceeded");
        }
    }
}

// Fuel is takeoff less basic less load, capped by the capacity but not held at 0: 100000 - 60000 -
// 45000 gives -5000. The total adds that figure as it is and comes to 100000, not 105000. With
// 1000 aboard the 39000 left is cut to 30000, for a total of 91000.
TEST_F(StatusTest, AllowableFuelHasNoLowerBoundAndIsCappedByCapacity)
{
    struct Case {
        float pax;
        const char* fuel;
        const char* total;
    };
    st->limits.maxZeroFuelWeight = 200000; // keep the zero-fuel check out of the way
    for (const Case c : {Case{45000, "Maximum Allowable Fuel weight =  -5000 lb.", "Total weight = 100000 lb."},
                         Case{1000, "Maximum Allowable Fuel weight =  30000 lb.", "Total weight = 91000 lb."},
                         Case{10000, "Maximum Allowable Fuel weight =  30000 lb.", "Total weight = 100000 lb."}}) {
        SCOPED_TRACE(c.pax);
        // Assigned directly instead of through load, so no reset is needed between the cases and
        // the stations stay empty.
        st->status.paxWeight = c.pax;
        const StatusResult r = evaluate();
        EXPECT_EQ(r.lblmf, c.fuel);
        EXPECT_EQ(r.lbltot, c.total);
        EXPECT_FALSE(r.warningShown()); // neither raises a warning
    }
}

TEST(StatusFigures, EveryFigureShownOrWrittenMustFitASingle)
{
    struct Case {
        const char* what;
        AircraftLimits limits; // takeoff, landing, zero fuel, fuel, basic
        float paxWeight;
        bool finite;
    };
    // In the second case 50 is too small to change the largest single, so the sum stays finite.
    // The third leaves -3e38 - 50 - 1e38, about -4e38, for fuel. In the fourth, basic plus load is
    // already 4e38, even though the fuel left, -1e38, would bring the total back to 3e38. The last
    // fails without any load, as 3e38 less -1e38 is 4e38.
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

// The total is rounded from the exact sum 60000.5 + 2.5 + 7.5 = 60010.5 and not added up from the
// rounded figures, which would give 60012. These halves are exact in a single, so they are real
// ties; rounding to even would show 2 for the load.
TEST_F(StatusTest, WholeNumbersRoundHalvesAwayFromZero)
{
    st->limits.basicOperatingWeight = 60000.5f;
    st->status.paxWeight = 2.5f;
    st->limits.maxTakeoffWeight = 60010.5f; // fuel 7.5
    const StatusResult r = evaluate();
    EXPECT_EQ(r.lblbow, "Basic Operating weight = 60001 lb.");
    EXPECT_EQ(r.lblpax, "PAX weight =  3 lb.");
    EXPECT_EQ(r.lblmf, "Maximum Allowable Fuel weight =  8 lb.");
    EXPECT_EQ(r.lbltot, "Total weight = 60011 lb."); // 60010.5
}

// The evaluation adds 0.01 to the weight, so 1000 lb at 2.00002 ft gives 2000.02 / 1000.01, which
// is 2 ft and still inside, while 2.0003 ft gives about 2.00028 and is out. The addition also
// keeps a state without any weight from dividing by zero.
TEST_F(StatusTest, BalanceLimitIsTwoPercentOfTheExtentInclusive)
{
    // Extent -50 .. 50 ft: the limit is 2 ft either way of the datum.
    struct Case {
        float arm;
        float lateral;
        bool out;
    };
    for (const Case c : {Case{2.00002f, 0, false}, Case{2.0003f, 0, true}, Case{-2.0003f, 0, true},
                         Case{0, 2.00002f, false}, Case{0, -2.0003f, true}}) {
        SCOPED_TRACE(::testing::Message() << c.arm << " " << c.lateral);
        // The basic weight is 0 here, so that it does not pull the centre of gravity towards the
        // datum and the arms of the cases can sit right at the limit.
        reset({100000, 0, 80000, 30000, 0});
        extent(1, 50, 50);
        extent(2, -50, -50);
        load(0, 1000, c.arm, c.lateral); // weight 1000.01 with the basic 0 + 0.01
        const StatusResult r = evaluate();
        EXPECT_EQ(r.outOfBalance, c.out);
        EXPECT_EQ(r.warningShown(), c.out);
        if (c.out) {
            EXPECT_EQ(r.warningText(), "Warning aircraft out of balance");
            EXPECT_EQ(r.warningColor(), forms::kRed);
        }
        // The chart gives the same verdict as the warning.
        const bool markerRed = r.longitudinal.markerColor == forms::kRed || r.lateral.markerColor == forms::kRed;
        EXPECT_EQ(markerRed, c.out);
    }
}

// Both checks fail: the centre of gravity is at -40 * 30000 / 90000, about -13.3 ft, against 2 %
// of 90 ft, which is 1.8 ft. There is one warning text and the balance takes it, so the red load
// line is what still tells of the weight.
TEST_F(StatusTest, BalanceWarningWinsOverZeroFuelTextButPaxStaysRed)
{
    extent(1, 50, 0);
    load(0, 30000, -40); // 90000 > 80000, and far aft
    const StatusResult r = evaluate();
    EXPECT_TRUE(r.warningShown());
    EXPECT_EQ(r.warningText(), "Warning aircraft out of balance");
    EXPECT_EQ(r.lblpaxColor(), forms::kRed);
}

// The same 90000 lb as in the test above, but loaded at the datum, so the zero-fuel text is not
// displaced.
TEST_F(StatusTest, BalancedAircraftKeepsTheZeroFuelWarning)
{
    load(0, 30000, 0);
    EXPECT_EQ(evaluate().warningText(), "80000 lb Max. Zero Fuel Weight Exceeded");
}

// The extent is taken over stations 0 to 400 whatever the counts say, so arms above
// personStationCount still matter. With 100 ft at station 400 it runs from -10 to 100 ft, the
// limit grows to 2.2 ft, and the same centre of gravity at about 1 ft passes.
TEST_F(StatusTest, StaleEntriesAboveTheTypeWidenTheExtents)
{
    st->layout.personStationCount = 2;
    st->limits.basicOperatingWeight = 0;
    extent(1, -10, 0);
    load(0, 1000, 1); // cg about 1 ft against a 2 % limit of 0.2 ft
    EXPECT_TRUE(evaluate().warningShown());

    // An earlier type left an arm at station 400 (the last one looked at) ...
    extent(400, 100, 0);
    EXPECT_FALSE(evaluate().warningShown());
    // ... but not at 401.
    extent(400, 0, 0);
    extent(401, 100, 0);
    EXPECT_TRUE(evaluate().warningShown());
}

// The container line shows occupied cargo stations out of cargo stations less holds, 10 - 3 = 7.
// The choice goes by whole keys in exact letter case: a final F is not enough, as DC-8-71F shows,
// and an empty key gives the passenger line.
TEST_F(StatusTest, PassengerOrContainerLineFollowsTheTypeKey)
{
    auto& lay = st->layout;
    lay.cargoStationCount = 10;
    lay.holdCount = 3;
    lay.maxPassengers = 189;
    st->status.passengerCount = 12;
    st->status.occupiedCargoCount = 4;
    struct Case {
        const char* key;
        const char* line;
    };
    for (const Case c : {Case{"DC-9-30F", "Containers  4 / 7"}, Case{"DC-10-30F", "Containers  4 / 7"},
                         Case{"B757-200F", "Containers  4 / 7"}, Case{"DC-8-71F", "Passengers  12 / 189"},
                         Case{"B737-300", "Passengers  12 / 189"}, Case{"dc-9-30f", "Passengers  12 / 189"},
                         Case{"", "Passengers  12 / 189"}}) {
        SCOPED_TRACE(c.key);
        const QString key = QLatin1String(c.key);
        EXPECT_EQ(passengerLine(*st, key), c.line);
        EXPECT_EQ(evaluate(key).lblpass, c.line);
    }
}

TEST_F(StatusTest, ChartGeometryFollowsThePictureSize)
{
    // Longitudinal extent -10 .. 50, cg forward of the datum; lateral extent -2 .. 2.
    st->limits.basicOperatingWeight = 0;
    extent(1, 50, 2);
    extent(2, -10, -2);
    // At 30 ft the centre of gravity is far outside 2 % of the 60 ft extent, 1.2 ft, which makes
    // the marker red.
    load(0, 1000, 30);
    const StatusResult r = evaluate();

    const float cg = static_cast<float>(30000 / 1000.01);
    EXPECT_FLOAT_EQ(r.cgX, cg);
    EXPECT_EQ(r.maxArm, 50.0f);
    EXPECT_EQ(r.minArm, -10.0f);
    const BalanceChart& c = r.longitudinal;
    const double w = 3000, h = 900, range = 60;
    // About 45.45 units to the foot. The factor 1.1 leaves a margin at both ends, so 50 ft lands
    // near 136 and -10 ft near 2864 in a width of 3000. The added 0.001 keeps the division defined
    // when the extent is 0.
    const double s = w / ((range + 0.001) * 1.1);
    // The middle of the extent, here 20 ft, falls on the middle of the picture, and larger arms
    // lie further left. The datum comes out near 2409 and the centre of gravity near 1045.
    const auto x = [&](double v) { return w / 2 + s * (50 - range / 2 - v); };
    // Axis across the middle, nose (max) on the left.
    EXPECT_NEAR(c.axisLeft, x(50), 0.01);
    EXPECT_NEAR(c.axisRight, x(-10), 0.01);
    EXPECT_NEAR(c.axisY, 450, 0.01);
    // Datum tick from a quarter to three quarters of the height.
    EXPECT_NEAR(c.tickX, x(0), 0.01);
    EXPECT_NEAR(c.tickTop, 225, 0.01);
    EXPECT_NEAR(c.tickBottom, 675, 0.01);
    // Marker: red, radius H / 10, at the centre of gravity.
    EXPECT_NEAR(c.markerX, x(cg), 0.01);
    EXPECT_NEAR(c.markerY, 450, 0.01);
    EXPECT_NEAR(c.markerRadius, h / 10, 0.001);
    EXPECT_EQ(c.markerColor, forms::kRed);

    // Lateral chart in its own picture (1500 x 600), cg on the datum: blue.
    EXPECT_NEAR(r.lateral.markerX, 750, 0.01);
    EXPECT_NEAR(r.lateral.markerY, 300, 0.01);
    EXPECT_NEAR(r.lateral.markerRadius, 60, 0.001);
    EXPECT_EQ(r.lateral.markerColor, forms::kBlue);
}

// An extent of 0 makes the limit 0 as well, and a centre of gravity at exactly 0 still meets it
// because the limit is inclusive.
TEST_F(StatusTest, ZeroExtentShrinksTheAxisToTheCentre)
{
    // No laterals at all: the lateral chart is a point with a blue marker on it.
    load(0, 1000, 0);
    const BalanceChart c = evaluate().lateral;
    for (const float v : {c.axisLeft, c.axisRight, c.tickX, c.markerX})
        EXPECT_NEAR(v, 750, 0.001);
    EXPECT_EQ(c.markerColor, forms::kBlue);
}

// Stations that were not set keep an arm of 0 and count in the extent, so its maximum is 0 and not
// -10. The datum is then the forward end of the axis, which is drawn on the left.
TEST_F(StatusTest, TypeAftOfTheDatumHasTheTickAtTheLeftEnd)
{
    extent(0, -10, 0);
    extent(1, -60, 0);
    const BalanceChart c = evaluate().longitudinal;
    EXPECT_NEAR(c.tickX, c.axisLeft, 0.01);
    EXPECT_LT(c.axisLeft, c.axisRight);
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
        EXPECT_EQ(balanceChart(50, -50, c.cg, 0.02f, kLongitudinal).markerColor, c.color);
        EXPECT_EQ(balanceChart(50, -50, c.cg, 0.02f, kLateral).markerColor, c.color);
    }
}

} // namespace
