/*
 * Runs the light, medium and heavy load handlers of a label window on scripted random numbers and
 * checks what ends up on the stations. Draws must be scripted in the order the load uses them:
 * count, cargo, then weight and seat per passenger for a light load; count, a weight per seat,
 * seats to empty and cargo for a heavy one. A weight is 54 + 188 * draw. At clock second 0 some
 * draws repeat the previous number and take nothing from the script.
 */
#include "LabelTestFixture.h"

#include "regional/Beech.h"
#include "regional/DHC8.h"
#include "regional/Emb120.h"

#include "forms/Numbers.h"
#include "forms/Shape.h"

#include <QLabel>

#include <set>

namespace stavell::regional::test {
namespace {

using LabelAutoLoad = LabelFixture;

// Top of a draw's range. In single precision 11 + 10 * 0.99999994f already rounds up to 21, so a
// case that expects 20 fails if the sum is rounded before its fraction is dropped.
constexpr float kAlmostOne = 0.99999994f; // the largest number below 1

enum Strength { Light, Medium, Heavy };

void run(LabelWindow& w, Strength s)
{
    if (s == Light)
        w.mnulight_Click();
    else if (s == Medium)
        w.mnumed_Click();
    else
        w.mnuheav_Click();
}

// Empty means exactly 0, so a seat with a negative weight counts as taken. Stations outside
// firstPassenger..lastPassenger, such as crew and cargo, are left out.
std::set<int> emptySeats(const LabelWindow& w)
{
    std::set<int> empty;
    for (int i = w.type().firstPassenger; i <= w.type().lastPassenger; ++i)
        if (state().stations.stationWeight[static_cast<std::size_t>(i)] == 0)
            empty.insert(i);
    return empty;
}

int loadedSeatCount(const LabelWindow& w)
{
    const int seats = w.type().lastPassenger - w.type().firstPassenger + 1;
    return seats - static_cast<int>(emptySeats(w).size());
}

// Weights, tooltips and markers tell the same story for every station, and paxWeight
// is the sum over all of them.
void expectInStep(const LabelWindow& w)
{
    // Singles are added in station order and compared exactly; a paxWeight summed in another order
    // may differ in its last digits.
    float sum = 0;
    for (std::size_t i = 0; i < w.location.size(); ++i) {
        const float wt = state().stations.stationWeight[i];
        sum += wt;
        const QString tip = wt > 0 ? state().stations.stationName[i] + QLatin1Char(' ') + forms::screenF0(wt) +
                                         QStringLiteral(" lb.")
                                   : QStringLiteral("Empty");
        EXPECT_EQ(w.location[i]->toolTip(), tip) << "station " << i;
        EXPECT_EQ(w.Shape1[i]->isVisibleTo(w.seatPlan), wt > 0) << "station " << i;
    }
    EXPECT_EQ(state().status.paxWeight, sum);
}

TEST_F(LabelAutoLoad, WorkedExampleOfALightLoad)
{
    auto w = open(emb120Type());
    // 0.1 gives 1 + int(10 * 0.1) = 2 passengers and 0.2 sets the cargo. The first weighs 54 + 188
    // * 0.3 = 110.4 and sits at 3 + int(18 * 0.4) = 10; the second weighs 54 + 188 * 0.5 = 148 and
    // sits at 3 + int(18 * 0.6) = 13.
    scriptDraws({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f});
    w->mnulight_Click();

    EXPECT_EQ(loadedSeatCount(*w), 2);
    EXPECT_EQ(weight(32), 34.0f);
    EXPECT_EQ(weight(10), 110.4f);
    EXPECT_EQ(w->location[10]->toolTip(), QStringLiteral("Passenger 4A 110 lb."));
    EXPECT_EQ(weight(13), 148.0f);
    EXPECT_EQ(w->location[13]->toolTip(), QStringLiteral("Passenger 5A 148 lb."));
    expectInStep(*w);
}

TEST_F(LabelAutoLoad, SeatDrawRepeatsUntilTheSeatIsFree)
{
    auto w = open(emb120Type());
    // The second passenger's first seat draw hits the first passenger's seat.
    scriptDraws({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.4f, 0.6f});
    w->mnulight_Click();
    EXPECT_EQ(weight(10), 110.4f);
    // Only the seat is drawn again, not the weight: 0.6 still goes with the 148 lb from the 0.5.
    EXPECT_EQ(weight(13), 148.0f);
    EXPECT_EQ(loadedSeatCount(*w), 2);
}

TEST_F(LabelAutoLoad, PassengerCountAtTheEndsOfTheDraw)
{
    struct Case {
        const LabelWindowType& type;
        Strength strength;
        float r;
        // Expected passengers. Heavy counts run the other way: draw 0 fills the cabin, as in 30 -
        // int(10 * r) for the EMB-120.
        int n;
    };
    const Case cases[] = {
        {emb120Type(), Light, 0, 1},      {emb120Type(), Light, kAlmostOne, 10},
        {emb120Type(), Medium, 0, 11},    {emb120Type(), Medium, kAlmostOne, 20},
        {emb120Type(), Heavy, 0, 30},     {emb120Type(), Heavy, kAlmostOne, 21},
        {beechType(), Light, 0, 1},       {beechType(), Light, kAlmostOne, 6},
        {beechType(), Medium, 0, 7},      {beechType(), Medium, kAlmostOne, 12},
        {beechType(), Heavy, 0, 19},      {beechType(), Heavy, kAlmostOne, 14},
        {dhc8Type(), Light, 0, 1},        {dhc8Type(), Light, kAlmostOne, 17},
        {dhc8Type(), Medium, 0, 11},      {dhc8Type(), Medium, kAlmostOne, 44},
        {dhc8Type(), Heavy, 0, 50},       {dhc8Type(), Heavy, kAlmostOne, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.typeKey().toStdString() + " strength " + std::to_string(c.strength) + " r " +
                     std::to_string(c.r));
        resetState();
        auto w = open(c.type);
        // Only the count is scripted. Cargo, weights and seats come from the fixture's own
        // sequence, so the cargo check below asks just for more than 0.
        scriptDraws({c.r});
        run(*w, c.strength);
        EXPECT_EQ(loadedSeatCount(*w), c.n);
        EXPECT_GT(weight(c.type.cargoStation), 0.0f);
        if (c.type.avionicsStation >= 0) {
            EXPECT_EQ(weight(c.type.avionicsStation), 100.0f);
        }
        expectInStep(*w);
        // Where the light and medium seat draws never reach.
        if (c.strength != Heavy) {
            const std::set<int> empty = emptySeats(*w);
            // Light draws on the EMB-120 start at seat 3, so 2 stays empty; -1 skips the check for
            // its medium load.
            const int never = &c.type == &emb120Type() ? (c.strength == Light ? 2 : -1)
                              : &c.type == &beechType() ? 21
                                                        : 51;
            if (never >= 0) {
                EXPECT_TRUE(empty.count(never)) << never;
            }
        }
    }
}

TEST_F(LabelAutoLoad, HeavyLoadEmptiesTheListedSeatsThenRandomOnes)
{
    struct Case {
        const char* what;
        const LabelWindowType& type;
        float countDraw;
        std::vector<float> removals;
        std::set<int> empty;
    };
    // A removed seat is 3 + int(n * r) on the DHC-8 and 3 + int(18 * r) on the other two. With n =
    // 47, 3.5 / 47 gives seat 6, which is already empty, so the next draw, 0, empties seat 3. On
    // the Beech 0.99 gives 20 and the second 0.5 gives 12 again, so six draws empty four seats.
    const Case cases[] = {
        {"DHC-8 n = 48 reaches seat 50", dhc8Type(), 2.5f / 16, {kAlmostOne}, {6, 50}},
        {"DHC-8 n = 47 reaches seat 49", dhc8Type(), 3.5f / 16, {kAlmostOne}, {6, 7, 49}},
        {"DHC-8 n = 47 draws again on an empty seat", dhc8Type(), 3.5f / 16, {3.5f / 47, 0}, {6, 7, 3}},
        {"DHC-8 n = 49 reaches seat 51", dhc8Type(), 1.5f / 16, {kAlmostOne}, {51}},
        {"Beech n = 14", beechType(), 5.5f / 6, {0, 0.99f, 0.5f, 0.5f, 0.1f, 0.2f}, {20, 3, 12, 4, 6}},
        {"Beech n = 18", beechType(), 1.5f / 6, {}, {20}},
        {"Beech n = 19", beechType(), 0, {}, {}},
        {"EMB-120 n = 28", emb120Type(), 0.25f, {0}, {29, 3}},
        {"EMB-120 n = 29", emb120Type(), 0.15f, {kAlmostOne}, {20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetState();
        auto w = open(c.type);
        std::vector<float> draws = {c.countDraw};
        const int seats = c.type.lastPassenger - c.type.firstPassenger + 1;
        draws.insert(draws.end(), static_cast<std::size_t>(seats), 0.5f); // every seat weighs 148 lb
        draws.insert(draws.end(), c.removals.begin(), c.removals.end());
        draws.push_back(0.5f); // cargo
        scriptDraws(draws);
        w->mnuheav_Click();

        EXPECT_EQ(emptySeats(*w), c.empty);
        const int n = seats - static_cast<int>(c.empty.size());
        const CargoRule& cargo = c.type.heavy.cargo;
        // Half the spread, because the cargo draw is 0.5. That draw comes last, so a removal loop
        // that used one draw too many or too few can show up here.
        EXPECT_EQ(weight(c.type.cargoStation), static_cast<float>(cargo.perPassenger * n + n * cargo.spread / 2));
        expectInStep(*w);
    }
}

TEST_F(LabelAutoLoad, HeavyLoadDrawsEachSeatsWeightInSeatOrder)
{
    auto w = open(emb120Type());
    std::vector<float> draws = {0}; // n = 30: nobody leaves
    // Seat i gets i / 100, which exposes a shifted order: seat 2 weighs 57.76, seat 17 weighs
    // 85.96.
    for (int i = 2; i <= 31; ++i)
        draws.push_back(static_cast<float>(i) / 100);
    scriptDraws(draws);
    w->mnuheav_Click();
    for (int i : {2, 17, 31})
        EXPECT_FLOAT_EQ(weight(i), 54.0f + 188.0f * static_cast<float>(i) / 100) << i;
}

// rnd(0) before any draw gives the generator's start number, so the first load after a
// start at clock second 0 is the same every time.
TEST_F(LabelAutoLoad, FirstLoadAtSecondZeroAfterAStart)
{
    seconds = 0;
    forms::resetRnd();
    auto w = open(emb120Type());
    w->mnulight_Click();
    // This is 0.01953125. The count is 1 + int(10 * start) = 1, and that passenger weighs 54 + 188
    // * start = 57.671875.
    const float start = 327680.0f / 16777216.0f;
    EXPECT_EQ(loadedSeatCount(*w), 1);
    EXPECT_EQ(weight(32), 13.0f);
    EXPECT_EQ(weight(15), static_cast<float>(54.0 + 188.0 * start)); // seat from the first real draw
    expectInStep(*w);

    // In a heavy load at second 0 every seat repeats one number.
    w->mnuheav_Click();
    std::set<float> weights;
    for (int i = 2; i <= 31; ++i)
        if (weight(i) > 0)
            weights.insert(weight(i));
    EXPECT_EQ(weights.size(), 1u);
}

TEST_F(LabelAutoLoad, AtSecondZeroEachWeightRepeatsThePreviousDraw)
{
    seconds = 0;
    auto w = open(emb120Type());
    // Medium: n repeats the start number (11), cargo and seats use rnd(1).
    std::vector<float> draws = {0.5f};
    // The 0.01 puts 30 * draw 0.3 above k, so rounding cannot drop it to the seat below: k = 4
    // gives 2 + int(4.3) = 6.
    for (int k = 0; k < 11; ++k)
        draws.push_back(static_cast<float>(k) / 30 + 0.01f); // seats 2, 3, .., 12
    scriptDraws(draws);
    w->mnumed_Click();
    EXPECT_EQ(weight(32), static_cast<float>(8 * 11 + 88));
    EXPECT_EQ(weight(2), 148.0f); // from the cargo draw
    // draws[k] is the number that seated the passenger before, and the next weight repeats it.
    // Seat 3 weighs about 54 + 188 * 0.01 = 55.88.
    for (int k = 1; k < 11; ++k)
        EXPECT_EQ(weight(2 + k), static_cast<float>(54.0 + 188.0 * static_cast<double>(draws[static_cast<std::size_t>(k)])))
            << k;
    EXPECT_EQ(loadedSeatCount(*w), 11);
}

TEST_F(LabelAutoLoad, BeechLightLoadDrawsItsCountWithRndOne)
{
    seconds = 0;
    auto w = open(beechType());
    // The count takes 0.5: 1 + int(6 * 0.5) = 4, where repeating the start number would give 1.
    // Cargo takes 0.25, and the rest choose seats 3, 4, 6 and 8.
    scriptDraws({0.5f, 0.25f, 0.0f, 0.1f, 0.2f, 0.3f});
    w->mnulight_Click();
    EXPECT_EQ(loadedSeatCount(*w), 4);
    EXPECT_EQ(weight(22), 80.0f);
    // The cargo draw repeated: 54 + 188 * 0.25 = 101. The seat draw 0.0 then makes the next weight
    // 54.
    EXPECT_EQ(weight(3), 101.0f);
    EXPECT_EQ(weight(4), 54.0f);
    EXPECT_EQ(weight(6), static_cast<float>(54.0 + 188.0 * static_cast<double>(0.1f)));
    EXPECT_EQ(weight(8), static_cast<float>(54.0 + 188.0 * static_cast<double>(0.2f)));
    expectInStep(*w);
}

TEST_F(LabelAutoLoad, CrewKeepTheirWeightsAndCountInThePaxWeight)
{
    for (Strength s : {Light, Medium, Heavy}) {
        SCOPED_TRACE(s);
        resetState();
        auto w = open(beechType());
        answers = {QStringLiteral("200")};
        w->location_Click(1);
        run(*w, s);
        EXPECT_EQ(weight(1), 200.0f);
        EXPECT_EQ(weight(2), 0.0f);
        EXPECT_TRUE(w->Shape1[0]->isVisibleTo(w->seatPlan)); // "Avionics", 100 lb
        expectInStep(*w);
    }
}

TEST_F(LabelAutoLoad, LoadThatWouldCarryAFigurePastASingleLeavesTheStationsAsTheyWere)
{
    for (Strength s : {Light, Medium, Heavy}) {
        SCOPED_TRACE(s);
        resetState();
        auto w = open(beechType());
        // An edited load file: 3e38 on the co-pilot, -3e38 on a seat, a take-off weight
        // of -1e38. Every automatic load takes the seat's weight off and would leave
        // -4e38 of fuel.
        state().limits.maxTakeoffWeight = -1e38f;
        weight(1) = 3e38f;
        weight(w->type().firstPassenger) = -3e38f;
        // 3e38 and -3e38 cancel, so 0 is the true sum and expectInStep can hold for the untouched
        // stations.
        state().status.paxWeight = 0;
        w->redraw();
        const auto before = state().stations.stationWeight;
        run(*w, s);
        EXPECT_EQ(state().stations.stationWeight, before);
        expectInStep(*w);
        // The take-off limit of -1e38 as a single, printed in full; with paxWeight at 0 nothing
        // was taken off it.
        EXPECT_EQ(w->lblmf->text().toStdString(),
                  "Maximum Allowable Fuel weight =  -99999996802856924650656260769173209088 lb.");
    }
}

} // namespace
} // namespace stavell::regional::test
