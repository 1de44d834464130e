#include "ProgramFixture.h"

#include "forms/PictureBox.h"
#include "freighter/Halvo.h"
#include "jets/Boeing.h"
#include "model/Catalogue.h"

#include <QColor>
#include <QImage>

#include <cstdlib>

namespace stavell::apptest {
namespace {

using PictureTest = ProgramTest;

bool near(const QColor& a, const QColor& b)
{
    const int tolerance = 16; // what the GIF's palette makes of a plain fill
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

TEST_F(PictureTest, TheChosenTypesPictureFillsTheMainWindowsBox)
{
    for (const QString& key : typeKeys()) {
        SCOPED_TRACE(key.toStdString());
        choose(key);
        const forms::PictureBox& box = *form1().PicDHC;
        EXPECT_EQ(box.size(), QSize(164, 117));
        // The box's own white shows wherever the picture does not reach.
        int white = 0;
        const QImage& shown = box.image();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                white += QColor(shown.pixel(x, y)) == QColor(Qt::white);
        EXPECT_EQ(white, 0);
    }
}

TEST_F(PictureTest, TheJetAndFreighterWindowsSmallerBoxesLeaveOutOnlySkyAndGround)
{
    for (const QString& key : typeKeys()) {
        LoadWindow* window = loadWindowFor(key);
        forms::PictureBox* box = nullptr;
        if (auto* jet = qobject_cast<jets::Boeing*>(window))
            box = jet->Picture2;
        else if (auto* freighter = qobject_cast<freighter::halvo*>(window))
            box = freighter->Picture2;
        if (!box)
            continue;
        SCOPED_TRACE(key.toStdString());
        const QImage picture(pictureFor(key));
        ASSERT_FALSE(picture.isNull());
        ASSERT_LT(box->width(), picture.width());
        ASSERT_LT(box->height(), picture.height());
        const QColor sky = picture.pixelColor(0, 0);
        const QColor ground = picture.pixelColor(0, picture.height() - 1);
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (x >= box->width() || y >= box->height())
                    drawn += !near(picture.pixelColor(x, y), sky) && !near(picture.pixelColor(x, y), ground);
        EXPECT_EQ(drawn, 0);
    }
}

} // namespace
} // namespace stavell::apptest
