/*
 * Checks the recorded drawing of the DC-8 plan, which carries three crew and cargo but no seats.
 * The fixture loads the station table first; the drawing functions then turn arms and laterals
 * into twips at 47 per foot, from the origin (102, 11) on the main deck and (102, 28) on the lower
 * deck. Container boxes come from the table's sizes, while the two lower holds are plain outlines,
 * and the last test checks that a cargo fill stays inside either kind.
 */
#include "DeckPlanChecks.h"

#include "jets/types/DataDC8.h"

using forms::DrawOp;
using stavell::state;
using namespace stavell::jets;

namespace {

const deckplan::PlanLayout kDC8{loadStationsDC8, drawMainDeckDC8, drawStationsDC8, drawLowerDeckDC8,
                                102, 11, 17, 17, 21};

using DataDC8Plan = deckplan::PlanFixture<kDC8>;

} // namespace

TEST_F(DataDC8Plan, MainDeckIsOutlineAndWindscreensOnly)
{
    // A colour other than black shows that the outline is drawn in whatever colour the caller has
    // set, unlike the lower deck, which switches to black.
    plan.foreColor = forms::kBlue;
    plan.cls();
    drawMainDeckDC8(plan, 102, 11, drawScale);
    const DrawOp* title = deckplan::findPrint(plan, QStringLiteral("Main Deck"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->bold);
    EXPECT_FLOAT_EQ(title->x1, 94.f);
    EXPECT_FLOAT_EQ(title->y1, 164.5f);

    // Per side 25 outline segments and panels of 3, 4, 4, 4, 4; no cabin lines.
    const auto lines = opsOf(DrawOp::Line);
    // 25 + 3 + 4 * 4 = 44 segments a side, so adding 44 to an index gives the mirrored segment.
    // Segment 13 ends 6.125 ft from the centre line: (11 + 6.125) * 47 = 804.875 and (11 - 6.125)
    // * 47 = 229.125.
    ASSERT_EQ(lines.size(), 2u * 44u);
    EXPECT_FLOAT_EQ(lines[0].x1, 994.52f);
    EXPECT_FLOAT_EQ(lines[0].y1, 517.f);
    // The first pass draws the listed y: the left side, at the bottom.
    EXPECT_FLOAT_EQ(lines[13].y2, 804.875f);
    EXPECT_FLOAT_EQ(lines[44 + 13].y2, 229.125f);
    EXPECT_FLOAT_EQ(lines[24].x2, 9877.52f);
    // Panel 1 runs from the centre line back to it on each side.
    EXPECT_FLOAT_EQ(lines[25].y1, 517.f);
    EXPECT_FLOAT_EQ(lines[27].y2, 517.f);
    EXPECT_FLOAT_EQ(lines[25].y2, static_cast<float>((11 + 0.868) * 47));
    EXPECT_FLOAT_EQ(lines[44 + 25].y2, static_cast<float>((11 - 0.868) * 47));
    // It sets no colour of its own.
    for (const auto& op : lines)
        EXPECT_EQ(op.color, forms::kBlue);
}

TEST_F(DataDC8Plan, CrewCirclesAndContainerBoxes)
{
    plan.cls();
    drawStationsDC8(plan, 102, 11, drawScale);
    const auto circles = opsOf(DrawOp::Circle);
    const auto boxes = opsOf(DrawOp::Box);
    ASSERT_EQ(circles.size(), 3u);
    ASSERT_EQ(boxes.size(), 18u);
    EXPECT_FLOAT_EQ(circles[0].x1, 1645.f);
    EXPECT_FLOAT_EQ(circles[0].y1, 592.2f);
    EXPECT_FLOAT_EQ(circles[0].radius, 32.9f);
    // Container 1 has its centre at 102 - 52.16667 = 49.83333 ft; less half its 7.333333 ft length
    // that is 46.16667 * 47 = 2169.833. The last box has length and width swapped because
    // container 18 is turned.
    deckplan::expectBox(boxes[0], 2169.833, 272.208, 344.667, 489.583);
    deckplan::expectBox(boxes[17], 8160.375, 344.667, 489.583, 344.667);

    deckplan::expectBoxesCentredOnPlotPoints(boxes, kDC8, 3, drawScale);
}

TEST_F(DataDC8Plan, LowerDeckLabelsAndHolds)
{
    plan.foreColor = forms::kGreen;
    plan.cls();
    drawLowerDeckDC8(plan, 102, 28, drawScale);
    EXPECT_EQ(plan.foreColor, forms::kBlack);
    const double th = plan.TextHeight(QStringLiteral("T"));
    deckplan::expectPrintedAt(plan, {{"Lower Deck", 94, 1081, true},
                                      {"Forward", 1504, 1316 - th / 2},
                                      {"Aft", 5499, 1316 - th / 2}});
    const auto lines = opsOf(DrawOp::Line);
    // Four lines for each hold, forward first. The forward hold spans 45 to 88 ft, or arms 57 to
    // 14, whose midpoint 35.5 is the arm of station 21.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_FLOAT_EQ(lines[0].x1, 4136.f);
    EXPECT_FLOAT_EQ(lines[0].x2, 2115.f);
    EXPECT_FLOAT_EQ(lines[0].y1, 1128.f);
    EXPECT_FLOAT_EQ(lines[1].y2, 1504.f);
    EXPECT_FLOAT_EQ(lines[4].x1, 5781.f);
    EXPECT_FLOAT_EQ(lines[4].x2, 8366.f);
    for (const auto& op : lines)
        EXPECT_EQ(op.color, forms::kBlack);
}

TEST_F(DataDC8Plan, EveryCargoFillStaysInItsOutline)
{
    // The whole plan has to be drawn first, since the outlines that hold a fill come from
    // different drawing functions: container boxes from the stations, hold lines from the lower
    // deck.
    drawWholePlan();
    expectContainerFillsWithin(3, 20);
    expectFillWithin(21, QRectF(QPointF(2115, 1128), QPointF(4136, 1504)));
    expectFillWithin(22, QRectF(QPointF(5781, 1128), QPointF(8366, 1504)));
}
