#include "model/AutoLoad.h"
#include "model/LoadState.h"

#include "forms/Random.h"

#include "support/SharedState.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

using namespace stavell;

namespace {

// The automatic loads without any window: scripted draws at a fixed clock second.
// The windows' own tests follow the same loads through their plans.
class AutoLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        st = std::make_unique<LoadState>();
        forms::setSecondsSource([] { return 30; });
    }

    // The generator returns these in turn, then a fixed sequence of its own, so
    // redrawn seats are found.
    void script(std::deque<float> draws)
    {
        forms::setRndSource([queue = std::move(draws), state = 12345u]() mutable {
            if (!queue.empty()) {
                const float v = queue.front();
                queue.pop_front();
                return v;
            }
            state = (state * 1103515245u + 12345u) & 0xFFFFFFu;
            return static_cast<float>(state) / 16777216.0f;
        });
    }
    float& weight(int i) { return st->stations.stationWeight[static_cast<std::size_t>(i)]; }

    const testsupport::SharedState shared;
    std::unique_ptr<LoadState> st;
};

TEST_F(AutoLoadTest, LabelLoadSeatsOnFreeSeatsOnlyAndLoadsCargoAndAvionics)
{
    // Avionics 0, seats 1 .. 4, cargo 5; two passengers.
    const LabelLoadStations at{1, 4, 5, 0};
    const LoadRule rule{.count = {1, 1, 2, Draw::Next}, .seat = {1, 4}, .cargo = {10, 20, Draw::Next}};
    weight(3) = 80; // a passenger left from before goes
    weight(9) = 7;  // not the window's to touch
    // n = 1 + floor(2 * 0.6) = 2; cargo 10 * 2 + floor(2 * 20 * 0.5) = 40; first
    // passenger 54 + 188 * 0.25 on seat 1 + floor(4 * 0.1) = 1; the second draws seat 1
    // again (taken), then seat 1 + floor(4 * 0.75) = 4.
    script({0.6f, 0.5f, 0.25f, 0.1f, 0.5f, 0.1f, 0.75f});
    labelAutoLoad(st->stations, at, rule);

    EXPECT_EQ(weight(0), 100.0f);
    EXPECT_EQ(weight(1), 101.0f);
    EXPECT_EQ(weight(2), 0.0f);
    EXPECT_EQ(weight(3), 0.0f);
    EXPECT_EQ(weight(4), 148.0f);
    EXPECT_EQ(weight(5), 40.0f);
    EXPECT_EQ(weight(9), 7.0f);
}

TEST_F(AutoLoadTest, LabelHeavyLoadFillsEverySeatThenTakesOffUntilNRemain)
{
    const LabelLoadStations at{0, 3, 4, -1};
    const LoadRule heavy{.count = {4, -1, 2, Draw::Next}, .seat = {0, 0}, .cargo = {15, 20, Draw::Next}};
    // n = 4 - floor(2 * 0.5) = 3; every passenger 54 + 188 * 0.5 (seat 0 draws with
    // the argument 0 * 30, which repeats the last number); seat 3 is emptied by the
    // rule, then 4 - 3 = 1 drawn seat (0 + floor(4 * 0.3) = 1); cargo
    // 15 * 3 + floor(3 * 20 * 0.5).
    const std::vector<HeavyRemoval> removals = {{3, {3}, 4, {0, 4}}, {9, {}, 9, {0, 4}}};
    script({0.5f, 0.5f, 0.5f, 0.5f, 0.3f, 0.5f});
    labelHeavyLoad(st->stations, at, heavy, removals);

    EXPECT_EQ(weight(0), 148.0f);
    EXPECT_EQ(weight(1), 0.0f);
    EXPECT_EQ(weight(2), 148.0f);
    EXPECT_EQ(weight(3), 0.0f);
    EXPECT_EQ(weight(4), 15.0f * 3 + 30);
}

TEST_F(AutoLoadTest, CrjLoadEndsWhenTheSeatsTheDrawsReachAreFull)
{
    // Two crew, three seats, a hold; a load file's class counts claim 40 seats.
    st->layout.personStationCount = 5;
    st->layout.cargoStationCount = 1;
    st->layout.crewStationCount = 2;
    st->layout.classSeats2 = 40;
    weight(0) = 170; // crew stay
    const CrjStations c = crjStations(st->layout);
    EXPECT_EQ(c.firstSeat, 2);
    EXPECT_EQ(c.personEnd, 5);
    EXPECT_EQ(c.holdStation, 5);

    // Medium: 10 extra passengers for three seats.
    script({});
    crjLightOrMediumLoad(*st, 10, 14, false);
    for (int k = 2; k < 5; ++k)
        EXPECT_GT(weight(k), 0.0f) << k;
    EXPECT_EQ(weight(0), 170.0f);
    float sum = 0;
    for (int i = 0; i < 6; ++i)
        sum += weight(i);
    EXPECT_EQ(st->status.paxWeight, sum);
}

TEST_F(AutoLoadTest, JetCargoTakesItsLimitRuleAndAnExhaustedBudgetLoadsNoHold)
{
    // Two seats, one crew, a container (limit 1000) and a hold (limit 2000).
    st->layout.personStationCount = 3;
    st->layout.crewStationCount = 1;
    st->layout.cargoStationCount = 2;
    st->layout.holdCount = 1;
    st->stations.stationMaxWeight[3] = 1000;
    st->stations.stationMaxWeight[4] = 2000;
    st->limits.basicOperatingWeight = 50000;
    st->limits.maxZeroFuelWeight = 50000; // nothing left for the budget
    weight(2) = 170;
    const JetStations r = jetStations(st->layout);
    EXPECT_EQ(r.passengers, 2);
    EXPECT_EQ(r.firstHold, 4);

    const JetLoadRule medium{[](float x, float seats) { return (1 + x) * seats / 3; }, false, 0.33, 0.33, false};
    script({});
    jetAutoLoad(*st, medium);
    EXPECT_GE(weight(3), 330.0f); // x * 1000 * 0.33 + 1000 * 0.33
    EXPECT_LT(weight(3), 660.0f);
    EXPECT_EQ(weight(4), 0.0f);
    EXPECT_EQ(weight(2), 170.0f); // crew stay
    EXPECT_EQ(st->status.paxWeight, weight(0) + weight(1) + weight(2) + weight(3) + weight(4));
}

TEST_F(AutoLoadTest, FreighterCentrePositionsEndHeaviest)
{
    // Five positions on the main deck, the middle one the centre.
    st->layout.stationCount = 5;
    for (std::size_t k = 0; k < 5; ++k)
        st->stations.stationMaxWeight[k] = 1000;
    st->limits.basicOperatingWeight = 1000;
    st->limits.maxZeroFuelWeight = 6000; // f = 1
    weight(7) = 55;                      // cleared by a light load
    script({0.9f, 0.1f, 0.0f, 0.6f, 0.3f});
    freighterAutoLoad(*st, 0.05, true, {2, 2, 4});

    EXPECT_FLOAT_EQ(weight(2), 50 + 0.9f * 1000 / 3);
    for (int i : {0, 1, 3, 4})
        EXPECT_LE(weight(i), weight(2)) << i;
    EXPECT_EQ(weight(7), 0.0f);
    EXPECT_EQ(st->status.paxWeight, weight(0) + weight(1) + weight(2) + weight(3) + weight(4));

    // No weight to carry without fuel: nothing is loaded.
    st->limits.maxZeroFuelWeight = 500;
    freighterAutoLoad(*st, 0.66666, false, {2, 2, 4});
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(weight(i), 0.0f) << i;
}

} // namespace
