/*
 * Checks the B737 deck pictures, where one set of drawing functions serves two lengths and picks
 * its figures by the selected type key. The tests select a key, record the drawing calls and
 * compare them with figures worked out in feet; station tests also load a station table, which
 * gives the marks their places. The fill test instead paints a real picture and floods it from the
 * hold points.
 */
#include "TypeUnitTestSupport.h"

#include "jets/types/Data737.h"

using namespace stavell;
using namespace stavell::jets;
using namespace stavell::jets::testing;
using forms::DrawOp;

namespace {

constexpr double kOriginX = 68;
constexpr double kOriginY = 8;
constexpr double kLowerY = 21;
constexpr double kScale = 70;

class Data737Plan : public PlanTest {
protected:
    // The key decides which variant is drawn and the table where its marks stand, so both are set
    // together. A key other than B737-200ADV loads the table of the 300.
    void setUpType(const char* key)
    {
        selectType(key);
        std::int16_t s = 0;
        if (QLatin1String(key) == QLatin1String("B737-200ADV"))
            loadStations737200ADV(s);
        else
            loadStations737300(s);
    }

    void drawAll()
    {
        plan.cls();
        drawMainDeck737(plan, kOriginX, kOriginY, kScale);
        drawStations737(plan, kOriginX, kOriginY, kScale);
        drawLowerDeck737(plan, kOriginX, kLowerY, kScale);
    }
};

} // namespace

TEST_F(Data737Plan, MainDeckOutlineTitleAndWindscreens)
{
    struct Case {
        const char* key;
        float tailX, noseX, panelX;
    };
    // From the 300 to the 200 the tail moves in by 175 units (2.5 ft) and the nose by 322 (4.6
    // ft), so the hull is drawn 7.1 ft shorter.
    const Case cases[] = {
        {"B737-300", 7712.81f, 1397.55f, 1893.5f},
        {"B737-200ADV", 7537.81f, 1719.55f, 2183.3f},
        {"DC-9-30F", 7712.81f, 1397.55f, 1893.5f}, // any other key draws the 300
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        selectType(c.key);
        const auto ops = drawOnly(drawMainDeck737, kOriginX, kOriginY, kScale);
        // The title, then in each pass 26 hull lines and three panels of six: 1 + 2 * 44 = 89.
        ASSERT_EQ(ops.size(), 1u + 2 * (26 + 3 * 6));
        EXPECT_EQ(ops[0].kind, DrawOp::Print);
        EXPECT_EQ(ops[0].text, QStringLiteral("Main Deck"));
        EXPECT_TRUE(ops[0].bold);
        EXPECT_FLOAT_EQ(ops[0].x1, 560);
        EXPECT_FLOAT_EQ(ops[0].y1, 210);
        EXPECT_FALSE(plan.fontBold());
        for (int pass = 0; pass < 2; ++pass) {
            const std::size_t o = 1 + static_cast<std::size_t>(pass) * 44;
            EXPECT_FLOAT_EQ(ops[o].x1, c.tailX);
            EXPECT_FLOAT_EQ(ops[o].y1, 560);
            EXPECT_FLOAT_EQ(ops[o + 25].x2, c.noseX);
            EXPECT_FLOAT_EQ(ops[o + 25].y2, 560);
            // The first pass is the right-hand half, at the top of the picture.
            const float wall = pass == 0 ? 560 - 5.9f * 70 : 560 + 5.9f * 70;
            // The wall stands 5.9 ft, or 413 units, from the centre line: at 147 in the first pass
            // and 973 in the second.
            EXPECT_FLOAT_EQ(ops[o + 9].y1, wall);
            EXPECT_FLOAT_EQ(ops[o + 26].x1, c.panelX);
            EXPECT_FLOAT_EQ(ops[o + 26].y1, static_cast<float>((8 + (pass == 0 ? -1 : 1) * 2.1096) * 70));
            for (std::size_t panel = 0; panel < 3; ++panel)
                expectClosed(ops, o + 26 + panel * 6, 6);
        }
    }
}

TEST_F(Data737Plan, SeatBoxesAndCrewCircles)
{
    struct Case {
        const char* key;
        std::size_t large, small, circles, partitionSegments;
    };
    const Case cases[] = {{"B737-300", 8, 120, 6, 21}, {"B737-200ADV", 14, 88, 6, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A fresh state keeps the longer type's stations from lingering above the shorter one's.
        resetState();
        setUpType(c.key);
        const auto ops = drawOnly(drawStations737, kOriginX, kOriginY, kScale);
        ASSERT_EQ(ops.size(), c.large + c.small + c.circles + c.partitionSegments);
        for (std::size_t k = 0; k < ops.size(); ++k) {
            // The order is that of the stations: large boxes 1.8 ft wide, small ones 1.5 ft,
            // circles of 0.75 ft radius. The partitions follow and belong to no station.
            const DrawOp& op = ops[k];
            if (k < c.large)
                EXPECT_TRUE(op.kind == DrawOp::Box && op.x2 - op.x1 == 126.0f) << k;
            else if (k < c.large + c.small)
                EXPECT_TRUE(op.kind == DrawOp::Box && op.x2 - op.x1 == 105.0f) << k;
            else if (k < c.large + c.small + c.circles)
                EXPECT_TRUE(op.kind == DrawOp::Circle && op.radius == 52.5f) << k;
            else
                EXPECT_EQ(op.kind, DrawOp::Line) << k;
        }
    }
}

TEST_F(Data737Plan, StationMarksStandOnTheirStations)
{
    setUpType("B737-300");
    const auto ops = drawOnly(drawStations737, kOriginX, kOriginY, kScale);
    // Passenger 1A, arm 24.5, lateral -4.2.
    EXPECT_FLOAT_EQ(ops[0].x1, 2982);
    // The centre, (8 + 4.2) * 70 = 854, less half of the 126-unit box gives 791. In the same way x
    // is 43.5 * 70 - 63 = 2982.
    EXPECT_FLOAT_EQ(ops[0].y1, 791);
    EXPECT_FLOAT_EQ(ops[0].x2 - ops[0].x1, 126);
    EXPECT_FLOAT_EQ(ops[0].y2 - ops[0].y1, 126);
    // Pilot, arm 39, lateral -2.
    EXPECT_FLOAT_EQ(ops[128].x1, 2030);
    EXPECT_FLOAT_EQ(ops[128].y1, 700);
    // The first partition.
    EXPECT_FLOAT_EQ(ops[134].x1, (68 + 32.5) * 70);
    // Partition points are added to the origin, where arms and laterals are subtracted.
    EXPECT_FLOAT_EQ(ops[134].y1, static_cast<float>((8 + 1.2) * 70));

    // A station moved by the load file is drawn where it now is.
    state().stations.stationArm[0] = 10;
    state().stations.stationLateral[0] = 1;
    const auto moved = drawOnly(drawStations737, kOriginX, kOriginY, kScale);
    EXPECT_FLOAT_EQ(moved[0].x1, (68 - 10 - 0.9) * 70);
    EXPECT_FLOAT_EQ(moved[0].y1, static_cast<float>((8 - 1 - 0.9) * 70));
}

TEST_F(Data737Plan, PersonCountEndsTheLoopAndTheThresholdsStayFixed)
{
    setUpType("B737-300");
    // A row holds the person count, then large boxes, small boxes and circles. Boxes stop at 8 and
    // 120 and further persons become circles. Zero and negative counts draw no mark, and 1e9 stops
    // after 501 marks, 373 of them circles.
    expectMarks(drawStations737, kOriginX, kOriginY, kScale, 126, 21,
                {{5, 5, 0, 0}, {100, 8, 92, 0}, {134, 8, 120, 6}, {136, 8, 120, 8}, {0, 0, 0, 0}, {-3, 0, 0, 0},
                 {1e9f, 8, 120, 501 - 128}});
}

TEST_F(Data737Plan, OtherKeyDrawsNoStations)
{
    // The table is loaded first, so the empty result comes from the key and not from missing
    // stations.
    setUpType("B737-300");
    selectType("B757-200");
    EXPECT_TRUE(drawOnly(drawStations737, kOriginX, kOriginY, kScale).empty());
}

TEST_F(Data737Plan, LowerDeckTitleLabelsAndHolds)
{
    struct Case {
        const char* key;
        float forwardLeft, aftRight;
    };
    // Only the outer ends move: the 200's forward hold starts at 44.5 * 70 = 3115 instead of 42 *
    // 70 = 2940, and its aft hold ends at 99 * 70 = 6930 instead of 7315.
    const Case cases[] = {{"B737-300", 2940, 7315}, {"B737-200ADV", 3115, 6930}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        selectType(c.key);
        plan.foreColor = forms::kRed;
        const auto ops = drawOnly(drawLowerDeck737, kOriginX, kLowerY, kScale);
        EXPECT_EQ(plan.foreColor, forms::kBlack);
        // The labels are right-aligned: each one's own width places it.
        expectLowerDeck(ops, plan,
                        {560, 1120, static_cast<float>(40 * 70 - plan.TextWidth(QStringLiteral("Forward"))),
                         static_cast<float>(76 * 70 - plan.TextWidth(QStringLiteral("Aft"))), 1470,
                         {c.forwardLeft, 1190, 4130, 1750}, {5460, 1190, c.aftRight, 1750}});
    }
}

TEST_F(Data737Plan, OtherKeyDrawsOnlyTheLowerDeckTexts)
{
    selectType("MD-90-30");
    const auto ops = drawOnly(drawLowerDeck737, kOriginX, kLowerY, kScale);
    ASSERT_EQ(ops.size(), 3u);
    for (const auto& op : ops)
        EXPECT_EQ(op.kind, DrawOp::Print);
}

TEST_F(Data737Plan, HoldFillStaysInsideItsOutline)
{
    struct Case {
        const char* key;
        int station;
        double left, right;
    };
    const Case cases[] = {
        {"B737-300", 134, 2940, 4130},
        {"B737-300", 135, 5460, 7315},
        {"B737-200ADV", 108, 3115, 4130},
        {"B737-200ADV", 109, 5460, 6930},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station);
        resetState();
        setUpType(c.key);
        drawAll();
        const double x = plotX(c.station, kOriginX, kScale);
        // The origin plus 13 ft is 21, the centre line the lower deck is drawn on, so the seed
        // lies midway between 1190 and 1750.
        const double y = plotY(c.station, kOriginY + 13, kScale);
        EXPECT_TRUE(fillStaysWithin(x, y, c.left, 1190, c.right, 1750));
    }
    // A seed outside every outline floods the picture: the check can fail.
    EXPECT_FALSE(fillStaysWithin(3535, 1050, 2940, 1190, 4130, 1750));
    // The forward hold's plot point.
    resetState();
    // The loop ended on the 200, which has no station 134, so the 300 is loaded again.
    setUpType("B737-300");
    EXPECT_EQ(plotX(134, kOriginX, kScale), 3535);
    EXPECT_EQ(plotY(134, kOriginY + 13, kScale), 1470);
}
