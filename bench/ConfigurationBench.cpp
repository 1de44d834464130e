#include "core/Application.h"
#include "model/Catalogue.h"
#include "model/LoadState.h"

#include "forms/Dialogs.h"
#include "forms/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void writeLongCfg(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    for (int i = 0; i < 5000; ++i) {
        if (i == 2500)
            f.write("[WEIGHT_AND_BALANCE]\r\n");
        else if (i % 50 == 0)
            f.write(QByteArray("[section.") + QByteArray::number(i) + "]\r\n");
        else
            f.write(QByteArray("key_") + QByteArray::number(i) + " = 1.0, 2.0, 3.0\r\n");
    }
}

// Re-load and save of a long aircraft.cfg: the load file, the backup check, the whole
// file read and written back through a temporary file. The scratch folder is under
// TMPDIR, so TMPDIR=/dev/shm keeps the disk out of it.
void BM_LoadSaveRoundTrip(benchmark::State& bench)
{
    QTemporaryDir tmp;
    const QString old = QDir::currentPath();
    QDir::setCurrent(tmp.path());
    const QString folder = tmp.filePath("sim/aircraft/Jet");
    QDir().mkpath(folder);
    writeLongCfg(folder + "/aircraft.cfg");

    stavell::resetState();
    const QString key = QLatin1String(stavell::types::b737300.typeKey);
    stavell::setTypeKeySource([key] { return key; });
    forms::setMessageHandler([](const QString&, const QString&) {});
    auto& st = stavell::state();
    st.settings.simFolder = tmp.filePath("sim");
    st.settings.aircraftCount = 1;
    st.settings.entries[0] = {key, QStringLiteral("Jet"), true};
    st.limits = {124500, 114000, 106000, 35000, 70000};
    st.layout.stationCount = 13;
    st.layout.personStationCount = 134;
    st.layout.cargoStationCount = 12;
    st.layout.crewStationCount = 6;
    st.layout.classSeats1 = 8;
    st.layout.classSeats2 = 120;
    for (std::size_t k = 0; k < 146; ++k) {
        st.stations.stationName[k] = QStringLiteral("Passenger %1A").arg(k);
        st.stations.stationArm[k] = 40.0f - static_cast<float>(k) * 0.5f;
    }

    for (auto _ : bench) {
        stavell::loadConfiguration();
        if (!stavell::saveConfiguration()) {
            bench.SkipWithError("the save failed");
            break;
        }
    }
    forms::setMessageHandler({});
    stavell::setTypeKeySource({});
    QDir::setCurrent(old);
}
BENCHMARK(BM_LoadSaveRoundTrip)->Unit(benchmark::kMicrosecond);

// Anchor: the least such a round trip does with its files: read aircraft.cfg whole,
// then write it and the load file, each through a synced temporary file.
void BM_ReadAndTwoSyncedWrites(benchmark::State& bench)
{
    QTemporaryDir tmp;
    const QString cfg = tmp.filePath("aircraft.cfg");
    writeLongCfg(cfg);
    const QByteArray loadFile(6000, 'x'); // about the size of a 146-station load file
    for (auto _ : bench) {
        QByteArray data;
        if (!forms::readWholeFile(cfg, &data, nullptr) || !forms::writeWholeFile(cfg, data, nullptr) ||
            !forms::writeWholeFile(tmp.filePath("B737-300.cfg"), loadFile, nullptr)) {
            bench.SkipWithError("a file operation failed");
            break;
        }
    }
}
BENCHMARK(BM_ReadAndTwoSyncedWrites)->Unit(benchmark::kMicrosecond);

} // namespace
