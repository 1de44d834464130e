/*
 * Checks the B727 deck pictures by recording the drawing calls and comparing kind, position and
 * size with figures worked out in feet. The station tests load the type first, since boxes and
 * circles take their places from the station table. The last test paints the whole picture and
 * floods it from the holds' plot points, to show that the drawn outlines contain the colour.
 */
#include "TypeUnitTestSupport.h"

#include "jets/types/Data727.h"

using namespace stavell;
using namespace stavell::jets;
using namespace stavell::jets::testing;
using forms::DrawOp;

namespace {

// Listed outline points are added to the origin and multiplied by the scale. Arms and laterals are
// subtracted instead, so forward is to the left: arm 38.4 lies at (76.5 - 38.4) * 70 = 2667.
constexpr double kOriginX = 76.5;
constexpr double kOriginY = 8;
constexpr double kLowerY = 21;
constexpr double kScale = 70;

using Data727Plan = PlanTest;

} // namespace

TEST_F(Data727Plan, MainDeckOutlineWindscreensAndCabinBlocks)
{
    const auto ops = drawOnly(drawMainDeck727, kOriginX, kOriginY, kScale);
    // One title, two mirrored passes of 32 lines (20 for the hull, 12 for three windscreen
    // panels), then 28 cabin lines. The cabin therefore starts at index 1 + 64 = 65.
    ASSERT_EQ(ops.size(), 1u + 2 * (20 + 4 + 4 + 4) + 28);
    EXPECT_EQ(ops[0].text, QStringLiteral("Main Deck"));
    EXPECT_TRUE(ops[0].bold);
    EXPECT_FLOAT_EQ(ops[0].x1, 105);
    EXPECT_FLOAT_EQ(ops[0].y1, 210);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        const std::size_t o = 1 + static_cast<std::size_t>(pass) * 32;
        EXPECT_FLOAT_EQ(ops[o].x1, 1149.75f);
        EXPECT_FLOAT_EQ(ops[o].y1, 560);
        // The first pass draws the listed y negated: the top of the picture.
        EXPECT_FLOAT_EQ(ops[o + 15].x1, static_cast<float>((76.5 + 40.275) * 70));
        EXPECT_FLOAT_EQ(ops[o + 15].y1, pass == 0 ? 154 : 966);
        EXPECT_FLOAT_EQ(ops[o + 19].x2, static_cast<float>((76.5 + 48.735) * 70));
        EXPECT_FLOAT_EQ(ops[o + 19].y2, 560);
        const float sign = pass == 0 ? -1 : 1;
        // Panel 1 stops 0.035 ft short of its first point; the others close.
        EXPECT_FLOAT_EQ(ops[o + 20].y1, static_cast<float>((8 + sign * 0.176) * 70));
        EXPECT_FLOAT_EQ(ops[o + 23].y2, static_cast<float>((8 + sign * 0.141) * 70));
        for (std::size_t panel : {1u, 2u})
            expectClosed(ops, o + 20 + panel * 4, 4);
    }
    // The cabin blocks follow, drawn once as listed.
    EXPECT_FLOAT_EQ(ops[65].x1, 2044);
    EXPECT_FLOAT_EQ(ops[65].y1, static_cast<float>((8 - 4.87) * 70));
    EXPECT_FLOAT_EQ(ops.back().x2, static_cast<float>((76.5 + 46) * 70));
    EXPECT_FLOAT_EQ(ops.back().y2, static_cast<float>((8 - 0.5) * 70));
}

TEST_F(Data727Plan, SeatBoxesAndCrewCircles)
{
    std::int16_t s = 0;
    loadStations727(s);
    const auto ops = drawOnly(drawStations727, kOriginX, kOriginY, kScale);
    ASSERT_EQ(ops.size(), 12u + 135 + 6);
    for (std::size_t k = 0; k < ops.size(); ++k) {
        const DrawOp& op = ops[k];
        if (k < 12)
            EXPECT_TRUE(op.kind == DrawOp::Box && op.x2 - op.x1 == 126.0f) << k;
        else if (k < 147)
            EXPECT_TRUE(op.kind == DrawOp::Box && op.x2 - op.x1 == 105.0f) << k;
        else
            EXPECT_TRUE(op.kind == DrawOp::Circle && op.radius == 52.5f) << k;
    }
    // Passenger 1A's box is centred on its station: 2667 - 63 = 2604, and 854 - 63 = 791 for y. A
    // circle records its centre instead.
    EXPECT_FLOAT_EQ(ops[0].x1, 2604);
    EXPECT_FLOAT_EQ(ops[0].y1, 791);
    EXPECT_FLOAT_EQ(ops[147].x1, 1855);
    EXPECT_FLOAT_EQ(ops[147].y1, 686);
}

TEST_F(Data727Plan, PersonCountEndsTheLoopAndTheThresholdsStayFixed)
{
    std::int16_t s = 0;
    loadStations727(s);
    // Each row gives a person count, then the large boxes, small boxes and circles it must yield.
    // The changes stay at 12 and 147 whatever the count, so 155 persons give two extra circles.
    expectMarks(drawStations727, kOriginX, kOriginY, kScale, 126, 0,
                {{10, 10, 0, 0}, {100, 12, 88, 0}, {153, 12, 135, 6}, {155, 12, 135, 8}});
}

TEST_F(Data727Plan, LowerDeckTitleLabelsAndHolds)
{
    plan.foreColor = forms::kGreen;
    const auto ops = drawOnly(drawLowerDeck727, kOriginX, kLowerY, kScale);
    EXPECT_EQ(plan.foreColor, forms::kBlack);
    expectLowerDeck(ops, plan, {105, 1120, 4655, 7945, 1470, {3185, 1190, 4585, 1750}, {6055, 1190, 7805, 1750}});
}

TEST_F(Data727Plan, HoldFillStaysInsideItsOutline)
{
    std::int16_t s = 0;
    loadStations727(s);
    plan.cls();
    drawMainDeck727(plan, kOriginX, kOriginY, kScale);
    drawStations727(plan, kOriginX, kOriginY, kScale);
    drawLowerDeck727(plan, kOriginX, kLowerY, kScale);
    // (76.5 - 26) * 70 = 3535. The lateral is 0, so y falls on the centre line, midway between
    // 1190 and 1750.
    EXPECT_EQ(plotX(153, kOriginX, kScale), 3535);
    EXPECT_EQ(plotY(153, kLowerY, kScale), 1470);
    EXPECT_TRUE(fillStaysWithin(3535, 1470, 3185, 1190, 4585, 1750));
    EXPECT_TRUE(fillStaysWithin(plotX(154, kOriginX, kScale), plotY(154, kLowerY, kScale), 6055, 1190, 7805, 1750));
}
