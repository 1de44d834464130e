/*
 * Compares pictures pixel by pixel in the running program. The first two tests look at the
 * aircraft pictures: one fills its box in the main window, the others lose only background where a
 * smaller box crops them. The last test moves the pointer over a loaded plan and compares the
 * screen with the plan's own image and with a forced repaint. All of them work on the one program
 * that ProgramTest keeps, so a window opened for a case is closed before the next type is chosen.
 */
#include "ProgramFixture.h"

#include "forms/PictureBox.h"
#include "freighter/FreighterWindow.h"
#include "jets/JetWindow.h"
#include "model/Catalogue.h"
#include "model/LoadState.h"
#include "regional/Crj200.h"

#include <QAction>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cstdlib>
#include <functional>

namespace stavell::apptest {
namespace {

using PictureTest = ProgramTest;

bool near(const QColor& a, const QColor& b)
{
    // The limit is inclusive and holds for each channel separately: red 200 against 216 still
    // matches, 200 against 217 does not, however close green and blue are.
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
        // The count must be exactly zero, so a pure white pixel inside the picture itself would
        // fail here as well.
        EXPECT_EQ(white, 0);
    }
}

TEST_F(PictureTest, TheJetAndFreighterWindowsSmallerBoxesLeaveOutOnlySkyAndGround)
{
    for (const QString& key : typeKeys()) {
        LoadWindow* window = loadWindowFor(key);
        forms::PictureBox* box = nullptr;
        if (auto* jet = qobject_cast<jets::JetWindow*>(window))
            box = jet->Picture2;
        else if (auto* freighter = qobject_cast<freighter::FreighterWindow*>(window))
            box = freighter->Picture2;
        // Types whose window is neither a jet's nor a freighter's are passed over.
        if (!box)
            continue;
        SCOPED_TRACE(key.toStdString());
        const QImage picture(pictureFor(key));
        ASSERT_FALSE(picture.isNull());
        // The picture must be larger both ways, so that there is a strip to the right and one
        // below for the loop to examine.
        ASSERT_LT(box->width(), picture.width());
        ASSERT_LT(box->height(), picture.height());
        // The left corners, top and bottom, serve as the samples of sky and ground.
        const QColor sky = picture.pixelColor(0, 0);
        const QColor ground = picture.pixelColor(0, picture.height() - 1);
        int drawn = 0;
        // Counted as left out are pixels at or past the box's width or height, as for a picture
        // drawn unscaled from the top left. Each must be near one of the two samples.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (x >= box->width() || y >= box->height())
                    drawn += !near(picture.pixelColor(x, y), sky) && !near(picture.pixelColor(x, y), ground);
        EXPECT_EQ(drawn, 0);
    }
}

// What the window shows, from its store on the screen.
QImage shownOf(QWidget& window)
{
    // QImage equality also compares the pixel format, so every image compared here is first
    // brought to RGB32.
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(PictureTest, AfterMovementsOverAFullPlanTheWindowShowsWhatAFullRepaintShows)
{
    // The plan and the heavy load item are reached through each window's own class, so a case's
    // casts must fit the window its key opens.
    struct Case {
        const char* key;
        std::function<forms::PictureBox*(LoadWindow&)> plan;
        std::function<QAction*(LoadWindow&)> heavyLoad;
    };
    const Case cases[] = {
        {"B767-300ER", [](LoadWindow& w) { return static_cast<jets::JetWindow&>(w).Picture1; },
         [](LoadWindow& w) { return static_cast<jets::JetWindow&>(w).mnuheav; }},
        {"DC-10-30F", [](LoadWindow& w) { return static_cast<freighter::FreighterWindow&>(w).Picture1; },
         [](LoadWindow& w) { return static_cast<freighter::FreighterWindow&>(w).mnuheav; }},
        {"CRJ-200ER", [](LoadWindow& w) { return static_cast<regional::CRJ200&>(w).Picture2; },
         [](LoadWindow& w) { return static_cast<regional::CRJ200&>(w).mnuheav; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        LoadWindow& window = adjust(QLatin1String(c.key));
        forms::PictureBox& plan = *c.plan(window);
        c.heavyLoad(window)->trigger();
        QCoreApplication::processEvents();

        // Loaded stations' plot points, where a hover box opens.
        const auto& st = state().stations;
        std::vector<QPoint> loaded;
        for (int i = 0; i < state().layout.typeStationCount(); ++i) {
            // Plot positions are divided by 15 to give pixels: 1500 becomes 100.
            const QPoint at(qRound(st.stationPlotX[static_cast<std::size_t>(i)] / 15.0),
                            qRound(st.stationPlotY[static_cast<std::size_t>(i)] / 15.0));
            if (st.stationWeight[static_cast<std::size_t>(i)] > 0 && plan.rect().contains(at))
                loaded.push_back(at);
        }
        // With fewer than two points, front and back would be the same station and no move would
        // lead from one to another.
        ASSERT_GE(loaded.size(), 2u);
        // Onto a station, one pixel along, across to another station, away near the corner, and
        // back to the first.
        const QPoint moves[] = {loaded.front(), loaded.front() + QPoint(1, 0), loaded.back(), QPoint(1, 1),
                                loaded.front()};
        for (const QPoint& at : moves) {
            SCOPED_TRACE(QStringLiteral("pointer at %1, %2").arg(at.x()).arg(at.y()).toStdString());
            QTest::mouseMove(window.windowHandle(), plan.mapTo(&window, at));
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            // This grab has to come before the repaint below; taken after it, the last comparison
            // would only set one full repaint against another.
            const QImage shown = shownOf(window);
            const QRect planArea(plan.mapTo(&window, QPoint(0, 0)), plan.size());
            EXPECT_EQ(shown.copy(planArea), plan.image().convertToFormat(QImage::Format_RGB32));
            window.repaint();
            EXPECT_EQ(shown, shownOf(window));
        }
        close(window);
    }
}

} // namespace
} // namespace stavell::apptest
