/*
 * Runs the window with the real jet types and checks station positions, names after a switch of
 * type, automatic loads, overload marks and the rendered picture. Each test loads a type by its
 * key, which fills the shared state, and then finds stations by name or by the layout counts.
 * Weights are written straight into the state, so a test that expects a red fill runs cargocheck
 * first, except for the type that does the check in its own redraw.
 */
#include "JetWindowTestFixture.h"

#include <QImage>
#include <QLabel>

namespace jettest {
namespace {

using stavell::state;

// The window with the nine real types.
class JetWindowTypesTest : public JetWindowTest {
protected:
    void SetUp() override
    {
        // The base SetUp installs the small test types, so the real ones can be put back only
        // after it.
        JetWindowTest::SetUp();
        stavell::jets::setJetTypesForTests({});
    }

    void load(const char* key)
    {
        useKey(QLatin1String(key));
        window().Form_Load();
    }

    static int stationNamed(const QString& name)
    {
        const auto& names = state().stations.stationName;
        // Searches all slots, not just those of the loaded type, so it relies on a load emptying
        // the names above the type's last station. The first match wins, and -1 means no such
        // name.
        for (int i = 0; i < stavell::kStationSlots; ++i)
            if (names[i] == name)
                return i;
        return -1;
    }

    static int lastStation() { return state().layout.typeStationCount() - 1; }
};

// One key is the beginning of the other, so a match on the first letters alone could pick the
// wrong type. A picture of a different colour for each key shows which file was loaded.
TEST_F(JetWindowTypesTest, FreighterKeyIsNotTakenForThePassengerType)
{
    const struct {
        const char* key;
        QColor colour;
    } pictures[] = {{"B757-200", Qt::green}, {"B757-200F", Qt::blue}};
    for (const auto& p : pictures) {
        QImage gif(20, 10, QImage::Format_RGB32);
        gif.fill(p.colour);
        // Qt reads GIF but does not write it, so PNG data goes under the .gif name. The relative
        // path puts the files in the test's working folder, and they must exist before the load.
        ASSERT_TRUE(gif.save(QLatin1String(p.key) + QStringLiteral(".gif"), "PNG"));
    }
    load("B757-200F");
    EXPECT_EQ(window().windowTitle(), QStringLiteral("B757-200F"));
    EXPECT_EQ(window().Picture2->pixel(15, 15), forms::kBlue);
    EXPECT_EQ(state().layout.personStationCount, state().layout.crewStationCount); // crew only
    EXPECT_GT(state().layout.cargoStationCount, state().layout.holdCount);         // containers

    load("B757-200");
    EXPECT_EQ(window().windowTitle(), QStringLiteral("B757-200"));
    EXPECT_EQ(window().Picture2->pixel(15, 15), forms::kGreen);
    EXPECT_GT(state().layout.personStationCount, state().layout.crewStationCount);
    EXPECT_EQ(window().drawScale(), 60);
}

// The DC-9-30F rows cover both decks: its container plots at 585 down and its holds at 1495. For
// the B757-200 at scale 60, the 3 ft are 180 twips, so its centre line is drawn at 1440.
TEST_F(JetWindowTypesTest, HoldsPlotOnTheLowerDeck)
{
    const struct {
        const char* key;
        const char* station;
        int x, y;
    } cases[] = {
        {"B737-300", "Lower Deck Cargo Forward", 3535, 1470},
        {"B757-200", "Lower Deck Cargo Forward", 2700, 1620}, // 3 ft below the drawn centre line
        {"DC-9-30F", "Container 1", 2585, 585},
        {"DC-9-30F", "Lower Deck Cargo Forward", 3478, 1495}, // 3477.5 to even
        {"DC-9-30F", "Lower Deck Cargo Aft", 6305, 1495},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        load(c.key);
        const int i = stationNamed(QLatin1String(c.station));
        ASSERT_GE(i, 0);
        EXPECT_EQ(state().stations.stationPlotX[i], c.x);
        EXPECT_EQ(state().stations.stationPlotY[i], c.y);
    }
}

TEST_F(JetWindowTypesTest, SwitchingToASmallerTypeEmptiesNamesAboveItAndKeepsArms)
{
    load("B757-200");
    const int bigLast = lastStation();
    const auto arms = state().stations.stationArm;
    const auto laterals = state().stations.stationLateral;
    const auto limits = state().stations.stationMaxWeight;
    load("B737-300");
    const int smallLast = lastStation();
    // Without a gap between the two types the loop below would check nothing and still pass.
    ASSERT_LT(smallLast, bigLast);
    for (int i = smallLast + 1; i <= bigLast; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(state().stations.stationName[i].isEmpty());
        EXPECT_EQ(state().stations.stationArm[i], arms[i]);
        EXPECT_EQ(state().stations.stationLateral[i], laterals[i]);
        EXPECT_EQ(state().stations.stationMaxWeight[i], limits[i]);
    }
}

TEST_F(JetWindowTypesTest, LoadedHoldIsHatchedInsideItsOutlineOnly)
{
    load("B757-200");
    const int hold = stationNamed(QStringLiteral("Lower Deck Cargo Forward"));
    ASSERT_GE(hold, 0);
    setWeight(hold, 12000); // over its limit
    // Sets the warning that makes the next redraw fill in red; setWeight alone leaves no mark.
    window().cargocheck(0);
    window().redraw(window().drawScale());
    int red = 0;
    const auto& st = state().stations;
    // Steps of 15 twips visit each pixel once, 81 * 27 = 2187 in all. The hatch covers only part
    // of them, so a low count is enough.
    for (int dx = -600; dx <= 600; dx += 15)
        for (int dy = -200; dy <= 200; dy += 15)
            red += plan().pixel(st.stationPlotX[hold] + dx, st.stationPlotY[hold] + dy) == forms::kRed;
    EXPECT_GT(red, 20);
    // Nothing red far from it.
    for (double x = 15; x < 9500; x += 150)
        EXPECT_NE(plan().pixel(x, 30), forms::kRed);
}

TEST_F(JetWindowTypesTest, AutomaticLoadsOnTheB737300StayInTheirRanges)
{
    load("B737-300");
    // Drops the fixture's constant seconds so that the four rounds can differ, which is why ranges
    // are checked and not exact loads.
    forms::setSecondsSource({}); // the clock and the generator as they come
    const int seats = 128;
    const int fwd = stationNamed(QStringLiteral("Lower Deck Cargo Forward"));
    auto loaded = [&] {
        int n = 0;
        for (int i = 0; i < seats; ++i)
            n += weight(i) > 0;
        return n;
    };
    for (int k = 0; k < 4; ++k) {
        window().mnulight_Click();
        EXPECT_LE(loaded(), 42);
        EXPECT_EQ(weight(seats - 1), 0);
        window().mnumed->trigger();
        // These bounds count empty seats: 43 to 86 empty of 128 means 42 to 85 taken. The heavy
        // load below leaves 1 to 43 empty, so 85 to 127 are taken.
        EXPECT_GE(seats - loaded(), 43);
        EXPECT_LE(seats - loaded(), 86);
        window().mnuheav->trigger();
        EXPECT_GE(seats - loaded(), 1);
        EXPECT_LE(seats - loaded(), 43);
        EXPECT_GE(weight(fwd), 1001);
        EXPECT_LT(weight(fwd), 1401.4f);
    }
}

TEST_F(JetWindowTypesTest, FreighterLightLoadSharesTheZeroFuelBudget)
{
    load("DC-9-30F");
    ASSERT_EQ(state().limits.maxZeroFuelWeight - state().limits.basicOperatingWeight, 30570);
    // About 0.563. Stations 5 to 14 get 5 to 33 percent of their limit times this ratio, so a
    // limit of 5000 allows about 141 to 929. Stations 3 and 4 are not scaled by it.
    const double ratio = 30570.0 / 54300.0;
    for (int k = 0; k < 3; ++k) {
        window().mnulight_Click();
        for (int i = 3; i <= 4; ++i) {
            const float m = state().stations.stationMaxWeight[i];
            EXPECT_GE(weight(i), m * 0.05f) << i;
            EXPECT_LT(weight(i), m * 0.33f) << i;
        }
        for (int i = 5; i <= 14; ++i) {
            const double m = state().stations.stationMaxWeight[i];
            // The weights are floats and the bound a double, so 0.01 allows for rounding at the
            // lower end.
            EXPECT_GE(weight(i), ratio * m * 0.05 - 0.01) << i;
            EXPECT_LT(weight(i), ratio * m * 0.33) << i;
        }
        EXPECT_EQ(window().lblpass->text(), QStringLiteral("Containers  10 / 10"));
    }
}

TEST_F(JetWindowTypesTest, B767ZonesStartAtItsForwardContainers)
{
    load("B767-300ER");
    ASSERT_EQ(state().layout.personStationCount, 269);
    for (int i = 269; i < 284; ++i)
        setWeight(i, 3000);
    // Fifteen stations at 3000 make 45000, and this one brings the sum to 45001. With a load of
    // only 1 it is marked for the zone's total, and the 16 marks are stations 269 to 284.
    setWeight(284, 1);
    window().cargocheck(0);
    int marked = 0;
    for (int i = 269; i < 300; ++i)
        marked += !state().stations.stationWarning[i].isEmpty();
    EXPECT_EQ(marked, 16);
    EXPECT_TRUE(state().stations.stationWarning[285].isEmpty());
}

TEST_F(JetWindowTypesTest, Dc8MarksOverloadsOnEveryRedraw)
{
    load("DC-8-71F");
    const int p = static_cast<int>(state().layout.personStationCount);
    setWeight(p, state().stations.stationMaxWeight[p] + 1);
    // No cargocheck call comes before this, so the warning can only come from the redraw itself.
    window().redraw(window().drawScale());
    EXPECT_EQ(state().stations.stationWarning[p], QStringLiteral(" Container Overload"));
    ASSERT_FALSE(opsOf(forms::DrawOp::FloodFill).empty());
    EXPECT_EQ(opsOf(forms::DrawOp::FloodFill)[0].fillColor, forms::kRed);
}

TEST_F(JetWindowTypesTest, RenderedWindowShowsPlanDiscsFillsAndHoverBox)
{
    for (const char* key : {"B757-200", "B737-300", "DC-9-30F", "B767-300ER", "MD-90-30", "DC-8-71F",
                            "B727-212ADV", "B737-200ADV", "B757-200F"}) {
        SCOPED_TRACE(key);
        load(key);
        const int fwd = static_cast<int>(state().layout.personStationCount); // the first cargo station
        const int aft = lastStation();
        // Loads stations 0, 3, 6 and so on, leaving station 1 empty for the white check below. The
        // cargo weights come afterwards because on a type with few persons this loop also reaches
        // cargo stations.
        for (int i = 0; i < 40; i += 3)
            setWeight(i, 170);
        setWeight(fwd, 1500);
        setWeight(aft, 99999); // overloaded
        window().cargocheck(0);
        const auto& st = state().stations;
        // Comes before the grab so that the hover box is in the picture.
        hover(st.stationPlotX[3], st.stationPlotY[3]);
        window().show();
        const QImage shot = window().grab().toImage();
        // Pictures are written out only when this variable is set; the checks run either way.
        if (const QByteArray out = qgetenv("STAVELL_RENDER_DIR"); !out.isEmpty())
            shot.save(QDir(QString::fromLocal8Bit(out)).filePath(QLatin1String(key) + QStringLiteral("-window.png")));

        // The shot covers the whole window, so plan positions are shifted by the plan's corner
        // after dividing twips by 15. One image pixel is taken per widget pixel.
        const QPoint origin = window().Picture1->mapTo(&window(), QPoint(0, 0));
        auto at = [&](double x, double y) {
            return forms::fromQColor(
                shot.pixelColor(origin + QPoint(static_cast<int>(x / 15), static_cast<int>(y / 15))));
        };
        EXPECT_EQ(at(st.stationPlotX[0], st.stationPlotY[0]), forms::kGreen);
        EXPECT_EQ(at(st.stationPlotX[1], st.stationPlotY[1]), forms::kWhite);
        int red = 0, green = 0;
        // An area is counted because a single point may fall between the hatch lines.
        for (int dx = -300; dx <= 300; dx += 15)
            for (int dy = -150; dy <= 150; dy += 15) {
                green += at(st.stationPlotX[fwd] + dx, st.stationPlotY[fwd] + dy) == forms::kGreen;
                red += at(st.stationPlotX[aft] + dx, st.stationPlotY[aft] + dy) == forms::kRed;
            }
        EXPECT_GT(green, 10);
        EXPECT_GT(red, 10);
        window().hide();
    }
}

} // namespace
} // namespace jettest
