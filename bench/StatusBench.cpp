#include "tests/core/FakeLoadWindow.h"

#include "core/StatusDisplay.h"
#include "model/Catalogue.h"
#include "model/LoadState.h"

#include <benchmark/benchmark.h>

namespace {

// One click's evaluation for a full cabin: labels, the 401-entry pass and both charts.
void BM_ShowStatus(benchmark::State& bench)
{
    stavell::resetState();
    stavell::setTypeKeySource([] { return QLatin1String(stavell::types::b767300ER.typeKey); });
    auto& st = stavell::state();
    st.limits = {412000, 320000, 288000, 161000, 198000};
    st.layout.personStationCount = 270;
    st.layout.cargoStationCount = 30;
    for (std::size_t k = 0; k < 300; ++k) {
        st.stations.stationArm[k] = 80.0f - static_cast<float>(k) * 0.5f;
        st.stations.stationLateral[k] = static_cast<float>(k % 7) - 3.0f;
        st.stations.stationWeight[k] = k % 3 ? 190.0f : 0.0f;
        st.status.paxWeight += st.stations.stationWeight[k];
    }
    stavell::fakes::FakeLoadWindow window;
    for (auto _ : bench)
        stavell::showStatus(window);
    stavell::setTypeKeySource({});
}
BENCHMARK(BM_ShowStatus);

} // namespace
