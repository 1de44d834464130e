#include "JetWindowTestFixture.h"

#include <QAction>
#include <QLabel>

#include <cstdint>
#include <deque>

namespace jettest {
namespace {

using stavell::state;

constexpr float kAlmostOne = 0.99999994f; // the largest draw below 1

class AutoLoadTest : public JetWindowTest {
protected:
    void SetUp() override
    {
        JetWindowTest::SetUp();
        useKey(QStringLiteral("Not-A-Jet")); // no plan: the loads alone
    }

    // Seats, then crew, then cargo with these limits, the last `holds` of them holds.
    void jet(int seats, int crew, const std::vector<float>& cargoLimits, int holds, float bow, float mzfw)
    {
        auto& l = state().layout;
        l.personStationCount = static_cast<float>(seats + crew);
        l.crewStationCount = static_cast<float>(crew);
        l.cargoStationCount = static_cast<float>(cargoLimits.size());
        l.holdCount = static_cast<float>(holds);
        state().limits.basicOperatingWeight = bow;
        state().limits.maxZeroFuelWeight = mzfw;
        for (std::size_t k = 0; k < cargoLimits.size(); ++k)
            state().stations.stationMaxWeight[static_cast<std::size_t>(seats + crew) + k] = cargoLimits[k];
        seats_ = seats;
        persons_ = seats + crew;
        end_ = persons_ + static_cast<int>(cargoLimits.size());
    }
    void b737300() { jet(128, 6, {2002, 5168}, 2, 69953.4f, 102953.4f); }
    void dc9() // crew only, ten containers, two holds
    {
        jet(0, 3, {2200, 4800, 4800, 4800, 4800, 4800, 4800, 4800, 4800, 2100, 7300, 4300}, 2, 56430, 87000);
    }

    // These numbers first, then an even spread of our own.
    void script(std::vector<float> first)
    {
        numbers_.assign(first.begin(), first.end());
        forms::setRndSource([this] {
            if (!numbers_.empty()) {
                const float v = numbers_.front();
                numbers_.pop_front();
                return v;
            }
            state_ = state_ * 1103515245u + 12345u;
            return static_cast<float>((state_ >> 8) & 0xFFFFFFu) / 16777216.0f;
        });
    }

    int loadedSeats() const
    {
        int n = 0;
        for (int i = 0; i < seats_; ++i)
            n += weight(i) > 0;
        return n;
    }
    float sum() const
    {
        float s = 0;
        for (int i = 0; i < end_; ++i)
            s += weight(i);
        return s;
    }
    void expectPassengerWeightsInRange() const
    {
        for (int i = 0; i < seats_; ++i)
            if (weight(i) != 0) {
                EXPECT_GE(weight(i), 54) << "seat " << i;
                EXPECT_LT(weight(i), 242) << "seat " << i;
            }
    }

    int seats_ = 0;
    int persons_ = 0;
    int end_ = 0;

private:
    std::deque<float> numbers_;
    std::uint32_t state_ = 12345;
};

TEST_F(AutoLoadTest, LightLoadSeatsUpToAThirdAndNeverTheLastSeat)
{
    const struct {
        float r;
        int passengers;
    } cases[] = {{0, 0}, {0.5f, 21}, {kAlmostOne, 42}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        b737300();
        for (int i = 0; i < end_; ++i)
            setWeight(i, 77);
        setWeight(128, 190);
        script({c.r});
        window().mnulight->trigger();
        EXPECT_EQ(loadedSeats(), c.passengers);
        EXPECT_EQ(weight(127), 0);
        expectPassengerWeightsInRange();
        EXPECT_EQ(weight(128), 190); // crew keep their loads
        EXPECT_EQ(weight(129), 77);
        EXPECT_GE(weight(134), 2002 * 0.05f);
        EXPECT_LT(weight(134), 2002 * 0.33f);
        EXPECT_EQ(state().status.paxWeight, sum());
    }
}

TEST_F(AutoLoadTest, LightLoadTakesItsDrawsInOrder)
{
    b737300();
    script({0.5f, 0.25f, 0.75f, 0.375f, 0.625f});
    window().mnulight->trigger();
    // The first passenger draws rnd(0): the count's draw again, for weight and seat.
    EXPECT_EQ(weight(63), 0.5f * 188 + 54);
    EXPECT_EQ(weight(95), 0.25f * 188 + 54);
    EXPECT_EQ(weight(79), 0.375f * 188 + 54);
    EXPECT_EQ(loadedSeats(), 21);
}

TEST_F(AutoLoadTest, SeatPickAtSecondZeroRepeatsItsDrawUntilTheClockMoves)
{
    b737300();
    // Clock reads: the count, passenger 0's weight and seat, passenger 1's weight,
    // then two seat tries at second 0, then on.
    std::deque<int> seconds = {7, 7, 7, 7, 0, 0};
    int reads = 0;
    forms::setSecondsSource([&] {
        ++reads;
        if (seconds.empty())
            return 9;
        const int s = seconds.front();
        seconds.pop_front();
        return s;
    });
    script({0.5f, 0.5f, 0.75f});
    window().mnulight->trigger();
    // Passenger 1 drew seat 63 again twice (taken), then seat 95 once the second moved.
    EXPECT_EQ(weight(63), 148);
    EXPECT_EQ(weight(95), 148);
    EXPECT_TRUE(seconds.empty());
    EXPECT_GT(reads, 7);
}

TEST_F(AutoLoadTest, ClockStandingAtSecondZeroStillEndsEveryLoad)
{
    // The count's draw reads second 7, every later read second 0: each seat pick repeats
    // the last number, which the clock would otherwise never let go of.
    const struct {
        const char* load;
        int loaded;
    } cases[] = {{"mnulight", 38}, {"mnumed", 128 - 82}, {"mnuheav", 128 - 39}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load);
        b737300();
        int reads = 0;
        forms::setSecondsSource([&reads] { return reads++ == 0 ? 7 : 0; });
        script({0.9f});
        window().findChild<QAction*>(QLatin1String(c.load))->trigger();
        EXPECT_EQ(loadedSeats(), c.loaded);
        expectPassengerWeightsInRange();
        EXPECT_EQ(state().status.paxWeight, sum());
    }
}

TEST_F(AutoLoadTest, MediumAndHeavyFillEverySeatThenEmptySome)
{
    const struct {
        const char* load;
        float r;
        int emptied;
    } cases[] = {
        {"medium", 0, 43},
        {"medium", kAlmostOne, 86},
        {"heavy", 0, 1},
        {"heavy", kAlmostOne, 43},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.load << " " << c.r);
        b737300();
        setWeight(130, 150);
        script({c.r});
        (QLatin1String(c.load) == QLatin1String("medium") ? window().mnumed : window().mnuheav)->trigger();
        EXPECT_EQ(128 - loadedSeats(), c.emptied);
        expectPassengerWeightsInRange();
        EXPECT_EQ(weight(130), 150);
        EXPECT_EQ(state().status.paxWeight, sum());
    }
}

TEST_F(AutoLoadTest, SmallestCabinsEndWithEverySeatEmptied)
{
    for (int seats : {1, 2}) {
        SCOPED_TRACE(seats);
        jet(seats, 2, {1000}, 1, 1000, 5000);
        script({kAlmostOne});
        window().mnumed->trigger();
        EXPECT_EQ(loadedSeats(), 0);
        script({kAlmostOne});
        window().mnulight->trigger();
        EXPECT_EQ(loadedSeats(), 0);
    }
}

TEST_F(AutoLoadTest, HeavyLoadGivesEveryCargoStationHalfToSeventyPercent)
{
    jet(0, 2, {2002, 5168}, 2, 60000, 100000);
    script({0.4f, 0, kAlmostOne});
    window().mnuheav->trigger();
    EXPECT_FLOAT_EQ(weight(2), 1001);
    EXPECT_NEAR(weight(3), 5168 * 0.7, 0.01);

    // With passengers too, on the real generator.
    b737300();
    forms::setRndSource({});
    for (int k = 0; k < 5; ++k) {
        window().mnuheav->trigger();
        EXPECT_GE(weight(134), 1001);
        EXPECT_LT(weight(134), 1401.4f);
        EXPECT_GE(weight(135), 2584);
        EXPECT_LT(weight(135), 3617.6f);
    }
}

TEST_F(AutoLoadTest, FreighterLightLoadSharesTheZeroFuelBudget)
{
    dc9();
    setWeight(0, 190); // a loaded pilot stays and takes from the budget
    script({0.3f, 0, 0.5f, 0, 0.5f});
    window().mnulight->trigger();
    EXPECT_EQ(weight(0), 190);
    // The first two cargo stations take the limit rule: 5 % to 33 % of their limit.
    EXPECT_FLOAT_EQ(weight(3), 2200 * 0.05f);
    EXPECT_FLOAT_EQ(weight(4), 4800 * (0.05f + 0.5f * 0.28f));
    // The others share what the zero-fuel weight leaves: (87000 - 56430 - 190) / 54300.
    const double ratio = 30380.0 / 54300.0;
    EXPECT_NEAR(weight(5), ratio * 4800 * 0.05, 0.01);
    EXPECT_NEAR(weight(6), ratio * 4800 * (0.05 + 0.5 * 0.28), 0.01);
    for (int i = 7; i < 15; ++i) {
        const double m = state().stations.stationMaxWeight[i];
        EXPECT_GE(weight(i), ratio * m * 0.05 - 0.01) << "station " << i;
        EXPECT_LT(weight(i), ratio * m * 0.33) << "station " << i;
    }
    EXPECT_EQ(state().status.paxWeight, sum());

    setWeight(0, 0);
    for (auto* load : {window().mnulight, window().mnumed, window().mnuheav}) {
        setWeight(1, 200);
        load->trigger();
        EXPECT_EQ(weight(1), 200);
        EXPECT_EQ(state().status.passengerCount, 0);
    }
}

TEST_F(AutoLoadTest, UsedUpBudgetLoadsNoNegativeCargo)
{
    dc9();
    state().limits.maxZeroFuelWeight = 56000; // below the empty aircraft
    script({0.3f});
    window().mnumed->trigger();
    EXPECT_GE(weight(3), 2200 * 0.33f); // the limit rule still applies
    for (int i = 5; i < 15; ++i)
        EXPECT_EQ(weight(i), 0) << "station " << i;

    // No limits at all: nothing to share, and nothing undefined.
    dc9();
    for (int i = 3; i < 15; ++i)
        state().stations.stationMaxWeight[i] = 0;
    window().mnulight->trigger();
    for (int i = 3; i < 15; ++i)
        EXPECT_EQ(weight(i), 0) << "station " << i;
    EXPECT_EQ(state().status.paxWeight, 0);
}

TEST_F(AutoLoadTest, LoadWhoseTotalNoSingleHoldsLeavesTheStationsAsTheyWere)
{
    // Limits edited far beyond any aircraft: the zero-fuel budget shares out cargo whose
    // total takes the fuel left past the lowest single.
    dc9();
    state().limits.maxZeroFuelWeight = 3e38f;
    state().limits.maxTakeoffWeight = -3e38f;
    setWeight(3, 500);
    state().status.paxWeight = 500;
    const auto before = state().stations.stationWeight;
    for (auto* load : {window().mnulight, window().mnumed}) {
        SCOPED_TRACE(load->objectName().toStdString());
        load->trigger();
        EXPECT_EQ(state().stations.stationWeight, before);
        EXPECT_EQ(state().status.paxWeight, 500);
        EXPECT_EQ(window().lbltot->text(), QStringLiteral("Total weight = -300000000549775575777803994281145270272 lb."));
    }
}

} // namespace
} // namespace jettest
