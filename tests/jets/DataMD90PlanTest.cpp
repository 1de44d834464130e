#include "DeckPlanChecks.h"

#include "jets/types/DataMD90.h"

#include <limits>

using forms::DrawOp;
using stavell::state;
using namespace stavell::jets;

namespace {

const deckplan::PlanLayout kMD90{loadStationsMD90, drawMainDeckMD90, drawStationsMD90, drawLowerDeckMD90,
                                 93.5, 9, 17, 17, 164};

using DataMD90Plan = deckplan::PlanFixture<kMD90>;

} // namespace

TEST_F(DataMD90Plan, MainDeckOutlineIsMirroredAndCabinBlocksAreNot)
{
    plan.cls();
    drawMainDeckMD90(plan, 93.5, 9, drawScale);
    const DrawOp* title = deckplan::findPrint(plan, QStringLiteral("Main Deck"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->bold);
    EXPECT_FLOAT_EQ(title->x1, 90.f);
    EXPECT_FLOAT_EQ(title->y1, 90.f);

    // Per side: 20 outline segments, panels of 4, 4, 4, 1, 1, 1; then 1+3+3+3+3+1+1+3+3+5+5 cabin segments.
    const auto lines = opsOf(DrawOp::Line);
    ASSERT_EQ(lines.size(), 2u * 35u + 31u);
    EXPECT_FLOAT_EQ(lines[0].x1, 950.7f);
    EXPECT_FLOAT_EQ(lines[0].y1, 540.f);
    // The first pass negates the listed y: the right side, at the top.
    EXPECT_FLOAT_EQ(lines[13].y2, 240.f);
    EXPECT_FLOAT_EQ(lines[14].y2, 240.f);
    EXPECT_FLOAT_EQ(lines[19].x2, 9583.92f);
    EXPECT_FLOAT_EQ(lines[35 + 13].y2, 840.f);
    // Windscreen segment 5 crosses the centre line, mirrored in the second pass.
    EXPECT_FLOAT_EQ(lines[33].y1, static_cast<float>((9 - 0.75) * 60));
    EXPECT_FLOAT_EQ(lines[33].y2, static_cast<float>((9 + 0.5) * 60));
    EXPECT_FLOAT_EQ(lines[35 + 33].y1, static_cast<float>((9 + 0.75) * 60));
    // The first cabin block is drawn once, as listed.
    EXPECT_FLOAT_EQ(lines[70].x1, static_cast<float>((93.5 - 66) * 60));
    EXPECT_FLOAT_EQ(lines[70].y1, static_cast<float>((9 - 4.8) * 60));
    EXPECT_FLOAT_EQ(lines[70].y2, static_cast<float>((9 + 4.8) * 60));
}

TEST_F(DataMD90Plan, SeatBoxesAndCrewCircles)
{
    plan.cls();
    drawStationsMD90(plan, 93.5, 9, drawScale);
    const auto boxes = opsOf(DrawOp::Box);
    const auto circles = opsOf(DrawOp::Circle);
    ASSERT_EQ(boxes.size(), 158u);
    ASSERT_EQ(circles.size(), 6u);
    EXPECT_FLOAT_EQ(boxes[0].x1, 2208.f);
    EXPECT_FLOAT_EQ(boxes[0].y1, 732.f);
    EXPECT_FLOAT_EQ(boxes[0].x2 - boxes[0].x1, 108.f);
    EXPECT_FLOAT_EQ(boxes[11].x2 - boxes[11].x1, 108.f);
    EXPECT_FLOAT_EQ(boxes[12].x1, 2868.f);
    EXPECT_FLOAT_EQ(boxes[12].y1, 750.f);
    EXPECT_NEAR(boxes[12].x2 - boxes[12].x1, 84, 1e-3);
    EXPECT_FLOAT_EQ(circles[0].x1, 1542.f);
    EXPECT_FLOAT_EQ(circles[0].y1, 636.f);
    EXPECT_FLOAT_EQ(circles[0].radius, 42.f);
}

TEST_F(DataMD90Plan, PersonCountBoundsTheWalk)
{
    // Boxes of 108 twips for first class, 84 for economy; the classes change at 12 and 158.
    expectMarks(drawStationsMD90, 93.5, 9, drawScale, 108, 0,
                {{5, 5, 0, 0},
                 {160, 12, 146, 2},
                 {167, 12, 146, 9},
                 {0, 0, 0, 0},
                 {-3, 0, 0, 0},
                 {600, 12, 146, 501 - 158},
                 {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0}});
}

TEST_F(DataMD90Plan, LowerDeckLabelsAndHolds)
{
    plan.foreColor = forms::kBlue;
    plan.cls();
    drawLowerDeckMD90(plan, 93.5, 26, drawScale);
    const double th = plan.TextHeight(QStringLiteral("T"));
    deckplan::expectPrintedAt(plan, {{"Lower Deck", 90, 1260, true},
                                      {"Forward", 1410, 1560 - th / 2},
                                      {"Centre", 5310, 1560 - th / 2},
                                      {"Aft", 8130, 1560 - th / 2}});
    for (const auto& op : plan.ops()) {
        if (op.kind != DrawOp::Clear) {
            EXPECT_EQ(op.color, forms::kBlack);
        }
    }

    // Aft, centre, forward: four segments each, closed.
    const auto lines = opsOf(DrawOp::Line);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_FLOAT_EQ(lines[0].x1, 6450.f);
    EXPECT_FLOAT_EQ(lines[0].x2, 7950.f);
    EXPECT_FLOAT_EQ(lines[0].y1, 1320.f);
    EXPECT_FLOAT_EQ(lines[1].y2, 1800.f);
    EXPECT_FLOAT_EQ(lines[4].x1, 5190.f);
    EXPECT_FLOAT_EQ(lines[4].x2, 3585.f);
    EXPECT_FLOAT_EQ(lines[8].x1, 3585.f);
    EXPECT_FLOAT_EQ(lines[8].x2, 2070.f);
    for (std::size_t h = 0; h < 3; ++h) {
        EXPECT_FLOAT_EQ(lines[4 * h + 3].x2, lines[4 * h].x1);
        EXPECT_FLOAT_EQ(lines[4 * h + 3].y2, lines[4 * h].y1);
    }
}

TEST_F(DataMD90Plan, EveryHoldFillStaysInItsOutline)
{
    drawWholePlan();
    const std::array<QRectF, 3> holds{
        QRectF(QPointF(2070, 1320), QPointF(3585, 1800)),
        QRectF(QPointF(3585, 1320), QPointF(5190, 1800)),
        QRectF(QPointF(6450, 1320), QPointF(7950, 1800)),
    };
    for (std::size_t h = 0; h < holds.size(); ++h)
        expectFillWithin(164 + static_cast<int>(h), holds[h]);
}
