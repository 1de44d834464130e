/*
 * Runs the jet window together with the main window, the load file and an aircraft folder, from
 * start-up through typed weights to the saved files. Windows have to be registered before one can
 * be looked up, which the fixture does along with scripting the prompts. Form_Load comes next,
 * then Command2_Click to open the jet window, and only then clicks on stations, since these aim at
 * plot points held in the shared state.
 */
#include "core/MainWindowTestSupport.h"
#include "support/ScriptedPrompts.h"
#include "support/SharedState.h"

#include "jets/JetWindow.h"
#include "jets/Jets.h"

#include "core/Application.h"
#include "core/LoadWindows.h"
#include "core/MainWindow.h"
#include "model/LoadState.h"

#include "forms/Dialogs.h"
#include "forms/PictureBox.h"

#include <QComboBox>
#include <QLabel>

#include <deque>
#include <utility>

namespace jettest {
namespace {

using stavell::form1;
using stavell::state;

class JetWindowEndToEndTest : public stavell::testing::WorkingFolderTest {
protected:
    void SetUp() override
    {
        WorkingFolderTest::SetUp();
        stavell::jets::registerWindows();
        testsupport::scriptPrompts(answers, prompts);
    }

    // Looks the window up on each call, so it also finds the new one after a test has destroyed
    // the windows.
    static stavell::jets::JetWindow& jet()
    {
        auto* w = dynamic_cast<stavell::jets::JetWindow*>(stavell::loadWindowFor(QStringLiteral("B737-300")));
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Aims at the stored plot point, so the plan must have been plotted for this type before.
    static void clickStation(int i)
    {
        const auto& st = state().stations;
        emit jet().Picture1->mouseDown(1, 0, st.stationPlotX[i], st.stationPlotY[i]);
    }

    // Tests fill this after SetUp has handed it over, so the prompt script has to work on this
    // very object, not on a copy.
    std::deque<QString> answers;
    std::vector<testsupport::Prompt> prompts;
};

TEST(JetWindowRegistration, OneWindowServesTheNineJetTypes)
{
    const testsupport::SharedState shared;
    stavell::jets::registerWindows();
    stavell::LoadWindow* first = stavell::loadWindowFor(QStringLiteral("DC-9-30F"));
    ASSERT_NE(dynamic_cast<stavell::jets::JetWindow*>(first), nullptr);
    for (const char* key : {"DC-8-71F", "B757-200", "B757-200F", "B737-300", "B727-212ADV", "B767-300ER",
                            "B737-200ADV", "MD-90-30"})
        EXPECT_EQ(stavell::loadWindowFor(QLatin1String(key)), first) << key;
    // A type outside the nine gets null, not the jet window as a fallback.
    EXPECT_EQ(stavell::loadWindowFor(QStringLiteral("DC-10-30F")), nullptr);
    EXPECT_EQ(stavell::loadWindowFor(QStringLiteral("CRJ-200ER")), nullptr);
}

TEST_F(JetWindowEndToEndTest, LoadSeatsAndAHoldThenSaveIntoTheSimulator)
{
    simulatorWith({"My737"}, {"B737-300,My737"});
    // The file starts with one station and a section after it: saving must replace the first and
    // leave the second alone.
    writeFile(simFolder() + "/aircraft/My737/aircraft.cfg",
              "[fltsim.0]\r\ntitle=Test\r\n\r\n[WEIGHT_AND_BALANCE]\r\nmax_number_of_stations = 1\r\n"
              "station_load.0 = 170, 44.0, -1.5, 0.0 // Pilot\r\n\r\n[flight_tuning]\r\ncruise_lift_scalar=1.0\r\n");
    form1().Form_Load();
    EXPECT_EQ(form1().Combo1->currentText(), QStringLiteral("B737-300"));
    EXPECT_TRUE(QFile::exists(path("B737-300.cfg")));

    form1().Command2_Click(); // "Adjust"
    ASSERT_TRUE(jet().isVisible());
    EXPECT_EQ(jet().windowTitle(), QStringLiteral("B737-300"));

    // Used up in the order of the clicks below, one answer for each prompt.
    answers = {"170", "180.4", "1500"};
    clickStation(0);   // Passenger 1A
    clickStation(129); // Co-Pilot
    clickStation(134); // forward hold
    EXPECT_EQ(testsupport::promptLines(prompts),
              (QStringList{"Passenger 1A weight in lbs|Pax Details|170", "Co-Pilot weight in lbs|Pax Details|170",
                           "Lower Deck Cargo Forward weight in lbs|Cargo details|1000"}));
    // 170 + 180.4 + 1500 = 1850.4, shown without its fraction. The co-pilot adds to the weight but
    // not to the passenger count.
    EXPECT_EQ(jet().lblpax->text(), QStringLiteral("PAX weight =  1850 lb."));
    EXPECT_EQ(jet().lblpass->text(), QStringLiteral("Passengers  1 / 128"));

    jet().mnusave->trigger();
    const QByteArray cfg = readFile(simFolder() + "/aircraft/My737/aircraft.cfg");
    // All persons share one station, 170 + 180.4 written as 350, and each hold has its own, even
    // the empty one.
    EXPECT_TRUE(cfg.contains("max_number_of_stations = 3\r\n"));
    EXPECT_TRUE(cfg.contains("station_load.0 = 350, "));
    EXPECT_TRUE(cfg.contains("station_load.1 = 1500, 17.5, 0.0, 0.0 // Lower Deck Cargo Forward\r\n"));
    EXPECT_TRUE(cfg.contains("station_load.2 = 0, -23.3, 0.0, 0.0 // Lower Deck Cargo Aft\r\n"));
    EXPECT_TRUE(cfg.contains("[flight_tuning]\r\ncruise_lift_scalar=1.0\r\n"));
    EXPECT_FALSE(cfg.contains("// Pilot"));
    const QByteArray loads = readFile(path("B737-300.cfg"));
    EXPECT_TRUE(loads.contains("\"Passenger 1A\",24.5,-4.2,0,170\r\n"));
    // The program's own file keeps the fraction that the simulator's file drops.
    EXPECT_TRUE(loads.contains("\"Co-Pilot\",39,2,0,180.4\r\n"));

    // Closing brings back the main window with the saved loads.
    jet().close();
    EXPECT_TRUE(form1().isVisible());
    EXPECT_EQ(form1().lblpax->text(), QStringLiteral("PAX weight =  1850 lb."));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(JetWindowEndToEndTest, ALoadFileWithANegativeWeightNeverCarriesAFigurePastASingle)
{
    simulatorWith({"My737"}, {"B737-300,My737"});
    form1().Form_Load(); // the first start records the set-up
    // Edited by hand: Passenger 1A at -2e38 and both pilots at 2e38. The weights add up,
    // in station order, within a single's range.
    QList<QByteArray> lines = readFile(path("B737-300.cfg")).split('\n');
    for (const auto& [station, weight] : {std::pair{0, "-2e38"}, std::pair{128, "2e38"}, std::pair{129, "2e38"}}) {
        QByteArray& line = lines[station + 2];
        // Splitting at the line feed left a carriage return at the end of the line. The cut after
        // the last comma removes it with the old weight, so it is put back.
        line = line.left(line.lastIndexOf(',') + 1) + weight + "\r";
    }
    writeFile(path("B737-300.cfg"), lines.join('\n'));
    // With windows and state gone, the second start can take the weights only from the edited
    // file.
    stavell::destroyWindows();
    stavell::resetState();
    form1().Form_Load(); // started again
    form1().Command2_Click(); // "Adjust"
    ASSERT_TRUE(jet().isVisible());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();

    // Joins the four texts, so one comparison later shows whether any of them changed.
    const auto shown = [] {
        QStringList texts;
        for (const QLabel* l : {jet().lblpax, jet().lblmf, jet().lbltot, jet().warning})
            texts << l->text();
        return texts.join(QLatin1Char('\n')).toStdString();
    };
    const std::string loaded = shown();
    EXPECT_EQ(loaded.find("inf"), std::string::npos) << loaded;
    EXPECT_EQ(loaded.find("nan"), std::string::npos) << loaded;

    // Emptying Passenger 1A, or all but the crew, would add 2e38 to the load: as for a
    // weight typed at a prompt, nothing changes.
    clickStation(0);
    // Without the -2e38 the pilots alone make 4e38, past a single's largest value of about 3.4e38,
    // so the change is refused and the old weight stays.
    EXPECT_EQ(state().stations.stationWeight[0], -2e38f);
    EXPECT_EQ(shown(), loaded);
    jet().mnuempty->trigger();
    EXPECT_EQ(state().stations.stationWeight[0], -2e38f);
    EXPECT_EQ(shown(), loaded);

    jet().mnusave->trigger();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    const QByteArray cfg = readFile(simFolder() + "/aircraft/My737/aircraft.cfg");
    EXPECT_FALSE(cfg.contains("inf") || cfg.contains("nan")) << cfg.toStdString();

    // The next load takes the program's own file.
    jet().mnuload->trigger();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    // Exact comparison: the saved text must read back as the very same single.
    EXPECT_EQ(state().stations.stationWeight[0], -2e38f);
    EXPECT_EQ(state().stations.stationWeight[129], 2e38f);
    EXPECT_EQ(shown(), loaded);
}

} // namespace
} // namespace jettest
