/*
 * Drives the CRJ-200ER through the program as a user would: the main window loads a scratch
 * simulator folder, Adjust opens the load window, four clicks load stations, and a save writes
 * aircraft.cfg, which is read back line by line. The steps form one chain over the shared load
 * state, so each needs the one before it.
 */
#include "regional/Crj200.h"
#include "regional/Regional.h"
#include "support/ScriptedPrompts.h"

#include "core/LoadWindows.h"
#include "core/MainWindow.h"
#include "core/MainWindowTestSupport.h"
#include "model/LoadState.h"

#include "forms/Dialogs.h"

#include <QComboBox>
#include <QLabel>

#include <deque>

namespace {

using stavell::state;

class Crj200EndToEnd : public stavell::testing::WorkingFolderTest {
protected:
    void SetUp() override
    {
        WorkingFolderTest::SetUp();
        stavell::regional::registerCrj200Window();
        // Both are handed over still empty: the test fills the answers once the window is open and
        // reads the prompts after the clicks.
        testsupport::scriptPrompts(answers, prompts);
    }

    void TearDown() override
    {
        // A failed ASSERT leaves the test body before its close(), so the window may still be up.
        // hide() sends no close event, so the work done on closing is not run here.
        if (auto* w = stavell::loadWindowFor(QStringLiteral("CRJ-200ER")))
            w->hide();
        WorkingFolderTest::TearDown();
    }

    QString aircraftCfg() const { return simFolder() + QStringLiteral("/aircraft/crj/aircraft.cfg"); }

    std::deque<QString> answers;
    std::vector<testsupport::Prompt> prompts;
};

TEST_F(Crj200EndToEnd, AdjustLoadAndSaveWritesAllFiftyThreeStations)
{
    // The folder name crj must match the one in aircraftCfg().
    simulatorWith({QStringLiteral("crj")}, {QStringLiteral("CRJ-200ER,crj")});
    stavell::MainWindow& main = stavell::form1();
    main.Form_Load();
    ASSERT_EQ(main.Combo1->currentText(), QStringLiteral("CRJ-200ER"));

    main.Command2_Click(); // "Adjust"
    auto* crj = dynamic_cast<stavell::regional::CRJ200*>(stavell::loadWindowFor(QStringLiteral("CRJ-200ER")));
    ASSERT_NE(crj, nullptr);
    EXPECT_TRUE(crj->isVisible());
    EXPECT_FALSE(main.isVisible());

    answers = {QStringLiteral("180"), QStringLiteral("170"), QStringLiteral("165.5"), QStringLiteral("1000")};
    crj->Picture2_MouseDown(1, 0, 1118, 679);  // Pilot
    crj->Picture2_MouseDown(1, 0, 2705, 145);  // Passenger 1D
    crj->Picture2_MouseDown(1, 0, 6935, 685);  // Passenger 13B
    crj->Picture2_MouseDown(1, 0, 7464, 505);  // the hold
    EXPECT_EQ(testsupport::promptTexts(prompts), (QStringList{QStringLiteral("Pilot weight in lbs"), QStringLiteral("Passenger 1D weight in lbs"),
                                  QStringLiteral("Passenger 13B weight in lbs"),
                                  QStringLiteral("Cargo weight in lbs")}));
    EXPECT_EQ(state().status.paxWeight, 1515.5f);
    // The pilot and the cargo add to the weight but not to this count, so four loaded stations
    // give 2.
    EXPECT_EQ(crj->lblpass->text().simplified(), QStringLiteral("Passengers 2 / 50"));

    crj->mnusave_Click();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();

    const QStringList lines = QString::fromLatin1(readFile(aircraftCfg())).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.contains(QStringLiteral("max_number_of_stations = 53")));
    QStringList stations;
    for (const QString& l : lines)
        if (l.startsWith(QLatin1String("station_load.")))
            stations << l;
    // An ASSERT, because the lines below index the list up to 51.
    ASSERT_EQ(stations.size(), 53);
    EXPECT_EQ(stations.front(), QStringLiteral("station_load.0 = 180, 28.0, -1.5, 0.0 // Pilot"));
    EXPECT_EQ(stations[5], QStringLiteral("station_load.5 = 170, 16.0, 3.2, 0.0 // Passenger 1D"));
    // The simulator's file gets whole pounds, so 165.5 is written as 166; the state keeps the
    // fraction.
    EXPECT_EQ(stations[51], QStringLiteral("station_load.51 = 166, -16.0, -1.6, 0.0 // Passenger 13B"));
    EXPECT_EQ(stations.back(), QStringLiteral("station_load.52 = 1000, -20.0, 0.0, 0.0 // Cargo"));
    EXPECT_TRUE(lines.contains(QStringLiteral("// CRJ-200ER configuration one class 50 passangers.")));

    // Closing prepares the type again from what was saved and brings the main window back.
    crj->close();
    EXPECT_TRUE(main.isVisible());
    // Still 165.5 and not 166, so the weight did not come back from the rounded figure in
    // aircraft.cfg.
    EXPECT_EQ(state().stations.stationWeight[51], 165.5f);
    EXPECT_EQ(state().status.paxWeight, 1515.5f);
}

} // namespace
