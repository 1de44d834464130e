/*
 * Drives the DC-10-30F from the main window through its load window to the files on disk and back.
 * Each test chooses the aircraft, opens its window, changes loads by clicks or by editing the load
 * file, and then checks the labels, both configuration files and the shared state. Typed answers
 * come from a scripted list, so no dialog waits for a user.
 */
#include "freighter/Freighter.h"
#include "freighter/FreighterWindow.h"
#include "support/ScriptedPrompts.h"

#include "core/LoadWindows.h"
#include "core/MainWindow.h"
#include "core/MainWindowTestSupport.h"
#include "model/LoadState.h"

#include "forms/Dialogs.h"

#include <QComboBox>
#include <QLabel>

namespace stavell::freighter::testing {
namespace {

// Runs each test with a simulator set up to hold a single aircraft. The answers are used up in
// order as prompts appear, and the prompts are recorded for checking, so a test must queue its
// answers before the click that asks for them.
class FreighterEndToEnd : public stavell::testing::WorkingFolderTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since the simulator files are written into the folders it
        // prepares.
        WorkingFolderTest::SetUp();
        registerWindows();
        testsupport::scriptPrompts(answers, prompts);
        simulatorWith({QStringLiteral("dc10")}, {QStringLiteral("DC-10-30F,dc10")});
    }

    void TearDown() override
    {
        // The pointer is still null when a test ends before open has found the window.
        if (window)
            window->hide();
        WorkingFolderTest::TearDown();
    }

    FreighterWindow& open()
    {
        // Loading the main form fills the list with the aircraft, which must be selected before
        // its window is looked up by name.
        form1().Form_Load();
        EXPECT_EQ(form1().Combo1->currentText(), QStringLiteral("DC-10-30F"));
        window = dynamic_cast<FreighterWindow*>(loadWindowFor(QStringLiteral("DC-10-30F")));
        EXPECT_NE(window, nullptr);
        form1().Command2_Click(); // "Adjust"
        return *window;
    }

    QString aircraftCfg() const
    {
        return QString::fromLatin1(readFile(simFolder() + QStringLiteral("/aircraft/dc10/aircraft.cfg")));
    }

    FreighterWindow* window = nullptr;
    QStringList answers;
    std::vector<testsupport::Prompt> prompts;
};

TEST_F(FreighterEndToEnd, ChooseLoadSaveAndReopen)
{
    FreighterWindow& w = open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Halvo DC-10-30F"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("DC-10-30F.cfg"))));
    EXPECT_TRUE(QFile::exists(simFolder() + QStringLiteral("/aircraft/dc10/aircraft.cfg.bak")));
    EXPECT_EQ(w.lblpass->text(), QStringLiteral("Containers  0 / 38"));

    answers << QStringLiteral("5000") << QStringLiteral("190.4");
    w.Picture1_MouseDown(1, 0, 2329, 468); // Container 1L
    // The clicks take the answers in turn: 5000 for the container, 190.4 for the pilot. Only the
    // first counts as a container, but both add to the weight: 5190.4, shown as 5190.
    w.Picture1_MouseDown(1, 0, 1398, 780); // Pilot
    EXPECT_EQ(testsupport::promptLines(prompts), QStringList({QStringLiteral("Container 1L weight in lbs|Pax Details|3500"),
                                     QStringLiteral("Pilot weight in lbs|Pax Details|0")}));
    EXPECT_EQ(w.lblpass->text(), QStringLiteral("Containers  1 / 38"));
    EXPECT_EQ(w.lblpax->text(), QStringLiteral("PAX weight =  5190 lb."));
    w.mnusave_Click();

    const QString cfg = aircraftCfg();
    EXPECT_TRUE(cfg.startsWith(QStringLiteral("[fltsim.0]\r\ntitle=Test\r\n")));
    EXPECT_TRUE(cfg.contains(QStringLiteral("\r\n[WEIGHT_AND_BALANCE]\r\n")));
    EXPECT_TRUE(cfg.contains(QStringLiteral("// DC-10-30F configurationCrago Configuration\r\n")));
    EXPECT_TRUE(cfg.contains(QStringLiteral("// MaxTakeoff Weight = 572000lb\r\n")));
    EXPECT_TRUE(cfg.contains(QStringLiteral("//         Empty Weight = 237594 lb\r\n")));
    EXPECT_TRUE(cfg.contains(QStringLiteral("// Total Stavell Weight = 5190 lb\r\n")));
    EXPECT_TRUE(cfg.contains(QStringLiteral("max_number_of_stations = 43\r\n")));
    // This file gets rounded figures, 52.1 for an arm of 52.083 and 190 for the pilot's 190.4,
    // while the load file checked below keeps them in full.
    EXPECT_TRUE(cfg.contains(QStringLiteral("station_load.0 = 5000, 52.1, -4.0, 0.0 // Container 1L\r\n")));
    EXPECT_TRUE(cfg.contains(QStringLiteral("station_load.22 = 0, -61.3, 0.0, 0.0 // Container 12\r\n")));
    EXPECT_TRUE(cfg.contains(QStringLiteral("station_load.38 = 190, 70.0, -2.0, 0.0 // Pilot\r\n")));
    EXPECT_TRUE(cfg.contains(QStringLiteral("station_load.42 = 0, 63.5, -5.2, 0.0 // Crew\r\n")));
    // 43 stations are numbered from 0, so 42 is the last.
    EXPECT_FALSE(cfg.contains(QStringLiteral("station_load.43")));

    const QStringList loadFile =
        QString::fromLatin1(readFile(path(QStringLiteral("DC-10-30F.cfg")))).split(QStringLiteral("\r\n"));
    // Two header lines and 43 stations. Station n is on line n + 2, so the pilot, station 38, is
    // at index 40.
    ASSERT_GE(loadFile.size(), 45);
    EXPECT_EQ(loadFile[0], QStringLiteral("43,572000,420100,237594,400160,221910"));
    EXPECT_EQ(loadFile[1], QStringLiteral("5,38,0,5,0,0,0"));
    EXPECT_EQ(loadFile[2], QStringLiteral("\"Container 1L\",52.083,-4,0,5000"));
    EXPECT_EQ(loadFile[40], QStringLiteral("\"Pilot\",70,-2,0,190.4"));

    // Closing prepares the type again from what was saved and brings back the main window.
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(form1().isVisible());
    EXPECT_EQ(state().stations.stationWeight[0], 5000.0f);
    // 190.4 rather than 190 shows that the weights come back from the load file and not from the
    // rounded aircraft.cfg.
    EXPECT_EQ(state().stations.stationWeight[38], 190.4f);
    EXPECT_EQ(state().status.paxWeight, 5190.4f);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(FreighterEndToEnd, EditedLoadFileGovernsTheNextLoad)
{
    // Opening the window once creates the load file that is edited next.
    open().close();
    // A hand-edited load file: another take-off weight and a container moved aft.
    QString text = QString::fromLatin1(readFile(path(QStringLiteral("DC-10-30F.cfg"))));
    text.replace(QStringLiteral("43,572000,"), QStringLiteral("43,555000,"));
    // After the name come the arm, the lateral and vertical positions and the weight. Replacing
    // text that is not found changes nothing, so if the written format changes, the checks on the
    // state below fail.
    text.replace(QStringLiteral("\"Container 1L\",52.083,-4,0,0"), QStringLiteral("\"Container 1L\",40,-4,7.5,1200"));
    writeFile(path(QStringLiteral("DC-10-30F.cfg")), text.toLatin1());
    FreighterWindow& w = open();
    EXPECT_EQ(state().limits.maxTakeoffWeight, 555000.0f);
    EXPECT_EQ(state().stations.stationArm[0], 40.0f);
    EXPECT_EQ(state().stations.stationWeight[0], 1200.0f);
    EXPECT_EQ(state().stations.stationVertical[0], 7.5f);
    // Its plan position stays the set-up's; the box moves with the arm.
    EXPECT_EQ(state().stations.stationPlotX[0], 2329);
    w.redraw();
    forms::DrawOp first;
    for (const auto& op : w.Picture1->ops())
        if (op.kind == forms::DrawOp::Box) {
            first = op;
            break;
        }
    // The left edge grows as the arm shrinks: (98 - 40 - 5.2083) * 52 is about 2745.2, against
    // 2116.9 for the former arm of 52.083.
    EXPECT_NEAR(first.x1, (98 - 40 - 125.0 / 24) * 52, 0.01);
    EXPECT_EQ(first.fillColor, forms::kGreen);
}

} // namespace
} // namespace stavell::freighter::testing
