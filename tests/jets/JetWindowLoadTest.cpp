/*
 * Checks the window before and after Form_Load: the design positions and captions first, then what
 * a load sets, clears and leaves alone. useKey only chooses the type, and Form_Load applies it, so
 * a change of type takes both calls in that order. Several tests load one type and then another in
 * the same window, because what they check is which of the first type's data, picture and drawing
 * survives.
 */
#include "JetWindowTestFixture.h"

#include "forms/Controls.h"

#include <QAction>
#include <QImage>
#include <QLabel>

namespace jettest {
namespace {

using stavell::state;
using namespace stavell::jets;

// Converts each of the four values by itself, so the expected size does not depend on the
// position.
QRect twipsRect(double left, double top, double width, double height)
{
    return {forms::twipsToPixels(left), forms::twipsToPixels(top), forms::twipsToPixels(width),
            forms::twipsToPixels(height)};
}

TEST_F(JetWindowTest, ControlsStandAtTheirDesignPositionsWithTheirCaptions)
{
    struct Control {
        const char* name;
        double left, top, width, height;
        const char* caption; // labels only
    };
    // No type is loaded in this test, so the labels still show design captions, such as "Label1"
    // on lblbow. A load before these checks would overwrite some of them.
    const Control controls[] = {
        {"Label2", 7200, 3225, 2295, 255, "Longitudinal Balance"},
        {"Label3", 7200, 3840, 2295, 255, "Lateral Balance"},
        {"Label1", 120, 2400, 3855, 375, "Demonstrated configuration"},
        {"lblbow", 240, 2760, 3735, 255, "Label1"},
        {"lblpax", 240, 3000, 3735, 255, "Label1"},
        {"lblmf", 240, 3240, 3735, 255, "Label1"},
        {"lbltot", 240, 3480, 3735, 255, "Label1"},
        {"warning", 240, 3840, 3735, 255, "Label3"},
        {"lblpass", 6960, 2160, 2055, 255, "Label2"},
        {"lblmaxtow", 6960, 2400, 2295, 375, "Label3"},
        {"lblmaxfuel", 6960, 2640, 2535, 375, "Label4"},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        // Looks the label up by object name, so one with a wrong or missing name fails here even
        // if it stands in the right place.
        auto* label = window().client()->findChild<QLabel*>(QLatin1String(c.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry(), twipsRect(c.left, c.top, c.width, c.height));
        EXPECT_EQ(label->text(), QLatin1String(c.caption));
    }
    const QFont heading = window().Label1->font();
    EXPECT_EQ(heading.families().value(0), QStringLiteral("Arial"));
    EXPECT_TRUE(heading.bold());
    EXPECT_DOUBLE_EQ(heading.pointSizeF(), 9.75);

    struct Picture {
        forms::PictureBox* box;
        double left, top, width, height;
    };
    const Picture pictures[] = {
        {window().Picture1, 120, 0, 9500, 2100},
        {window().Picture2, 4320, 2640, 2310, 1605},
        {window().Picture4, 7200, 2880, 2295, 375},
        {window().Picture3, 7500, 3480, 1695, 375},
    };
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.box->objectName().toStdString());
        // Only the corner is compared in pixels; the size is checked in twips, as the box itself
        // reports it.
        EXPECT_EQ(p.box->pos(), twipsRect(p.left, p.top, 0, 0).topLeft());
        EXPECT_DOUBLE_EQ(p.box->Width(), p.width);
        EXPECT_DOUBLE_EQ(p.box->Height(), p.height);
    }
    EXPECT_EQ(window().Line1->geometry().top(), forms::twipsToPixels(3465));
    EXPECT_EQ(window().Line1->geometry().left(), forms::twipsToPixels(120));
    // QRect::right() is left + width - 1, so one is added to get the edge.
    EXPECT_EQ(window().Line1->geometry().right() + 1, forms::twipsToPixels(3960));
    EXPECT_EQ(window().client()->size(), QSize(forms::twipsToPixels(9810), forms::twipsToPixels(4875)));
    EXPECT_EQ(window().windowTitle(), QStringLiteral("boeing"));
}

TEST_F(JetWindowTest, LoadRunsTheTypesSetUpAndNamesTheWindowAfterIt)
{
    // Set before the load, to show below that the load resets it to 0.
    setWeight(kSeat1A, 170);
    loadTestJet();
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Test-Jet"));
    EXPECT_EQ(window().drawScale(), kScale);
    EXPECT_EQ(state().stations.stationName[kAftHold], QStringLiteral("Aft Hold"));
    EXPECT_EQ(weight(kSeat1A), 0);
    EXPECT_EQ(state().status.totalWeight, 50000);
    // The plan is drawn at the end, from the type's origin.
    ASSERT_EQ(drawOrder(), (std::vector<QString>{"main", "stations", "lower"}));
    // The order check above is fatal, so these indexes exist: 0 is the main deck, 2 the lower
    // deck.
    EXPECT_EQ(drawLog()[0].originX, 85);
    EXPECT_EQ(drawLog()[0].originY, 10);
    EXPECT_EQ(drawLog()[0].drawScale, 50);
    EXPECT_EQ(drawLog()[2].originY, 10 + kLowerDrawnAt);
}

TEST_F(JetWindowTest, OriginsAreTheBaseOriginTimesTheFactorsInDouble)
{
    useKey(QStringLiteral("Other-Jet"));
    window().Form_Load();
    ASSERT_EQ(drawOrder(), (std::vector<QString>{"other main", "other stations", "other lower"}));
    // 85 * 1.1 gives exactly this double. A factor held as a single would give about 93.500002 and
    // fail.
    EXPECT_EQ(drawLog()[0].originX, 93.50000000000001);
    // 10 * 1.1 lies exactly halfway between two doubles and rounds to even: 11.
    EXPECT_EQ(drawLog()[0].originY, 11);
    EXPECT_EQ(drawLog()[2].originY, 28);
    EXPECT_EQ(drawLog()[1].drawScale, 40);
}

TEST_F(JetWindowTest, LoadClearsEveryNameAndLoadButKeepsOtherFieldsAboveTheType)
{
    loadTestJet();
    for (int i = 0; i < kStations; ++i)
        setWeight(i, 100);
    // Stations 400 and 500 belong to neither type, so clearing must run over the whole table, not
    // just over the old or new type's stations.
    state().stations.stationName[400] = QStringLiteral("Left over");
    state().stations.stationWeight[500] = 5;

    useKey(QStringLiteral("Other-Jet"));
    window().Form_Load();
    const auto& st = state().stations;
    EXPECT_EQ(st.stationName[2], QStringLiteral("Hold"));
    for (int i : {3, kCoPilot, kAftHold, 400, 500}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(st.stationName[i].isEmpty());
        EXPECT_EQ(st.stationWeight[i], 0);
    }
    // Arms, laterals and limits above the new type's stations are still those of Test-Jet. Code
    // that reads them has to go by the station counts, not by whether a field is filled.
    EXPECT_EQ(st.stationArm[kCoPilot], 75);
    EXPECT_EQ(st.stationLateral[kCoPilot], 1);
    EXPECT_EQ(st.stationArm[kAftHold], -20);
    EXPECT_EQ(st.stationMaxWeight[kForwardHold], 2000);
}

TEST_F(JetWindowTest, UnknownKeyKeepsTypeDataScaleCaptionAndPicture)
{
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The data is PNG under a .gif name, so the format has to be taken from the content.
    ASSERT_TRUE(picture.save(QStringLiteral("Test-Jet.gif"), "PNG"));
    loadTestJet();
    setWeight(kPilot, 180);
    // A deep copy, so that nothing drawn later can change the picture it is compared with.
    const QImage shown = window().Picture2->image().copy();

    useKey(QStringLiteral("B737-400"));
    window().Form_Load();
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Test-Jet"));
    EXPECT_EQ(window().drawScale(), kScale);
    EXPECT_EQ(window().Picture2->image(), shown);
    EXPECT_EQ(state().layout.personStationCount, 6);
    EXPECT_EQ(state().stations.stationArm[kPilot], 75);
    EXPECT_TRUE(state().stations.stationName[kPilot].isEmpty());
    EXPECT_EQ(weight(kPilot), 0);
    // Nothing of a plan is drawn for it.
    EXPECT_EQ(drawOrder().size(), 3u);
}

TEST_F(JetWindowTest, PictureIsTheTypesGifAndBlankWhenThereIsNone)
{
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The name differs in case from the key, and the picture must be found all the same.
    ASSERT_TRUE(picture.save(QStringLiteral("test-jet.GIF"), "PNG"));
    loadTestJet();
    EXPECT_EQ(window().Picture2->pixel(15, 15), forms::kRed);

    // The other type has no picture: the first one's must not stay.
    useKey(QStringLiteral("Other-Jet"));
    window().Form_Load();
    EXPECT_EQ(window().Picture2->pixel(15, 15), window().Picture2->backColor);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Other-Jet"));
}

TEST_F(JetWindowTest, ReloadDoesNotRepaintThePlan)
{
    loadTestJet();
    // The log shows only calls to the types' drawing functions. Counting the recorded operations
    // as well catches anything else painted on the plan, such as discs or hatches.
    const auto before = plan().ops().size();
    drawLog().clear();
    window().mnuload->trigger();
    EXPECT_TRUE(drawLog().empty());
    EXPECT_EQ(plan().ops().size(), before);
}

} // namespace
} // namespace jettest
