/*
 * Checks PictureBox pixel by pixel against plain QPainter drawing, and checks background pictures
 * made or decoded late against ones handed over at once. The random test sends each call both to a
 * box and to a ReferencePainter that works on a copy of the box's cleared image, then looks for
 * the first differing pixel. Both pictures build up over a run, so they must start equal and get
 * the same colours, fill style, font and places at each step. The other two tests take a pair of
 * boxes through the same calls and compare their images.
 */
#include "forms/Controls.h"
#include "forms/Fonts.h"
#include "forms/PictureBox.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

using namespace forms;

namespace {

// Qt's aliased painter, one fresh painter per call, drawing what each picture box call
// asks for: the picture box may take quicker roads, but must set the very same pixels.
class ReferencePainter {
public:
    explicit ReferencePainter(QImage* image)
        : image_(image)
    {
    }

    void line(QPoint a, QPoint b, int color)
    {
        QPainter p(image_);
        prepare(p);
        p.setPen(pen(color));
        p.drawLine(a, b);
    }

    void box(QPoint a, QPoint b, int outline, int fillStyle, int fillColor)
    {
        // The corners may come in either order, since a box with a negative width or height has
        // its second corner to the left or above.
        const int left = std::min(a.x(), b.x());
        const int top = std::min(a.y(), b.y());
        const int right = std::max(a.x(), b.x());
        const int bottom = std::max(a.y(), b.y());
        QPainter p(image_);
        prepare(p);
        p.setPen(Qt::NoPen);
        p.setBrush(brush(fillStyle, fillColor));
        // Without a pen the fill covers exactly the given size, hence the + 1; the outline's one
        // pixel pen adds that last column and row itself. For pixels 10 to 30 the fill is 21 wide
        // and the outline rectangle 20, and both end on column 30. The outline comes second, so it
        // wins on the rim.
        if (p.brush().style() != Qt::NoBrush)
            p.drawRect(QRect(left, top, right - left + 1, bottom - top + 1));
        p.setPen(pen(outline));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(left, top, right - left, bottom - top));
    }

    void circle(QPoint c, int radius, int outline, int fillStyle, int fillColor)
    {
        QPainter p(image_);
        prepare(p);
        p.setPen(pen(outline));
        p.setBrush(brush(fillStyle, fillColor));
        p.drawEllipse(c, radius, radius);
    }

    void print(QPoint topLeft, const QFont& font, int color, const QString& text)
    {
        QPainter p(image_);
        prepare(p);
        p.setFont(font);
        p.setPen(toQColor(color));
        const QFontMetrics fm(font, image_);
        // drawText takes the left end of the baseline, so the ascent is added to bring the top of
        // the text to the given point.
        p.drawText(QPoint(topLeft.x(), topLeft.y() + fm.ascent()), text);
    }

    // Finds the whole 4-connected area first, then paints it.
    void floodFill(QPoint seed, int border, int fillStyle, int fillColor)
    {
        const int w = image_->width();
        const int h = image_->height();
        if (seed.x() < 0 || seed.y() < 0 || seed.x() >= w || seed.y() >= h)
            return;
        const QRgb b = toQColor(border).rgb();
        // One mark for each pixel, row after row. It is char and not bool because vector<bool>
        // could not give the plain reference taken in the loop.
        std::vector<char> in(static_cast<std::size_t>(w * h), 0);
        std::vector<QPoint> todo{seed};
        // Neighbours are pushed unchecked and sorted out when popped: those off the image, marked
        // before or of the border colour are dropped. A pixel may wait on the stack more than
        // once, but it is marked and spread from once, so the loop ends.
        while (!todo.empty()) {
            const QPoint q = todo.back();
            todo.pop_back();
            if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h)
                continue;
            char& seen = in[static_cast<std::size_t>(q.y() * w + q.x())];
            if (seen || (image_->pixel(q) | 0xFF000000u) == b)
                continue;
            seen = 1;
            todo.insert(todo.end(), {q + QPoint(1, 0), q - QPoint(1, 0), q + QPoint(0, 1), q - QPoint(0, 1)});
        }
        // Other styles paint nothing, however large the area found.
        if (fillStyle != FillSolid && fillStyle != FillDiagonalCross)
            return;
        // Painting waits until the search is over, because a fill in the border colour would
        // otherwise put up new borders in the search's own way.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (in[static_cast<std::size_t>(y * w + x)] && (fillStyle == FillSolid || hatch(x, y)))
                    image_->setPixel(x, y, toQColor(fillColor).rgb());
    }

    // Two sets of diagonals that repeat every 8 pixels. (3, 5) is on a line since 3 + 5 = 8; (1,
    // 0) gives 1 both ways and is a gap. The mask also works for a negative x - y: for (0, 8), -8
    // & 7 is 0.
    static bool hatch(int x, int y) { return ((x + y) & 7) == 0 || ((x - y) & 7) == 0; }

private:
    static void prepare(QPainter& p)
    {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
    }
    static QPen pen(int color)
    {
        // Width 0 is Qt's cosmetic pen, one pixel wide. The square cap makes a line include its
        // end point, which a flat cap would leave out.
        QPen pen(toQColor(color), 0);
        pen.setCapStyle(Qt::SquareCap);
        return pen;
    }
    static QBrush brush(int fillStyle, int fillColor)
    {
        if (fillStyle == FillSolid)
            return QBrush(toQColor(fillColor));
        if (fillStyle != FillDiagonalCross)
            return QBrush(Qt::NoBrush);
        // The brush repeats this tile from the image's origin, and as the pattern has a period of
        // 8 it agrees with hatch() at every place. The gaps are transparent, so what lies below
        // them stays, which is why the format has an alpha channel.
        QImage tile(8, 8, QImage::Format_ARGB32);
        tile.fill(Qt::transparent);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (hatch(x, y))
                    tile.setPixel(x, y, toQColor(fillColor).rgb());
        return QBrush(tile);
    }

    // Not owned: the image must outlive this object. Each method's QPainter ends with the method,
    // so the image can be read between calls.
    QImage* image_;
};

QPoint pixelOf(float x, float y)
{
    // floor, not a plain cast, which would round towards zero: x = -1 twip belongs to pixel -1,
    // outside the picture, and not to column 0.
    return QPoint(static_cast<int>(std::floor(x / kTwipsPerPixel)), static_cast<int>(std::floor(y / kTwipsPerPixel)));
}

// Gives the place as y * width + x, or -1 if the colours agree everywhere. Alpha is ignored. Sizes
// are not compared, so b must be at least as large as a.
int firstDifference(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) | 0xFF000000u) != (b.pixel(x, y) | 0xFF000000u))
                return y * a.width() + x;
    return -1;
}

// Random runs of every drawing call on a small picture, many of them reaching over
// its edges, level, upright, slanted and degenerate: after each call the picture box
// holds what the reference painter draws.
TEST(PictureBoxPixelsTest, EveryCallSetsThePixelsOfQtsAliasedPainter)
{
    const int colors[] = {kBlack, kRed, kGreen, kBlue, kWhite};
    const int styles[] = {FillSolid, FillTransparent, FillDiagonalCross};
    // A fixed seed repeats the same calls on each run with the same standard library, so a
    // reported run and call number can be found again.
    std::mt19937 random(20240611);
    auto pick = [&](auto& from) { return from[random() % std::size(from)]; };
    auto coordinate = [&](float low, float high) {
        // Whole pixels, pixel edges and points within pixels.
        const float v = std::uniform_real_distribution<float>(low, high)(random);
        // For v = 100 the three ways give 105 (pixel 7 exactly), 100, and v with whatever fraction
        // it has.
        switch (random() % 3) {
        case 0:
            return std::round(v / kTwipsPerPixel) * kTwipsPerPixel;
        case 1:
            return std::round(v);
        default:
            return v;
        }
    };

    for (int run = 0; run < 20; ++run) {
        PictureBox pic;
        pic.setTwipsGeometry(0, 0, 900, 600); // 60 x 40 pixels
        pic.cls();
        // A deep copy of the cleared box, so that size and back colour agree before the first call
        // and the two are then drawn on separately.
        QImage expected = pic.image().copy();
        ReferencePainter reference(&expected);
        for (int call = 0; call < 150; ++call) {
            SCOPED_TRACE(testing::Message() << "run " << run << ", call " << call);
            pic.foreColor = pick(colors);
            pic.fillColor = pick(colors);
            pic.fillStyle = pick(styles);
            const float x1 = coordinate(-200, 1100), y1 = coordinate(-200, 800);
            float x2 = coordinate(-200, 1100), y2 = coordinate(-200, 800);
            // Kinds 0 to 4 are line, single point, box, circle and text; 5 and 6 both mean a flood
            // fill.
            const int kind = static_cast<int>(random() % 7);
            if (kind == 0 || kind == 1) {
                if (random() % 2)
                    (random() % 2 ? x2 : y2) = random() % 2 ? x1 : y1; // level or upright
                if (kind == 1)
                    x2 = x1, y2 = y1;
                pic.line(x1, y1, x2, y2);
                reference.line(pixelOf(x1, y1), pixelOf(x2, y2), pic.foreColor);
            } else if (kind == 2) {
                // Negative sizes are wanted here, and one height in five is exactly zero.
                const float w = coordinate(-100, 400), h = random() % 5 ? coordinate(-100, 300) : 0.0f;
                pic.box(x1, y1, w, h);
                // The far corner is added up in twips before it becomes a pixel: x1 = 14 and w = 2
                // reach twip 16, pixel 1, while the width alone would come to 0 pixels.
                reference.box(pixelOf(x1, y1), pixelOf(x1 + w, y1 + h), pic.foreColor, pic.fillStyle, pic.fillColor);
            } else if (kind == 3) {
                const float r = random() % 4 ? coordinate(0, 120) : coordinate(0, 450);
                const int outline = pick(colors);
                pic.circle(x1, y1, r, outline);
                // The centre is rounded down but the radius to the nearest pixel: 41.6 twips are
                // 2.77 pixels and give 3.
                reference.circle(pixelOf(x1, y1), static_cast<int>(std::lround(r / kTwipsPerPixel)), outline,
                                 pic.fillStyle, pic.fillColor);
            } else if (kind == 4) {
                const double size = random() % 2 ? 8 : 10;
                const bool bold = random() % 2;
                pic.setFontSize(size);
                pic.setFontBold(bold);
                pic.currentX = x1;
                pic.currentY = y1;
                pic.print(QStringLiteral("Lower Deck 12"));
                // Must be put together as the box's own font is, without antialiasing, or glyph
                // pixels would differ.
                QFont font = formFont();
                font.setStyleStrategy(QFont::NoAntialias);
                font.setPointSizeF(size);
                font.setBold(bold);
                reference.print(pixelOf(x1, y1), font, pic.foreColor, QStringLiteral("Lower Deck 12"));
            } else {
                // floodFill takes pixels, unlike the calls above, so the seed is converted first;
                // it may lie off the picture.
                const QPoint seed = pixelOf(x1, y1);
                pic.floodFill(seed.x(), seed.y(), pic.foreColor);
                reference.floodFill(seed, pic.foreColor, pic.fillStyle, pic.fillColor);
            }
            const int at = firstDifference(pic.image(), expected);
            // Stops at the first mismatch, as the wrong pixels would stay and spoil each later
            // comparison. The 60 is the picture's width, which turns the index back into x and y.
            ASSERT_EQ(at, -1) << "kind " << kind << ", first difference at pixel (" << at % 60 << ", " << at / 60
                              << ")";
        }
    }
}

} // namespace

namespace {

// A background picture made when first wanted gives the same pixels as one given at
// once, whatever comes first: drawing, reading, clearing or a repaint on the screen;
// and it is made once, not before.
TEST(PictureBoxPixelsTest, APictureMadeWhenWantedIsTheSameAsOneGivenAtOnce)
{
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(QColor(10, 120, 200));
    picture.setPixel(3, 4, qRgb(250, 0, 0));
    const std::vector<std::function<void(PictureBox&)>> firsts = {
        [](PictureBox& p) { p.line(0, 0, 600, 300); },
        [](PictureBox& p) { (void)p.image(); },
        [](PictureBox& p) { (void)p.pixel(45, 60); },
        [](PictureBox& p) { p.cls(); },
        [](PictureBox& p) { p.grab(); },
    };
    for (std::size_t i = 0; i < firsts.size(); ++i) {
        SCOPED_TRACE(i);
        PictureBox given;
        PictureBox made;
        for (PictureBox* p : {&given, &made})
            p->setTwipsGeometry(0, 0, 900, 600);
        int making = 0;
        given.setBackgroundPicture(picture);
        made.setBackgroundPicture([&] {
            ++making;
            return picture;
        });
        // Setting the function must not run it, though the list of operations already has its one
        // entry.
        EXPECT_EQ(making, 0);
        EXPECT_EQ(made.ops().size(), 1u);
        for (PictureBox* p : {&given, &made}) {
            firsts[i](*p);
            p->fillStyle = FillSolid;
            p->box(150, 150, 150, 90);
        }
        // Both the first use and the box drawn after it needed the picture, yet it was made a
        // single time.
        EXPECT_EQ(making, 1);
        EXPECT_EQ(firstDifference(made.image(), given.image()), -1);
        EXPECT_EQ(made.grab().toImage(), given.grab().toImage());
    }
}

} // namespace

namespace {

// A picture decoded when wanted is the one the file held when it was loaded, as a
// picture loaded at once; a missing file gives an empty box either way.
TEST(PictureBoxPixelsTest, APictureDecodedWhenWantedIsTheFileAsItWasLoaded)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Plane.png"));
    QImage picture(40, 25, QImage::Format_RGB32);
    picture.fill(QColor(0, 90, 30));
    picture.setPixel(7, 9, qRgb(255, 255, 0));
    ASSERT_TRUE(picture.save(path));

    PictureBox now;
    PictureBox later;
    for (PictureBox* p : {&now, &later})
        p->setTwipsGeometry(0, 0, 750, 450);
    EXPECT_TRUE(now.loadPicture(folder.filePath(QStringLiteral("plane.PNG"))));
    later.loadPictureWhenWanted(folder.filePath(QStringLiteral("plane.PNG")));
    // With the file gone before `later` is first read, its pixels can only come from what it took
    // in during the load call.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(firstDifference(later.image(), now.image()), -1);
    // Pixel (7, 9) starts at twips (105, 135); it is the one yellow pixel set above.
    EXPECT_EQ(later.pixel(7 * 15, 9 * 15), fromQColor(QColor(255, 255, 0)));

    // The file no longer exists, so both loads must also drop the picture held before: the yellow
    // pixel turns white.
    now.loadPicture(path);
    later.loadPictureWhenWanted(path);
    EXPECT_EQ(firstDifference(later.image(), now.image()), -1);
    EXPECT_EQ(later.pixel(7 * 15, 9 * 15), kWhite);
}

} // namespace
