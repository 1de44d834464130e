/*
 * Checks the calls recorded when the 767 plan is drawn: outline, seats, crew, partitions,
 * containers and bulk hold. PlanFixture runs the type's set-up before a test body starts, so the
 * station table and a drawScale of 55 twips per foot are ready. A test then clears the plan, calls
 * one drawing function or drawWholePlan, and finds ops by index or position. Positions follow x =
 * (89.25 - arm) * 55 and y = (10 - lateral) * 55, with 29 for 10 on the lower deck. Checks by
 * index depend on the order of the drawing calls, not just on the picture.
 */
#include "DeckPlanChecks.h"

#include "jets/types/Data767.h"

using forms::DrawOp;
using stavell::state;
using namespace stavell::jets;

namespace {

// The lower deck is drawn at 10 + 19 = 29 ft and its stations are plotted with the second 19, so
// the two offsets must agree for a plot point to fall in its container. Station 269, arm 50 and
// lateral -2.6, gives (39.25 * 55, 31.6 * 55) = (2158.75, 1738), plotted at (2159, 1738).
const deckplan::PlanLayout k767{loadStations767, drawMainDeck767, drawStations767, drawLowerDeck767,
                                89.25, 10, 19, 19, 269};

using Data767Plan = deckplan::PlanFixture<k767>;

} // namespace

TEST_F(Data767Plan, MainDeckTitleOutlineAndWindscreens)
{
    plan.cls();
    drawMainDeck767(plan, 89.25, 10, drawScale);
    // cls() records a Clear op of its own at index 0, so the title is op 1.
    const auto& ops = plan.ops();
    ASSERT_GE(ops.size(), 3u);
    EXPECT_EQ(ops[1].kind, DrawOp::Print);
    EXPECT_EQ(ops[1].text, QStringLiteral("Main Deck"));
    EXPECT_TRUE(ops[1].bold);
    EXPECT_FLOAT_EQ(ops[1].x1, 123.75f);
    EXPECT_FLOAT_EQ(ops[1].y1, 165.f);
    EXPECT_FALSE(plan.fontBold());

    // 21 outline segments and 3 x 4 panel segments per side.
    const auto lines = opsOf(DrawOp::Line);
    // 2 x (21 + 12) = 66: indices 0 to 20 are the first outline, 21 to 32 its panels, 33 to 53 the
    // mirrored outline and 54 to 65 the mirrored panels.
    ASSERT_EQ(lines.size(), 66u);
    // The first pass draws the left side, below the centre line.
    EXPECT_FLOAT_EQ(lines[0].x1, 941.985f);
    EXPECT_FLOAT_EQ(lines[0].y1, 550.f);
    EXPECT_FLOAT_EQ(lines[0].x2, static_cast<float>((89.25 - 71.659) * 55));
    EXPECT_FLOAT_EQ(lines[0].y2, static_cast<float>((10 + 1.319) * 55));
    EXPECT_FLOAT_EQ(lines[20].x2, 9061.25f);
    EXPECT_FLOAT_EQ(lines[20].y2, 550.f);
    // Its windscreen panels stand on the other side.
    EXPECT_FLOAT_EQ(lines[21].y1, static_cast<float>((10 - 0.176) * 55));
    // The second pass mirrors both.
    EXPECT_FLOAT_EQ(lines[33].y2, static_cast<float>((10 - 1.319) * 55));
    EXPECT_FLOAT_EQ(lines[54].y1, static_cast<float>((10 + 0.176) * 55));
    // Panel 1 ends where it ends, not on its first point.
    EXPECT_FLOAT_EQ(lines[24].y2, static_cast<float>((10 - 0.141) * 55));
}

TEST_F(Data767Plan, SeatBoxesAndCrewCircles)
{
    drawWholePlan();
    // Passenger 1A, arm 49.4 and lateral -6.67, is centred at (39.85, 16.67) ft; less half of a
    // 1.8 ft seat that gives the corner (38.95, 15.77) * 55.
    const DrawOp* first = deckplan::findOp(plan, DrawOp::Box, 2142.25, 867.35);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->x2 - first->x1, 99.f);
    EXPECT_FLOAT_EQ(first->y2 - first->y1, 99.f);

    // Passenger 5A, arm 35.4, lateral -6.74: economy size.
    const DrawOp* economy = deckplan::findOp(plan, DrawOp::Box, (89.25 - 35.4 - 0.75) * 55, (10 + 6.74 - 0.75) * 55);
    ASSERT_NE(economy, nullptr);
    EXPECT_NEAR(economy->x2 - economy->x1, 82.5, 1e-3);

    // The pilot, arm 64 and lateral -1.8: (25.25 * 55, 11.8 * 55). A circle is recorded by its
    // centre, a box by its corner.
    const DrawOp* pilot = deckplan::findOp(plan, DrawOp::Circle, 1388.75, 649);
    ASSERT_NE(pilot, nullptr);
    EXPECT_FLOAT_EQ(pilot->radius, 41.25f);
    EXPECT_EQ(opsOf(DrawOp::Circle).size(), 8u);
}

TEST_F(Data767Plan, PartitionsIncludeTheGalleyBoxByTwoCorners)
{
    plan.cls();
    drawStations767(plan, 89.25, 10, drawScale);
    const auto& ops = plan.ops();
    // 15 polylines of 3, 3, 4, 1 x 6, 3 x 4, 4, 5 segments, then the galley box.
    ASSERT_GT(ops.size(), 38u);
    EXPECT_EQ(ops[1].kind, DrawOp::Line);
    EXPECT_FLOAT_EQ(ops[1].x1, static_cast<float>((89.25 - 56.5) * 55));
    EXPECT_FLOAT_EQ(ops[1].y1, static_cast<float>((10 - 7.8) * 55));
    const DrawOp& galley = ops[38];
    ASSERT_EQ(galley.kind, DrawOp::Box);
    EXPECT_FLOAT_EQ(galley.x1, static_cast<float>((89.25 + 66) * 55));
    EXPECT_FLOAT_EQ(galley.y1, static_cast<float>((10 + 1.5) * 55));
    EXPECT_FLOAT_EQ(galley.x2, static_cast<float>((89.25 + 68.5) * 55));
    EXPECT_FLOAT_EQ(galley.y2, static_cast<float>((10 - 1.5) * 55));
    EXPECT_EQ(ops[39].kind, DrawOp::Box); // station 0's seat follows
}

// Each case gives the person count, then the expected 99-twip boxes, other boxes and circles. The
// station index alone picks the mark: 0 to 23 first class, 24 to 260 economy, circles from 261 on.
// So 272 persons give 272 - 261 = 11 circles, though stations 269 to 271 are containers, and the
// huge count stops after 501 entries, at 240 circles.
TEST_F(Data767Plan, PersonCountBoundsTheWalkAndStaysInTheTable)
{
    // First-class boxes of 99 twips; the economy boxes and the galley box are the others.
    // An edited load file with an absurd count draws the whole table and no further.
    expectMarks(drawStations767, 89.25, 10, drawScale, 99, 37,
                {{272, 24, 237 + 1, 11}, {10, 10, 1, 0}, {1e9f, 24, 237 + 1, 501 - 261}});
}

TEST_F(Data767Plan, LowerDeckContainersBulkHoldAndLabels)
{
    // Starting from red proves that the drawing sets black itself instead of inheriting it.
    plan.foreColor = forms::kRed;
    plan.cls();
    drawLowerDeck767(plan, 89.25, 29, drawScale);
    EXPECT_EQ(plan.foreColor, forms::kBlack);
    for (const auto& op : plan.ops()) {
        if (op.kind != DrawOp::Clear) {
            EXPECT_EQ(op.color, forms::kBlack);
        }
    }

    const double th = plan.TextHeight(QStringLiteral("T"));
    deckplan::expectPrintedAt(plan, {{"Lower Deck", 123.75, 1320, true},
                                      {"Forward", 79.25 * 55, 29 * 55 - th / 2},
                                      {"Aft", 156.25 * 55, 29 * 55 - th / 2}});

    const auto boxes = opsOf(DrawOp::Box);
    // One box for each of stations 269 to 298; the bulk hold, station 299, is made of lines
    // instead.
    ASSERT_EQ(boxes.size(), 30u);
    deckplan::expectBox(boxes[0], 2021.25, 1597.0625, 275, 281.875);
    deckplan::expectBoxesCentredOnPlotPoints(boxes, k767, 269, drawScale);

    const auto lines = opsOf(DrawOp::Line);
    ASSERT_EQ(lines.size(), 6u);
    const float xs[] = {53, 58, 63, 63, 58, 53};
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_FLOAT_EQ(lines[k].x1, static_cast<float>((89.25 + xs[k]) * 55)) << k;
    EXPECT_FLOAT_EQ(lines[5].x2, lines[0].x1);
    EXPECT_FLOAT_EQ(lines[5].y2, lines[0].y1);
}

TEST_F(Data767Plan, BulkHoldFollowsTheLastAftContainer)
{
    // The hold starts 3 ft aft of station 298's arm and is 10 ft long, read from the table at
    // drawing time. Moving the arm from -50 to -40 therefore shifts its ends from 53 and 63 to 43
    // and 53.
    state().stations.stationArm[298] = -40;
    plan.cls();
    drawLowerDeck767(plan, 89.25, 29, drawScale);
    const auto lines = opsOf(DrawOp::Line);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_FLOAT_EQ(lines[0].x1, static_cast<float>((89.25 + 43) * 55));
    EXPECT_FLOAT_EQ(lines[2].x1, static_cast<float>((89.25 + 53) * 55));
}

TEST_F(Data767Plan, EveryCargoFillStaysInItsOutline)
{
    drawWholePlan();
    const double s = drawScale;
    const auto& st = state().stations;
    for (int i = 269; i <= 298; ++i) {
        // The container boxes are 5 by 5.125 ft, so the outline reaches 2.5 and 2.5625 ft from the
        // station.
        const auto k = static_cast<std::size_t>(i);
        const double x = 89.25 - st.stationArm[k];
        const double y = 29 - st.stationLateral[k];
        expectFillWithin(i, QRectF(QPointF((x - 2.5) * s, (y - 2.5625) * s), QPointF((x + 2.5) * s, (y + 2.5625) * s)));
    }
    expectFillWithin(299, QRectF(QPointF((89.25 + 53) * s, (29 - 5.2) * s), QPointF((89.25 + 63) * s, (29 + 5.2) * s)));
}
