#include "core/Application.h"
#include "model/Catalogue.h"
#include "model/LoadState.h"

#include "forms/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Re-load and save of a long aircraft.cfg: the load file, the backup check, the whole
// file read and written back through a temporary file.
void BM_LoadSaveRoundTrip(benchmark::State& bench)
{
    QTemporaryDir tmp;
    const QString old = QDir::currentPath();
    QDir::setCurrent(tmp.path());
    const QString folder = tmp.filePath("sim/aircraft/Jet");
    QDir().mkpath(folder);
    {
        QFile f(folder + "/aircraft.cfg");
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
BENCHMARK(BM_LoadSaveRoundTrip)->Unit(benchmark::kMillisecond);

} // namespace
