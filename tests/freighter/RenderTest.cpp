#include "FreighterWindowFixture.h"

#include "forms/Controls.h"

#include <QFile>
#include <QImage>

namespace stavell::freighter::testing {
namespace {

TEST_F(FreighterWindowTest, RenderedWindowShowsPlanMarksHoverBoxAndPicture)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(STAVELL_ASSETS_DIR "/aircraft/DC-10-30F.gif"),
                            QStringLiteral("DC-10-30F.gif")));
    window->Form_Load();
    weight(0) = 5000;  // Container 1L
    weight(5) = 9500;  // Container 3R, over its 9020
    weight(12) = 12000;
    weight(23) = 4000; // Container A
    weight(31) = 1500; // Container C2R
    weight(38) = 180;  // Pilot
    weight(40) = 170;  // Flight Engineer
    state().status.paxWeight = typeWeightSum();
    leftClick(100, 2000); // nothing there: checks and redraws
    hover(2329, 468);     // over Container 1L
    window->show();
    const QImage shot = window->grab().toImage();
    if (const QByteArray out = qgetenv("STAVELL_RENDER_DIR"); !out.isEmpty())
        shot.save(QDir(QString::fromLocal8Bit(out)).filePath(QStringLiteral("dc10-window.png")));

    const QPoint plan = window->Picture1->mapTo(window.get(), QPoint(0, 0));
    auto count = [&](double x0, double y0, double x1, double y1, int colour) {
        int n = 0;
        for (double x = x0; x < x1; x += 15)
            for (double y = y0; y < y1; y += 15)
                n += forms::fromQColor(shot.pixelColor(plan + QPoint(int(x / 15), int(y / 15)))) == colour;
        return n;
    };
    EXPECT_GT(count(3200, 700, 3620, 1060, forms::kRed), 20);    // hatched 3R
    EXPECT_GT(count(2500, 1380, 2820, 1860, forms::kGreen), 20); // hatched A
    EXPECT_GT(count(1420, 750, 1490, 810, forms::kGreen), 3);    // the Pilot's disc
    EXPECT_GT(count(500, 50, 2000, 250, forms::kRed), 10);       // the overload text
    EXPECT_GT(count(2440, 400, 3500, 560, forms::kWhite), 100);  // the hover box
    // The aircraft picture beside the summary.
    const QImage& picture = window->Picture2->image();
    int notWhite = 0;
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3)
            notWhite += QColor(picture.pixel(x, y)) != QColor(Qt::white);
    EXPECT_GT(notWhite, 50);
    window->hide();
}

} // namespace
} // namespace stavell::freighter::testing
