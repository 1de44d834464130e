/*
 * Checks the shapes and texts that a redraw puts on the plan picture: fuselage outline, panels,
 * crew seats, partitions, container boxes, titles and overload text. The tests alter the shared
 * station state or the picture's fill, call redraw, and read the recorded operations by kind and
 * position in the list, so the drawing order is part of what they fix. Expected coordinates are
 * feet times the scale of 52, with the centre line at 13 ft, or 676 units. A redraw shows the
 * warning marks it finds and does not work them out itself.
 */
#include "FreighterWindowFixture.h"

#include "forms/Controls.h"

#include <algorithm>
#include <cmath>

namespace stavell::freighter::testing {
namespace {

using forms::DrawOp;

TEST_F(FreighterWindowTest, EmptyPlanHasOutlineSeatsBoxesAndTitles)
{
    window->redraw();
    const auto lines = planOps(DrawOp::Line);
    // 26 segments of outline and 3 x 6 of panels per side, two partitions.
    ASSERT_EQ(lines.size(), 2u * (26 + 18) + 2);
    const auto circles = planOps(DrawOp::Circle);
    ASSERT_EQ(circles.size(), 5u);
    for (const auto& c : circles)
        EXPECT_EQ(c.fillStyle, forms::FillTransparent);
    const auto b = planOps(DrawOp::Box);
    ASSERT_EQ(b.size(), 38u);
    for (const auto& op : b) {
        EXPECT_EQ(op.fillStyle, forms::FillTransparent);
        EXPECT_EQ(op.color, forms::kBlack);
    }
    const auto texts = planOps(DrawOp::Print);
    ASSERT_EQ(texts.size(), 4u);
    const struct {
        const char* text;
        float x, y;
        bool bold;
    } titles[] = {{"Main Deck", 450, 100, true},
                  {"Lower Deck", 450, 1450, true},
                  {"Forward", 4550, 1450, false},
                  {"Aft", 7950, 1450, false}};
    // Titles are matched by index, so they have to be printed in this order.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[i].text, QLatin1String(titles[i].text));
        EXPECT_EQ(texts[i].x1, titles[i].x);
        EXPECT_EQ(texts[i].y1, titles[i].y);
        EXPECT_EQ(texts[i].bold, titles[i].bold);
        EXPECT_EQ(texts[i].fontSize, 10);
        EXPECT_EQ(texts[i].color, forms::kBlack);
    }
    EXPECT_TRUE(window->lastWarning.isEmpty());
    for (const auto& op : planOps())
        EXPECT_NE(op.color, forms::kRed);
}

TEST_F(FreighterWindowTest, OutlineIsSymmetricFromNoseToTail)
{
    window->redraw();
    const auto lines = planOps(DrawOp::Line);
    // The first pass starts with the nose segment on the lower half.
    EXPECT_NEAR(lines[0].x1, 1062.1, 0.01);
    // The centre line is at 13 x 52 = 676. Along the plan, x = (96.875 - arm) x 52: the nose at
    // arm 76.45 gives 1062.1 and the tail at arm -67 gives 8521.5.
    EXPECT_NEAR(lines[0].y1, 676, 0.01);
    EXPECT_NEAR(lines[0].y2, (13 + 0.81) * 52, 0.01);
    EXPECT_NEAR(lines[25].x2, 8521.5, 0.01);
    EXPECT_NEAR(lines[25].y2, 676, 0.01);
    float widest = 0;
    // A pass is 26 outline segments followed by 18 panel segments, so line k of the first pass has
    // its mirror image at 44 + k in the second.
    for (std::size_t k = 0; k < 44; ++k) {
        const DrawOp& a = lines[k];
        const DrawOp& b = lines[44 + k];
        EXPECT_FLOAT_EQ(a.x1, b.x1) << k;
        EXPECT_NEAR(a.y1 - 676, 676 - b.y1, 1e-3) << k;
        EXPECT_NEAR(a.y2 - 676, 676 - b.y2, 1e-3) << k;
        widest = std::max(widest, std::fabs(a.y2 - 676));
    }
    // The widest half-width is 9.17 ft, and 9.17 x 52 = 476.84.
    EXPECT_NEAR(widest, 476.84, 0.01);
    // The first pass's panels lie on the upper half, 1 ft further forward: the
    // first panel point (69.5, 2.344) at ((96.875 - 70.5) * 52, (13 - 2.344) * 52).
    EXPECT_NEAR(lines[26].x1, 26.375 * 52, 0.01);
    EXPECT_NEAR(lines[26].y1, (13 - 2.344) * 52, 0.01);
    // Each panel closes on its first point.
    EXPECT_FLOAT_EQ(lines[31].x2, lines[26].x1);
    EXPECT_FLOAT_EQ(lines[31].y2, lines[26].y1);
}

TEST_F(FreighterWindowTest, OutlineAndPanelPointsInTheirOrder)
{
    // One side from the nose to the tail (arm, half-width), ft.
    const double outline[27][2] = {
        {76.45, 0},     {76.45, 0.81},  {75.99, 1.82},  {75.02, 2.85},  {73.69, 3.68},  {72.36, 4.52},
        {70.68, 5.25},  {68.38, 5.98},  {66.08, 6.75},  {63.24, 7.45},  {61.12, 7.95},  {59.07, 8.33},
        {57.03, 8.61},  {55.27, 8.82},  {52.79, 9.08},  {49.87, 9.17},  {-36.56, 9.17}, {-47.76, 9.12},
        {-50.02, 9},    {-53.36, 8.78}, {-56.47, 8.48}, {-59.94, 7.86}, {-62.24, 7.28}, {-64.62, 6.53},
        {-66.35, 5.87}, {-67, 5.27},    {-67, 0},
    };
    // Three closed six-point panels, also as arm and half-width in feet.
    const double panels[3][6][2] = {
        {{69.5, 2.344}, {70.26, 1.259}, {70.6, 0.07}, {72.6, 0.07}, {72, 1.246}, {71, 2.545}},
        {{68, 3.313}, {68.7, 2.97}, {69.2, 2.593}, {70.5, 2.852}, {69.4, 3.489}, {68.2, 4.02}},
        {{67.6, 3.501}, {66.8, 3.889}, {65.8, 4.09}, {65.8, 4.692}, {67.2, 4.385}, {67.9, 4.09}},
    };
    window->redraw();
    const auto lines = planOps(DrawOp::Line);
    ASSERT_GE(lines.size(), 44u);
    // The first pass: its outline on the lower half, its panels on the upper half,
    // 1 ft further forward.
    auto expectAt = [](float x, float y, double px, double py) {
        EXPECT_NEAR(x, px * 52, 0.01);
        EXPECT_NEAR(y, py * 52, 0.01);
    };
    // Only the first segment has its start checked; after that each segment is checked by its end,
    // point k + 1, so 27 points give 26 segments.
    expectAt(lines[0].x1, lines[0].y1, 96.875 - outline[0][0], 13 + outline[0][1]);
    for (std::size_t k = 0; k < 26; ++k) {
        SCOPED_TRACE(k);
        expectAt(lines[k].x2, lines[k].y2, 96.875 - outline[k + 1][0], 13 + outline[k + 1][1]);
    }
    for (std::size_t p = 0; p < 3; ++p) {
        // Panels follow the outline in blocks of six lines, starting at 26, 32 and 38.
        const std::size_t first = 26 + 6 * p;
        // 95.875 is the outline's 96.875 less the 1 ft shift, and the minus before the half-width
        // puts the panel on the upper half.
        expectAt(lines[first].x1, lines[first].y1, 95.875 - panels[p][0][0], 13 - panels[p][0][1]);
        for (std::size_t k = 0; k < 6; ++k) {
            SCOPED_TRACE(QStringLiteral("panel %1 segment %2").arg(p).arg(k).toStdString());
            // The modulo takes the sixth segment back to point 0, which closes the panel.
            const auto& to = panels[p][(k + 1) % 6];
            expectAt(lines[first + k].x2, lines[first + k].y2, 95.875 - to[0], 13 - to[1]);
        }
    }
}

TEST_F(FreighterWindowTest, CrewSeatsAndPartitions)
{
    window->redraw();
    const auto circles = planOps(DrawOp::Circle);
    // The x values are (98 - arm) x 52, so the Pilot at arm 70 gives 28 x 52 = 1456. The radius is
    // 0.8 ft, 41.6 units. These rings have their own y: the Pilot's is at 790.4, while the disc of
    // a loaded Pilot is centred on 780.
    const float expected[5][2] = {{1456, 790.4f}, {1456, 561.6f}, {1612, 676}, {1794, 821.6f}, {1794, 946.4f}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(circles[i].x1, expected[i][0], 0.01) << i;
        EXPECT_NEAR(circles[i].y1, expected[i][1], 0.01) << i;
        EXPECT_NEAR(circles[i].radius, 41.6, 0.01) << i;
    }
    const auto lines = planOps(DrawOp::Line);
    // Partitions are the last two lines drawn. The forward one reaches 6.8 ft to each side of the
    // centre line (13 - 6.8 = 6.2, times 52 = 322.4), the aft one 9 ft.
    const DrawOp& fwd = lines[lines.size() - 2];
    const DrawOp& aft = lines.back();
    EXPECT_NEAR(fwd.x1, 1716, 0.01);
    EXPECT_NEAR(fwd.y1, 322.4, 0.01);
    EXPECT_NEAR(fwd.y2, 1029.6, 0.01);
    EXPECT_NEAR(aft.x1, 2080, 0.01);
    EXPECT_NEAR(aft.y1, 208, 0.01);
    EXPECT_NEAR(aft.y2, 1144, 0.01);
}

TEST_F(FreighterWindowTest, ContainerBoxesStandInTheirFrame)
{
    window->redraw();
    const auto b = planOps(DrawOp::Box);
    // A box starts half its size before its centre. For Container 1L, x = (98 - 52.0833 - 5.2083)
    // x 52 = 2116.83 and y = (9 - 4) x 52 = 260; its 10.41667 ft of length become 541.67 units.
    const struct {
        int station;
        double x, y, w, h;
    } cases[] = {
        {0, 2116.83, 260, 541.67, 416},
        {1, 2116.83, 676, 541.67, 416},
        {19, 2116.83 + 9 * 541.67, 676, 541.67, 416},
        {20, 7533.5, 294.67, 541.67, 381.33},
        {21, 7533.5, 676, 541.67, 381.33},
        {22, 8075.17, 405.17, 416, 541.67},
        {23, 2467.83, 1352, 381.33, 541.67},
        {27, 2467.83 + 4 * 381.33, 1352, 381.33, 541.67},
        {28, 6425.47, 1352, 295.53, 270.83},
        {37, 6425.47 + 4 * 295.53, 1622.83, 295.53, 270.83},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.station);
        // Boxes are drawn in station order, so the operation's index is the station number.
        const DrawOp& op = b[static_cast<std::size_t>(c.station)];
        EXPECT_NEAR(op.x1, c.x, 0.05);
        EXPECT_NEAR(op.y1, c.y, 0.05);
        EXPECT_NEAR(op.x2 - op.x1, c.w, 0.05);
        EXPECT_NEAR(op.y2 - op.y1, c.h, 0.05);
    }
}

TEST_F(FreighterWindowTest, BoxesMoveWithTheArmAndKeepTheirRow)
{
    // Only the arm changes, not the stored rectangle, so x has to come from the arm: 98 less the
    // half length of 125 / 24 ft. The row still comes from the rectangle, which keeps y at 260.
    state().stations.stationArm[0] = 0;
    window->redraw();
    const DrawOp op = planOps(DrawOp::Box)[0];
    EXPECT_NEAR(op.x1, (98 - 125.0 / 24) * 52, 0.01);
    EXPECT_NEAR(op.y1, 260, 0.01);
}

TEST_F(FreighterWindowTest, LoadedAndOverloadedContainers)
{
    weight(0) = 1000;
    // Within the limit of 9020, so the red box below follows from the mark alone and not from the
    // weight.
    weight(5) = 9000;
    state().stations.stationWarning[5] = QStringLiteral("Container Overload");
    weight(30) = 4000;
    state().stations.stationWarning[30] = QStringLiteral("Zone Overload");
    state().stations.stationWarning[31] = QStringLiteral("Not loaded");
    window->redraw();
    const auto b = planOps(DrawOp::Box);
    EXPECT_EQ(b[0].fillStyle, forms::FillDiagonalCross);
    EXPECT_EQ(b[0].fillColor, forms::kGreen);
    EXPECT_EQ(b[5].fillStyle, forms::FillDiagonalCross);
    EXPECT_EQ(b[5].fillColor, forms::kRed);
    EXPECT_EQ(b[30].fillColor, forms::kRed);
    // Marked but empty: transparent, and its text is not printed.
    EXPECT_EQ(b[31].fillStyle, forms::FillTransparent);
    // Stations 5 and 30 are both loaded and marked; the later one leaves its text.
    EXPECT_EQ(window->lastWarning, QStringLiteral("Zone Overload"));
    const DrawOp last = planOps().back();
    EXPECT_EQ(last.kind, DrawOp::Print);
    EXPECT_EQ(last.text, QStringLiteral("Zone Overload"));
    EXPECT_EQ(last.color, forms::kRed);
    EXPECT_EQ(last.x1, 500);
    EXPECT_EQ(last.y1, 50);
    // The warning is printed in red, and the pen must go back to black or the next drawing would
    // inherit the red.
    EXPECT_EQ(window->Picture1->foreColor, forms::kBlack);
    // Hatched red shows on the picture inside the marked box.
    const QImage& img = window->Picture1->image();
    int red = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            red += QColor(img.pixel(x, y)) == QColor(Qt::red);
    EXPECT_GT(red, 0);
}

TEST_F(FreighterWindowTest, CrewCirclesTakeTheFillColourLeftOnThePicture)
{
    weight(38) = 180;
    // No container is loaded yet, so nothing replaces this colour before the Pilot's disc is
    // drawn.
    window->Picture1->fillColor = forms::kBlue;
    window->redraw();
    auto circles = planOps(DrawOp::Circle);
    ASSERT_EQ(circles.size(), 6u);
    // The first five circles are the empty rings; the disc of a loaded seat comes after them.
    EXPECT_EQ(circles[5].fillStyle, forms::FillSolid);
    EXPECT_EQ(circles[5].fillColor, forms::kBlue);
    EXPECT_NEAR(circles[5].x1, 1456, 0.01);
    EXPECT_NEAR(circles[5].y1, 780, 0.01);

    // The last loaded container decides: red when that one is marked.
    weight(3) = 500;
    weight(7) = 500;
    state().stations.stationWarning[7] = QStringLiteral("Container Overload");
    window->redraw();
    circles = planOps(DrawOp::Circle);
    EXPECT_EQ(circles[5].fillColor, forms::kRed);
    EXPECT_EQ(window->Picture1->fillStyle, forms::FillSolid);
}

} // namespace
} // namespace stavell::freighter::testing
