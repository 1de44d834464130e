/*
 * Checks what clicking and hovering over the plan do to the stations under the pointer. A click
 * asks for the weight of an empty station or empties a loaded one, then checks overloads, repaints
 * and counts. A hover repaints, draws a text box beside each loaded station in reach and checks
 * overloads last. Prompts take their answers from a queue filled by the test, and the results are
 * read from the shared state and from the recorded plan operations. Most coordinates are in twips
 * at the test jet's scale of 50 per foot.
 */
#include "JetWindowTestFixture.h"

#include <cmath>
#include <limits>

namespace jettest {
namespace {

using stavell::state;
using Kind = forms::DrawOp::Kind;

// The left button reaches persons and cargo, the right button cargo only.
constexpr int kLeft = 1;
constexpr int kRight = 2;

TEST_F(JetWindowTest, ClicksHandleEveryStationWhoseZoneHoldsThePointer)
{
    struct Case {
        const char* what;
        int button;
        float x, y;
        std::vector<QString> prompted; // "name|title|default"
        std::vector<std::pair<int, float>> after;
    };
    const QString pax = QStringLiteral("|Pax Details|170");
    const QString cargo = QStringLiteral("|Cargo details|1000");
    // Seat 1A is plotted at (1250, 600) and the container at (2700, 500). The reach is below 60
    // twips for persons and below 100 for cargo, measured on each axis separately: the last case
    // is 99 off in both directions, about 140 in a straight line, and still hits. At x = 1300 the
    // pointer is 50 from both seats, so both prompt in turn.
    const Case cases[] = {
        {"seat", kLeft, 1250, 600, {"Passenger 1A weight in lbs" + pax}, {{kSeat1A, 170}}},
        {"two seats 100 twips apart", kLeft, 1300, 600,
         {"Passenger 1A weight in lbs" + pax, "Passenger 2A weight in lbs" + pax}, {{kSeat1A, 170}, {kSeat2A, 170}}},
        {"60 twips off misses", kLeft, 1190, 600, {}, {{kSeat1A, 0}}},
        {"59 twips off hits", kLeft, 1250, 659, {"Passenger 1A weight in lbs" + pax}, {{kSeat1A, 170}}},
        {"crew", kLeft, 500, 450, {"Co-Pilot weight in lbs" + pax}, {{kCoPilot, 170}}},
        {"right button on a seat", kRight, 1250, 600, {}, {{kSeat1A, 0}}},
        {"right button on cargo", kRight, 2700, 500, {"Container 1 weight in lbs" + cargo}, {{kContainer, 170}}},
        {"hold", kLeft, 1750, 1100, {"Forward Hold weight in lbs" + cargo}, {{kForwardHold, 170}}},
        {"100 twips off cargo misses", kLeft, 2800, 500, {}, {{kContainer, 0}}},
        {"99 twips off cargo hits", kLeft, 2799, 401, {"Container 1 weight in lbs" + cargo}, {{kContainer, 170}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadTestJet();
        prompts.clear();
        // Two answers are queued because one click can prompt twice. Whatever a case leaves unused
        // is dropped at its end, or the next case would receive it.
        answer({QStringLiteral("170"), QStringLiteral("170")});
        click(c.button, c.x, c.y);
        std::vector<QString> seen;
        for (const Prompt& p : prompts)
            seen.push_back(p.prompt + QLatin1Char('|') + p.title + QLatin1Char('|') + p.defaultAnswer);
        EXPECT_EQ(seen, c.prompted);
        float sum = 0;
        for (const auto& [station, w] : c.after) {
            EXPECT_EQ(weight(station), w) << "station " << station;
            sum += w;
        }
        EXPECT_EQ(state().status.paxWeight, sum);
        dropAnswers();
    }
}

TEST_F(JetWindowTest, StationAtTheEdgeOfThe16BitRangeIsHitLikeAnyOther)
{
    loadTestJet();
    state().stations.stationArm[kSeat1A] = -1000; // far aft: beyond what a plot point holds
    window().redraw(window().drawScale());
    // The co-pilot's arm is 75, so this seat lies 1075 feet further aft, or 53750 twips at 50 per
    // foot. That does not fit 16 bits and the plot point stops at 32767.
    ASSERT_EQ(state().stations.stationPlotX[kSeat1A], 32767);
    answer({QStringLiteral("80")});
    // The click is 47 twips short of the station and so within reach. The far edge of the zone,
    // 32767 + 60, is beyond 16 bits, so the hit test has to calculate in a wider type.
    click(kLeft, 32720, 600);
    EXPECT_EQ(weight(kSeat1A), 80);
}

TEST_F(JetWindowTest, ClickOnALoadedStationEmptiesItWithoutAPrompt)
{
    loadTestJet();
    setWeight(kSeat1B, 180);
    setWeight(kContainer, 900);
    setWeight(kAftHold, -40); // a load file's negative load empties like any other
    // Set by hand to agree with the three loads: 180 + 900 - 40.
    state().status.paxWeight = 1040;

    click(kRight, 1250, 400); // the right button leaves a seat alone
    EXPECT_EQ(weight(kSeat1B), 180);
    click(kLeft, 1250, 400);
    EXPECT_EQ(weight(kSeat1B), 0);
    click(kRight, 2700, 500);
    EXPECT_EQ(weight(kContainer), 0);
    click(kLeft, 5250, 1100);
    EXPECT_EQ(weight(kAftHold), 0);
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(state().status.paxWeight, 0);
}

TEST_F(JetWindowTest, OnlyAPositiveNumberThatFitsASingleLoadsAStation)
{
    struct Case {
        const char* answer;
        float seat;  // stored on a seat
        float cargo; // stored on the container (limit 1000)
    };
    // The leading number counts and the rest is ignored, so "95,6" gives 95. Zero, negative or
    // unreadable answers leave the station empty, as do values that are not finite or that shrink
    // to zero as a single, such as 1e-60.
    const Case cases[] = {
        {"170", 170, 170},
        {"95.6", 95.6f, 95.6f},
        {"95abc", 95, 95},
        {"95,6", 95, 95},
        {" 1.5e2", 150, 150},
        {"3000", 3000, 3000}, // above the limit: the overload check reports it
        {"0", 0, 0},
        {"-5", 0, 0},
        {"abc", 0, 0},
        {"", 0, 0}, // Cancel
        {"1e99", 0, 0},
        {"1e-60", 0, 0},
        {"inf", 0, 0},
        {"nan", 0, 0},
        // The largest single: the second would carry the total past it.
        {"3.4028234663852886e38", std::numeric_limits<float>::max(), 0},
        {"3.4028235677973366e38", 0, 0}, // infinity as a single
    };
    // Each case loads the jet again, which empties both stations. Otherwise the clicks would
    // unload them without a prompt and the count of two prompts would fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        loadTestJet();
        answer({QLatin1String(c.answer), QLatin1String(c.answer)});
        click(kLeft, 1250, 600);
        click(kLeft, 2700, 500);
        EXPECT_EQ(weight(kSeat1A), c.seat);
        EXPECT_EQ(weight(kContainer), c.cargo);
        EXPECT_EQ(state().status.paxWeight, c.seat + c.cargo);
        EXPECT_EQ(prompts.size(), 2u);
        prompts.clear();
    }
}

TEST_F(JetWindowTest, EveryClickChecksOverloadsRepaintsAndEvaluates)
{
    loadTestJet();
    setWeight(kContainer, 1001);
    setWeight(kSeat2A, 150);
    drawLog().clear();
    click(kLeft, 9000, 1900); // on nothing
    EXPECT_EQ(state().stations.stationWarning[kContainer], QStringLiteral(" Container Overload"));
    EXPECT_EQ(drawOrder(), (std::vector<QString>{"main", "stations", "lower"}));
    // Red shows that the overload check ran before the repaint. In the other order the container
    // would still be filled green.
    EXPECT_EQ(opsOf(Kind::FloodFill).at(0).fillColor, forms::kRed);
    EXPECT_EQ(state().status.passengerCount, 1);
}

TEST_F(JetWindowTest, HoverShowsNameAndLoadOfALoadedStationBesideIt)
{
    loadTestJet();
    setWeight(kSeat1A, 170.5f);
    hover(1250, 600);
    const auto boxes = opsOf(Kind::Box);
    const auto texts = opsOf(Kind::Print);
    ASSERT_EQ(texts.size(), 1u);
    // The weight is shown in whole pounds, and the half in 170.5 goes up to 171.
    const QString t = QStringLiteral(" Passenger 1A 171 lb.");
    EXPECT_EQ(texts[0].text, t);
    EXPECT_EQ(plan().fontSize(), 8);
    // Text is measured after the hover, when the plan already has font size 8. Measuring at
    // another size would give a different box.
    const double tw = plan().TextWidth(t);
    const double th = plan().TextHeight(t);
    const forms::DrawOp& box = boxes.back(); // after the type's outlines
    EXPECT_FLOAT_EQ(box.x1, 1250 + 37.5f);
    EXPECT_FLOAT_EQ(box.y1, static_cast<float>(600 - th / 2));
    EXPECT_FLOAT_EQ(box.x2 - box.x1, static_cast<float>(tw));
    EXPECT_FLOAT_EQ(box.y2 - box.y1, static_cast<float>(th));
    EXPECT_EQ(box.fillColor, forms::kWhite);
    EXPECT_EQ(box.fillStyle, forms::FillSolid);
    EXPECT_EQ(box.color, forms::kBlack);
    EXPECT_EQ(texts[0].x1, box.x1);
    EXPECT_EQ(texts[0].y1, box.y1);
    // The fill settings must be back to these values after the white box, because later drawing on
    // the same plan uses them.
    EXPECT_EQ(plan().fillStyle, forms::FillTransparent);
    EXPECT_EQ(plan().fillColor, forms::kGreen);
}

TEST_F(JetWindowTest, HoverZonesAreThreeQuartersOfAFootForPersonsAndTwoAndAHalfForCargo)
{
    struct Case {
        float x, y;
        bool shown;
    };
    // At 50 twips per foot the reach is 37.5 for persons and 125 for cargo, and the limit itself
    // is outside: 1250 + 37.5 misses, as does 2700 + 125. These zones differ from the click zones,
    // so cargo 110 twips away shows its box but ignores a click.
    const Case cases[] = {
        {1287, 600, true}, {1287.5f, 600, false}, {1250, 562.6f, true}, {1250, 562.5f, false},
        {2824, 500, true}, {2825, 500, false},    {2700, 376, true},    {2700, 375, false},
    };
    loadTestJet();
    setWeight(kSeat1A, 100);
    setWeight(kContainer, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        hover(c.x, c.y);
        EXPECT_EQ(opsOf(Kind::Print).size(), c.shown ? 1u : 0u);
    }
    setWeight(kSeat1A, 0);
    hover(1250, 600);
    EXPECT_TRUE(opsOf(Kind::Print).empty());
}

TEST_F(JetWindowTest, HoverAddsTheOverloadOnlyAboveTheLimit)
{
    loadTestJet();
    const struct {
        float load;
        const char* text;
    } cases[] = {
        {2000, " Forward Hold 2000 lb."},
        {2500, " Forward Hold 2500 lb. Zone Overload"},
    };
    for (const auto& c : cases) {
        setWeight(kForwardHold, c.load);
        // A hover draws its text before it checks overloads, so without this call the box would
        // show the warning from the previous check.
        window().cargocheck(0);
        hover(1750, 1100);
        ASSERT_EQ(opsOf(Kind::Print).size(), 1u);
        EXPECT_EQ(opsOf(Kind::Print)[0].text, QLatin1String(c.text));
    }
}

TEST_F(JetWindowTest, HoverBoxThatWouldReachTheRightLimitStandsLeftOfTheStation)
{
    loadTestJet();
    useKey(QStringLiteral("Not-A-Jet")); // keeps the plot points as set here
    setWeight(kAftHold, 100);
    // The width is needed before the first hover, so the font size of the hover text has to be set
    // here.
    plan().setFontSize(8);
    const QString t = QStringLiteral(" Aft Hold 100 lb.");
    const double tw = plan().TextWidth(t);
    const double gap = 37.5; // three quarters of a foot, for cargo too
    // The box flips once station + gap + text width reaches 9435. With a text 1000 wide the bound
    // is 8397.5: a station at 8397 ends its box at 9434.5 and keeps it on the right, while 8398
    // would reach 9435.5 and flips.
    const int firstFlipped = static_cast<int>(std::ceil(9435 - gap - tw));
    for (int x : {firstFlipped - 1, firstFlipped}) {
        SCOPED_TRACE(x);
        state().stations.stationPlotX[kAftHold] = static_cast<std::int16_t>(x);
        hover(static_cast<float>(x), 1100);
        ASSERT_EQ(opsOf(Kind::Box).size(), 1u);
        const double left = x < firstFlipped ? x + gap : x - gap - tw;
        EXPECT_FLOAT_EQ(opsOf(Kind::Box)[0].x1, static_cast<float>(left));
    }
}

TEST_F(JetWindowTest, EveryLoadedStationUnderThePointerGetsItsBoxInIndexOrder)
{
    loadTestJet();
    useKey(QStringLiteral("Not-A-Jet"));
    auto& st = state().stations;
    st.stationPlotX[kAftHold] = 3000;
    st.stationPlotY[kAftHold] = 1000;
    st.stationPlotX[kForwardHold] = 3100;
    st.stationPlotY[kForwardHold] = 1000;
    setWeight(kAftHold, 10);
    setWeight(kForwardHold, 20);
    // The pointer is 50 twips from both holds, within the cargo reach of 125. The aft hold is
    // plotted further left but comes second, so the order follows the station index and not the
    // position.
    hover(3050, 1000);
    const auto texts = opsOf(Kind::Print);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral(" Forward Hold 20 lb."));
    EXPECT_EQ(texts[1].text, QStringLiteral(" Aft Hold 10 lb."));
}

TEST_F(JetWindowTest, HoverRepaintsFirstAndChecksOverloadsLast)
{
    loadTestJet();
    setWeight(kContainer, 1200);
    drawLog().clear();
    // The pointer is on no station, so the repaint and the check happen on every hover and do not
    // depend on a hit.
    hover(50, 50);
    EXPECT_EQ(drawOrder().size(), 3u);
    EXPECT_EQ(state().stations.stationWarning[kContainer], QStringLiteral(" Container Overload"));
    // The fill was drawn before that check.
    EXPECT_EQ(opsOf(Kind::FloodFill).at(0).fillColor, forms::kGreen);
}

} // namespace
} // namespace jettest
