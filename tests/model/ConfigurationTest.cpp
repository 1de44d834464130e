/*
 * Drives readConfiguration and writeConfiguration against real files and checks the state, the
 * files and the problems returned. The fixture puts a simulator folder and a working folder inside
 * a temporary one, and its load() and save() wrap the two calls. aircraft.cfg and its backup lie
 * in the aircraft's folder, the type's own load file in the working folder. A load comes before a
 * save, since the load makes the backup without which aircraft.cfg is not written. Later tests
 * spoil one of the files and check that the other is still served.
 */
#include "ConfigurationTestSupport.h"

#include "model/Configuration.h"
#include "model/LoadState.h"
#include "model/SettingsFile.h"
#include "model/Status.h"

#include "forms/Files.h"

#include "support/SharedState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <iterator>
#include <limits>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace stavell;

namespace {

const QString kKey = QStringLiteral("Beech 1900D");

// A missing or unreadable file gives the same empty result as an empty one. On a named pipe the
// open would wait for a writer, so the pipe tests look at the kind of file instead.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the folders on the way, which lets a test rebuild the aircraft folder after removing the
// simulator folder. A failing ASSERT leaves this helper, not the calling test.
void writeBytes(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// The set-up of the type's window; clears the verticals of its own stations.
void setUp3Stations()
{
    fakes::setUpThreeStations(state());
    clearStationVerticals(0, 2);
}

// Each test has its own temporary folder, but state() is shared by the tests of the process, so
// SetUp fills in the settings and the set-up anew.
class ConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        oldCurrent = QDir::currentPath();
        work = tmp.filePath("work");
        sim = tmp.filePath("sim");
        QDir().mkpath(work);
        // The load file is expected in the current folder, under the type's name: work/Beech
        // 1900D.cfg.
        ASSERT_TRUE(QDir::setCurrent(work));
        aircraftDir = sim + "/aircraft/MyBeech";
        cfgPath = aircraftDir + "/aircraft.cfg";
        backupPath = cfgPath + ".bak";
        loadFilePath = work + "/" + kKey + ".cfg";
        writeBytes(cfgPath, original);

        state().settings.simFolder = sim;
        state().settings.aircraftCount = 1;
        state().settings.entries[0] = {kKey, "MyBeech", true};
        setUp3Stations();
    }
    // Runs before tmp is destroyed, so the process has left the working folder by the time it is
    // deleted.
    void TearDown() override { QDir::setCurrent(oldCurrent); }

    // The type's files into the state and back, the problems met kept as the user
    // reads them.
    void load() { keep(readConfiguration(state(), kKey)); }
    // True when no problem was met. False does not mean that nothing was written: one of the two
    // files may be refused and the other saved.
    bool save()
    {
        // The date goes into a comment line of the saved section, as "7 Mar 2024". A fixed one
        // lets saves be compared byte for byte.
        const Problems problems = writeConfiguration(state(), kKey, QDate(2024, 3, 7));
        keep(problems);
        return problems.isEmpty();
    }
    // Tests clear messages between steps; met is not cleared and grows through the test, so the
    // newest problem is read with back().
    void keep(const Problems& problems)
    {
        for (const Problem& p : problems)
            messages << p.reason;
        met += problems;
    }

    // aircraft.cfg made long, and loaded; what it holds.
    QByteArray loadLongCfg()
    {
        // The added keys land after [flaps.0], outside the section a save replaces. At 23 bytes or
        // more a line they come to at least 46000 bytes, far past the size limits the callers set.
        QByteArray longFile = original;
        for (int i = 0; i < 2000; ++i)
            longFile += "key_" + QByteArray::number(i) + " = 1.0, 2.0, 3.0\r\n";
        writeBytes(cfgPath, longFile);
        load();
        return longFile;
    }

    // Hidden entries are included so that a forgotten temporary file shows up. Pipes and dangling
    // links do not, as QDir lists them only with QDir::System. Sorting is by character code, which
    // puts capitals first; a folder that is gone gives an empty list.
    QStringList aircraftFolderEntries() const
    {
        QStringList entries = QDir(aircraftDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    const testsupport::SharedState shared;
    QTemporaryDir tmp;
    QString oldCurrent, work, sim, aircraftDir, cfgPath, backupPath, loadFilePath;
    QStringList messages;
    Problems met;
    // Nine lines with the section header on the fourth, and content before and after the section,
    // so tests can see that both sides are kept.
    const QByteArray original = "[fltsim.0]\r\ntitle=Beech\r\n\r\n[WEIGHT_AND_BALANCE]\r\nempty_weight=1\r\n"
                                "station_load.0 = 170, 20, 0, 0\r\n\r\n[flaps.0]\r\ntype=1\r\n";
};

// Without a load file the load writes one from the set-up: the limits, the counts (2 persons, 1
// cargo, 0 holds, 2 crew, then seats by class), and for each station its name, arm, lateral,
// vertical and weight.
TEST_F(ConfigurationTest, FirstLoadRecordsTheSetUpEmptyAndMakesTheBackup)
{
    state().stations.stationWeight[1] = 180; // a load that was never saved
    // Far beyond the type's three stations, so its return to zero shows that the load clears more
    // than the stations in use.
    state().stations.stationWeight[450] = 5;
    // Mode 0640 differs from the 0644 a new file gets under the common umask, so the comparison
    // below shows that the backup takes over the mode.
    QFile::setPermissions(cfgPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    load();

    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(readBytes(loadFilePath), "3,25000,24500,16000,23000,6000\r\n"
                                       "2,1,0,2,0,19,0\r\n"
                                       "\"Pilot\",20,-1.5,0,0\r\n"
                                       "\"Co-pilot\",20,1.5,0,0\r\n"
                                       "\"Cargo\",-22,0,0,0\r\n");
    EXPECT_EQ(readBytes(backupPath), original);
    EXPECT_EQ(QFile::permissions(backupPath), QFile::permissions(cfgPath));
    EXPECT_FLOAT_EQ(state().stations.stationWeight[450], 0);
    EXPECT_FLOAT_EQ(state().status.paxWeight, 0);
    // The empty piece after the last line end is not counted, and the header's line is counted
    // from one.
    EXPECT_EQ(state().cfg.cfgLineCount, 9);
    EXPECT_FLOAT_EQ(state().cfg.sectionLineCount, 4);
}

// The load file wins over the set-up for what it holds, even the number of stations: 3 persons and
// 1 cargo make four, which moves Cargo from index 2 to 3.
TEST_F(ConfigurationTest, StoredLoadFileReplacesTheSetUp)
{
    // Edited limits and arms, a fourth station the set-up does not have, saved loads.
    const QByteArray stored = "3,26000,24500,15000,23000,6000\r\n"
                              "3,1,0,2,0,19,0\r\n"
                              "\"Pilot\",21.5,-1.5,0.5,170\r\n"
                              "\"Co-pilot\",21.5,1.5,0.5,0\r\n"
                              "\"Jump seat\",18,0,0.5,150.5\r\n"
                              "\"Cargo\",-22,0,0,200\r\n";
    writeBytes(loadFilePath, stored);
    load();

    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    const auto& st = state();
    EXPECT_FLOAT_EQ(st.limits.maxTakeoffWeight, 26000);
    EXPECT_FLOAT_EQ(st.limits.basicOperatingWeight, 15000);
    EXPECT_FLOAT_EQ(st.layout.personStationCount, 3);
    EXPECT_FLOAT_EQ(st.layout.maxPassengers, 19); // not stored: from the set-up
    EXPECT_FLOAT_EQ(st.stations.stationArm[0], 21.5f);
    EXPECT_EQ(st.stations.stationName[3], "Cargo");
    EXPECT_FLOAT_EQ(st.stations.stationWeight[2], 150.5f);
    // 170 + 0 + 150.5 + 200, summed by the load, as the file holds no total.
    EXPECT_FLOAT_EQ(st.status.paxWeight, 520.5f);
    EXPECT_EQ(readBytes(loadFilePath), stored); // read, not rewritten
}

// A load file is taken whole or not at all: its limits line is good in each case, yet the 26000
// must not reach the state.
TEST_F(ConfigurationTest, MalformedLoadFileIsNotTrustedAndLeftAlone)
{
    struct Case {
        const char* what;
        QByteArray text;
        const char* line;
    };
    const Case cases[] = {
        {"short", "3,26000,24500,15000,23000,6000\r\n3,1,0,2,0,19,0\r\n\"Pilot\",21.5,-1.5,0.5,170\r\n", "line 4"},
        {"no number", "3,26000,24500,15000,23000,6000\r\n2,1,0,2,0,19,0\r\n\"Pilot\",21.5,x,0.5,170\r\n", "line 3"},
        {"too many stations", "3,26000,24500,15000,23000,6000\r\n300,200,0,2,0,19,0\r\n", "line 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        setUp3Stations();
        writeBytes(loadFilePath, c.text);
        load();

        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(loadFilePath))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QLatin1String(c.line))) << messages[0].toStdString();
        EXPECT_EQ(met.back().file, QDir::toNativeSeparators(loadFilePath));
        EXPECT_EQ(QStringLiteral("line %1").arg(met.back().line), QLatin1String(c.line));
        // The built-in set-up stands, empty, and aircraft.cfg is still read.
        EXPECT_FLOAT_EQ(state().limits.maxTakeoffWeight, 25000);
        EXPECT_FLOAT_EQ(state().layout.personStationCount, 2);
        EXPECT_FLOAT_EQ(state().stations.stationArm[0], 20);
        EXPECT_FLOAT_EQ(state().stations.stationWeight[0], 0);
        EXPECT_FLOAT_EQ(state().status.paxWeight, 0);
        EXPECT_EQ(state().cfg.cfgLineCount, 9);
        EXPECT_EQ(readBytes(loadFilePath), c.text);
    }
    // Saving then writes the set-up over it.
    ASSERT_TRUE(save());
    EXPECT_TRUE(readBytes(loadFilePath).startsWith("3,25000,"));
}

TEST_F(ConfigurationTest, SaveReplacesTheSectionAndRecordsTheLoad)
{
    load();
    state().stations.stationWeight[0] = 170;
    state().stations.stationWeight[2] = 250.25f;
    state().status.paxWeight = 420.25f;
    state().status.allowableFuel = 6000;
    ASSERT_TRUE(save());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    const QByteArray saved = readBytes(cfgPath);
    const QList<QByteArray> lines = saved.split('\n');
    // split leaves an empty piece after the final line end, so 28 pieces stand for 27 lines. The
    // header is piece 3, the section pieces 4 to 24, and [flaps.0] follows at 25.
    ASSERT_EQ(lines.size(), 3 + 1 + 21 + 2 + 1); // kept, header, section, kept, end
    EXPECT_EQ(lines[0], "[fltsim.0]\r");
    EXPECT_EQ(lines[3], "[WEIGHT_AND_BALANCE]\r");
    EXPECT_EQ(lines[4], "// Weight and Balance edited by Stavell 2.0 on 7 Mar 2024\r");
    EXPECT_EQ(lines[21], "station_load.0 = 170, 20.0, -1.5, 0.0 // Pilot\r");
    EXPECT_EQ(lines[23], "station_load.2 = 250, -22.0, 0.0, 0.0 // Cargo\r");
    EXPECT_EQ(lines[25], "[flaps.0]\r");
    EXPECT_TRUE(saved.endsWith("[flaps.0]\r\ntype=1\r\n"));
    EXPECT_TRUE(readBytes(loadFilePath).endsWith("\"Pilot\",20,-1.5,0,170\r\n\"Co-pilot\",20,1.5,0,0\r\n"
                                                 "\"Cargo\",-22,0,0,250.2\r\n"));
    EXPECT_EQ(readBytes(backupPath), original);

    // Saving again without a change writes the same files; a re-load finds the new
    // section and a save keeps the file as it is.
    const QByteArray loadFile = readBytes(loadFilePath);
    ASSERT_TRUE(save());
    EXPECT_EQ(readBytes(cfgPath), saved);
    EXPECT_EQ(readBytes(loadFilePath), loadFile);
    load();
    EXPECT_FLOAT_EQ(state().stations.stationWeight[2], 250.2f); // the saved load comes back
    state().status.allowableFuel = 6000;
    ASSERT_TRUE(save());
    EXPECT_EQ(readBytes(cfgPath), saved);
}

// Names must not change a little more with each save. aircraft.cfg has them in a comment, with
// [window] written as (window); the load file keeps the brackets, so the name comes back as it
// was. Seat "B" has no outer quotes, so its quotes belong to the name.
TEST_F(ConfigurationTest, SaveReloadSaveKeepsTheFileWhateverTheStationNames)
{
    writeBytes(loadFilePath, "3,25000,24500,16000,23000,6000\r\n2,1,0,2,0,19,0\r\n"
                             "\"Passenger 1A [window]\",20,-1.5,0,170\r\nSeat \"B\",20,1.5,0,0\r\n"
                             "\"Cargo\",-22,0,0,0\r\n");
    load();
    ASSERT_TRUE(save());
    // The first save is the yardstick, and two more rounds must give the same bytes.
    const QByteArray cfg = readBytes(cfgPath);
    const QByteArray loads = readBytes(loadFilePath);
    EXPECT_TRUE(cfg.contains("station_load.0 = 170, 20.0, -1.5, 0.0 // Passenger 1A (window)\r\n"));
    EXPECT_TRUE(cfg.contains("station_load.1 = 0, 20.0, 1.5, 0.0 // Seat \"B\"\r\n"));
    for (int round = 0; round < 2; ++round) {
        load();
        EXPECT_EQ(state().stations.stationName[0], "Passenger 1A [window]");
        EXPECT_EQ(state().stations.stationName[1], "Seat \"B\"");
        ASSERT_TRUE(save());
        EXPECT_EQ(readBytes(cfgPath), cfg);
        EXPECT_EQ(readBytes(loadFilePath), loads);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// Two lines are counted as 4 because the load adds a blank line and the section header to its
// buffer. Once saved, the header is in the file, so the second save replaces that section and the
// size stays equal.
TEST_F(ConfigurationTest, FileWithoutSectionGetsOneAppendedOnce)
{
    const QByteArray plain = "[fltsim.0]\r\ntitle=Beech\r\n";
    writeBytes(cfgPath, plain);
    load();
    EXPECT_EQ(state().cfg.cfgLineCount, 4);
    ASSERT_TRUE(save());
    const QByteArray saved = readBytes(cfgPath);
    EXPECT_TRUE(saved.startsWith(plain + "\r\n[WEIGHT_AND_BALANCE]\r\n// Weight and Balance"));
    EXPECT_TRUE(saved.endsWith("// Cargo\r\n \r\n"));
    load();
    ASSERT_TRUE(save());
    EXPECT_EQ(readBytes(cfgPath).size(), saved.size());
}

// The disk differs in letter case from the settings and the usual names at all three levels: both
// folders and the file. The save has to write to the file that was found; a second one in the
// usual spelling would show among the folder's entries.
TEST_F(ConfigurationTest, SimulatorFilesAreFoundWhateverTheirLetterCase)
{
    QDir(sim).rename("aircraft", "Aircraft");
    aircraftDir = sim + "/Aircraft/MyBeech";
    QDir(sim + "/Aircraft").rename("MyBeech", "MYBEECH");
    aircraftDir = sim + "/Aircraft/MYBEECH";
    // 0xE9 and 0xFF are not valid UTF-8 here, so decoding and encoding the text would alter them.
    // Both the backup and the saved file must hold the same bytes.
    const QByteArray latin = "[fltsim.0]\r\ntitle=Caf\xe9 \xff\r\n[WEIGHT_AND_BALANCE]\r\nold\r\n";
    QFile::remove(aircraftDir + "/aircraft.cfg");
    writeBytes(aircraftDir + "/Aircraft.CFG", latin);

    load();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    ASSERT_TRUE(save());
    EXPECT_EQ(aircraftFolderEntries(), QStringList({"Aircraft.CFG", "aircraft.cfg.bak"}));
    EXPECT_EQ(readBytes(aircraftDir + "/aircraft.cfg.bak"), latin);
    EXPECT_TRUE(readBytes(aircraftDir + "/Aircraft.CFG").startsWith("[fltsim.0]\r\ntitle=Caf\xe9 \xff\r\n"));
}

// A lone 0xE9 is not valid UTF-8, so where file names are UTF-8 no QString path leads to this
// folder; mkdir and NativePath take the raw bytes.
TEST_F(ConfigurationTest, AircraftFolderNamedInAOneByteCodePageIsFoundByItsBytes)
{
    // The capital C differs from the small one in the settings entry, so letter case is ignored
    // for such names too.
    const QByteArray dir = QFile::encodeName(sim) + "/aircraft/Caf\xe9";
    ASSERT_EQ(::mkdir(dir.constData(), 0755), 0);
    QString error;
    ASSERT_TRUE(forms::writeWholeFile(forms::NativePath(dir + "/aircraft.cfg"), original, &error));
    // As the settings file gives it: shown one byte a character, kept as its line.
    state().settings.entries[0] = {kKey, QStringLiteral("caf\u00e9"), true, QByteArray("Beech 1900D,caf\xe9")};

    load();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(state().cfg.cfgLineCount, 9);
    ASSERT_TRUE(save());
    QByteArray saved, backup;
    ASSERT_TRUE(forms::readWholeFile(forms::NativePath(dir + "/aircraft.cfg"), &saved, &error));
    ASSERT_TRUE(forms::readWholeFile(forms::NativePath(dir + "/aircraft.cfg.bak"), &backup, &error));
    EXPECT_TRUE(saved.contains("// Weight and Balance edited by Stavell 2.0 on 7 Mar 2024\r\n"));
    EXPECT_EQ(backup, original);
    EXPECT_EQ(readBytes(cfgPath), original); // not the folder of another name

    // Qt cannot see the folder to remove it.
    for (const char* name : {"/aircraft.cfg", "/aircraft.cfg.bak"})
        ::unlink((dir + name).constData());
    ::rmdir(dir.constData());
}

// The second load meets a file changed by hand, but a backup exists already and stays the copy
// from before the first save.
TEST_F(ConfigurationTest, BackupIsMadeOnceAndNeverRefreshed)
{
    load();
    ASSERT_TRUE(save());
    writeBytes(cfgPath, "[WEIGHT_AND_BALANCE]\r\nchanged by hand\r\n");
    load();
    ASSERT_TRUE(save());
    EXPECT_EQ(readBytes(backupPath), original);
}

// A backup in another spelling is enough for the save to go ahead, and no second one is made
// beside it. Its text is unlike aircraft.cfg, so its content is not what counts.
TEST_F(ConfigurationTest, BackupInOtherLetterCaseCountsAndIsLeftAlone)
{
    writeBytes(aircraftDir + "/AIRCRAFT.CFG.BAK", "older backup");
    load();
    ASSERT_TRUE(save());
    EXPECT_EQ(aircraftFolderEntries(), QStringList({"AIRCRAFT.CFG.BAK", "aircraft.cfg"}));
    EXPECT_EQ(readBytes(aircraftDir + "/AIRCRAFT.CFG.BAK"), "older backup");
}

// aircraft.cfg is not touched without a backup. The load reports the failed copy but still reads
// the file; the save then refuses aircraft.cfg and goes on to the load file, which needs no
// backup.
TEST_F(ConfigurationTest, NoBackupNoOverwrite)
{
    // Something that is not a file holds the backup's name, so the copy fails.
    QDir().mkpath(backupPath + "/blocked");
    load();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(backupPath))) << messages[0].toStdString();
    EXPECT_EQ(met.back().file, QDir::toNativeSeparators(backupPath));
    EXPECT_EQ(met.back().line, 0);
    EXPECT_EQ(state().cfg.cfgLineCount, 9); // read all the same

    messages.clear();
    state().stations.stationWeight[0] = 170;
    EXPECT_FALSE(save());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(cfgPath))) << messages[0].toStdString();
    EXPECT_EQ(readBytes(cfgPath), original);
    // The tool's own record is kept.
    EXPECT_TRUE(readBytes(loadFilePath).contains("\"Pilot\",20,-1.5,0,170\r\n"));

    // Once the backup can be made, a re-load makes it and saving works.
    QDir(backupPath).removeRecursively();
    messages.clear();
    load();
    EXPECT_EQ(readBytes(backupPath), original);
    EXPECT_TRUE(save());
    EXPECT_TRUE(messages.isEmpty());
}

// Each way of losing aircraft.cfg gives one message at load and one at save, an empty buffer, and
// no new entry in the aircraft folder. The load file lies elsewhere and is written all the same.
TEST_F(ConfigurationTest, MissingSimulatorFilesLeaveAnEmptyBufferAndSaveWritesNothingThere)
{
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* names; // what the message names
    };
    const Case cases[] = {
        {"aircraft.cfg deleted", [this] { QFile::remove(cfgPath); }, "aircraft.cfg"},
        {"aircraft folder gone", [this] { QDir(aircraftDir).removeRecursively(); }, "MyBeech"},
        {"simulator folder gone", [this] { QDir(sim).removeRecursively(); }, "sim"},
        {"no settings entry", [] { state().settings.entries[0].aircraftName = "DHC-8-300"; },
         "Beech 1900D"},
        {"no simulator folder set", [] { state().settings.simFolder.clear(); }, "simulator"},
        {"aircraft.cfg a pipe",
         [this] {
             // A plain open for reading waits until somebody writes, so a load that opened the
             // pipe that way would hang here.
             QFile::remove(cfgPath);
             ::mkfifo(QFile::encodeName(cfgPath).constData(), 0644);
         },
         "aircraft.cfg cannot be read: not a regular file"},
        {"aircraft.cfg a link to a pipe",
         [this] {
             QFile::remove(cfgPath);
             ::mkfifo(QFile::encodeName(aircraftDir + "/pipe").constData(), 0644);
             // The target is relative to the link's own folder. The case shows that the check
             // looks at what a link leads to.
             QFile::link("pipe", cfgPath);
         },
         "aircraft.cfg cannot be read: not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(sim).removeRecursively();
        writeBytes(cfgPath, original);
        // Two of the cases change these settings, so both are put back before the next one.
        state().settings.simFolder = sim;
        state().settings.entries[0].aircraftName = kKey;
        c.spoil();
        const QStringList before = aircraftFolderEntries();
        messages.clear();

        load();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QLatin1String(c.names))) << messages[0].toStdString();
        EXPECT_EQ(state().cfg.cfgLineCount, 0);
        EXPECT_TRUE(state().cfg.cfgLines.isEmpty());

        messages.clear();
        EXPECT_FALSE(save());
        EXPECT_EQ(messages.size(), 1);
        EXPECT_EQ(aircraftFolderEntries(), before);
        EXPECT_FALSE(QFileInfo::exists(backupPath));
        EXPECT_TRUE(QFileInfo::exists(loadFilePath));
    }
}

// The load falls back on the built-in set-up, and the save must not put a regular file in the
// link's place. aircraft.cfg is handled apart from it and still saved.
TEST_F(ConfigurationTest, LoadFileThatIsNoRegularFileIsNeitherReadNorReplaced)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(work + "/pipe").constData(), 0644), 0);
    ASSERT_TRUE(QFile::link("pipe", loadFilePath));
    load();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(loadFilePath) + " cannot be read: not a regular file"))
        << messages[0].toStdString();
    EXPECT_FLOAT_EQ(state().limits.maxTakeoffWeight, 25000); // the built-in set-up
    EXPECT_EQ(state().cfg.cfgLineCount, 9);

    messages.clear();
    EXPECT_FALSE(save());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(loadFilePath) + " cannot be written: not a regular file"))
        << messages[0].toStdString();
    EXPECT_TRUE(QFileInfo(loadFilePath).isSymLink());
    EXPECT_NE(readBytes(cfgPath), original); // aircraft.cfg is saved all the same
}

// The second write is tried even though the first failed, and the problems come in that order:
// aircraft.cfg, then the load file.
TEST_F(ConfigurationTest, FailedWritesAreReportedNotSucceeded)
{
    load();
    // Folders where the files should go make both writes fail.
    QFile::remove(cfgPath);
    QDir().mkpath(cfgPath + "/blocked");
    QFile::remove(loadFilePath);
    QDir().mkpath(loadFilePath + "/blocked");

    EXPECT_FALSE(save());
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(cfgPath))) << messages[0].toStdString();
    EXPECT_TRUE(messages[1].contains(QDir::toNativeSeparators(loadFilePath))) << messages[1].toStdString();

    // A working folder that cannot take a new load file is reported at load as well.
    messages.clear();
    load();
    // aircraft.cfg is a folder too at this point, so the text is looked for among whatever
    // messages came.
    EXPECT_TRUE(messages.join('\n').contains(QDir::toNativeSeparators(loadFilePath)));
}

TEST_F(ConfigurationTest, SaveWritesNoFigurePastASingleNorAFileTheNextLoadRefuses)
{
    struct Case {
        const char* what;
        float weights[3];
        float paxWeight;
        bool loadFileWritten; // it still reads back
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"the load's total", {170, 0, 0}, inf, true},
        {"the weights' sum", {2e38f, 2e38f, 0}, inf, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load();
        messages.clear();
        const QByteArray cfgBefore = readBytes(cfgPath);
        const QByteArray loadFileBefore = readBytes(loadFilePath);
        std::copy(std::begin(c.weights), std::end(c.weights), state().stations.stationWeight.begin());
        state().status.paxWeight = c.paxWeight;
        state().status.allowableFuel = allowableFuelFor(state().limits, c.paxWeight);

        EXPECT_FALSE(save());
        EXPECT_EQ(readBytes(cfgPath), cfgBefore);
        ASSERT_EQ(messages.size(), c.loadFileWritten ? 1 : 2);
        EXPECT_EQ(messages[0], QDir::toNativeSeparators(cfgPath) +
                                   " is not written: the load's weights add up beyond the range of a single. The "
                                   "file is unchanged.");
        if (c.loadFileWritten) {
            EXPECT_TRUE(readBytes(loadFilePath).contains("\"Pilot\",20,-1.5,0,170\r\n"));
        } else {
            EXPECT_EQ(readBytes(loadFilePath), loadFileBefore);
            EXPECT_EQ(messages[1], "The load file " + QDir::toNativeSeparators(loadFilePath) +
                                       " is not written: the next load would refuse it (line 4: the weights up to "
                                       "here add up beyond the range of a single). The file is unchanged.");
        }
        // The next load takes the file as it is.
        messages.clear();
        load();
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    }
}

// The limit is 64 bytes. The load file's first two lines take 32 + 16 = 48 and the Pilot line's 23
// carry it past, so both writes break off part way. The old files must stay whole, with nothing
// half written left beside aircraft.cfg.
TEST_F(ConfigurationTest, WriteThatFailsHalfwayKeepsTheOldFiles)
{
    // A long aircraft.cfg, and a file size limit that stops both writes part way.
    const QByteArray longFile = loadLongCfg();
    const QByteArray loadFile = readBytes(loadFilePath);
    state().stations.stationWeight[0] = 170;

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
    // error the save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Kept for later, so that the limit and the handler are restored before the checks; an ASSERT
    // failing in between would leave them in force.
    const bool saved = save();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    ASSERT_EQ(messages.size(), 2) << messages.join('\n').toStdString();
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(cfgPath))) << messages[0].toStdString();
    EXPECT_TRUE(messages[1].contains(QDir::toNativeSeparators(loadFilePath))) << messages[1].toStdString();
    EXPECT_EQ(readBytes(cfgPath), longFile);
    EXPECT_EQ(readBytes(loadFilePath), loadFile);
    EXPECT_EQ(aircraftFolderEntries(), QStringList({"aircraft.cfg", "aircraft.cfg.bak"})); // no leftovers
}

// What the load found may no longer hold at the save. Each case loads an intact folder, changes
// one thing and saves: the changed item is refused with a single message, or written through when
// it is a link to a regular file.
TEST_F(ConfigurationTest, ChangesOnDiskBetweenLoadAndSaveAreNoticedByTheSave)
{
    const QString other = aircraftDir + "/other.cfg";
    // lstat looks at the name itself; stat would follow a link and take a link to a pipe for a
    // pipe.
    const auto isPipe = [](const QString& path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* refused; // what the one message names, or nullptr when all is written
        std::function<bool()> after;
    };
    const Case cases[] = {
        {"aircraft.cfg a pipe",
         [&] {
             QFile::remove(cfgPath);
             ::mkfifo(QFile::encodeName(cfgPath).constData(), 0644);
         },
         "aircraft.cfg cannot be written: not a regular file", [&] { return isPipe(cfgPath); }},
        {"aircraft.cfg a dangling link",
         [&] {
             QFile::remove(cfgPath);
             QFile::link("gone.cfg", cfgPath);
         },
         "aircraft.cfg cannot be written: not a regular file",
         [&] { return QFileInfo(cfgPath).isSymLink() && !QFileInfo::exists(aircraftDir + "/gone.cfg"); }},
        {"aircraft.cfg a link to another file",
         [&] {
             // The save follows the link: other.cfg gets the new section and the link stays.
             // Putting a new file in the link's place would leave other.cfg as it was.
             QFile::remove(cfgPath);
             writeBytes(other, original);
             QFile::link("other.cfg", cfgPath);
         },
         nullptr,
         [&] { return QFileInfo(cfgPath).isSymLink() && readBytes(other).contains("edited by Stavell 2.0 on 7 Mar 2024"); }},
        {"the backup gone", [&] { QFile::remove(backupPath); }, "there is no backup",
         [&] { return readBytes(cfgPath) == original; }},
        {"the aircraft folder gone", [&] { QDir(sim + "/aircraft").rename("MyBeech", "Elsewhere"); },
         "The aircraft folder", [&] { return !QFileInfo::exists(aircraftDir); }},
        {"the load file a pipe",
         [&] {
             QFile::remove(loadFilePath);
             ::mkfifo(QFile::encodeName(loadFilePath).constData(), 0644);
         },
         "cannot be written: not a regular file", [&] { return isPipe(loadFilePath); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(sim).removeRecursively();
        QFile::remove(loadFilePath);
        writeBytes(cfgPath, original);
        load();
        ASSERT_TRUE(QFileInfo::exists(backupPath));
        messages.clear();

        c.change();
        state().stations.stationWeight[0] = 170;
        EXPECT_EQ(save(), c.refused == nullptr);
        if (c.refused) {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].contains(QLatin1String(c.refused))) << messages[0].toStdString();
        }
        EXPECT_TRUE(c.after());
        for (const QString& entry : aircraftFolderEntries()) // no temporary file left
            EXPECT_TRUE(entry == "aircraft.cfg" || entry == "aircraft.cfg.bak" || entry == "other.cfg")
                << entry.toStdString();
    }
}

// Renaming a new file over an old one needs write access to the folder, not to the old file, so
// write protection could be passed over silently. Trying to open the file would not tell either
// when run as root, so the refusal has to come from the mode.
TEST_F(ConfigurationTest, FilesTheUserWriteProtectedAreRefusedAndKept)
{
    const auto native = [](const QString& path) { return QDir::toNativeSeparators(path); };
    const QString settingsPath = work + "/stavell.ini";
    struct Case {
        const char* what;
        QString path;
        QString message;
        bool saveOnly; // the other file of a save is written all the same
    };
    const Case cases[] = {
        {"aircraft.cfg", cfgPath,
         QStringLiteral("%1 cannot be written: Existing file %1 is not writable. The file is unchanged.")
             .arg(native(cfgPath)),
         true},
        {"the load file", loadFilePath,
         QStringLiteral("The load file %1 cannot be written: Existing file %1 is not writable.").arg(native(loadFilePath)),
         true},
        {"the settings file", settingsPath,
         QStringLiteral("Cannot write %1: Existing file %1 is not writable").arg(native(settingsPath)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(loadFilePath);
        QFile::remove(backupPath);
        // Writes into the existing file; after the first case this works because the end of the
        // loop gives the write bit back.
        writeBytes(cfgPath, original);
        ASSERT_FALSE(writeSettingsFile(state().settings, 1).has_value());
        load();
        // The user takes the write bit away, which holds for root too, and saves a new load.
        ASSERT_EQ(::chmod(QFile::encodeName(c.path).constData(), 0444), 0);
        const QByteArray before = readBytes(c.path);
        const QByteArray backup = readBytes(backupPath);
        const QFile::Permissions backupMode = QFile::permissions(backupPath);
        messages.clear();
        state().stations.stationWeight[0] = 170;
        state().settings.entries[1] = {"DHC-8-300", "MyDash", true};

        if (c.saveOnly) {
            EXPECT_FALSE(save());
        } else {
            const std::optional<Problem> problem = writeSettingsFile(state().settings, 2);
            ASSERT_TRUE(problem.has_value());
            messages << problem->reason;
        }
        EXPECT_EQ(messages, QStringList{c.message});
        EXPECT_EQ(readBytes(c.path), before);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(c.path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0444u);
        EXPECT_EQ(readBytes(backupPath), backup);
        EXPECT_EQ(QFile::permissions(backupPath), backupMode);
        if (c.saveOnly) {
            EXPECT_TRUE(readBytes(cfgPath == c.path ? loadFilePath : cfgPath).contains("170"));
        }
        EXPECT_EQ(aircraftFolderEntries(), QStringList({"aircraft.cfg", "aircraft.cfg.bak"}));
        ::chmod(QFile::encodeName(c.path).constData(), 0644);
    }
}

// A killed save may leave aircraft.cfg.stavell-tmp behind. The name is the same each time, so
// leftovers cannot pile up, and the next complete save must clear it away.
TEST_F(ConfigurationTest, SavesKilledPartWayLeaveNothingTheNextSaveDoesNotReplace)
{
    // The user's save of a long aircraft.cfg killed part way, more than once, each time
    // followed by a save that runs to its end.
    loadLongCfg();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        state().stations.stationWeight[0] = static_cast<float>(100 + round);
        const QByteArray before = readBytes(cfgPath);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Stopped where the write passes a size limit, half the file written, and
            // killed there.
            std::signal(SIGXFSZ, [](int) { std::raise(SIGSTOP); });
            // 4096 bytes is well below the 46000 or more of the file, so the write stops part way.
            // The limit is the child's own and ends with it.
            const rlimit small{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &small);
            // If the limit is never reached, _exit ends the child without running destructors,
            // which would delete the temporary folder the parent still uses.
            writeConfiguration(state(), kKey, QDate(2024, 3, 7));
            ::_exit(0);
        }
        int status = 0;
        // WUNTRACED makes waitpid return when the child stops, not just when it ends. A child that
        // ran to its end leaves stopped false, and the test fails below.
        ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
        const bool stopped = WIFSTOPPED(status);
        if (stopped) {
            ::kill(child, SIGKILL);
            ASSERT_EQ(::waitpid(child, &status, 0), child);
        }
        ASSERT_TRUE(stopped);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        EXPECT_EQ(readBytes(cfgPath), before); // whole
        for (const QString& entry : aircraftFolderEntries())
            EXPECT_TRUE(entry == "aircraft.cfg" || entry == "aircraft.cfg.bak" || entry == "aircraft.cfg.stavell-tmp")
                << entry.toStdString();

        ASSERT_TRUE(save());
        EXPECT_TRUE(readBytes(cfgPath).contains("station_load.0 = " + QByteArray::number(100 + round) + ", "));
        EXPECT_EQ(aircraftFolderEntries(), QStringList({"aircraft.cfg", "aircraft.cfg.bak"}));
    }
}

// The count of 3 covers entries 0 to 2. Both 0 and 2 name the type and the later one decides, so
// the save goes to Other; entry 3 leads back to MyBeech but is not looked at.
TEST_F(ConfigurationTest, LastMatchingSettingsEntryWins)
{
    writeBytes(sim + "/aircraft/Other/aircraft.cfg", original);
    state().settings.aircraftCount = 3;
    state().settings.entries[1] = {"DHC-8-300", "MyBeech", true};
    state().settings.entries[2] = {kKey, "Other", true};
    state().settings.entries[3] = {kKey, "MyBeech", true}; // beyond the count
    load();
    ASSERT_TRUE(save());
    EXPECT_EQ(readBytes(cfgPath), original);
    EXPECT_NE(readBytes(sim + "/aircraft/Other/aircraft.cfg"), original);
    EXPECT_TRUE(QFileInfo::exists(sim + "/aircraft/Other/aircraft.cfg.bak"));
}

// The station table outlives a change of type, so a set-up clears the verticals of its own
// stations. Station 3 keeps its 7.5, as this type ends at station 2, and neither file may show it.
TEST_F(ConfigurationTest, SetUpsClearTheVerticalsAnEarlierTypeLeft)
{
    // A hand-edited vertical of an earlier type at stations 0 .. 3.
    for (std::size_t k = 0; k < 4; ++k)
        state().stations.stationVertical[k] = 7.5f;
    setUp3Stations(); // clears the verticals of its own three stations
    load();
    ASSERT_TRUE(save());

    EXPECT_FLOAT_EQ(state().stations.stationVertical[3], 7.5f); // not one of the type's
    EXPECT_FALSE(readBytes(loadFilePath).contains("7.5"));
    EXPECT_FALSE(readBytes(cfgPath).contains(", 7.5 //"));

    clearStationVerticals(-3, 900); // out-of-range ends are cut to the table
    EXPECT_FLOAT_EQ(state().stations.stationVertical[600], 0);
}

} // namespace
