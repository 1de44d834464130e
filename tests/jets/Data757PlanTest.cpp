/*
 * Checks the B757 deck pictures for the passenger type and the freighter, which share both deck
 * outlines but have their own station drawing. Recorded drawing calls are compared with figures
 * worked out in feet at 60 units to the foot, after loading the type's stations wherever marks
 * depend on them. The fill tests paint the complete picture and seed the holds and containers at
 * the points where they are plotted.
 */
#include "TypeUnitTestSupport.h"

#include "jets/types/Data757.h"

using namespace stavell;
using namespace stavell::jets;
using namespace stavell::jets::testing;
using forms::DrawOp;

namespace {

constexpr double kOriginX = 85;
constexpr double kOriginY = 10;
constexpr double kLowerY = 24;  // where the lower deck is drawn
// Still inside the holds, which reach from 20 to 28 ft. A plot point beyond 28 would start the
// fill outside them.
constexpr double kHoldPlotY = 27; // where its holds are plotted
constexpr double kScale = 60;

class Data757Plan : public PlanTest {
protected:
    // The station drawing is passed in because it is the one layer that differs between the two
    // types.
    void drawAll(DeckDrawing stations)
    {
        plan.cls();
        drawMainDeck757(plan, kOriginX, kOriginY, kScale);
        stations(plan, kOriginX, kOriginY, kScale);
        drawLowerDeck757(plan, kOriginX, kLowerY, kScale);
    }
};

} // namespace

TEST_F(Data757Plan, MainDeckOutlineAndWindscreensOnOppositeHalvesPerPass)
{
    const auto ops = drawOnly(drawMainDeck757, kOriginX, kOriginY, kScale);
    ASSERT_EQ(ops.size(), 1u + 2 * (22 + 3 * 6));
    EXPECT_EQ(ops[0].text, QStringLiteral("Main Deck"));
    EXPECT_TRUE(ops[0].bold);
    EXPECT_FLOAT_EQ(ops[0].x1, 180);
    EXPECT_FLOAT_EQ(ops[0].y1, 60);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        const std::size_t o = 1 + static_cast<std::size_t>(pass) * 40;
        EXPECT_FLOAT_EQ(ops[o].x1, 468.6f);
        EXPECT_FLOAT_EQ(ops[o].y1, 600);
        EXPECT_FLOAT_EQ(ops[o + 16].x1, 5100);
        // The hull is 5.85 ft from the centre line here: (10 + 5.85) * 60 = 951 and (10 - 5.85) *
        // 60 = 249.
        EXPECT_FLOAT_EQ(ops[o + 16].y1, pass == 0 ? 951 : 249);
        EXPECT_FLOAT_EQ(ops[o + 21].x2, static_cast<float>((85 + 68.175) * 60));
        EXPECT_FLOAT_EQ(ops[o + 21].y2, 600);
        // The first pass draws the listed outline but the windscreens mirrored.
        EXPECT_FLOAT_EQ(ops[o + 22].x1, 930);
        EXPECT_FLOAT_EQ(ops[o + 22].y1, static_cast<float>((10 + (pass == 0 ? -2.344 : 2.344)) * 60));
        for (std::size_t panel = 0; panel < 3; ++panel)
            expectClosed(ops, o + 22 + panel * 6, 6);
    }
}

TEST_F(Data757Plan, CabinBlocksSeatBoxesAndCrewCircles)
{
    std::int16_t s = 0;
    loadStations757(s);
    const auto ops = drawOnly(drawStations757, kOriginX, kOriginY, kScale);
    ASSERT_EQ(ops.size(), 35u + 26 + 158 + 10);
    for (std::size_t k = 0; k < ops.size(); ++k) {
        // The 35 cabin lines come before the marks, so station i is operation 35 + i. Large boxes
        // are 2 ft wide, small ones 1.5 ft, and circles have a radius of 0.75 ft.
        const DrawOp& op = ops[k];
        if (k < 35)
            EXPECT_EQ(op.kind, DrawOp::Line) << k;
        else if (k < 35 + 26)
            EXPECT_TRUE(op.kind == DrawOp::Box && op.x2 - op.x1 == 120.0f) << k;
        else if (k < 35 + 184)
            EXPECT_TRUE(op.kind == DrawOp::Box && op.x2 - op.x1 == 90.0f) << k;
        else
            EXPECT_TRUE(op.kind == DrawOp::Circle && op.radius == 45.0f) << k;
    }
    EXPECT_FLOAT_EQ(ops[0].x1, static_cast<float>((85 - 54) * 60));
    EXPECT_FLOAT_EQ(ops[0].y1, static_cast<float>((10 - 5.4) * 60));
    // Passenger 1A, arm 54.2 and lateral -4.2: (85 - 54.2) * 60 - 60 = 1788 and (10 + 4.2) * 60 -
    // 60 = 792.
    EXPECT_FLOAT_EQ(ops[35].x1, 1788);
    EXPECT_FLOAT_EQ(ops[35].y1, 792);
    EXPECT_FLOAT_EQ(ops[35].y2 - ops[35].y1, 120);
    // Co-Pilot, arm 67.5, lateral 2.
    EXPECT_FLOAT_EQ(ops.back().x1, 1050);
    EXPECT_FLOAT_EQ(ops.back().y1, 480);
}

TEST_F(Data757Plan, PersonCountEndsTheLoopAndTheThresholdsStayFixed)
{
    std::int16_t s = 0;
    loadStations757(s);
    // The columns are persons, large boxes, small boxes and circles; the 35 cabin lines are
    // expected apart from them. 196 persons run two past the type's own 194 and come out as
    // circles.
    expectMarks(drawStations757, kOriginX, kOriginY, kScale, 120, 35,
                {{20, 20, 0, 0}, {30, 26, 4, 0}, {194, 26, 158, 10}, {196, 26, 158, 12}, {0, 0, 0, 0}});
}

TEST_F(Data757Plan, FreighterContainersAndPilots)
{
    std::int16_t s = 0;
    loadStations757F(s);
    // Fifteen containers are drawn whether the cargo count is the loaded 17, too small or too
    // large, so changing that count alone does not change the picture.
    for (float cargo : {17.0f, 3.0f, 40.0f}) {
        SCOPED_TRACE(cargo);
        state().layout.cargoStationCount = cargo; // not what the boxes follow
        plan.foreColor = forms::kRed;
        const auto ops = drawOnly(drawStations757F, kOriginX, kOriginY, kScale);
        EXPECT_EQ(plan.foreColor, forms::kBlack);
        ASSERT_EQ(ops.size(), 15u + 2);
        // Containers are drawn before the pilots although they are stations 2 to 16. Each measures
        // 88 by 125 inches: 88 / 12 * 60 = 440 and 125 / 12 * 60 = 625.
        for (std::size_t k = 0; k < 15; ++k) {
            EXPECT_EQ(ops[k].kind, DrawOp::Box);
            EXPECT_EQ(ops[k].color, forms::kBlack);
            EXPECT_FLOAT_EQ(ops[k].x2 - ops[k].x1, 440);
            EXPECT_FLOAT_EQ(ops[k].y2 - ops[k].y1, 625);
        }
        // Container 1, arm 51, lateral 0, is centred on (2040, 600).
        EXPECT_FLOAT_EQ(ops[0].x1, 1820);
        EXPECT_FLOAT_EQ(ops[0].y1, 287.5f);
        EXPECT_FLOAT_EQ((ops[0].x1 + ops[0].x2) / 2, 2040);
        EXPECT_FLOAT_EQ((ops[0].y1 + ops[0].y2) / 2, 600);
        EXPECT_EQ(ops[15].kind, DrawOp::Circle);
        EXPECT_FLOAT_EQ(ops[15].x1, 1020);
        EXPECT_FLOAT_EQ(ops[15].y1, 720);
        EXPECT_FLOAT_EQ(ops[16].y1, 480);
        EXPECT_FLOAT_EQ(ops[16].radius, 45);
    }
}

TEST_F(Data757Plan, LowerDeckTitleLabelsAndHolds)
{
    plan.foreColor = forms::kBlue;
    const auto ops = drawOnly(drawLowerDeck757, kOriginX, kLowerY, kScale);
    EXPECT_EQ(plan.foreColor, forms::kBlack);
    expectLowerDeck(ops, plan, {180, 1020, 4140, 8580, 1440, {1380, 1200, 4020, 1680}, {6180, 1200, 8460, 1680}});
}

TEST_F(Data757Plan, HoldFillStaysInsideItsOutline)
{
    // The holds are plotted 3 ft below the centre line of their drawn outlines.
    std::int16_t s = 0;
    loadStations757(s);
    drawAll(drawStations757);
    // (85 - 40) * 60 = 2700 and 27 * 60 = 1620, which leaves 60 units to the lower edge at 1680.
    EXPECT_EQ(plotX(194, kOriginX, kScale), 2700);
    EXPECT_EQ(plotY(194, kHoldPlotY, kScale), 1620);
    EXPECT_TRUE(fillStaysWithin(2700, 1620, 1380, 1200, 4020, 1680));
    EXPECT_TRUE(fillStaysWithin(plotX(195, kOriginX, kScale), plotY(195, kHoldPlotY, kScale), 6180, 1200, 8460, 1680));
}

TEST_F(Data757Plan, ContainerFillStaysInsideItsBox)
{
    std::int16_t s = 0;
    loadStations757F(s);
    drawAll(drawStations757F);
    const auto& t = state().stations;
    // Neighbours are 94 inches apart and 88 long, so a gap of 6 inches, 30 units, separates their
    // boxes. The limits below are half a box on either side of the centre.
    for (int i = 2; i <= 16; ++i) {
        SCOPED_TRACE(i);
        const double arm = t.stationArm[static_cast<std::size_t>(i)];
        EXPECT_TRUE(fillStaysWithin(plotX(i, kOriginX, kScale), plotY(i, kOriginY, kScale),
                                    (85 - arm - 88.0 / 24) * 60, (10 - 125.0 / 24) * 60, (85 - arm + 88.0 / 24) * 60,
                                    (10 + 125.0 / 24) * 60));
    }
    EXPECT_TRUE(fillStaysWithin(plotX(17, kOriginX, kScale), plotY(17, kHoldPlotY, kScale), 1380, 1200, 4020, 1680));
    EXPECT_TRUE(fillStaysWithin(plotX(18, kOriginX, kScale), plotY(18, kHoldPlotY, kScale), 6180, 1200, 8460, 1680));
}
