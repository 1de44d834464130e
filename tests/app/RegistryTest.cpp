#include "ProgramFixture.h"

#include "model/Catalogue.h"
#include "model/LoadState.h"

#include <QDir>
#include <QFile>

#include <set>
#include <utility>

namespace stavell::apptest {
namespace {

using RegistryTest = ProgramTest;

// Finds the entry by its exact name among the first aircraftCount entries. An unknown key gives an
// empty path, which contents() reads as empty, so the test stops at its check that the file is not
// empty.
QString aircraftCfgOf(const QString& key)
{
    const Settings& s = state().settings;
    for (int i = 0; i < s.aircraftCount; ++i)
        if (s.entries[static_cast<std::size_t>(i)].aircraftName == key)
            return s.simFolder + QStringLiteral("/aircraft/") + s.entries[static_cast<std::size_t>(i)].aircraftFolder +
                   QStringLiteral("/aircraft.cfg");
    return {};
}

// A file that cannot be opened reads the same as an empty one, which is why the test asks
// separately whether the load file existed.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBack(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Every entry opens in its own window on its own data, and a load saved from that
// window reads back through it; the files are put back afterwards.
TEST_F(RegistryTest, EveryTypeOpensSavesAndReloadsThroughItsWindow)
{
    ASSERT_EQ(typeKeys().size(), static_cast<qsizetype>(aircraftTypes().size()));
    // Pairs of takeoff limit and station count seen so far; insert() reports false for a pair
    // already there.
    std::set<std::pair<float, int>> seen;
    for (const AircraftType* type : aircraftTypes()) {
        const QString key = QLatin1String(type->typeKey);
        SCOPED_TRACE(key.toStdString());
        const QString cfg = aircraftCfgOf(key);
        const QByteArray before = contents(cfg);
        ASSERT_FALSE(before.isEmpty());
        const QString loadFile = key + QStringLiteral(".cfg");
        const bool hadLoadFile = QFile::exists(loadFile);
        const QByteArray loadBefore = contents(loadFile);

        LoadWindow& window = adjust(key);
        EXPECT_EQ(window.windowTitle(), *type->caption ? QLatin1String(type->caption) : key);
        // A type left on the previous type's state would repeat its limits and count.
        EXPECT_TRUE(seen.insert({state().limits.maxTakeoffWeight, state().layout.typeStationCount()}).second);

        const int seat = state().layout.crewStationCount; // the first passenger seat, or the first cargo
        state().stations.stationWeight[static_cast<std::size_t>(seat)] = 123;
        trigger(window, "mnusave");
        EXPECT_NE(contents(cfg), before);
        EXPECT_TRUE(QFile::exists(loadFile));
        // Wiping the weight in memory means that a 123 seen after the load can only have come from
        // the file.
        state().stations.stationWeight[static_cast<std::size_t>(seat)] = 0;
        trigger(window, "mnuload");
        EXPECT_EQ(state().stations.stationWeight[static_cast<std::size_t>(seat)], 123);

        writeBack(cfg, before);
        if (hadLoadFile)
            writeBack(loadFile, loadBefore);
        else
            QFile::remove(loadFile);
        close(window);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace stavell::apptest
