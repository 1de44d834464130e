/*
 * Checks the load and save commands against a fake load window and a small simulator folder on
 * disk. SetUp fills the shared state, names the current type through a fixed source and registers
 * a factory that hands out the fixture's own window. The commands then work on the files, and the
 * tests read the results from the window's labels and from the collected messages.
 */
#include "FakeLoadWindow.h"

#include "core/Application.h"
#include "core/LoadWindows.h"
#include "forms/Dialogs.h"
#include "forms/Random.h"
#include "model/Catalogue.h"
#include "model/LoadState.h"

#include "support/SharedState.h"
#include "support/WorkingFolder.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

using namespace stavell;
using stavell::fakes::FakeLoadWindow;

namespace {

const QString kKey = QStringLiteral("Beech 1900D");

// What the load windows' File menu gets: the model's files, then the window's status,
// and the problems told.
class ConfigurationCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        aircraftDir = tmp.filePath("sim/aircraft/MyBeech");
        write(aircraftDir + "/aircraft.cfg", "[fltsim.0]\r\n[WEIGHT_AND_BALANCE]\r\nold\r\n");

        state().settings.simFolder = tmp.filePath("sim");
        state().settings.aircraftCount = 1;
        state().settings.entries[0] = {kKey, "MyBeech", true};
        // The last of these is the basic operating weight, 16000, which stays on show when a load
        // fails.
        state().limits = {25000, 24500, 23000, 6000, 16000};
        state().layout.personStationCount = 1;
        state().layout.stationCount = 1;

        setTypeKeySource([] { return kKey; });
        // The factory returns a member of the fixture, so the window lives as long as the test and
        // is not created anew.
        registerLoadWindows(WindowKind::SeatLabels, [this](const AircraftType&) -> LoadWindow* { return &window; });
        forms::setMessageHandler([this](const QString&, const QString& text) { messages << text; });
        forms::setTodaySource([] { return QDate(2024, 3, 7); });
    }

    static void write(const QString& path, const QByteArray& data)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    const testsupport::SharedState shared;
    const testsupport::WorkingFolder tmp;
    QString aircraftDir;
    QStringList messages;
    FakeLoadWindow window;
};

TEST_F(ConfigurationCommandsTest, LoadEndsWithTheStatusOfTheTypesWindow)
{
    // The fourth number of the first line, 15000, replaces the 16000 set in SetUp. The pilot's
    // 520.5 is shown as 521, so the half is rounded up and not to the even 520.
    write(tmp.filePath(kKey + ".cfg"), "1,26000,24500,15000,23000,6000\r\n1,0,0,1,0,0,0\r\n\"Pilot\",20,0,0,520.5\r\n");
    loadConfiguration();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(window.nopassCalls, 1);
    EXPECT_EQ(window.lblbow->text(), "Basic Operating weight = 15000 lb.");
    EXPECT_EQ(window.lblpax->text(), "PAX weight =  521 lb.");
    EXPECT_TRUE(saveConfiguration());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(ConfigurationCommandsTest, ProblemsAreToldAndTheWindowStillEvaluated)
{
    // With the aircraft's folder gone, loading and saving each tell one problem, which makes two
    // messages by the end.
    QDir(aircraftDir).removeRecursively();
    loadConfiguration();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("MyBeech")) << messages[0].toStdString();
    EXPECT_EQ(window.lblbow->text(), "Basic Operating weight = 16000 lb.");

    EXPECT_FALSE(saveConfiguration());
    EXPECT_EQ(messages.size(), 2);
}

} // namespace
