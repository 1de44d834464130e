/*
 * Checks the recorded drawing of the DC-9 plan at 65 twips per foot: outline and cabin lines, crew
 * circles, container boxes and two lower holds. The fixture has loaded the table before a test
 * starts, and tests that edit the counts do so after that. The drawing reads its counts from the
 * shared layout, so the tests also cover counts that do not fit the tables. Colour and line order
 * matter here, because the main deck changes colour part of the way through.
 */
#include "DeckPlanChecks.h"

#include "jets/types/DataDC9.h"

using forms::DrawOp;
using stavell::state;
using namespace stavell::jets;

namespace {

const deckplan::PlanLayout kDC9{loadStationsDC9, drawMainDeckDC9, drawStationsDC9, drawLowerDeckDC9,
                                76.5, 9, 14, 14, 13};

using DataDC9Plan = deckplan::PlanFixture<kDC9>;

} // namespace

TEST_F(DataDC9Plan, MainDeckTurnsBlackAfterTheFirstPass)
{
    plan.foreColor = forms::kRed;
    plan.cls();
    drawMainDeckDC9(plan, 76.5, 9, drawScale);
    const DrawOp* title = deckplan::findPrint(plan, QStringLiteral("Main Deck"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->bold);
    EXPECT_FLOAT_EQ(title->x1, 422.5f);
    EXPECT_FLOAT_EQ(title->y1, 97.5f);

    // Per side 20 outline and 15 windscreen segments, then 3 + 1 + 1 + 8 + 8 cabin segments.
    const auto lines = opsOf(DrawOp::Line);
    ASSERT_EQ(lines.size(), 2u * 35u + 21u);
    EXPECT_FLOAT_EQ(lines[0].x1, 1475.825f);
    EXPECT_FLOAT_EQ(lines[0].y1, 585.f);
    // This first pass runs above the centre line, at (9 - 5) * 65 = 260, and its mirror 35
    // segments later lies at (9 + 5) * 65 = 910. The DC-8 outline takes its two sides in the
    // opposite order.
    EXPECT_FLOAT_EQ(lines[13].y2, 260.f);
    EXPECT_FLOAT_EQ(lines[35 + 13].y2, 910.f);
    for (std::size_t k = 0; k < lines.size(); ++k)
        EXPECT_EQ(lines[k].color, k < 35 ? forms::kRed : forms::kBlack) << k;
    EXPECT_EQ(plan.foreColor, forms::kBlack);
    // The cabin lines are drawn once, as listed.
    EXPECT_FLOAT_EQ(lines[70].x1, static_cast<float>((76.5 - 38.4) * 65));
    EXPECT_FLOAT_EQ(lines[70].y1, static_cast<float>((9 + 4.9) * 65));
}

TEST_F(DataDC9Plan, CrewCirclesAndContainerBoxes)
{
    plan.cls();
    drawStationsDC9(plan, 76.5, 9, drawScale);
    const auto circles = opsOf(DrawOp::Circle);
    const auto boxes = opsOf(DrawOp::Box);
    ASSERT_EQ(circles.size(), 3u);
    ASSERT_EQ(boxes.size(), 10u);
    EXPECT_FLOAT_EQ(circles[0].x1, 2112.5f);
    EXPECT_FLOAT_EQ(circles[0].y1, 689.f);
    EXPECT_FLOAT_EQ(circles[0].radius, 45.5f);
    // Container 1 is 4.5 ft long and centred at 76.5 - 36.73333 = 39.76667 ft, so its left edge is
    // 37.51667 * 65 = 2438.583. Containers 1 and 10 are the two short ones, hence the same 292.5
    // for box 9.
    deckplan::expectBox(boxes[0], 2438.583, 346.667, 292.5, 476.667);
    deckplan::expectBox(boxes[1], 2736.5, 292.5, 476.667, 585);
    EXPECT_NEAR(boxes[9].x2 - boxes[9].x1, 292.5, 1e-3);

    // Every container's plot point is the centre of its box, to the nearest twip.
    deckplan::expectBoxesCentredOnPlotPoints(boxes, kDC9, 3, drawScale);
}

TEST_F(DataDC9Plan, EditedCountsStayWithinTheTables)
{
    struct Case {
        float persons;
        float cargo;
        float holds;
        std::size_t circles;
        std::size_t boxes;
    };
    // Circles are the person count held to 0 to 501. The expected boxes match stations from
    // persons up to persons + cargo - holds, cut to indices 0 to 50. With 3, 400 and 2 that leaves
    // 3 to 50, or 48 boxes; with -5, 10 and 0 the range -5 to 4 leaves 5; from 600 on nothing is
    // left.
    for (const Case c : {Case{3, 12, 2, 3, 10}, Case{3, 12, 12, 3, 0}, Case{1, 12, 2, 1, 10}, Case{3, 400, 2, 3, 48},
                         Case{600, 12, 2, 501, 0}, Case{-5, 10, 0, 0, 5}}) {
        SCOPED_TRACE(::testing::Message() << c.persons << " " << c.cargo << " " << c.holds);
        auto& layout = state().layout;
        layout.personStationCount = c.persons;
        layout.cargoStationCount = c.cargo;
        layout.holdCount = c.holds;
        plan.cls();
        drawStationsDC9(plan, 76.5, 9, drawScale);
        EXPECT_EQ(opsOf(DrawOp::Circle).size(), c.circles);
        EXPECT_EQ(opsOf(DrawOp::Box).size(), c.boxes);
    }
}

TEST_F(DataDC9Plan, LowerDeckLabelsAndHolds)
{
    plan.cls();
    drawLowerDeckDC9(plan, 76.5, 23, drawScale);
    const double th = plan.TextHeight(QStringLiteral("T"));
    deckplan::expectPrintedAt(plan, {{"Lower Deck", 422.5, 1170, true},
                                      {"Forward", 1722.5, 1495 - th / 2},
                                      {"Aft", 7052.5, 1495 - th / 2}});
    const auto lines = opsOf(DrawOp::Line);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_FLOAT_EQ(lines[0].x1, 4387.5f);
    EXPECT_FLOAT_EQ(lines[0].x2, 2567.5f);
    EXPECT_FLOAT_EQ(lines[0].y1, 1235.f);
    EXPECT_FLOAT_EQ(lines[1].y2, 1755.f);
    EXPECT_FLOAT_EQ(lines[4].x1, 5817.5f);
    EXPECT_FLOAT_EQ(lines[4].x2, 6792.5f);
    // The last line has to end where the first began, or a cargo fill could run out through the
    // gap.
    EXPECT_FLOAT_EQ(lines[7].x2, lines[4].x1);
    EXPECT_FLOAT_EQ(lines[7].y2, lines[4].y1);
}

TEST_F(DataDC9Plan, EveryCargoFillStaysInItsOutline)
{
    drawWholePlan();
    expectContainerFillsWithin(3, 12);
    // Station 13 lies midway along its hold: (76.5 - 23) * 65 = 3477.5, between 2567.5 and 4387.5.
    expectFillWithin(13, QRectF(QPointF(2567.5, 1235), QPointF(4387.5, 1755)));
    expectFillWithin(14, QRectF(QPointF(5817.5, 1235), QPointF(6792.5, 1755)));
}
