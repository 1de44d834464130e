/*
 * Checks the three automatic loads behind the window's menu handlers, with random numbers and
 * clock replaced so that the weights can be worked out by hand. A load shares out the 162566 lb
 * between the empty weight of 237594 and the zero-fuel limit of 400160, in proportion to the
 * stations' own limits. It is scaled by a base share plus a third of a random number. The clock's
 * second acts as the generator's argument, so it decides whether a station gets a new number or
 * the last one again.
 */
#include "FreighterWindowFixture.h"

#include <cmath>
#include <limits>

namespace stavell::freighter::testing {
namespace {

enum class Load { Light, Medium, Heavy };

void run(FreighterWindow& w, Load load)
{
    switch (load) {
    case Load::Light: w.mnulight_Click(); break;
    case Load::Medium: w.mnumed_Click(); break;
    case Load::Heavy: w.mnuheav_Click(); break;
    }
}

// The largest number the generator can give.
const float kHighest = std::nextafter(1.0f, 0.0f);

// With the same r at every station the total is 162566 * (base + r / 3), the base being 0.05,
// 0.3833 or 0.66666. Light at r = 0 gives 162566 * 0.05 = 8128.3.
TEST_F(FreighterWindowTest, AutoLoadTotalsSpanTheirRanges)
{
    const struct {
        Load load;
        float r;
        double total;
    } cases[] = {
        {Load::Light, 0, 8128.3},      {Load::Light, kHighest, 62317},
        {Load::Medium, 0, 62311.5},    {Load::Medium, kHighest, 116500.2},
        {Load::Heavy, 0, 108376.2},    {Load::Heavy, kHighest, 162564.9},
        {Load::Medium, 0.5f, 162566 * (0.3833 + 0.5 / 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        const float r = c.r;
        forms::setRndSource([r] { return r; });
        // Must not be zero, or the last number would be repeated instead of the source being
        // asked.
        forms::setSecondsSource([] { return 7; });
        run(*window, c.load);
        EXPECT_NEAR(typeWeightSum(), c.total, 0.1);
        EXPECT_EQ(paxWeight(), typeWeightSum());
        for (int i = 38; i < 43; ++i)
            EXPECT_EQ(weight(i), 0.0f) << i;
        for (int i = 0; i < 43; ++i)
            EXPECT_TRUE(warningOf(i).isEmpty()) << i;
    }
}

TEST_F(FreighterWindowTest, AutoLoadDrawsOncePerStationReadingTheClockEachTime)
{
    int draws = 0;
    int clockReads = 0;
    forms::setRndSource([&draws] { return 0.25f + 0.01f * static_cast<float>(draws++); });
    forms::setSecondsSource([&clockReads] { return ++clockReads; });
    window->mnulight_Click();
    EXPECT_EQ(draws, 43);
    EXPECT_EQ(clockReads, 43);
    // Station 23 (no exchange on the lower deck) got the 24th draw.
    const double f = 162566.0 / 329450.0;
    // The 24th draw is 0.48, so the factor is 0.05 + 0.48 / 3 = 0.21 and the load about 5102 *
    // 0.21 = 1071.5 lb.
    EXPECT_NEAR(weight(23), f * 10340 * (0.05 + (0.25 + 0.01 * 23) / 3), 0.01);
}

TEST_F(FreighterWindowTest, AtSecondZeroEveryStationRepeatsTheLastNumber)
{
    forms::resetRnd();
    // Reads the last number without moving on, so the load below has to use this same one.
    const float last = forms::rnd(0);
    forms::setSecondsSource([] { return 0; });
    window->mnuheav_Click();
    const double share = (162566.0 / 329450.0) * (0.66666 + last / 3.0);
    for (int i = 0; i < 38; ++i)
        EXPECT_NEAR(weight(i) / state().stations.stationMaxWeight[static_cast<std::size_t>(i)], share, 1e-6) << i;
}

TEST_F(FreighterWindowTest, CentrePositionsEndHeaviest)
{
    forms::resetRnd();
    int clock = 0;
    // The wrap at 60 puts zero seconds among the reads, so repeated numbers are covered along with
    // fresh ones.
    forms::setSecondsSource([&clock] { return clock++ % 60; });
    for (int round = 0; round < 20; ++round) {
        run(*window, static_cast<Load>(round % 3));
        for (int j = 10; j <= 15; ++j) {
            for (int i = 0; i <= 22; ++i) {
                if (i < 10 || i > 15) {
                    EXPECT_GE(weight(j), weight(i)) << round << " " << j << " " << i;
                }
            }
        }
        EXPECT_EQ(paxWeight(), typeWeightSum());
    }
}

TEST_F(FreighterWindowTest, AutoLoadClearsEarlierMarksAndOnlyLightClearsEverything)
{
    forms::setSecondsSource([] { return 30; });
    weight(0) = 9000;
    weight(100) = 55;
    window->cargocheck(0);
    ASSERT_EQ(warningOf(0), QStringLiteral("Container Overload"));
    window->mnumed_Click();
    EXPECT_TRUE(warningOf(0).isEmpty());
    EXPECT_TRUE(window->lastWarning.isEmpty());
    // Station 100 lies beyond this type's 43, so its weight tells a full clear from a load that
    // only rewrites the type's own stations.
    EXPECT_EQ(weight(100), 55.0f);
    window->mnulight_Click();
    EXPECT_EQ(weight(100), 0.0f);
}

TEST_F(FreighterWindowTest, AutoLoadWithNothingToCarryLoadsNothing)
{
    forms::setSecondsSource([] { return 9; });
    // A load file whose zero-fuel weight is below the empty aircraft.
    state().limits.maxZeroFuelWeight = 200000;
    // 200000 - 237594 is negative, which has to end as zero loads and not as negative ones.
    window->mnuheav_Click();
    EXPECT_EQ(typeWeightSum(), 0.0f);
    EXPECT_EQ(paxWeight(), 0.0f);

    // No limits among the stations walked: no division by zero.
    state().limits.maxZeroFuelWeight = 400160;
    state().stations.stationMaxWeight.fill(0);
    window->mnumed_Click();
    // A 0 / 0 would leave NaN here, which fails the comparison with zero.
    for (int i = 0; i < 43; ++i)
        EXPECT_EQ(weight(i), 0.0f) << i;
    EXPECT_EQ(paxWeight(), 0.0f);
}

} // namespace
} // namespace stavell::freighter::testing
