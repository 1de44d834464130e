/*
 * Checks what a visible PictureBox puts on its window: that partial repaints leave the same pixels
 * as a full one, and that they cover no more than what changed. The fixture's mouseMove handler
 * runs the current `draw` function, and an event filter logs the area of each paint event. A test
 * sets `draw`, calls move(), which sends the event and lets the repaint happen, and then compares
 * the grabbed window with the box's image or reads the log.
 */
#include "forms/PictureBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace forms;

namespace {

// The regions the box was painted in, onto its window.
class PaintLog : public QObject {
public:
    std::vector<QRect> painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted.push_back(static_cast<QPaintEvent*>(event)->region().boundingRect());
        // False lets the event go on to the box; true would swallow the paint.
        return false;
    }
};

class PictureBoxScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pic.setTwipsGeometry(0, 0, 1500, 750); // 100 x 50 pixels
        pic.cls();
        pic.show();
        settle();
        // The handler reads `draw` through `this` at each movement, so a test changes the drawing
        // by assigning it. The filter is installed after the first showing has settled, which
        // keeps that paint out of the log.
        QObject::connect(&pic, &PictureBox::mouseMove, [this](int, int, float, float) { draw(pic); });
        pic.installEventFilter(&log);
    }

    static void settle()
    {
        // Repaints asked for with update() wait in the event queue, so the window is up to date
        // only after the queue has been worked off.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // A pointer movement over the box, whose handler runs `draw`, and the repaint after.
    void move()
    {
        QMouseEvent event(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&pic, &event);
        settle();
    }

    // What the window shows of the box, from its window's store.
    QImage shown() const
    {
        return pic.screen()->grabWindow(pic.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    PictureBox pic;
    PaintLog log;
    std::function<void(PictureBox&)> draw = [](PictureBox&) {};
};

// A plan drawn anew, cleared first, with one box and a text whose place is given.
std::function<void(PictureBox&)> plan(int backColor, float boxX, float boxY, const char* text = "")
{
    // Captures by value, so the plan can outlive this call. Of the text only the pointer is kept,
    // which suits string literals.
    return [=](PictureBox& p) {
        p.backColor = backColor;
        p.cls();
        p.foreColor = kBlack;
        p.fillStyle = FillSolid;
        p.fillColor = kGreen;
        p.box(boxX, boxY, 150, 150);
        p.fillStyle = FillTransparent;
        p.currentX = 300;
        p.currentY = 300;
        p.print(QLatin1String(text));
    };
}

} // namespace

TEST_F(PictureBoxScreenTest, AfterEveryMovementTheWindowShowsThePictureAsAFullRepaintDoes)
{
    struct Step {
        const char* what;
        std::function<void(PictureBox&)> draw;
        bool byMovement; // otherwise drawn straight, as a click elsewhere or a menu does
    };
    // The order matters: each step is repainted over what the one before it left on the window.
    const Step steps[] = {
        {"a first plan", plan(kWhite, 150, 150), true},
        {"the same plan again", plan(kWhite, 150, 150), true},
        {"its box one pixel further", plan(kWhite, 165, 150), true},
        {"a text", plan(kWhite, 165, 150, "Zone 1"), true},
        {"another text", plan(kWhite, 165, 150, "Zone 12"), true},
        {"the box in the top left corner", plan(kWhite, 0, 0), true},
        {"the box in the bottom right corner", plan(kWhite, 1335, 585), true},
        {"drawn straight", plan(kWhite, 600, 300, "Hold"), false},
        {"the first plan by a movement again", plan(kWhite, 150, 150), true},
        {"grabbed while it is drawn",
         [](PictureBox& p) {
             plan(kWhite, 150, 300, "Zone 1")(p);
             // Renders the box in the middle of the handler, before the window is repainted; the
             // window must still get the new plan afterwards.
             p.grab();
         },
         true},
        {"a line added without clearing", [](PictureBox& p) { p.line(0, 735, 1485, 735); }, true},
        {"a new back colour", plan(kBlue, 150, 150), true},
        {"back to white", plan(kWhite, 150, 150), true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        draw = step.draw;
        if (step.byMovement) {
            move();
        } else {
            draw(pic);
            settle();
        }
        // Taken before repaint(), which draws the whole box at once and would hide anything the
        // partial repaint had missed.
        const QImage afterMovements = shown();
        EXPECT_EQ(afterMovements, pic.image().convertToFormat(QImage::Format_RGB32));
        pic.repaint();
        EXPECT_EQ(afterMovements, shown());
    }
}

TEST_F(PictureBoxScreenTest, AMovementRepaintsOnlyThePixelsThatCameOutDifferent)
{
    struct Case {
        const char* what;
        std::function<void(PictureBox&)> first, second;
        std::vector<QRect> repainted; // by the second movement
    };
    // The rectangles are bounding boxes: the box covers columns 10 to 20, then 11 to 21, so one
    // area of 12 columns from 10 is logged. An empty list means no paint event at all. Twips
    // (1485, 735) are the last pixel, (99, 49).
    const Case cases[] = {
        {"the same plan", plan(kWhite, 150, 150), plan(kWhite, 150, 150), {}},
        // The 11 x 11 pixel box one pixel to the right: its left column and the column
        // past its right edge.
        {"a box one pixel further", plan(kWhite, 150, 150), plan(kWhite, 165, 150), {QRect(10, 10, 12, 11)}},
        {"a corner pixel", plan(kWhite, 150, 150),
         [](PictureBox& p) {
             plan(kWhite, 150, 150)(p);
             p.line(1485, 735, 1485, 735);
         },
         {QRect(99, 49, 1, 1)}},
        {"a new back colour", plan(kWhite, 150, 150), plan(kBlue, 150, 150), {QRect(0, 0, 100, 50)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draw = c.first;
        move();
        // Drops the paints of the first movement, which depend on the case before.
        log.painted.clear();
        draw = c.second;
        move();
        EXPECT_EQ(log.painted, c.repainted);
        EXPECT_EQ(shown(), pic.image().convertToFormat(QImage::Format_RGB32));
    }
}
