/*
 * Checks the plan-drawing helpers: storing a station's plot point, testing whether a cursor is
 * over it, wording and placing its label, asking for a weight, and loading an SVG drawing as a
 * picture. Tests that use state() create a SharedState first. Drawing is judged by the operations
 * a PictureBox records, found with lastOp, and by single pixels where the painted result matters.
 */
#include "core/PlanDrawing.h"
#include "model/LoadState.h"

#include "forms/Dialogs.h"
#include "forms/PictureBox.h"

#include "support/ScriptedPrompts.h"
#include "support/SharedState.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <iterator>
#include <vector>

using namespace stavell;

namespace {

// Searches from the newest operation back, so earlier ones of the same kind are passed over. Null
// means none was recorded; callers assert against it before reading.
const forms::DrawOp* lastOp(const forms::PictureBox& p, forms::DrawOp::Kind kind)
{
    for (auto it = p.ops().rbegin(); it != p.ops().rend(); ++it)
        if (it->kind == kind)
            return &*it;
    return nullptr;
}

} // namespace

TEST(PlanDrawing, PlotPointsRoundHalvesToEvenAndStayInRange)
{
    const testsupport::SharedState shared;
    struct Case {
        double x, y;
        std::int16_t px, py;
    };
    // 2.5 and 3.5 become 2 and 4, and -2.5 becomes -2, because ties go to the even neighbour.
    // 40000 and -40000 end at the 16-bit limits instead of wrapping.
    const Case cases[] = {
        {2704.8, 145.416, 2705, 145}, {2.5, 3.5, 2, 4}, {-2.5, -3.5, -2, -4}, {40000, -40000, 32767, -32768}};
    for (const Case& c : cases) {
        setPlotPoint(7, c.x, c.y);
        EXPECT_EQ(state().stations.stationPlotX[7], c.px) << c.x;
        EXPECT_EQ(state().stations.stationPlotY[7], c.py) << c.y;
    }
}

TEST(PlanDrawing, StationsOutsideThePlotArraysAreIgnored)
{
    const testsupport::SharedState shared;
    setPlotPoint(kPlotSlots, 100, 100);
    setPlotPoint(-1, 100, 100);
    setPlotPoint(kPlotSlots - 1, 100, 200);
    EXPECT_EQ(state().stations.stationPlotY[kPlotSlots - 1], 200);
    // Half-sizes of 1000 would hit a station at 0,0, so false has to come from the index check.
    EXPECT_FALSE(onStation(kPlotSlots, 1000, 1000, 0, 0));
    EXPECT_FALSE(onStation(-1, 1000, 1000, 0, 0));
}

TEST(PlanDrawing, ZonesAreStrict)
{
    const testsupport::SharedState shared;
    setPlotPoint(3, 2705, 325);
    struct Case {
        double x, y;
        bool hit;
    };
    // Around 2705,325 with half-sizes of 100, a cursor 99 away hits and one exactly 100 away
    // misses. 2606,226 is 99 off on both axes, so the zone is a rectangle and not a circle.
    const Case cases[] = {{2705, 325, true},  {2804, 325, true}, {2805, 325, false}, {2605, 325, false},
                          {2705, 424.9, true}, {2705, 425, false}, {2606, 226, true}};
    for (const Case& c : cases)
        EXPECT_EQ(onStation(3, 100, 100, c.x, c.y), c.hit) << c.x << ", " << c.y;
    // Half-sizes may differ along and across.
    EXPECT_TRUE(inZone(7464, 505, 200, 325, 7464, 829));
    EXPECT_FALSE(inZone(7464, 505, 200, 325, 7664, 505));
}

TEST(PlanDrawing, HoverTextRoundsHalvesAwayFromZero)
{
    // Ties move away from zero here, 170.5 to 171 and -2.5 to -3; the even rounding used for plot
    // points would give 170 and -2.
    EXPECT_EQ(hoverText(QStringLiteral("Passenger 1D"), 170.5f), QStringLiteral(" Passenger 1D 171 lb."));
    EXPECT_EQ(hoverText(QStringLiteral("Cargo"), 900.4f), QStringLiteral(" Cargo 900 lb."));
    EXPECT_EQ(hoverText(QStringLiteral("Cargo"), -2.5f), QStringLiteral(" Cargo -3 lb."));
}

TEST(PlanDrawing, LabelGoesLeftOfTheStationWhenItWouldReachTheLimit)
{
    struct Case {
        double stationX, gap, width, left;
    };
    // The label starts at station plus gap unless its right end reaches the limit: 8000 + 100 +
    // 1334.9 = 9434.9 stays, while a width of 1335 gives 9435 and moves the left edge to 6565.
    const Case cases[] = {
        {2705, 100, 1000, 2805},          // plenty of room
        {8000, 100, 1334.9, 8100},        // ends just short of the limit
        {8000, 100, 1335, 8000 - 100 - 1335}, // ends exactly at it
        {9000, 45, 600, 9000 - 45 - 600},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(labelLeft(c.stationX, c.gap, c.width), c.left) << c.stationX << " " << c.width;
}

TEST(PlanDrawing, LabelBoxIsWhiteAtFontSizeEightWithTheTextInIt)
{
    forms::PictureBox p;
    p.setTwipsGeometry(0, 0, 9375, 1022);
    p.setFontSize(12);
    p.cls();
    const QString text = QStringLiteral(" Passenger 1D 171 lb.");
    const LabelBox b = drawLabelBox(p, 2705, 145, 100, text);

    EXPECT_DOUBLE_EQ(p.fontSize(), 8);
    // The font is left at 8, so measuring now gives the size the box was drawn with; at the
    // earlier 12 the widths would differ.
    EXPECT_DOUBLE_EQ(b.width, p.TextWidth(text));
    EXPECT_DOUBLE_EQ(b.height, p.TextHeight(text));
    EXPECT_DOUBLE_EQ(b.left, 2805);
    EXPECT_DOUBLE_EQ(b.top, 145 - b.height / 2);

    const forms::DrawOp* box = lastOp(p, forms::DrawOp::Box);
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->x1, 2805);
    EXPECT_FLOAT_EQ(box->y1, static_cast<float>(b.top));
    EXPECT_FLOAT_EQ(box->x2, static_cast<float>(2805 + b.width));
    EXPECT_EQ(box->fillStyle, forms::FillSolid);
    EXPECT_EQ(box->fillColor, forms::kWhite);
    const forms::DrawOp* print = lastOp(p, forms::DrawOp::Print);
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->text, text);
    EXPECT_FLOAT_EQ(print->x1, box->x1);
    EXPECT_FLOAT_EQ(print->y1, box->y1);
}

TEST(PlanDrawing, LabelBoxAtATopEdgeFlipsNearTheRightEdge)
{
    forms::PictureBox p;
    p.setTwipsGeometry(0, 0, 9500, 2100);
    p.cls();
    const QString text = QStringLiteral(" Container 12 maximum load 9350 lb.");
    // Starting at 8225 + 100 = 8325 this text would reach the limit, so the box ends at 8125
    // instead. Its top is the given 700, not centred as in drawLabelBox.
    const LabelBox b = drawLabelBoxAt(p, 8225, 700, 100, text);
    EXPECT_DOUBLE_EQ(b.left, 8225 - 100 - b.width);
    EXPECT_DOUBLE_EQ(b.top, 700);
    EXPECT_LT(b.left + b.width, kPlanLabelLimit);
}

TEST(PlanDrawing, DotIsFilledSolidWithItsOwnOutline)
{
    forms::PictureBox p;
    p.setTwipsGeometry(0, 0, 3000, 1500);
    p.cls();
    // Starting from a transparent fill shows that drawDot sets the solid fill itself.
    p.fillStyle = forms::FillTransparent;
    drawDot(p, 1500, 750, 50, forms::kGreen, forms::kBlack);
    const forms::DrawOp* c = lastOp(p, forms::DrawOp::Circle);
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->radius, 50);
    EXPECT_EQ(c->fillStyle, forms::FillSolid);
    EXPECT_EQ(c->fillColor, forms::kGreen);
    EXPECT_EQ(c->color, forms::kBlack);
    EXPECT_EQ(p.pixel(1500, 750), forms::kGreen);
}

TEST(PlanDrawing, WeightPromptAsksByStationNameAndReadsTheLeadingNumber)
{
    const testsupport::SharedState shared;
    state().stations.stationName[12] = QStringLiteral("Container 1L");
    std::deque<QString> answers;
    std::vector<testsupport::Prompt> prompts;
    testsupport::scriptPrompts(answers, prompts);
    struct Case {
        const char* answer;
        float weight;
    };
    // Only a leading number counts, so other text and an empty answer give 0. Negative weights
    // pass through, and 1e40, beyond the float range, gives 0 rather than infinity.
    const Case cases[] = {{"5000", 5000}, {"170.5 lb", 170.5f}, {"", 0}, {"heavy", 0}, {"-40", -40}, {"1e40", 0}};
    for (const Case& c : cases) {
        answers.push_back(QLatin1String(c.answer));
        EXPECT_EQ(promptWeight(nullptr, 12, QStringLiteral("Pax Details"), QStringLiteral("3500")), c.weight) << c.answer;
    }
    ASSERT_EQ(prompts.size(), std::size(cases));
    for (const QString& line : testsupport::promptLines(prompts))
        EXPECT_EQ(line, QStringLiteral("Container 1L weight in lbs|Pax Details|3500"));
}

TEST(PlanDrawing, DrawingInTwipsBecomesAPictureAtItsOwnSize)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plan.svg"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // At 96 dots per inch this is 100 by 20 pixels, which matches the viewBox at 15 twips to the
    // pixel. The rectangle fills the lower right quarter, from pixel 50,10 on.
    f.write("<svg xmlns='http://www.w3.org/2000/svg' width='26.46mm' height='5.29mm' viewBox='0 0 1500 300'>"
            "<rect x='750' y='150' width='750' height='150' fill='#ff0000'/></svg>");
    f.close();
    const QImage picture = drawingPicture(file);
    EXPECT_EQ(picture.size(), QSize(100, 20));
    EXPECT_EQ(forms::fromQColor(picture.pixelColor(75, 15)), forms::kRed);
    EXPECT_EQ(picture.pixelColor(25, 5).alpha(), 0);

    forms::PictureBox box;
    box.setTwipsGeometry(0, 0, 3000, 600);
    box.setBackgroundPicture(picture);
    box.circle(300, 300, 100);
    box.cls();
    // The picture keeps its 1500 by 300 twips in a box twice as large. Stretched to fit, red would
    // begin only at 1500,300 and this point would miss it.
    EXPECT_EQ(box.pixel(1200, 250), forms::kRed);
    EXPECT_EQ(box.pixel(300, 300), forms::kWhite);

    EXPECT_TRUE(drawingPicture(dir.filePath(QStringLiteral("missing.svg"))).isNull());
}
