/*
 * Pins down what PictureBox draws, records and reports: drawing calls are checked by the pixels of
 * image(), the entries of ops() and the current point. The fixture clears a 100 x 50 pixel box
 * before each test, so ops() starts with one Clear entry and the first drawing is entry 1. Drawing
 * calls take twips, 15 to a pixel, unless the pixel scale is set, while floodFill and the counting
 * helpers work in pixels. Many tests count pixels twice, to show that the expected ones changed
 * and that the rest did not. Picture files, scale modes and mouse events are covered as well.
 */
#include "forms/Numbers.h"
#include "forms/PictureBox.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace forms;

namespace {

constexpr int kLightGrey = 12632256; // 0xC0C0C0

// Pixel rectangle, inclusive.
struct Area {
    int left, top, right, bottom;
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

int colorAt(const PictureBox& pic, int x, int y)
{
    // QColor drops the alpha of the pixel value, so only the colour is compared.
    return fromQColor(QColor(pic.image().pixel(x, y)));
}

// How many pixels inside (or outside) `area` have `color`.
int countColor(const PictureBox& pic, int color, const Area& area, bool inside = true)
{
    // Comparing contains() with `inside` lets one loop serve both questions: with false, the
    // pixels that are not in the area are counted.
    int n = 0;
    for (int y = 0; y < pic.image().height(); ++y)
        for (int x = 0; x < pic.image().width(); ++x)
            if (area.contains(x, y) == inside && colorAt(pic, x, y) == color)
                ++n;
    return n;
}

bool hatchAt(int x, int y)
{
    // Diagonals both ways with a period of 8: (11, 11) is on a line because 11 - 11 = 0, while
    // (12, 11) gives 23 and 1 and is a gap.
    return ((x + y) & 7) == 0 || ((x - y) & 7) == 0;
}

class PictureBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pic.setTwipsGeometry(0, 0, 1500, 750); // 100 x 50 pixels
        pic.cls();
    }
    PictureBox pic;
};

} // namespace

TEST_F(PictureBoxTest, DrawingStatePersistsThroughClear)
{
    pic.foreColor = kBlue;
    pic.fillColor = kGreen;
    pic.fillStyle = FillDiagonalCross;
    pic.setFontSize(8);
    pic.setFontBold(true);
    pic.currentX = 300;
    pic.currentY = 150;
    pic.line(0, 0, 150, 150);
    pic.cls();
    EXPECT_EQ(pic.foreColor, kBlue);
    EXPECT_EQ(pic.fillColor, kGreen);
    EXPECT_EQ(pic.fillStyle, FillDiagonalCross);
    EXPECT_EQ(pic.fontSize(), 8);
    EXPECT_TRUE(pic.fontBold());
    // Colours, fill style and font outlive the clear, but the current point goes back to the
    // origin.
    EXPECT_EQ(pic.currentX, 0);
    EXPECT_EQ(pic.currentY, 0);
    // Clearing empties the record too: the line drawn before is gone and a single Clear entry
    // stands in its place.
    ASSERT_EQ(pic.ops().size(), 1u);
    EXPECT_EQ(pic.ops()[0].kind, DrawOp::Clear);
    EXPECT_EQ(countColor(pic, kWhite, {0, 0, 99, 49}), 100 * 50);
}

TEST_F(PictureBoxTest, SegmentsAreRecordedInTwipsAndMoveTheCurrentPoint)
{
    pic.line(15, 30.5f, 299.9f, 30.5f);
    // Starts where the line before ended, at (299.9, 30.5), with the fraction kept, as entry 2
    // shows below.
    pic.lineTo(299.9f, 600);
    EXPECT_EQ(pic.currentX, 299.9f);
    EXPECT_EQ(pic.currentY, 600);
    ASSERT_EQ(pic.ops().size(), 3u);
    const DrawOp& a = pic.ops()[1];
    const DrawOp& b = pic.ops()[2];
    EXPECT_EQ(a.kind, DrawOp::Line);
    EXPECT_EQ(a.x1, 15);
    EXPECT_EQ(a.y1, 30.5f);
    EXPECT_EQ(a.x2, 299.9f);
    EXPECT_EQ(b.x1, 299.9f);
    EXPECT_EQ(b.y1, 30.5f);
    EXPECT_EQ(b.y2, 600);
    EXPECT_EQ(b.color, kBlack);
    // Twips 15..299.9 are pixels 1..19, row 30.5 / 15 is pixel 2; both ends drawn.
    EXPECT_EQ(countColor(pic, kBlack, {1, 2, 19, 2}), 19);
    // Twip 600 is row 40, so rows 2 to 40 make 39 pixels.
    EXPECT_EQ(countColor(pic, kBlack, {19, 2, 19, 40}), 39);
    // The two segments share their corner pixel (19, 2), which is counted once: 57 in all.
    EXPECT_EQ(countColor(pic, kBlack, {0, 0, 99, 49}), 19 + 39 - 1);
}

TEST_F(PictureBoxTest, BoxBySizeAndByCornersAreTheSameRectangle)
{
    pic.box(150, 150, 300, 150);
    EXPECT_EQ(pic.currentX, 450);
    EXPECT_EQ(pic.currentY, 300);
    // Held by value, so it keeps the first drawing while the box is cleared and drawn again.
    const QImage bySize = pic.image();
    const DrawOp op = pic.ops().back();
    EXPECT_EQ(op.kind, DrawOp::Box);
    EXPECT_EQ(op.x1, 150);
    EXPECT_EQ(op.y1, 150);
    EXPECT_EQ(op.x2, 450);
    EXPECT_EQ(op.y2, 300);

    pic.cls();
    pic.boxCorners(450, 300, 150, 150); // corners in either order
    EXPECT_EQ(pic.image(), bySize);
    // The current point ends at the second corner as given, not at the right or lower one.
    EXPECT_EQ(pic.currentX, 150);
    // Outline pixels 10..30 by 10..20.
    EXPECT_EQ(countColor(pic, kBlack, {10, 10, 30, 20}), 2 * 21 + 2 * 9);
    // The outline is 21 by 11 pixels: 42 in the top and bottom rows and 18 in the sides without
    // their corners, 60 together. None may fall outside.
    EXPECT_EQ(countColor(pic, kBlack, {10, 10, 30, 20}, false), 0);
}

TEST_F(PictureBoxTest, BoxInteriorFollowsFillStyleOutlineTheForeColour)
{
    for (const int style : {FillSolid, FillTransparent, FillDiagonalCross}) {
        // Set before cls(), which is what paints the picture in the back colour.
        pic.backColor = kLightGrey;
        pic.cls();
        pic.foreColor = kBlue;
        pic.fillColor = kGreen;
        pic.fillStyle = style;
        pic.box(150, 150, 600, 300); // pixels 10..50 by 10..30
        const Area outline{10, 10, 50, 30};
        const Area inside{11, 11, 49, 29};
        const int interior = 39 * 19;
        // The full area of 41 x 21 = 861 pixels less the interior of 39 x 19 = 741 leaves 120 for
        // the rim, all of them in the fore colour.
        EXPECT_EQ(countColor(pic, kBlue, outline) - countColor(pic, kBlue, inside), 2 * 41 + 2 * 19) << style;
        EXPECT_EQ(countColor(pic, kBlue, inside), 0) << style;
        int hatch = 0;
        for (int y = inside.top; y <= inside.bottom; ++y)
            for (int x = inside.left; x <= inside.right; ++x) {
                // Counted from the pattern itself, so that the green pixels can be checked by
                // number as well as place by place.
                hatch += hatchAt(x, y) ? 1 : 0;
                if (style == FillDiagonalCross) {
                    EXPECT_EQ(colorAt(pic, x, y), hatchAt(x, y) ? kGreen : kLightGrey) << x << "," << y;
                }
            }
        const int green = countColor(pic, kGreen, inside);
        EXPECT_EQ(green, style == FillSolid ? interior : style == FillDiagonalCross ? hatch : 0) << style;
        // Nothing outside the box may change: 5000 - 861 = 4139 pixels keep the back colour.
        EXPECT_EQ(countColor(pic, kLightGrey, outline, false), 100 * 50 - 41 * 21) << style;
        EXPECT_EQ(pic.ops().back().fillStyle, style);
        EXPECT_EQ(pic.ops().back().fillColor, kGreen);
        EXPECT_EQ(pic.ops().back().color, kBlue);
    }
}

TEST_F(PictureBoxTest, CircleTakesItsOwnOutlineColourOrTheForeColour)
{
    // 200 x 100 pixels. The resized box is cleared again before drawing, so the checks start from
    // an empty picture and a fresh record.
    pic.setTwipsGeometry(0, 0, 3000, 1500);
    pic.cls();
    pic.foreColor = kBlue;
    pic.fillStyle = FillSolid;
    pic.fillColor = kGreen;
    pic.circle(1456, 790.4f, 41.6f, kBlack);
    const DrawOp& op = pic.ops().back();
    EXPECT_EQ(op.kind, DrawOp::Circle);
    EXPECT_EQ(op.x1, 1456);
    EXPECT_EQ(op.y1, 790.4f);
    EXPECT_EQ(op.radius, 41.6f);
    EXPECT_EQ(op.color, kBlack);
    EXPECT_EQ(op.fillStyle, FillSolid);
    // A colour given to circle() holds for that call alone, and the current point moves to the
    // centre.
    EXPECT_EQ(pic.foreColor, kBlue);
    EXPECT_EQ(pic.currentX, 1456);
    // Centre pixel (97, 52), radius 3 pixels: green inside a black rim, nothing blue.
    EXPECT_EQ(colorAt(pic, 97, 52), kGreen);
    EXPECT_EQ(colorAt(pic, 94, 52), kBlack);
    EXPECT_EQ(colorAt(pic, 100, 52), kBlack);
    const Area square{94, 49, 100, 55};
    EXPECT_GT(countColor(pic, kBlack, square), 12);
    // The square is 7 x 7 = 49 pixels, from 3 left of the centre to 3 right of it, so the other
    // 19951 must still be white.
    EXPECT_EQ(countColor(pic, kWhite, square, false), 200 * 100 - 49);
    EXPECT_EQ(countColor(pic, kBlue, {0, 0, 199, 99}), 0);

    pic.fillStyle = FillTransparent;
    // No colour given, so the outline is the fore colour. The centre is pixel (40, 40) and the
    // radius 20 pixels, which puts the top of the rim on row 20.
    pic.circle(600, 600, 300);
    EXPECT_EQ(pic.ops().back().color, kBlue);
    EXPECT_EQ(colorAt(pic, 40, 20), kBlue);  // top of the rim
    EXPECT_EQ(colorAt(pic, 40, 40), kWhite); // centre left empty
}

TEST_F(PictureBoxTest, WhiteDiscCoversTheGreenDot)
{
    pic.fillStyle = FillSolid;
    pic.fillColor = kGreen;
    pic.circle(705, 325, 50, kBlack);
    ASSERT_GT(countColor(pic, kGreen, {0, 0, 99, 49}), 0);
    pic.fillColor = kWhite;
    // 50 and 51 twips both round to a radius of 3 pixels, so the white disc must hit the very same
    // pixels, rim included. One pixel missed would leave a green or black speck and lower the
    // count.
    pic.circle(705, 325, 51, kWhite);
    EXPECT_EQ(countColor(pic, kWhite, {0, 0, 99, 49}), 100 * 50);
}

TEST_F(PictureBoxTest, PrintPutsTheTextTopLeftAtTheCurrentPointOverWhatIsThere)
{
    pic.fillStyle = FillSolid;
    pic.fillColor = kGreen;
    pic.foreColor = kGreen;
    // Reaches the last pixel, 1485 / 15 = 99 and 735 / 15 = 49. Fore and fill colour are both
    // green, so the outline does not show.
    pic.box(0, 0, 1485, 735); // the whole picture green
    pic.foreColor = kRed;
    pic.setFontSize(8);
    pic.setFontBold(true);
    pic.currentX = 150;
    pic.currentY = 150;
    const QString text = QStringLiteral("Cargo 900 lb.");
    // Measured before printing with the font already set, since the size depends on font size and
    // weight.
    const double tw = pic.TextWidth(text);
    const double th = pic.TextHeight(text);
    pic.print(text);

    // Sizes are in twips and the area includes its last pixel, hence / 15 and - 1.
    const Area textArea{10, 10, 10 + static_cast<int>(tw / 15) - 1, 10 + static_cast<int>(th / 15) - 1};
    const int red = countColor(pic, kRed, textArea);
    EXPECT_GT(red, 20);
    EXPECT_EQ(countColor(pic, kRed, textArea, false), 0);
    // Aliased text on a transparent background: only glyph pixels change.
    EXPECT_EQ(countColor(pic, kGreen, {0, 0, 99, 49}), 100 * 50 - red);
    // Printing ends the line: x returns to 0, not to 150 where the text began, and y moves down by
    // the text's height.
    EXPECT_EQ(pic.currentX, 0);
    EXPECT_EQ(pic.currentY, static_cast<float>(150 + th));

    const DrawOp& op = pic.ops().back();
    EXPECT_EQ(op.kind, DrawOp::Print);
    EXPECT_EQ(op.text, text);
    EXPECT_EQ(op.x1, 150);
    EXPECT_EQ(op.y1, 150);
    EXPECT_EQ(op.color, kRed);
    EXPECT_EQ(op.fontSize, 8);
    EXPECT_TRUE(op.bold);
    EXPECT_FALSE(op.italic);
}

TEST_F(PictureBoxTest, TextSizesAreWholePixelsInTheScaleUnit)
{
    const double w1 = pic.TextWidth(QStringLiteral("W"));
    const double w2 = pic.TextWidth(QStringLiteral("WW"));
    const double h = pic.TextHeight(QStringLiteral("T"));
    EXPECT_GT(w1, 0);
    EXPECT_GT(w2, w1);
    EXPECT_GT(h, 0);
    // A remainder of 0 by 15 means a whole number of pixels, though the size is given in twips.
    EXPECT_EQ(std::fmod(w2, 15.0), 0);
    EXPECT_EQ(std::fmod(h, 15.0), 0);
    EXPECT_EQ(pic.TextHeight(QStringLiteral("a\nb")), 2 * h);
    EXPECT_EQ(pic.TextWidth(QString()), 0);

    pic.setFontSize(14);
    EXPECT_GT(pic.TextHeight(QStringLiteral("T")), h);
    // The last two checks compare with w2 and h from the start of the test, so the font must
    // measure here as it did then: this size, with bold switched off again.
    pic.setFontSize(8.25);
    pic.setFontBold(true);
    const double boldWidth = pic.TextWidth(QStringLiteral("Lower Deck"));
    pic.setFontBold(false);
    // Not strictly greater, as a bold face may be just as wide.
    EXPECT_GE(boldWidth, pic.TextWidth(QStringLiteral("Lower Deck")));

    pic.setScaleMode(ScaleMode::Pixels);
    EXPECT_EQ(pic.TextWidth(QStringLiteral("WW")), w2 / 15);
    EXPECT_EQ(pic.TextHeight(QStringLiteral("T")), h / 15);
}

TEST_F(PictureBoxTest, TwipsPerPixelReadThroughTheirTextIsFifteen)
{
    struct Case { double width, height; int pixelsWide; };
    // 9500 twips are 633.3 pixels and the box takes 634. ScaleWidth() in twips then has to be 634
    // x 15 = 9510 for the quotient to be exactly 15, while Width() still gives the 9500 that was
    // set. The other widths divide evenly.
    const Case cases[] = {{9375, 1022, 625}, {9500, 2100, 634}, {2295, 375, 153}, {1695, 375, 113}};
    for (const auto& c : cases) {
        pic.setTwipsGeometry(120, 0, c.width, c.height);
        pic.setScaleMode(ScaleMode::Twips);
        // QString::number keeps six significant digits by default. Whole pixels survive that, but
        // 633.333 read back would make 9500 / 633.333 slightly more than 15.
        const double twips = val(QString::number(pic.ScaleWidth()));
        pic.setScaleMode(ScaleMode::Pixels);
        const double pixels = val(QString::number(pic.ScaleWidth()));
        pic.setScaleMode(ScaleMode::Twips);
        EXPECT_EQ(pixels, c.pixelsWide) << c.width;
        EXPECT_EQ(twips / pixels, 15.0) << c.width;
        EXPECT_EQ(pic.Width(), c.width);
        EXPECT_EQ(pic.Height(), c.height);
        EXPECT_EQ(pic.image().width(), c.pixelsWide);
    }
}

TEST_F(PictureBoxTest, PixelScaleDrawsInPixelsAndRecordsTwips)
{
    pic.setScaleMode(ScaleMode::Pixels);
    EXPECT_EQ(pic.ScaleWidth(), 100);
    EXPECT_EQ(pic.ScaleHeight(), 50);
    // Pixels 10 to 20 with both ends make 11, and the record holds them as twips 150 to 300. The
    // record is thus in one unit whatever the scale.
    pic.line(10, 5, 20, 5);
    EXPECT_EQ(countColor(pic, kBlack, {10, 5, 20, 5}), 11);
    const DrawOp& op = pic.ops().back();
    EXPECT_EQ(op.x1, 150);
    EXPECT_EQ(op.y1, 75);
    EXPECT_EQ(op.x2, 300);
    EXPECT_EQ(pic.currentX, 20); // the current point stays in the scale unit
    pic.setScaleMode(ScaleMode::Twips);
    EXPECT_EQ(pic.ScaleWidth(), 1500);
    EXPECT_EQ(pic.ScaleHeight(), 750);
}

TEST_F(PictureBoxTest, FloodFillStaysInsideAClosedBox)
{
    for (const int style : {FillSolid, FillDiagonalCross}) {
        pic.cls();
        pic.fillStyle = FillTransparent;
        pic.box(150, 150, 600, 300); // outline pixels 10..50 by 10..30
        pic.fillStyle = style;
        pic.fillColor = kGreen;
        // Taken with the outline drawn but before the fill, as the measure for everything outside
        // the interior.
        const QImage before = pic.image();
        const int filled = pic.floodFill(30, 20, kBlack);
        // The return value is the size of the area reached, not the number of pixels painted: the
        // hatch colours fewer but also gives 741.
        EXPECT_EQ(filled, 39 * 19) << style;
        const Area inside{11, 11, 49, 29};
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 100; ++x) {
                // Outside the interior, the outline included, the old pixel must stand. Inside it
                // is green where the style paints, and white in the gaps of the hatch.
                const int want = !inside.contains(x, y) ? fromQColor(QColor(before.pixel(x, y)))
                                 : style == FillSolid || hatchAt(x, y) ? kGreen
                                                                      : kWhite;
                ASSERT_EQ(colorAt(pic, x, y), want) << "style " << style << " at " << x << "," << y;
            }
        const DrawOp& op = pic.ops().back();
        EXPECT_EQ(op.kind, DrawOp::FloodFill);
        // Recorded as the pixels passed in, where lines and boxes are recorded in twips.
        EXPECT_EQ(op.x1, 30);
        EXPECT_EQ(op.y1, 20);
        EXPECT_EQ(op.color, kBlack);
        EXPECT_EQ(op.fillStyle, style);
    }
}

TEST_F(PictureBoxTest, FloodFillFromOutsideOrOnTheBorderLeavesTheBoxAlone)
{
    pic.fillStyle = FillTransparent;
    pic.box(150, 150, 600, 300);
    pic.fillStyle = FillSolid;
    pic.fillColor = kGreen;
    const QImage before = pic.image();
    struct Seed { int x, y; };
    // Two seeds on the outline, one just past each of the four edges, and two at the ends of the
    // int range, where working out an index before checking the bounds could overflow.
    for (const Seed s : {Seed{10, 10}, Seed{30, 30}, Seed{-1, 5}, Seed{100, 5}, Seed{5, 50}, Seed{5, -1},
                         Seed{std::numeric_limits<int>::min(), 0}, Seed{0, std::numeric_limits<int>::max()}}) {
        EXPECT_EQ(pic.floodFill(s.x, s.y, kBlack), 0) << s.x << "," << s.y;
        EXPECT_EQ(pic.image(), before);
    }
    // From outside the box the fill takes the outside only.
    EXPECT_EQ(pic.floodFill(0, 0, kBlack), 100 * 50 - 41 * 21);
    // The fill went round the box: the interior is still white and the outline untouched.
    EXPECT_EQ(countColor(pic, kWhite, {11, 11, 49, 29}), 39 * 19);
    EXPECT_EQ(countColor(pic, kGreen, {10, 10, 50, 30}), 0);
}

TEST_F(PictureBoxTest, FloodFillStopsOnlyAtTheExactBorderColour)
{
    pic.foreColor = kBlue;
    pic.fillStyle = FillTransparent;
    pic.box(150, 150, 600, 300);
    pic.fillStyle = FillSolid;
    pic.fillColor = kGreen;
    // Bounded by black, the blue outline is no border: the fill runs over it and on.
    EXPECT_EQ(pic.floodFill(30, 20, kBlack), 100 * 50);
    // Interior 741, outline 120 and outside 4139 add up to all 5000 pixels, so no blue is left.
    EXPECT_EQ(countColor(pic, kGreen, {0, 0, 99, 49}), 100 * 50);
}

TEST_F(PictureBoxTest, HatchFillOfAWholePlanEndsAndLeavesGaps)
{
    pic.setTwipsGeometry(120, 0, 9375, 5000);
    pic.cls();
    // Read from the image, because 5000 twips are not a whole number of pixels.
    const int w = pic.image().width();
    const int h = pic.image().height();
    pic.fillStyle = FillDiagonalCross;
    pic.fillColor = kGreen;
    EXPECT_EQ(pic.floodFill(20, 10, kBlack), w * h);
    const int green = countColor(pic, kGreen, {0, 0, w - 1, h - 1});
    EXPECT_GT(green, 0);
    // Each 8 x 8 tile has 8 pixels on either diagonal and 2 shared by both, so 14 of 64 are green,
    // about 22 percent and well below a third.
    EXPECT_LT(green, w * h / 3);
    EXPECT_EQ(green + countColor(pic, kWhite, {0, 0, w - 1, h - 1}), w * h);
    // Filling again from a gap covers the same area; with the hatch in the border colour
    // the gaps split into pockets, and that fill ends too.
    EXPECT_EQ(pic.floodFill(1, 0, kBlack), w * h);
    // The first fill in black still meets no border and lays the black lines. Only the next one,
    // from the gap at (4, 0), finds itself shut in by them.
    pic.fillColor = kBlack;
    pic.floodFill(1, 0, kBlack);
    EXPECT_LT(pic.floodFill(4, 0, kBlack), w * h);
}

TEST_F(PictureBoxTest, SlantedOutlinesHoldAFourConnectedFill)
{
    pic.setTwipsGeometry(0, 0, 3000, 1500);
    pic.cls();
    // A diamond of slanted continued segments at fractional twips, and a circle.
    pic.line(1000.3f, 100.7f, 1507.9f, 700.2f);
    // Each lineTo goes on from the exact fractional end of the one before. A corner rounded
    // differently by the two segments could open a gap for the fill to escape through.
    pic.lineTo(1003.1f, 1333.3f);
    pic.lineTo(420.6f, 690.5f);
    pic.lineTo(1000.3f, 100.7f);
    pic.circle(2300, 700, 500);
    pic.fillStyle = FillSolid;
    pic.fillColor = kGreen;
    // Neighbouring pixels of a slanted line may touch only at their corners. That holds a fill
    // that steps sideways and up or down, but not one that also steps diagonally.
    const int diamond = pic.floodFill(66, 46, kBlack);
    const int disc = pic.floodFill(153, 46, kBlack);
    EXPECT_GT(diamond, 100);
    EXPECT_GT(disc, 100);
    // The two areas are the bounds of the diamond and the circle. If they hold as many green
    // pixels as the fills reported, none were painted elsewhere.
    EXPECT_EQ(countColor(pic, kGreen, {28, 6, 100, 89}) + countColor(pic, kGreen, {119, 13, 187, 80}),
              diamond + disc);
    // A leaking fill would run to the corners of the picture.
    EXPECT_EQ(colorAt(pic, 0, 0), kWhite);
    EXPECT_EQ(colorAt(pic, 199, 99), kWhite);
}

TEST_F(PictureBoxTest, ClearKeepsTheBackgroundPicture)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(toQColor(kLightGrey));
    {
        // The inner scope ends the painter before the picture is handed to the box.
        QPainter p(&picture);
        p.fillRect(QRect(5, 5, 10, 10), toQColor(kRed));
    }
    pic.setBackgroundPicture(picture);
    EXPECT_EQ(colorAt(pic, 7, 7), kRed);
    EXPECT_EQ(colorAt(pic, 60, 30), kWhite); // beyond the picture: the back colour
    pic.fillStyle = FillSolid;
    pic.fillColor = kGreen;
    pic.box(0, 0, 1485, 735);
    EXPECT_EQ(colorAt(pic, 7, 7), kGreen);
    // Clearing restores the background picture and not just the back colour, so the green box over
    // it disappears.
    pic.cls();
    EXPECT_EQ(colorAt(pic, 7, 7), kRed);
    EXPECT_EQ(colorAt(pic, 2, 2), kLightGrey);
    EXPECT_EQ(colorAt(pic, 60, 30), kWhite);
    // Twip 7 x 15 + 14 = 119 is the last one of pixel 7, so it still reads red. A place off the
    // picture gives -1.
    EXPECT_EQ(pic.pixel(7 * 15 + 14, 7 * 15), kRed);
    EXPECT_EQ(pic.pixel(-1, 0), -1);
    ASSERT_EQ(pic.ops().size(), 1u);
}

TEST_F(PictureBoxTest, PicturesAreFoundWhateverTheLetterCase)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(toQColor(kRed));
    ASSERT_TRUE(picture.save(tmp.filePath("CRJ200.png")));
    // The file was saved as CRJ200.png; the name must be matched without regard to case even where
    // the file system tells the two apart.
    EXPECT_TRUE(pic.loadPicture(tmp.filePath("crj200.png")));
    EXPECT_EQ(colorAt(pic, 1, 1), kRed);

    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tmp.path()));
    // The current directory belongs to the whole process, so both results are only stored here and
    // checked after it has been put back.
    const bool relative = pic.loadPicture(QStringLiteral("Crj200.PNG"));
    const bool missing = pic.loadPicture(QStringLiteral("beech.gif"));
    QDir::setCurrent(saved);
    EXPECT_TRUE(relative);
    EXPECT_FALSE(missing);
    // A failed load also takes away the picture shown before.
    EXPECT_EQ(colorAt(pic, 1, 1), kWhite); // no picture, still a working box
    pic.line(0, 15, 150, 15);
    EXPECT_EQ(colorAt(pic, 5, 1), kBlack);
}

TEST_F(PictureBoxTest, LoadingAgainShowsTheFileAsItIsNow)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString file = tmp.filePath("plane.png");
    auto save = [&](int color) {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(toQColor(color));
        return picture.save(file);
    };
    struct Step { const char* what; int color; bool rewrite; bool remove; int shown; };
    // Each step builds on the file the step before left. The writes come in quick succession, so a
    // file time alone might not tell a new picture from the old one.
    const Step steps[] = {
        {"first load", kRed, true, false, kRed},
        {"the same file again", kRed, false, false, kRed},
        {"the file rewritten alike", kRed, true, false, kRed},
        {"another picture under the name", kBlack, true, false, kBlack},
        {"the file gone", kBlack, false, true, kWhite},
        {"the file back", kBlack, true, false, kBlack},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.rewrite) {
            ASSERT_TRUE(save(s.color));
        }
        if (s.remove) {
            ASSERT_TRUE(QFile::remove(file));
        }
        // Blackens row 1 from pixel 0 to 10. Pixel (5, 1) lies beyond the 4 x 4 picture, so it
        // turns white again only if the load clears the drawing.
        pic.line(0, 15, 150, 15); // a drawing the load clears
        // Loading fails in just the step that removes the file; the white box and the single Clear
        // entry are expected there too.
        EXPECT_EQ(pic.loadPicture(file), !s.remove);
        EXPECT_EQ(colorAt(pic, 1, 1), s.shown);
        EXPECT_EQ(colorAt(pic, 5, 1), kWhite);
        ASSERT_EQ(pic.ops().size(), 1u);
    }
}

TEST_F(PictureBoxTest, DrawingFarOutsideThePictureIsHarmless)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Converting a float that is NaN or beyond the int range to int is undefined in C++, so such
    // values have to be dealt with before they become pixels.
    pic.fillStyle = FillSolid;
    pic.line(-1e30f, -1e30f, 1e30f, 1e30f);
    pic.line(nan, 0, 100, nan);
    pic.box(-1e30f, 0, inf, 1e30f);
    pic.circle(0, 0, 1e30f);
    pic.circle(nan, nan, nan);
    pic.circle(750, 375, -150);
    pic.currentX = -1e30f;
    pic.print(QStringLiteral("x"));
    // The Clear entry and the seven calls: each is recorded even if it has nothing to draw, as
    // with the NaN circle or the negative radius.
    EXPECT_EQ(pic.ops().size(), 8u);
    EXPECT_EQ(pic.image().width(), 100);
}

TEST_F(PictureBoxTest, MouseEventsReportTwipsOrPixels)
{
    // Button and shift start at -1, which no case expects, so a signal that never came is noticed.
    struct Got { int button = -1, shift = -1; float x = 0, y = 0; };
    Got got;
    bool moved = false;
    QObject::connect(&pic, &PictureBox::mouseDown, [&](int b, int s, float x, float y) { got = {b, s, x, y}; });
    QObject::connect(&pic, &PictureBox::mouseMove, [&](int b, int s, float x, float y) {
        got = {b, s, x, y};
        moved = true;
    });

    struct Case {
        QEvent::Type type; QPointF at; Qt::MouseButton button; Qt::MouseButtons held;
        Qt::KeyboardModifiers mods; ScaleMode mode; Got want;
    };
    // Buttons are numbered 1 left, 2 right, 4 middle, and the keys 1 shift, 2 control, 4 alt. A
    // move event names no button itself, so there the number comes from the buttons held.
    // Fractions stay: 3.5 pixels are 52.5 twips.
    const Case cases[] = {
        {QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, ScaleMode::Twips,
         {1, 0, 150, 300}},
        {QEvent::MouseButtonPress, {3.5, 4}, Qt::RightButton, Qt::RightButton, Qt::ShiftModifier, ScaleMode::Twips,
         {2, 1, 52.5f, 60}},
        {QEvent::MouseButtonPress, {1, 2}, Qt::MiddleButton, Qt::MiddleButton, Qt::AltModifier, ScaleMode::Twips,
         {4, 4, 15, 30}},
        {QEvent::MouseMove, {40, 30}, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier, ScaleMode::Twips,
         {1, 2, 600, 450}},
        {QEvent::MouseMove, {40, 30}, Qt::NoButton, Qt::NoButton, Qt::NoModifier, ScaleMode::Pixels, {0, 0, 40, 30}},
    };
    for (const auto& c : cases) {
        pic.setScaleMode(c.mode);
        moved = false;
        // Forgets the values of the case before, which could otherwise pass for this one's.
        got = Got{};
        QMouseEvent event(c.type, c.at, c.at, c.button, c.held, c.mods);
        QApplication::sendEvent(&pic, &event);
        EXPECT_EQ(moved, c.type == QEvent::MouseMove);
        EXPECT_EQ(got.button, c.want.button) << c.at.x();
        EXPECT_EQ(got.shift, c.want.shift) << c.at.x();
        EXPECT_EQ(got.x, c.want.x) << c.at.x();
        EXPECT_EQ(got.y, c.want.y) << c.at.x();
    }
}

TEST_F(PictureBoxTest, HiddenBoxKeepsItsDrawingForTheScreen)
{
    pic.foreColor = kRed;
    pic.line(0, 150, 1485, 150);
    // The box is never shown in this test, so the pixels below come from the drawing it kept and
    // not from an earlier paint.
    ASSERT_FALSE(pic.isVisible());
    const QImage shown = pic.grab().toImage();
    EXPECT_EQ(fromQColor(QColor(shown.pixel(50, 10))), kRed);
    // Twip 150 is row 10; the row below it shows that the line is one pixel high.
    EXPECT_EQ(fromQColor(QColor(shown.pixel(50, 11))), kWhite);
}
