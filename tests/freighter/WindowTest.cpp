#include "FreighterWindowFixture.h"

#include "core/MainWindowTestSupport.h"

#include <QAction>
#include <QFrame>
#include <QLabel>

namespace stavell::freighter::testing {
namespace {

TEST_F(FreighterWindowTest, ControlsStandWhereTheDesignPutsThem)
{
    FreighterWindow& w = *window;
    // Position and size in twips, 15 to the pixel; all of these divide evenly, for example 4440 /
    // 15 = 296.
    stavell::testing::expectPlaced({
        {w.Picture2, 4440, 2640, 2310, 1635},
        {w.Label2, 7320, 3225, 2295, 255},
        {w.Label3, 7320, 3840, 2295, 255},
        {w.Label1, 240, 2400, 3855, 375},
        {w.lblbow, 360, 2760, 3735, 255},
        {w.lblpax, 360, 3000, 3735, 255},
        {w.lblmf, 360, 3240, 3735, 255},
        {w.lbltot, 360, 3480, 3735, 255},
        {w.warning, 360, 3840, 3735, 255},
        {w.lblpass, 7080, 2160, 2055, 255},
        {w.lblmaxtow, 7080, 2400, 2295, 375},
        {w.lblmaxfuel, 7080, 2640, 2535, 375},
    });
    // Picture boxes cover their twips with whole pixels and keep the exact size.
    EXPECT_EQ(w.Picture1->pos(), QPoint(0, 0));
    // 9500 / 15 is 633.3, so the widget needs 634 pixels, yet Width() must still report 9500
    // because drawing and text placement work in these units.
    EXPECT_EQ(w.Picture1->Width(), 9500);
    EXPECT_EQ(w.Picture1->Height(), 2100);
    EXPECT_EQ(w.Picture4->geometry(), QRect(488, 192, 153, 25));
    EXPECT_EQ(w.Picture3->geometry(), QRect(508, 232, 113, 25));
    EXPECT_EQ(w.Line1->geometry(), QRect(16, 231, 256, 1));
    EXPECT_EQ(w.client()->size(), QSize(637, 295));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Demonstrated configuration"));
    EXPECT_TRUE(w.Label1->font().bold());
    EXPECT_EQ(w.Label1->font().pointSizeF(), 9.75);
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Longitudinal Balance"));
    EXPECT_EQ(w.Label3->text(), QStringLiteral("Lateral Balance"));
    EXPECT_EQ(FreighterWindow().lblpass->text(), QStringLiteral("Label2")); // design caption until evaluated
}

TEST_F(FreighterWindowTest, MenuEntriesRunTheirHandlers)
{
    forms::setSecondsSource([] { return 5; });
    window->mnuheav->trigger();
    EXPECT_GT(paxWeight(), 100000);
    window->mnuload->trigger();
    EXPECT_EQ(paxWeight(), 0.0f);
}

TEST_F(FreighterWindowTest, PlanPictureHandsMouseEventsToTheHandlers)
{
    answers << QStringLiteral("4000");
    // Emitted on the picture itself, without the fixture's click helper, so a missing connection
    // would show. The first argument is the button, 1 for the left one.
    emit window->Picture1->mouseDown(1, 0, 2329, 468);
    EXPECT_EQ(weight(0), 4000.0f);
    // The hover box names loaded stations only, so this text also depends on the press above.
    emit window->Picture1->mouseMove(0, 0, 2329, 468);
    EXPECT_EQ(planOps(forms::DrawOp::Print).back().text, QStringLiteral(" Container 1L 4000 lb."));
}

} // namespace
} // namespace stavell::freighter::testing
