/*
 * Runs showStatus and drawBalance on a fake window and checks the label texts, colours, warning
 * visibility and recorded drawing operations. The fixture fills the limits in the shared state and
 * supplies the aircraft type key; a test changes that state or the key, draws, and then reads the
 * window back. What a chart shows is judged by its list of operations, in which clear, axis, datum
 * tick and marker follow each other in that order.
 */
#include "FakeLoadWindow.h"

#include "core/StatusDisplay.h"
#include "model/Catalogue.h"
#include "model/LoadState.h"

#include "forms/Controls.h"

#include "support/SharedState.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace stavell;
using stavell::fakes::FakeLoadWindow;

namespace {

// The evaluation itself is tested in the model; here, what a window gets of it.
class StatusDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        key = QStringLiteral("B737-300");
        // The source reads key at each call, so a test switches the aircraft type by assigning the
        // member.
        setTypeKeySource([this] { return key; });
        // The basic weight of 60000 leaves 40000 below the takeoff limit of 100000, more than the
        // fuel capacity of 30000, so the capacity bounds the allowable fuel.
        state().limits = {100000, 0, 80000, 30000, 60000};
    }

    // The station's values are overwritten but paxWeight accumulates, so a test loads a station
    // once and changes its arm directly afterwards.
    void load(int station, float weight, float arm, float lateral = 0)
    {
        auto& s = state().stations;
        const auto k = static_cast<std::size_t>(station);
        s.stationWeight[k] = weight;
        s.stationArm[k] = arm;
        s.stationLateral[k] = lateral;
        state().status.paxWeight += weight;
    }
    // isHidden tells whether the label itself was hidden; isVisible would also be false while the
    // parent window is not on screen.
    bool warned() const { return !window.warning->isHidden(); }
    // The marker is the last thing drawn. The picture must have been drawn into before, as back()
    // on an empty list is undefined.
    static const forms::DrawOp& marker(const forms::PictureBox* p) { return p->ops().back(); }

    // Declared first, so it is built before the key and the window and destroyed after them.
    const testsupport::SharedState shared;
    QString key;
    FakeLoadWindow window;
};

TEST_F(StatusDisplayTest, EveryLabelAndTheFuelLeftAreSet)
{
    state().limits.maxZeroFuelWeight = 60000; // equal to the basic weight: not exceeded
    showStatus(window);

    EXPECT_FALSE(warned());
    EXPECT_EQ(forms::foreColor(window.lblpax), forms::kBlack);
    EXPECT_EQ(window.lblbow->text(), "Basic Operating weight = 60000 lb.");
    EXPECT_EQ(window.lblpax->text(), "PAX weight =  0 lb.");
    EXPECT_EQ(window.lblmf->text(), "Maximum Allowable Fuel weight =  30000 lb.");
    EXPECT_EQ(window.lbltot->text(), "Total weight = 90000 lb.");
    EXPECT_EQ(window.lblpass->text(), "Passengers  0 / 0");
    EXPECT_EQ(window.lblmaxtow->text(), "Max takeoff weight  100000 lb.");
    EXPECT_EQ(window.lblmaxfuel->text(), "Fuel capacity  30000 lb.");
    EXPECT_FLOAT_EQ(state().status.allowableFuel, 30000);
    // The centre of gravity sits at the datum: the marker is blue at the tick.
    const auto& ops = window.Picture4->ops();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(marker(window.Picture4).color, forms::kBlue);
    // Operation 2 is the datum tick, so equal x values put the marker on the datum.
    EXPECT_FLOAT_EQ(marker(window.Picture4).x1, ops[2].x1);
}

TEST_F(StatusDisplayTest, WarningFollowsBothChecksAndKeepsItsCaptionWhenHidden)
{
    load(0, 30000, 0); // 90000 > 80000, balanced
    showStatus(window);
    EXPECT_TRUE(warned());
    EXPECT_EQ(window.warning->text(), "80000 lb Max. Zero Fuel Weight Exceeded");
    EXPECT_EQ(forms::foreColor(window.warning), forms::kRed);
    EXPECT_EQ(forms::foreColor(window.lblpax), forms::kRed);

    // Station 1 carries no weight: its arm widens the range without adding a moment.
    state().stations.stationArm[1] = 50;
    state().stations.stationArm[0] = -40; // far aft as well
    showStatus(window);
    EXPECT_TRUE(warned());
    // The 30000 is still loaded, so both checks fail now, and the balance caption is the one
    // shown.
    EXPECT_EQ(window.warning->text(), "Warning aircraft out of balance");
    EXPECT_EQ(forms::foreColor(window.lblpax), forms::kRed);

    resetState();
    state().limits = {100000, 0, 80000, 30000, 60000};
    showStatus(window);
    EXPECT_FALSE(warned());
    EXPECT_EQ(forms::foreColor(window.warning), forms::kBlack);
    EXPECT_EQ(forms::foreColor(window.lblpax), forms::kBlack);
    // Hiding leaves the last caption in place, so the text alone does not tell whether a warning
    // is given.
    EXPECT_EQ(window.warning->text(), "Warning aircraft out of balance");
}

TEST_F(StatusDisplayTest, WindowRecountsBetweenTheWeightLinesAndThePassengerLine)
{
    auto& lay = state().layout;
    // The container line counts cargo stations less holds, 10 - 3 = 7; the passenger line takes
    // 189 as it is.
    lay.cargoStationCount = 10;
    lay.holdCount = 3;
    lay.maxPassengers = 189;
    // Runs in the middle of showStatus: the weight line is already written, the passenger line is
    // not, and the counts set here must reach it.
    window.onNopass = [this] {
        EXPECT_EQ(window.lblpax->text(), "PAX weight =  0 lb.");
        EXPECT_TRUE(window.lblpass->text().isEmpty());
        state().status.passengerCount = 12;
        state().status.occupiedCargoCount = 4;
    };
    struct Case {
        const char* key;
        const char* line;
    };
    // Which types count containers is the model's; one of each kind here.
    for (const Case c : {Case{"DC-10-30F", "Containers  4 / 7"}, Case{"B737-300", "Passengers  12 / 189"}}) {
        SCOPED_TRACE(c.key);
        key = QLatin1String(c.key);
        // Without clearing, the second round would find the first round's passenger line and fail
        // the emptiness check in the callback.
        window.lblpax->clear();
        window.lblpass->clear();
        state().status.passengerCount = 0;
        state().status.occupiedCargoCount = 0;
        showStatus(window);
        EXPECT_EQ(window.lblpass->text(), c.line);
    }
    EXPECT_EQ(window.nopassCalls, 2);
}

TEST_F(StatusDisplayTest, ChartsAreDrawnIntoTheirPictures)
{
    // Longitudinal extent -10 .. 50, cg forward of the datum; lateral extent -2 .. 2.
    state().limits.basicOperatingWeight = 0;
    state().stations.stationArm[1] = 50;
    state().stations.stationLateral[1] = 2;
    state().stations.stationArm[2] = -10;
    state().stations.stationLateral[2] = -2;
    load(0, 1000, 30);
    window.Picture4->foreColor = forms::kGreen;
    showStatus(window);

    // Moment over weight, 30 * 1000 / (1000 + 0.01), which is about 29.9997 and not exactly 30.
    const float cg = static_cast<float>(30000 / 1000.01);
    const auto& ops = window.Picture4->ops();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, forms::DrawOp::Clear);
    const double w = 3000, h = 900, r = 60;
    // The factor 1.1 leaves a margin beside the axis, and 0.001 keeps the divisor above zero for
    // an empty range. Here s is about 45.45.
    const double s = w / ((r + 0.001) * 1.1);
    // The middle of the range, arm 20, falls on x = 1500 and larger arms lie further left: arm 50
    // at about 136, the datum at about 2409.
    const auto x = [&](double v) { return w / 2 + s * (50 - r / 2 - v); };
    // Axis across the middle, nose (max) on the left.
    EXPECT_EQ(ops[1].kind, forms::DrawOp::Line);
    EXPECT_NEAR(ops[1].x1, x(50), 0.01);
    EXPECT_NEAR(ops[1].x2, x(-10), 0.01);
    EXPECT_NEAR(ops[1].y1, 450, 0.01);
    EXPECT_NEAR(ops[1].y2, 450, 0.01);
    EXPECT_EQ(ops[1].color, forms::kBlack);
    // Datum tick from a quarter to three quarters of the height.
    EXPECT_NEAR(ops[2].x1, x(0), 0.01);
    EXPECT_NEAR(ops[2].x2, x(0), 0.01);
    EXPECT_NEAR(ops[2].y1, 225, 0.01);
    EXPECT_NEAR(ops[2].y2, 675, 0.01);
    EXPECT_EQ(ops[2].color, forms::kBlack);
    // Marker: a solid red circle of radius H / 10 at the centre of gravity.
    EXPECT_EQ(ops[3].kind, forms::DrawOp::Circle);
    EXPECT_NEAR(ops[3].x1, x(cg), 0.01);
    EXPECT_NEAR(ops[3].y1, 450, 0.01);
    EXPECT_NEAR(ops[3].radius, h / 10, 0.001);
    EXPECT_EQ(ops[3].color, forms::kRed);
    EXPECT_EQ(ops[3].fillColor, forms::kRed);
    EXPECT_EQ(ops[3].fillStyle, forms::FillSolid);
    // The solid fill stays set on the picture after drawing, unlike the foreground colour, which
    // must not change.
    EXPECT_EQ(window.Picture4->fillStyle, forms::FillSolid);
    EXPECT_EQ(window.Picture4->foreColor, forms::kGreen); // the picture's own, as it was
    // What was drawn is on the picture itself: red at the marker's centre.
    EXPECT_EQ(window.Picture4->pixel(ops[3].x1, 450), forms::kRed);

    // Lateral chart in its own picture (1500 x 600), cg on the datum: blue.
    const auto& lat = window.Picture3->ops();
    ASSERT_EQ(lat.size(), 4u);
    // The range -2 .. 2 is centred on the datum, so the marker falls on half the width, 750; its
    // radius is 600 / 10.
    EXPECT_NEAR(lat[3].x1, 750, 0.01);
    EXPECT_NEAR(lat[3].y1, 300, 0.01);
    EXPECT_NEAR(lat[3].radius, 60, 0.001);
    EXPECT_EQ(lat[3].color, forms::kBlue);
}

TEST_F(StatusDisplayTest, MarkerExactlyAtTheToleranceIsBlue)
{
    struct Case {
        float cg;
        int color;
    };
    for (const Case c : {Case{2.0f, forms::kBlue}, Case{-2.0f, forms::kBlue}, Case{2.0001f, forms::kRed},
                         Case{-2.0001f, forms::kRed}}) {
        SCOPED_TRACE(c.cg);
        // The tolerance is a share of the range: 0.02 * (50 - -50) = 2. The limit itself still
        // counts as balanced, on either side of the datum.
        drawBalance(50, -50, 50, -50, c.cg, c.cg, 0.02f, window);
        EXPECT_EQ(marker(window.Picture4).color, c.color);
        EXPECT_EQ(marker(window.Picture3).color, c.color);
        EXPECT_EQ(window.Picture4->ops().front().kind, forms::DrawOp::Clear);
    }
}

} // namespace
