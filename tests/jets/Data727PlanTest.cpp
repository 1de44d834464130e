#include "Data7x7TestSupport.h"

#include "jets/types/Data727.h"

using namespace stavell;
using namespace stavell::jets;
using namespace stavell::jets::testing;
using forms::DrawOp;

namespace {

constexpr double kOriginX = 76.5;
constexpr double kOriginY = 8;
constexpr double kLowerY = 21;
constexpr double kScale = 70;

using Data727Plan = PlanTest;

} // namespace

TEST_F(Data727Plan, MainDeckOutlineWindscreensAndCabinBlocks)
{
    const auto ops = drawOnly(drawMainDeck727, kOriginX, kOriginY, kScale);
    ASSERT_EQ(ops.size(), 1u + 2 * (20 + 4 + 4 + 4) + 28);
    EXPECT_EQ(ops[0].text, QStringLiteral("Main Deck"));
    EXPECT_TRUE(ops[0].fontBold);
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
        for (std::size_t panel : {1u, 2u}) {
            EXPECT_EQ(ops[o + 20 + panel * 4].x1, ops[o + 23 + panel * 4].x2);
            EXPECT_EQ(ops[o + 20 + panel * 4].y1, ops[o + 23 + panel * 4].y2);
        }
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
    EXPECT_FLOAT_EQ(ops[0].x1, 2604);
    EXPECT_FLOAT_EQ(ops[0].y1, 791);
    EXPECT_FLOAT_EQ(ops[147].x1, 1855);
    EXPECT_FLOAT_EQ(ops[147].y1, 686);
}

TEST_F(Data727Plan, PersonCountEndsTheLoopAndTheThresholdsStayFixed)
{
    struct Case {
        float persons;
        std::size_t large, small, circles;
    };
    const Case cases[] = {{10, 10, 0, 0}, {100, 12, 88, 0}, {153, 12, 135, 6}, {155, 12, 135, 8}};
    std::int16_t s = 0;
    loadStations727(s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.persons);
        state().layout.personStationCount = c.persons;
        drawOnly(drawStations727, kOriginX, kOriginY, kScale);
        std::size_t large = 0, small = 0;
        for (const auto& op : opsOf(DrawOp::Box))
            (op.x2 - op.x1 == 126.0f ? large : small)++;
        EXPECT_EQ(large, c.large);
        EXPECT_EQ(small, c.small);
        EXPECT_EQ(opsOf(DrawOp::Circle).size(), c.circles);
    }
}

TEST_F(Data727Plan, LowerDeckTitleLabelsAndHolds)
{
    plan.foreColor = forms::kGreen;
    const auto ops = drawOnly(drawLowerDeck727, kOriginX, kLowerY, kScale);
    EXPECT_EQ(plan.foreColor, forms::kBlack);
    ASSERT_EQ(ops.size(), 3u + 6 + 4);
    const double h = plan.TextHeight(QStringLiteral("T"));
    EXPECT_EQ(ops[0].text, QStringLiteral("Lower Deck"));
    EXPECT_TRUE(ops[0].fontBold);
    EXPECT_FLOAT_EQ(ops[0].x1, 105);
    EXPECT_FLOAT_EQ(ops[0].y1, 1120);
    EXPECT_EQ(ops[1].text, QStringLiteral("Forward"));
    EXPECT_FALSE(ops[1].fontBold);
    EXPECT_FLOAT_EQ(ops[1].x1, 4655);
    EXPECT_FLOAT_EQ(ops[1].y1, static_cast<float>(1470 - h / 2));
    EXPECT_EQ(ops[2].text, QStringLiteral("Aft"));
    EXPECT_FLOAT_EQ(ops[2].x1, 7945);
    EXPECT_FLOAT_EQ(ops[2].y1, static_cast<float>(1470 - h / 2));

    const std::vector<DrawOp> lines(ops.begin() + 3, ops.end());
    const Extent forward = extentOf(lines, 0, 6);
    EXPECT_FLOAT_EQ(forward.left, 3185);
    EXPECT_FLOAT_EQ(forward.right, 4585);
    EXPECT_FLOAT_EQ(forward.top, 1190);
    EXPECT_FLOAT_EQ(forward.bottom, 1750);
    const Extent aft = extentOf(lines, 6, 4);
    EXPECT_FLOAT_EQ(aft.left, 6055);
    EXPECT_FLOAT_EQ(aft.right, 7805);
    EXPECT_FLOAT_EQ(aft.top, 1190);
    EXPECT_FLOAT_EQ(aft.bottom, 1750);
    EXPECT_EQ(lines[0].x1, lines[5].x2);
    EXPECT_EQ(lines[0].y1, lines[5].y2);
    EXPECT_EQ(lines[6].x1, lines[9].x2);
    EXPECT_EQ(lines[6].y1, lines[9].y2);
}

TEST_F(Data727Plan, HoldFillStaysInsideItsOutline)
{
    std::int16_t s = 0;
    loadStations727(s);
    plan.cls();
    drawMainDeck727(plan, kOriginX, kOriginY, kScale);
    drawStations727(plan, kOriginX, kOriginY, kScale);
    drawLowerDeck727(plan, kOriginX, kLowerY, kScale);
    EXPECT_EQ(plotX(153, kOriginX, kScale), 3535);
    EXPECT_EQ(plotY(153, kLowerY, kScale), 1470);
    EXPECT_TRUE(fillStaysWithin(3535, 1470, 3185, 1190, 4585, 1750));
    EXPECT_TRUE(fillStaysWithin(plotX(154, kOriginX, kScale), plotY(154, kLowerY, kScale), 6055, 1190, 7805, 1750));
}
