#include "Crj200Test.h"

#include <QLabel>

#include <cmath>

using namespace crjtest;
using stavell::state;

namespace {

int loadedSeats()
{
    int n = 0;
    for (int k = 2; k <= 51; ++k)
        n += state().stations.stationWeight[static_cast<std::size_t>(k)] > 0;
    return n;
}

float typeSum()
{
    float sum = 0;
    for (int i = 0; i <= kHold; ++i)
        sum += state().stations.stationWeight[static_cast<std::size_t>(i)];
    return sum;
}

float passenger(float draw) { return draw * 188.0f + 54.0f; }

void autoLoad(const std::string& handler, stavell::regional::CRJ200& w)
{
    if (handler == "light")
        w.mnulight_Click();
    else if (handler == "medium")
        w.mnumed_Click();
    else
        w.mnuheav_Click();
}

} // namespace

TEST_F(Crj200Test, LoadThatWouldCarryAFigurePastASingleLeavesTheStationsAsTheyWere)
{
    for (const char* handler : {"light", "medium", "heavy"}) {
        SCOPED_TRACE(handler);
        crj();
        // An edited load file: 3e38 on the co-pilot, -3e38 on the first seat, a take-off
        // weight of -1e38. Every automatic load takes the seat's weight off and would
        // leave -4e38 of fuel.
        state().limits.maxTakeoffWeight = -1e38f;
        state().stations.stationWeight.fill(0);
        weight(1) = 3e38f;
        weight(2) = -3e38f;
        state().status.paxWeight = 0;
        const auto before = state().stations.stationWeight;
        autoLoad(handler, crj());
        EXPECT_EQ(state().stations.stationWeight, before);
        EXPECT_EQ(paxWeight(), 0.0f);
        EXPECT_EQ(crj().lblmf->text().toStdString(),
                  "Maximum Allowable Fuel weight =  -99999996802856924650656260769173209088 lb.");
    }
}

TEST_F(Crj200Test, LightLoadWorkedExample)
{
    crj();
    weight(0) = 180; // the pilot stays aboard
    weight(20) = 99; // an old passenger leaves
    const float w[] = {0.25f, 0.75f, 0.1f, 0.9f, 0.5f, 0.0f};
    // Seats 1A, 1D, 13B, then 1A again (taken, drawn again: 2B), 7A, 12D.
    scriptRnd({0.3f, 0.5f,                                  // n = 6, then the cargo
               w[0], seatDraw(0), w[1], seatDraw(3), w[2], seatDraw(49),
               w[3], seatDraw(0), seatDraw(5), w[4], seatDraw(24), w[5], seatDraw(47)});
    std::vector<int> asked;
    forms::setSecondsSource([&asked] {
        asked.push_back(7);
        return 7;
    });
    crj().mnulight_Click();

    EXPECT_EQ(weight(kHold), 138); // 6 * 13 + floor(6 * 10)
    const int seats[] = {2, 5, 51, 7, 26, 49};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(weight(seats[k]), passenger(w[k])) << seats[k];
    EXPECT_EQ(loadedSeats(), 6);
    EXPECT_EQ(weight(20), 0);
    EXPECT_EQ(weight(0), 180);
    EXPECT_EQ(paxWeight(), typeSum());
    EXPECT_EQ(state().status.passengerCount, 6);
    // The clock is read for n, the cargo and each passenger.
    EXPECT_EQ(asked.size(), 8u);
    // The plan shows the new load: 6 passengers, the pilot and the hold as dots.
    EXPECT_EQ(count(*crj().Picture2, forms::DrawOp::Circle), 8);
}

TEST_F(Crj200Test, MediumLoadAddsTenAndDrawsItsCargoWithoutTheClock)
{
    crj();
    scriptRnd({0.3f, 0.5f}); // n = 16; the cargo draw comes after n, before the passengers
    int reads = 0;
    forms::setSecondsSource([&reads] {
        ++reads;
        return 7;
    });
    crj().mnumed_Click();
    EXPECT_EQ(loadedSeats(), 16);
    EXPECT_EQ(weight(kHold), 16 * 14 + 160);
    EXPECT_EQ(reads, 1 + 16);
    EXPECT_EQ(paxWeight(), typeSum());
}

TEST_F(Crj200Test, HeavyLoadFillsEverySeatThenTakesPassengersOff)
{
    crj();
    weight(1) = 175;
    std::deque<float> script = {0.5f}; // n = 50 - floor(25 / 3) = 42
    for (int k = 1; k < 50; ++k)
        script.push_back(static_cast<float>(k) / 100.0f); // seat k gets k / 100
    // Take off 8: seats 0..6 and, after a draw on an already empty seat, seat 10.
    for (int k = 0; k < 7; ++k)
        script.push_back(seatDraw(k));
    script.push_back(seatDraw(3));
    script.push_back(seatDraw(10));
    script.push_back(0.25f); // cargo
    scriptRnd(script);
    crj().mnuheav_Click();

    EXPECT_EQ(loadedSeats(), 42);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(weight(2 + k), 0) << k;
    EXPECT_EQ(weight(12), 0);
    EXPECT_EQ(weight(9), passenger(0.07f));
    EXPECT_EQ(weight(51), passenger(0.49f));
    EXPECT_EQ(weight(kHold), 42 * 15 + 210);
    EXPECT_EQ(weight(1), 175);
    EXPECT_EQ(paxWeight(), typeSum());
    EXPECT_EQ(state().status.passengerCount, 42);
}

TEST_F(Crj200Test, HeavyLoadAtSecondZeroRepeatsTheFirstDraw)
{
    crj();
    seconds = 0;
    scriptRnd({});
    const float r = forms::rnd(0); // what the generator returned last
    crj().mnuheav_Click();
    EXPECT_EQ(loadedSeats(), 50 - static_cast<int>(std::floor(50 * r / 3)));
    for (int k = 2; k <= 51; ++k) {
        if (weight(k) > 0) {
            EXPECT_EQ(weight(k), passenger(r)) << k;
        }
    }
}

TEST_F(Crj200Test, ExtremesOfThePassengerCount)
{
    struct Case {
        const char* handler;
        float r;
        int n;
    };
    const Case cases[] = {
        {"light", 0.0f, 1},   {"light", 0.059f, 1},   {"light", 0.99999994f, 17},
        {"medium", 0.0f, 11}, {"medium", 0.059f, 11}, {"medium", 0.99999994f, 27},
        {"heavy", 0.0f, 50},  {"heavy", 0.059f, 50},  {"heavy", 0.99999994f, 34},
    };
    crj();
    for (const Case& c : cases) {
        scriptRnd({c.r});
        const std::string h = c.handler;
        autoLoad(h, crj());
        EXPECT_EQ(loadedSeats(), c.n) << h << " " << c.r;
        EXPECT_EQ(state().status.passengerCount, static_cast<float>(c.n)) << h << " " << c.r;
        EXPECT_GE(weight(kHold), static_cast<float>(c.n * 13)) << h << " " << c.r;
        for (int k = 2; k <= 51; ++k) {
            if (weight(k) > 0) {
                EXPECT_GE(weight(k), 54) << h;
            }
        }
    }
}

TEST_F(Crj200Test, SeatPicksStayOnRealSeatsWhateverTheClassCounts)
{
    // Edited load files used to send picks onto the hold and beyond, or into a pick
    // loop with no free seat left.
    struct Case {
        float seats1, seats2, seats3;
        const char* handler;
        int most; // passengers that can be placed
    };
    const Case cases[] = {
        {0, 80, 0, "medium", 27},   // more class seats than seats
        {0, 3, 0, "medium", 3},     // fewer class seats than passengers
        {0, 0, 0, "light", 17},     // no class seats
        {0, -20, 0, "light", 17},
        {1e30f, 1e30f, 1e30f, "medium", 27},
        {0, 200, 0, "heavy", 0},    // more to take off than aboard
        {0, 0.5f, 0, "medium", 1},
    };
    crj();
    for (const Case& c : cases) {
        state().layout.classSeats1 = c.seats1;
        state().layout.classSeats2 = c.seats2;
        state().layout.classSeats3 = c.seats3;
        scriptRnd({0.99999994f});
        const std::string h = c.handler;
        autoLoad(h, crj());
        EXPECT_EQ(loadedSeats(), c.most) << h << " " << c.seats2;
        EXPECT_EQ(weight(0) + weight(1), 0) << h << " " << c.seats2;
        EXPECT_EQ(paxWeight(), typeSum()) << h << " " << c.seats2;
    }
}

TEST_F(Crj200Test, HeavyLoadOnAShorterCabinPicksOnlyItsSeats)
{
    crj();
    state().layout.personStationCount = 30; // 28 passenger seats, the hold at 30
    scriptRnd({0.0f});                      // n = 50: 50 - 50 = 0 to take off
    crj().mnuheav_Click();
    for (int k = 2; k < 30; ++k)
        EXPECT_GT(weight(k), 0) << k;
    state().layout.classSeats2 = 50;
    scriptRnd({0.99999994f}); // n = 50 - 9 = 41: take off 9 of the 28
    crj().mnuheav_Click();
    int loaded = 0;
    for (int k = 2; k < 30; ++k)
        loaded += weight(k) > 0;
    EXPECT_EQ(loaded, 28 - 9);
}

TEST_F(Crj200Test, DrawsAreFlooredFromTheTrueProducts)
{
    // Generator numbers whose products a single rounds across a whole number.
    const float countDraw = 11072962.0f / 16777216; // 50 r / 3 just below 11
    const float cargoDraw = 2181038.0f / 16777216;  // 5 * 20 r just below 13
    const float seatDraw = 4362076.0f / 16777216;   // 50 r just below 13
    crj();

    scriptRnd({countDraw});
    crj().mnulight_Click();
    EXPECT_EQ(loadedSeats(), 11);

    scriptRnd({0.25f, cargoDraw}); // n = 5
    crj().mnulight_Click();
    EXPECT_EQ(weight(kHold), 5 * 13 + 12);

    scriptRnd({0.0f, 0.5f, 0.5f, seatDraw}); // one passenger, on seat 2 + 12
    crj().mnulight_Click();
    EXPECT_GT(weight(14), 0);
    EXPECT_EQ(loadedSeats(), 1);
}
