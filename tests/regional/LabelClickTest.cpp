/*
 * Clicks stations of a label window and checks weight, tooltip, marker and paxWeight together. A
 * click on an empty station prompts and keeps the answer if it reads as a positive single; a click
 * on a loaded one empties it without asking, unless a figure would overflow. paxWeight moves by
 * that one weight instead of being summed again. Weights written straight into the shared state
 * need a redraw to bring tooltips and markers in step.
 */
#include "LabelTestFixture.h"

#include "regional/Beech.h"
#include "regional/DHC8.h"
#include "regional/Emb120.h"

#include "forms/Shape.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <cmath>
#include <limits>

namespace stavell::regional::test {
namespace {

using LabelClick = LabelFixture;

constexpr int k2B = 5; // "Passenger 2B" of the EMB-120

TEST_F(LabelClick, PromptAnswersLoadOnlyPositiveSingles)
{
    struct Case {
        const char* answer;
        float weight; // 0: the station stays empty
        const char* tooltip;
    };
    // Reading stops at the first character that cannot belong to the number, so 95,6 gives 95.
    // Tooltips round a half up (94.5 shows 95) while the stored weight keeps its fraction.
    // 3.4028235677973366e38 lies halfway between the largest single and 2^128, a tie that rounds
    // to infinity; 1e-46 is under half the smallest single and becomes 0.
    const Case cases[] = {
        {"0", 0, "Empty"},
        {"-5", 0, "Empty"},
        {"abc", 0, "Empty"},
        {"", 0, "Empty"}, // cancelled
        {"95abc", 95, "Passenger 2B 95 lb."},
        {"95,6", 95, "Passenger 2B 95 lb."},
        {"95.6", 95.6f, "Passenger 2B 96 lb."},
        {"94.5", 94.5f, "Passenger 2B 95 lb."},
        {"  170", 170, "Passenger 2B 170 lb."},
        {"1e99", 0, "Empty"},  // beyond a single
        {"inf", 0, "Empty"},
        {"1e-46", 0, "Empty"}, // positive, but 0 as a single
        {"3.4028234663852886e38", std::numeric_limits<float>::max(),
         "Passenger 2B 340282346638528859811704183484516925440 lb."}, // the largest single
        {"3.4028235677973366e38", 0, "Empty"}, // infinity as a single
    };
    auto w = open(emb120Type());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The window is reused. A weight left by the previous case would make this click empty the
        // station without reading the answer.
        weight(k2B) = 0;
        w->redraw();
        state().status.paxWeight = 0;
        answers = {QString::fromLatin1(c.answer)};
        w->location_Click(k2B);
        EXPECT_EQ(weight(k2B), c.weight);
        EXPECT_EQ(w->location[k2B]->toolTip(), QLatin1String(c.tooltip));
        EXPECT_EQ(w->Shape1[k2B]->isVisibleTo(w->seatPlan), c.weight > 0);
        EXPECT_EQ(state().status.paxWeight, c.weight);
    }
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.front().prompt, QStringLiteral("Passenger 2B weight in lbs"));
    EXPECT_EQ(prompts.front().title, QStringLiteral("Pax Details"));
    EXPECT_EQ(prompts.front().defaultAnswer, QStringLiteral("170"));
}

TEST_F(LabelClick, LoadedStationEmptiesWithoutPromptAndAsksAgainAfter)
{
    auto w = open(emb120Type());
    answers = {QStringLiteral("150")};
    w->location_Click(k2B);
    ASSERT_EQ(prompts.size(), 1u);
    ASSERT_EQ(weight(k2B), 150.0f);

    w->location_Click(k2B);
    EXPECT_EQ(prompts.size(), 1u);
    EXPECT_EQ(weight(k2B), 0.0f);
    EXPECT_EQ(w->location[k2B]->toolTip(), QStringLiteral("Empty"));
    EXPECT_FALSE(w->Shape1[k2B]->isVisibleTo(w->seatPlan));
    EXPECT_EQ(state().status.paxWeight, 0.0f);

    answers = {QStringLiteral("80")};
    w->location_Click(k2B);
    EXPECT_EQ(prompts.size(), 2u);
    EXPECT_EQ(weight(k2B), 80.0f);
}

TEST_F(LabelClick, EmptyingThatWouldCarryAFigurePastASingleChangesNothing)
{
    // An edited load file: 3e38 on 2B, -3e38 on the next seat, a zero-fuel weight of
    // 1e38. Emptying 2B would leave a zero-fuel budget of 4e38.
    auto w = open(emb120Type());
    state().limits.maxZeroFuelWeight = 1e38f;
    weight(k2B) = 3e38f;
    weight(k2B + 1) = -3e38f;
    // The sum of 3e38 and -3e38. Without 2B it would be -3e38, and 1e38 + 3e38 is past the largest
    // single, about 3.4e38.
    state().status.paxWeight = 0;
    w->redraw();
    const QString loaded = w->location[k2B]->toolTip();

    w->location_Click(k2B);
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(weight(k2B), 3e38f);
    EXPECT_EQ(state().status.paxWeight, 0.0f);
    EXPECT_EQ(w->location[k2B]->toolTip(), loaded);
    EXPECT_TRUE(w->Shape1[k2B]->isVisibleTo(w->seatPlan));
}

TEST_F(LabelClick, PaxWeightMovesByTheClickedWeightOnly)
{
    auto w = open(emb120Type());
    // Not the sum of the stations: a click adds to what is there.
    state().status.paxWeight = 1000;
    answers = {QStringLiteral("95.6")};
    w->location_Click(k2B);
    EXPECT_EQ(state().status.paxWeight, 1000.0f + 95.6f);
    w->location_Click(k2B);
    // Written as the same single-precision steps, since adding a weight and taking it off need not
    // restore the first number exactly.
    EXPECT_EQ(state().status.paxWeight, 1000.0f + 95.6f - 95.6f);
}

TEST_F(LabelClick, CargoAndAvionicsAreAskedLikeSeats)
{
    struct Case {
        const LabelWindowType& type;
        int station;
        const char* prompt;
    };
    // Station 0 is Avionics on the Beech and Pilot on the DHC-8, so a station number has a meaning
    // only together with its type. The suggested 170 is the same for cargo as for a person.
    const Case cases[] = {
        {emb120Type(), 32, "Cargo weight in lbs"},
        {beechType(), 0, "Avionics weight in lbs"},
        {beechType(), 22, "Cargo weight in lbs"},
        {dhc8Type(), 52, "Cargo weight in lbs"},
        {dhc8Type(), 0, "Pilot weight in lbs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        auto w = open(c.type);
        prompts.clear();
        answers = {QStringLiteral("300")};
        w->location_Click(c.station);
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_EQ(prompts[0].prompt, QLatin1String(c.prompt));
        EXPECT_EQ(prompts[0].title, QStringLiteral("Pax Details"));
        EXPECT_EQ(prompts[0].defaultAnswer, QStringLiteral("170"));
        EXPECT_EQ(weight(c.station), 300.0f);
        EXPECT_TRUE(w->Shape1[static_cast<std::size_t>(c.station)]->isVisibleTo(w->seatPlan));
    }
}

TEST_F(LabelClick, LoadShowsEveryStationEmptyUntilRedraw)
{
    auto w = open(emb120Type());
    weight(0) = 180;
    weight(32) = 500;
    // Form_Load clears the display but leaves the weights, so code that fills the state has to
    // call redraw afterwards.
    w->Form_Load();
    EXPECT_EQ(w->location[0]->toolTip(), QStringLiteral("Empty"));
    EXPECT_FALSE(w->Shape1[32]->isVisibleTo(w->seatPlan));

    w->redraw();
    EXPECT_EQ(w->location[0]->toolTip(), QStringLiteral("Pilot 180 lb."));
    EXPECT_EQ(w->location[32]->toolTip(), QStringLiteral("Cargo 500 lb."));
    EXPECT_TRUE(w->Shape1[32]->isVisibleTo(w->seatPlan));
    EXPECT_EQ(w->location[1]->toolTip(), QStringLiteral("Empty"));
}

TEST_F(LabelClick, RedrawStaysWithinThePlanWhateverTheStationCount)
{
    auto w = open(emb120Type());
    // With every slot loaded, a station that still reads Empty was not reached by redraw.
    for (int i = 0; i < kStationSlots; ++i)
        weight(i) = 100;
    // Beyond the plan, beyond an int, negative, not a number and fractional. 10.5 must stay last,
    // because the checks after the loop read the display it left.
    const float counts[] = {500, 1e30f, -3, std::numeric_limits<float>::quiet_NaN(), 10.5f};
    for (float count : counts) {
        SCOPED_TRACE(count);
        w->Form_Load();
        state().layout.stationCount = count;
        w->redraw();
    }
    // The last count reached stations 0..9 only.
    EXPECT_NE(w->location[9]->toolTip(), QStringLiteral("Empty"));
    EXPECT_EQ(w->location[10]->toolTip(), QStringLiteral("Empty"));

    // Stations run 0..32 here, so these are the nearest numbers outside at either end.
    w->location_Click(33);
    w->location_Click(-1);
    EXPECT_TRUE(prompts.empty());
}

TEST_F(LabelClick, PassengerCountLeavesOutCrewAndCargo)
{
    auto w = open(beechType());
    for (int i = 0; i <= 22; ++i)
        weight(i) = 100;
    // 23 stations are loaded; avionics 0, crew 1 and 2 and cargo 22 do not count, which leaves
    // 3..21.
    w->nopass();
    EXPECT_EQ(state().status.passengerCount, 19.0f);

    auto d = open(dhc8Type());
    // Writes 0..52, so no weight from the Beech half is left over. Of the 26 odd stations, 1 is
    // crew.
    for (int i = 0; i <= 52; ++i)
        weight(i) = i % 2 ? 100.0f : 0.0f; // odd stations 1..51
    d->nopass();
    EXPECT_EQ(state().status.passengerCount, 25.0f); // 3, 5, .., 51
}

// A mouse click on a label reaches the handler; the marker above it lets it through.
TEST_F(LabelClick, MouseClickThroughAMarkerReachesItsLabel)
{
    for (const LabelWindowType* type : {&emb120Type(), &beechType(), &dhc8Type()}) {
        SCOPED_TRACE(type->typeKey().toStdString());
        resetState();
        auto w = open(*type);
        for (std::size_t i = 0; i < w->location.size(); ++i) {
            // childAt skips hidden widgets anyway, so the marker has to be showing for the check
            // to prove that clicks pass through it.
            w->Shape1[i]->show();
            EXPECT_TRUE(w->Shape1[i]->testAttribute(Qt::WA_TransparentForMouseEvents));
            const QPoint centre = w->Shape1[i]->geometry().center();
            EXPECT_EQ(w->seatPlan->childAt(centre), w->location[i]) << "station " << i;
        }

        prompts.clear();
        answers = {QStringLiteral("120")};
        QLabel* target = w->location[3];
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers straight to the label without looking for the widget under the point,
        // which is why childAt is checked above. Press and release together must ask only once.
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
        EXPECT_EQ(prompts.size(), 1u);
        EXPECT_EQ(weight(3), 120.0f);
    }
}

} // namespace
} // namespace stavell::regional::test
